// The import half of the record form: the keys of one record object to its 32 bytes, with
// every rule of the form checked.
#include <nlohmann/json.hpp>

#include <charconv>
#include <climits>
#include <cstdint>

#include "interop/RecordForm.h"
#include "interop/tables/EngineTables.h"

namespace zelkor::interop {
namespace {

using nlohmann::json;

// A key that is there; a boolean key given as false counts as left out, as the engine reads it.
bool Given(const json& object, std::string_view key) {
  const auto it = object.find(key);
  return it != object.end() && !(it->is_boolean() && !it->get<bool>());
}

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
    if (v.is_boolean()) return v.get<bool>();
    Refuse(key, "ожидается true или false");
    return std::nullopt;
  }
  std::optional<int> Int(std::string_view key, const json& v, int lo, int hi) {
    if (!v.is_number_integer()) {
      Refuse(key, "ожидается целое число");
      return std::nullopt;
    }
    std::int64_t value = 0;
    if (v.is_number_unsigned()) {
      const std::uint64_t u = v.get<std::uint64_t>();
      value = u > static_cast<std::uint64_t>(INT32_MAX) ? INT64_MAX : static_cast<std::int64_t>(u);
    } else {
      value = v.get<std::int64_t>();
    }
    if (value < lo || value > hi) {
      Refuse(key, "значение " + v.dump() + " вне пределов " + std::to_string(lo) + "-" + std::to_string(hi));
      return std::nullopt;
    }
    return static_cast<int>(value);
  }
  // A name of the table, or the code as a number (or as a text of digits, as the engine writes
  // codes it has no name for).
  std::optional<int> Name(std::string_view key, const json& v, const NameTable& table, int lo, int hi) {
    if (v.is_string()) {
      const std::string& text = v.get_ref<const std::string&>();
      if (const auto code = table.CodeOf(text)) {
        if (*code >= lo && *code <= hi) return code;
        Refuse(key, "имя " + text + " (" + std::to_string(*code) + ") здесь недопустимо");
        return std::nullopt;
      }
      int number = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
      if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        Refuse(key, "неизвестное имя " + JsonString(text));
        return std::nullopt;
      }
      return Int(key, json(number), lo, hi);
    }
    if (v.is_number_integer()) return Int(key, v, lo, hi);
    Refuse(key, "ожидается имя или число");
    return std::nullopt;
  }
  // An object whose keys are all among `allowed`; nothing when it is not an object.
  const json* Object(std::string_view key, const json& v, std::initializer_list<std::string_view> allowed) {
    if (!v.is_object()) {
      Refuse(key, "ожидается объект");
      return nullptr;
    }
    for (const auto& [inner, value] : v.items()) {
      bool known = false;
      for (std::string_view a : allowed) known = known || inner == a;
      if (!known) Refuse(std::string(key) + "." + inner, "неизвестный ключ");
    }
    return &v;
  }

 private:
  const std::string& profile_;
  int index_;
  std::vector<Diagnostic>& errors_;
};

void SetWord(RecordBytes& r, int at, int value) {
  r[at] = static_cast<std::uint8_t>(value & 0xFF);
  r[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Keys that fill the same bytes: at most one of each group.
struct Group {
  std::initializer_list<std::string_view> keys;
};
const Group kGroups[] = {
    {{"requiredAnyItem", "requiredAnyRifle", "requiredItem", "requiredGridNo"}},
    {{"triggerClosestMerc", "triggerSelf", "triggerNPC"}},
    {{"giftItem", "userInterface"}},
};

std::optional<int> Quest(Reader& in, const json& v) {
  const json* q = in.Object("quest", v, {"name", "status"});
  if (!q) return std::nullopt;
  const auto name = q->find("name");
  const auto status = q->find("status");
  if (name == q->end() || status == q->end()) {
    in.Refuse("quest", "нужны оба ключа: name и status");
    return std::nullopt;
  }
  const std::string text = status->is_string() ? status->get<std::string>() : std::string();
  int base = 0, last = 99;
  if (text == "NOTSTARTED") base = 100;
  else if (text == "DONE") base = 200, last = 54;
  else if (text != "INPROGRESS") {
    in.Refuse("quest.status", "ожидается NOTSTARTED, INPROGRESS или DONE");
    return std::nullopt;
  }
  const auto number = in.Name("quest.name", *name, in.names.quests, 0, last);
  if (!number) return std::nullopt;
  return base + *number;
}

std::optional<int> Action(Reader& in, const json& v) {
  const json* a = in.Object("actionData", v, {"code", "turnToFace", "doFirst"});
  if (!a) return std::nullopt;
  const auto code = a->find("code");
  const auto face = a->find("turnToFace");
  if ((code == a->end()) == (face == a->end())) {
    in.Refuse("actionData", "нужен ровно один из ключей code и turnToFace");
    return std::nullopt;
  }
  bool first = false;
  if (const auto d = a->find("doFirst"); d != a->end()) {
    const auto b = in.Bool("actionData.doFirst", *d);
    if (!b) return std::nullopt;
    first = *b;
  }
  int value = 0;
  if (face != a->end()) {
    const auto profile = in.Name("actionData.turnToFace", *face, in.names.profiles, 1, 149);
    if (!profile) return std::nullopt;
    value = 500 + *profile;
  } else {
    const auto number = in.Int("actionData.code", *code, 1, first ? 32768 : 32767);
    if (!number) return std::nullopt;
    if (*number > 500 && *number < 650) {
      in.Refuse("actionData.code", "коды 501-649 задаются ключом turnToFace");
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
  if (!object.is_object()) {
    in.Refuse({}, "запись должна быть объектом");
    return std::nullopt;
  }
  for (const Group& g : kGroups) {
    std::string given;
    for (std::string_view key : g.keys) {
      if (!Given(object, key)) continue;
      if (!given.empty()) in.Refuse(key, "не может стоять вместе с " + given);
      else given = key;
    }
  }
  int flags = 0;
  for (const auto& [key, v] : object.items()) {
    if (key == "index") continue;
    if (key == "alreadySaid" || key == "eraseOnceSaid" || key == "sayOncePerConvo") {
      const int bit = key == "alreadySaid" ? 1 : key == "eraseOnceSaid" ? 2 : 4;
      if (const auto b = in.Bool(key, v); b && *b) flags |= bit;
    } else if (key == "requiredAnyItem" || key == "requiredAnyRifle") {
      if (const auto b = in.Bool(key, v); b && *b) SetWord(r, 2, key == "requiredAnyItem" ? 1000 : 1001);
    } else if (key == "requiredItem") {
      if (const auto item = in.Name(key, v, names.items, 1, 32767)) {
        if (*item == 1000 || *item == 1001) in.Refuse(key, "номера 1000 и 1001 задаются ключами requiredAnyItem и requiredAnyRifle");
        else SetWord(r, 2, *item);
      }
    } else if (key == "requiredGridNo") {
      if (const auto grid = in.Int(key, v, 1, 32768)) SetWord(r, 2, -*grid);
    } else if (key == "factMustBeTrue" || key == "factMustBeFalse" || key == "setFactTrue") {
      const int at = key == "factMustBeTrue" ? 4 : key == "factMustBeFalse" ? 6 : 20;
      if (const auto fact = in.Int(key, v, 0, 65535)) SetWord(r, at, *fact);
    } else if (key == "quest") {
      if (const auto q = Quest(in, v)) r[8] = static_cast<std::uint8_t>(*q);
    } else if (key == "requiredApproach") {
      if (const auto a = in.Name(key, v, names.approaches, 0, 255)) r[11] = static_cast<std::uint8_t>(*a);
    } else if (key == "startQuest" || key == "endQuest") {
      if (const auto q = in.Name(key, v, names.quests, 0, 255)) r[key == "startQuest" ? 15 : 16] = static_cast<std::uint8_t>(*q);
    } else if (key == "triggerClosestMerc" || key == "triggerSelf") {
      if (const auto b = in.Bool(key, v); b && *b) r[17] = key == "triggerSelf" ? 1 : 0;
    } else if (key == "triggerNPC") {
      if (const auto p = in.Name(key, v, names.profiles, 2, 254)) r[17] = static_cast<std::uint8_t>(*p);
    } else if (key == "giftItem") {
      if (const auto item = in.Name(key, v, names.items, 1, 65535)) {
        if (*item >= 65000 && *item <= 65003) in.Refuse(key, "номера 65000-65003 задаются ключом userInterface");
        else SetWord(r, 22, *item);
      }
    } else if (key == "userInterface") {
      bool known = false;
      for (const EngineName& row : kEngineUserInterfaceNames) {
        if (!v.is_string() || v.get_ref<const std::string&>() != row.name) continue;
        SetWord(r, 22, row.code);
        known = true;
      }
      if (!known) in.Refuse(key, "ожидается TURN_UI_OFF, TURN_UI_ON, SPECIAL_TURN_UI_OFF или SPECIAL_TURN_UI_ON");
    } else if (key == "goToGridno") {
      if (const auto grid = in.Int(key, v, 0, 65535)) SetWord(r, 24, *grid);
    } else if (key == "actionData") {
      if (const auto a = Action(in, v)) SetWord(r, 26, *a);
    } else {
      static const std::pair<std::string_view, int> kBytes[] = {
          {"firstDay", 9}, {"lastDay", 10}, {"requiredOpinion", 12}, {"quoteNum", 13}, {"numQuotes", 14},
          {"triggerRecord", 18}};
      bool known = false;
      for (const auto& [name, at] : kBytes) {
        if (key != name) continue;
        known = true;
        if (const auto n = in.Int(key, v, 0, 255)) r[at] = static_cast<std::uint8_t>(*n);
      }
      if (!known) in.Refuse(key, "неизвестный ключ");
    }
  }
  SetWord(r, 0, flags);
  const bool trigger = Given(object, "triggerClosestMerc") || Given(object, "triggerSelf") || Given(object, "triggerNPC");
  if (trigger && !object.contains("triggerRecord")) in.Refuse("triggerRecord", "триггер без triggerRecord");
  if (in.failed) return std::nullopt;
  return r;
}

}  // namespace zelkor::interop
