// The import half of the record form: the keys of one record object to its 32 bytes, with
// every rule of the form checked.
#include <array>
#include <charconv>
#include <unordered_map>
#include <climits>
#include <cstdint>

#include "interop/JsonReader.h"
#include "interop/RecordForm.h"
#include "interop/tables/EngineTables.h"
#include "l10n/Tr.h"

namespace zelkor::interop {
namespace {

using json = JsonValue;

// Builds the 32 bytes of a script record from its JSON object, or refuses it. RecordFromJson
// starts from the none record, notes which keys are present, checks the groups that exclude each
// other and then converts the values in Key order. Reader holds the conversions that the keys
// share; its refusals pile up in the caller's list, so one pass can report several faults. Quest
// and Action fold their nested objects into one number. The bytes are returned only if the
// reader's failed flag is still clear at the end.
class Reader {
 public:
  Reader(const EngineNames& names, const std::string& profile, int index, std::vector<Diagnostic>& errors)
      : names(names), profile_(profile), index_(index), errors_(errors) {}

  const EngineNames& names;

  void Refuse(std::string_view key, std::string text) {
    errors_.push_back({profile_, index_, std::string(key), std::move(text)});
    failed = true;
  }
  bool failed = false;

  std::optional<bool> Bool(std::string_view key, const json& v) {
    if (v.IsBool()) return v.boolean;
    Refuse(key, ZTR("RecordImport", "ожидается true или false"));
    return std::nullopt;
  }
  // The bounds are tested in 64 bits before the cast, so 4294967297 is refused and does not wrap
  // to 1. The message shows the number as it was written.
  std::optional<int> Range(std::string_view key, std::int64_t value, std::string_view shown, int lo, int hi) {
    if (value < lo || value > hi) {
      Refuse(key, l10n::Format(ZTR("RecordImport", "значение %1 вне пределов %2-%3"),
                               {shown, std::to_string(lo), std::to_string(hi)}));
      return std::nullopt;
    }
    return static_cast<int>(value);
  }
  std::optional<int> Int(std::string_view key, const json& v, int lo, int hi) {
    if (!v.IsInteger()) {
      Refuse(key, ZTR("RecordImport", "ожидается целое число"));
      return std::nullopt;
    }
    return Range(key, v.integer, v.text, lo, hi);
  }
  // A name of the table, or the code as a number (or as a text of digits, as the engine writes
  // codes it has no name for).
  std::optional<int> Name(std::string_view key, const json& v, const NameTable& table, int lo, int hi) {
    if (v.IsString()) {
      const std::string_view text = v.text;
      // The table goes first, so a name made of digits wins over its reading as a number. A known
      // name outside lo to hi is refused here and not tried as digits.
      if (const auto code = table.CodeOf(text)) {
        if (*code >= lo && *code <= hi) return code;
        Refuse(key, l10n::Format(ZTR("RecordImport", "имя %1 (%2) здесь недопустимо"), {text, std::to_string(*code)}));
        return std::nullopt;
      }
      std::int64_t number = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
      // from_chars stops at the first character that does not fit a number, so end must be the end
      // of the text: 12a parses as 12 and is refused. A leading plus or blank fails as well.
      if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        Refuse(key, l10n::Format(ZTR("RecordImport", "неизвестное имя %1"), {JsonString(text)}));
        return std::nullopt;
      }
      return Range(key, number, text, lo, hi);
    }
    if (v.IsInteger()) return Int(key, v, lo, hi);
    Refuse(key, ZTR("RecordImport", "ожидается имя или число"));
    return std::nullopt;
  }
  // An object whose keys are all among `allowed`; nothing when it is not an object.
  const json* Object(std::string_view key, const json& v, std::initializer_list<std::string_view> allowed) {
    if (!v.IsObject()) {
      Refuse(key, ZTR("RecordImport", "ожидается объект"));
      return nullptr;
    }
    for (const JsonMember& m : v.members) {
      bool known = false;
      for (std::string_view a : allowed) known = known || m.key == a;
      if (!known) Refuse(std::string(key) + "." + std::string(m.key), ZTR("RecordImport", "неизвестный ключ"));
    }
    // An unknown key has set failed, but the object is still returned, so the caller can check the
    // other keys in the same pass.
    return &v;
  }

 private:
  const std::string& profile_;
  int index_;
  std::vector<Diagnostic>& errors_;
};

// Writes the low byte first, the order that the export's Word reads. A negative value goes in as
// two's complement: -100 becomes 9C FF.
void SetWord(RecordBytes& r, int at, int value) {
  r[at] = static_cast<std::uint8_t>(value & 0xFF);
  r[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// The keys of a record, in the form's order.
enum Key {
  // The values index kKeyNames, at and given, so a new key needs its name at the same place in the
  // table. kIndex stays first because the conversion loop starts right after it, and kKeyCount
  // stays last as the size.
  kIndex, kAlreadySaid, kEraseOnceSaid, kSayOncePerConvo, kRequiredAnyItem, kRequiredAnyRifle, kRequiredItem,
  kRequiredGridNo, kFactMustBeTrue, kFactMustBeFalse, kQuest, kFirstDay, kLastDay, kRequiredApproach,
  kRequiredOpinion, kQuoteNum, kNumQuotes, kStartQuest, kEndQuest, kTriggerClosestMerc, kTriggerSelf, kTriggerNPC,
  kTriggerRecord, kSetFactTrue, kGiftItem, kUserInterface, kGoToGridno, kActionData, kKeyCount
};

constexpr std::string_view kKeyNames[kKeyCount] = {
    "index", "alreadySaid", "eraseOnceSaid", "sayOncePerConvo", "requiredAnyItem", "requiredAnyRifle",
    "requiredItem", "requiredGridNo", "factMustBeTrue", "factMustBeFalse", "quest", "firstDay", "lastDay",
    "requiredApproach", "requiredOpinion", "quoteNum", "numQuotes", "startQuest", "endQuest", "triggerClosestMerc",
    "triggerSelf", "triggerNPC", "triggerRecord", "setFactTrue", "giftItem", "userInterface", "goToGridno",
    "actionData"};

std::optional<Key> KeyOf(std::string_view name) {
  static const std::unordered_map<std::string_view, Key> keys = [] {
    std::unordered_map<std::string_view, Key> m;
    for (int k = 0; k < kKeyCount; ++k) m.emplace(kKeyNames[k], static_cast<Key>(k));
    return m;
  }();
  const auto it = keys.find(name);
  if (it == keys.end()) return std::nullopt;
  return it->second;
}

// Keys that fill the same bytes: at most one of each group.
constexpr std::initializer_list<Key> kGroups[] = {
    {kRequiredAnyItem, kRequiredAnyRifle, kRequiredItem, kRequiredGridNo},
    {kTriggerClosestMerc, kTriggerSelf, kTriggerNPC},
    {kGiftItem, kUserInterface},
};

// Returns the quest byte, status base plus number: quest 12 with NOTSTARTED gives 112. DONE stops
// at 54 because 200 + 55 is 255, the value for no quest.
std::optional<int> Quest(Reader& in, const json& v) {
  const json* q = in.Object("quest", v, {"name", "status"});
  if (!q) return std::nullopt;
  const json* name = q->Find("name");
  const json* status = q->Find("status");
  if (!name || !status) {
    in.Refuse("quest", ZTR("RecordImport", "нужны оба ключа: name и status"));
    return std::nullopt;
  }
  const std::string_view text = status->IsString() ? status->text : std::string_view();
  int base = 0, last = 99;
  if (text == "NOTSTARTED") base = 100;
  else if (text == "DONE") base = 200, last = 54;
  else if (text != "INPROGRESS") {
    in.Refuse("quest.status", ZTR("RecordImport", "ожидается NOTSTARTED, INPROGRESS или DONE"));
    return std::nullopt;
  }
  const auto number = in.Name("quest.name", *name, in.names.quests, 0, last);
  if (!number) return std::nullopt;
  return base + *number;
}

std::optional<int> Action(Reader& in, const json& v) {
  const json* a = in.Object("actionData", v, {"code", "turnToFace", "doFirst"});
  if (!a) return std::nullopt;
  const json* code = a->Find("code");
  const json* face = a->Find("turnToFace");
  // Both sides are equal when the keys are both missing or both there. Past this check exactly one
  // pointer is set, so code may be read wherever face is null.
  if (!code == !face) {
    in.Refuse("actionData", ZTR("RecordImport", "нужен ровно один из ключей code и turnToFace"));
    return std::nullopt;
  }
  bool first = false;
  if (const json* d = a->Find("doFirst")) {
    const auto b = in.Bool("actionData.doFirst", *d);
    if (!b) return std::nullopt;
    first = *b;
  }
  int value = 0;
  if (face) {
    const auto profile = in.Name("actionData.turnToFace", *face, in.names.profiles, 1, 149);
    if (!profile) return std::nullopt;
    value = 500 + *profile;
  } else {
    // The result goes into a signed 16-bit word: -32768 fits but 32768 does not, so the top code
    // is open only with doFirst, which is why doFirst is read before the number.
    const auto number = in.Int("actionData.code", *code, 1, first ? 32768 : 32767);
    if (!number) return std::nullopt;
    // These codes would be exported as turnToFace. Profile 20 under that key is stored as 520, or
    // as -520 with doFirst.
    if (*number > 500 && *number < 650) {
      in.Refuse("actionData.code", ZTR("RecordImport", "коды 501-649 задаются ключом turnToFace"));
      return std::nullopt;
    }
    value = *number;
  }
  return first ? -value : value;
}

}  // namespace

std::optional<RecordBytes> RecordFromJson(const json& object, const EngineNames& names, const std::string& profile,
                                          int index, std::vector<Diagnostic>& errors) {
  Reader in(names, profile, index, errors);
  RecordBytes r = NoneRecord();
  if (!object.IsObject()) {
    in.Refuse({}, ZTR("RecordImport", "запись должна быть объектом"));
    return std::nullopt;
  }
  // Which keys are there; a boolean key given as false counts as left out, as the engine reads it.
  std::array<const json*, kKeyCount> at{};
  std::array<bool, kKeyCount> given{};
  for (const JsonMember& m : object.members) {
    const auto key = KeyOf(m.key);
    if (!key) {
      in.Refuse(m.key, ZTR("RecordImport", "неизвестный ключ"));
      continue;
    }
    // at records a key even when its value is false, so its type is still checked below; given
    // ignores it, so requiredAnyItem false may stand beside requiredItem. A key given twice keeps
    // its last value.
    at[*key] = &m.value;
    given[*key] = !(m.value.IsBool() && !m.value.boolean);
  }
  // first is the first given key in the group's order, not the file's. With requiredItem and
  // requiredGridNo both given, requiredGridNo is refused and the message names requiredItem.
  for (const auto& group : kGroups) {
    std::string_view first;
    for (const Key key : group) {
      if (!given[key]) continue;
      if (!first.empty()) in.Refuse(kKeyNames[key], l10n::Format(ZTR("RecordImport", "не может стоять вместе с %1"), {first}));
      else first = kKeyNames[key];
    }
  }
  int flags = 0;
  // The loop starts after kIndex: the index key is known and so not refused, but its value is not
  // read here; messages use the index parameter.
  for (int k = kAlreadySaid; k < kKeyCount; ++k) {
    if (!at[k]) continue;
    const Key key = static_cast<Key>(k);
    const std::string_view name = kKeyNames[k];
    const json& v = *at[k];
    switch (key) {
      case kAlreadySaid:
      case kEraseOnceSaid:
      case kSayOncePerConvo:
        if (const auto b = in.Bool(name, v); b && *b) flags |= key == kAlreadySaid ? 1 : key == kEraseOnceSaid ? 2 : 4;
        break;
      case kRequiredAnyItem:
      case kRequiredAnyRifle:
        if (const auto b = in.Bool(name, v); b && *b) SetWord(r, 2, key == kRequiredAnyItem ? 1000 : 1001);
        break;
      case kRequiredItem:
        // The upper end is 32767 since a larger word would be negative to the export and come out
        // as a grid number.
        if (const auto item = in.Name(name, v, names.items, 1, 32767)) {
          if (*item == 1000 || *item == 1001)
            in.Refuse(name, ZTR("RecordImport", "номера 1000 и 1001 задаются ключами requiredAnyItem и requiredAnyRifle"));
          else SetWord(r, 2, *item);
        }
        break;
      case kRequiredGridNo:
        if (const auto grid = in.Int(name, v, 1, 32768)) SetWord(r, 2, -*grid);
        break;
      case kFactMustBeTrue:
      case kFactMustBeFalse:
      case kSetFactTrue:
        if (const auto fact = in.Int(name, v, 0, 65535))
          SetWord(r, key == kFactMustBeTrue ? 4 : key == kFactMustBeFalse ? 6 : 20, *fact);
        break;
      case kQuest:
        if (const auto q = Quest(in, v)) r[8] = static_cast<std::uint8_t>(*q);
        break;
      case kRequiredApproach:
        if (const auto a = in.Name(name, v, names.approaches, 0, 255)) r[11] = static_cast<std::uint8_t>(*a);
        break;
      case kStartQuest:
      case kEndQuest:
        if (const auto q = in.Name(name, v, names.quests, 0, 255)) r[key == kStartQuest ? 15 : 16] = static_cast<std::uint8_t>(*q);
        break;
      case kTriggerClosestMerc:
      case kTriggerSelf:
        if (const auto b = in.Bool(name, v); b && *b) r[17] = key == kTriggerSelf ? 1 : 0;
        break;
      case kTriggerNPC:
        // 0 and 1 are taken by triggerClosestMerc and triggerSelf and 255 means no trigger, so a
        // profile runs from 2 to 254.
        if (const auto p = in.Name(name, v, names.profiles, 2, 254)) r[17] = static_cast<std::uint8_t>(*p);
        break;
      case kGiftItem:
        // The export reads these bytes unsigned, so the range goes up to 65535, unlike
        // requiredItem.
        if (const auto item = in.Name(name, v, names.items, 1, 65535)) {
          if (*item >= 65000 && *item <= 65003) in.Refuse(name, ZTR("RecordImport", "номера 65000-65003 задаются ключом userInterface"));
          else SetWord(r, 22, *item);
        }
        break;
      case kUserInterface: {
        bool known = false;
        for (const EngineName& row : kEngineUserInterfaceNames) {
          if (!v.IsString() || v.text != row.name) continue;
          SetWord(r, 22, row.code);
          known = true;
        }
        // The engine itself writes a value of these bytes that is no item as a text of digits here.
        if (!known && (v.IsInteger() || (v.IsString() && !v.text.empty() && v.text.find_first_not_of("0123456789") == std::string::npos))) {
          static const NameTable kNoNames;
          if (const auto code = in.Name(name, v, kNoNames, 1, 65535)) SetWord(r, 22, *code);
          // Set even when Name refused the number, so that a value out of range gets one message
          // and not two.
          known = true;
        }
        if (!known) in.Refuse(name, ZTR("RecordImport", "ожидается TURN_UI_OFF, TURN_UI_ON, SPECIAL_TURN_UI_OFF или SPECIAL_TURN_UI_ON"));
        break;
      }
      case kGoToGridno:
        if (const auto grid = in.Int(name, v, 0, 65535)) SetWord(r, 24, *grid);
        break;
      case kActionData:
        if (const auto a = Action(in, v)) SetWord(r, 26, *a);
        break;
      case kFirstDay:
      case kLastDay:
      case kRequiredOpinion:
      case kQuoteNum:
      case kNumQuotes:
      case kTriggerRecord: {
        const int offset = key == kFirstDay ? 9 : key == kLastDay ? 10 : key == kRequiredOpinion ? 12
                         : key == kQuoteNum ? 13 : key == kNumQuotes ? 14 : 18;
        if (const auto n = in.Int(name, v, 0, 255)) r[offset] = static_cast<std::uint8_t>(*n);
        break;
      }
      case kIndex:
      case kKeyCount:
        break;
    }
  }
  // Three keys share this word, so their bits are gathered first; writing each on its own would
  // wipe the one before.
  SetWord(r, 0, flags);
  // A trigger key given as false needs no record number, hence given for the triggers.
  // triggerRecord is looked up in at, as a value of the wrong type there has been refused already.
  const bool trigger = given[kTriggerClosestMerc] || given[kTriggerSelf] || given[kTriggerNPC];
  if (trigger && !at[kTriggerRecord]) in.Refuse("triggerRecord", ZTR("RecordImport", "триггер без triggerRecord"));
  if (in.failed) return std::nullopt;
  return r;
}

}  // namespace zelkor::interop
