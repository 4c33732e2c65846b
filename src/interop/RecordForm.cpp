// The export half of the record form: bytes to the form's keys.
#include "interop/RecordForm.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "interop/tables/EngineTables.h"
#include "l10n/Tr.h"

namespace zelkor::interop {
namespace {

// Turns the 32 bytes of one script record into an ordered list of keys with JSON text.
// RecordMembers walks the record from offset 0 upwards and leaves out a field that holds its none
// value. Builder gathers the members in call order, so the order of the calls is the order of the
// keys, and it sends what the form cannot express to the warnings of the context. JsonString
// quotes names and phrases; NoneRecord gives the import its starting bytes.
constexpr int kAnyItem = 1000;
constexpr int kAnyRifle = 1001;
constexpr int kNoneWord = 65535;
constexpr int kNoneByte = 255;
constexpr int kTurnToFace = 500;      // 500 < |v| < 650: turn to face profile |v| - 500
constexpr int kLastTurnToFace = 650;
constexpr int kQuestNotStarted = 100;
constexpr int kQuestDone = 200;

// Words are stored low byte first: the bytes 34 12 give 0x1234. The result is 0 to 65535;
// SignedWord turns FF FF into -1.
int Word(const RecordBytes& r, int at) { return r[at] | (r[at + 1] << 8); }
int SignedWord(const RecordBytes& r, int at) { return static_cast<std::int16_t>(Word(r, at)); }

// The warnings for a code the engine has no name for, %1 the code.
constexpr const char* kUnnamedItem = ZTR_NOOP("RecordForm", "предмет %1 не имеет имени; записан числом");
constexpr const char* kUnnamedQuest = ZTR_NOOP("RecordForm", "квест %1 не имеет имени; записан числом");
constexpr const char* kUnnamedApproach = ZTR_NOOP("RecordForm", "воздействие %1 не имеет имени; записан числом");
constexpr const char* kUnnamedProfile = ZTR_NOOP("RecordForm", "профиль %1 не имеет имени; записан числом");

class Builder {
 public:
  Builder(const ExportContext& context, int index) : context_(context), index_(index) {}

  std::vector<FormMember> members;

  void Number(std::string_view key, int value, std::string comment = {}) {
    members.push_back({key, std::to_string(value), {}, std::move(comment)});
  }
  void True(std::string_view key) { members.push_back({key, "true", {}, {}}); }
  // The code's name when the table has one, else its number and the warning `unnamed` (a
  // marked template, %1 the code).
  std::string Named(std::string_view key, const NameTable& table, int code, const char* unnamed) {
    if (const std::string* name = table.NameOf(code)) return JsonString(*name);
    Warn(key, l10n::Format(l10n::Tr("RecordForm", unnamed), {std::to_string(code)}));
    return std::to_string(code);
  }
  void Name(std::string_view key, const NameTable& table, int code, const char* unnamed) {
    members.push_back({key, Named(key, table, code, unnamed), {}, {}});
  }
  // An item; the engine writes the one it has no name for, 65535, as the text "65535" and reads
  // it back so.
  void Item(std::string_view key, int code) {
    if (code == kNoneWord) members.push_back({key, "\"65535\"", {}, {}});
    else Name(key, context_.names.items, code, kUnnamedItem);
  }
  void Warn(std::string_view key, std::string text) {
    if (context_.warnings) context_.warnings->push_back({context_.profile, index_, std::string(key), std::move(text)});
  }
  std::string FactComment(int fact) const {
    if (!context_.comments) return {};
    const auto name = FactName(fact);
    return name ? std::string(*name) : std::string("unnamed fact");
  }
  std::string PhraseComment(int quote) const {
    if (!context_.comments || !context_.phrases || quote >= static_cast<int>(context_.phrases->size())) return {};
    const std::string& phrase = (*context_.phrases)[static_cast<std::size_t>(quote)];
    // JsonString turns a line break into an escape, which keeps the phrase on the single line that
    // a trailing comment has.
    return phrase.empty() ? std::string() : JsonString(phrase);
  }
  const ExportContext& context() const { return context_; }

 private:
  const ExportContext& context_;
  int index_;
};

// The mask lets JsonString pass a whole byte for its low digit: for 0x1F, u >> 4 gives 1 and u
// itself gives F.
char HexDigit(int v) { return "0123456789ABCDEF"[v & 15]; }

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (const char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xD0 is negative and would pass for a control
    // character in the test against 0x20; as unsigned it is 208 and is copied as it stands.
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20 || u == 0x7F) {
          out += "\\u00";
          out += HexDigit(u >> 4);
          out += HexDigit(u);
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

const RecordBytes& NoneRecord() {
  static const RecordBytes none = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
                                   0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                                   0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  return none;
}

std::vector<FormMember> RecordMembers(const RecordBytes& r, int index, const ExportContext& context) {
  Builder b(context, index);
  const EngineNames& names = context.names;
  b.members.reserve(16);
  b.Number("index", index);

  const int flags = Word(r, 0);
  if (flags & 0x0001) b.True("alreadySaid");
  if (flags & 0x0002) b.True("eraseOnceSaid");
  if (flags & 0x0004) b.True("sayOncePerConvo");
  // Only the low three bits have keys. Flags of 0x0105 give alreadySaid and sayOncePerConvo, and
  // the warning names the rest as 0100.
  if (flags & ~0x0007) {
    char bits[8];
    std::snprintf(bits, sizeof bits, "%04X", flags & ~0x0007);
    b.Warn(ZTR("RecordForm", "байты 01-02"),
           l10n::Format(ZTR("RecordForm", "биты 0x%1 не имеют ключа в этой форме и не записаны"), {bits}));
  }

  // One signed word holds four kinds of condition. 1000 and 1001 are tested before the general
  // positive case, or they would come out as item numbers. A negative value is a grid number: 9C
  // FF is -100 and gives requiredGridNo 100. 0 writes nothing.
  const int required = SignedWord(r, 2);
  if (required == kAnyItem) b.True("requiredAnyItem");
  else if (required == kAnyRifle) b.True("requiredAnyRifle");
  else if (required > 0) b.Item("requiredItem", required);
  else if (required < 0) b.Number("requiredGridNo", -required);

  if (const int fact = Word(r, 4); fact != kNoneWord) b.Number("factMustBeTrue", fact, b.FactComment(fact));
  if (const int fact = Word(r, 6); fact != kNoneWord) b.Number("factMustBeFalse", fact, b.FactComment(fact));

  // The byte packs status and number: 0-99 in progress, 100-199 not started, 200-254 done. So 112
  // is quest 12 with NOTSTARTED and 203 is quest 3 with DONE.
  if (const int quest = r[8]; quest != kNoneByte) {
    const char* status = quest >= kQuestDone ? "\"DONE\"" : quest >= kQuestNotStarted ? "\"NOTSTARTED\"" : "\"INPROGRESS\"";
    const int number = quest >= kQuestDone ? quest - kQuestDone : quest >= kQuestNotStarted ? quest - kQuestNotStarted : quest;
    FormMember m{"quest", {}, {}, {}};
    m.members.push_back({"name", b.Named("quest", names.quests, number, kUnnamedQuest), {}, {}});
    m.members.push_back({"status", status, {}, {}});
    b.members.push_back(std::move(m));
  }
  // The none value differs by field, 0 for some and 255 for others. Testing for the wrong one
  // would drop a real value, such as quote 0 below.
  if (r[9] != 0) b.Number("firstDay", r[9]);
  if (r[10] != kNoneByte) b.Number("lastDay", r[10]);
  if (r[11] != 0) b.Name("requiredApproach", names.approaches, r[11], kUnnamedApproach);
  if (r[12] != 0) b.Number("requiredOpinion", r[12]);
  if (r[13] != kNoneByte) b.Number("quoteNum", r[13], b.PhraseComment(r[13]));
  if (r[14] != kNoneByte) b.Number("numQuotes", r[14]);
  if (r[15] != kNoneByte) b.Name("startQuest", names.quests, r[15], kUnnamedQuest);
  if (r[16] != kNoneByte) b.Name("endQuest", names.quests, r[16], kUnnamedQuest);
  if (r[17] == 0) b.True("triggerClosestMerc");
  else if (r[17] == 1) b.True("triggerSelf");
  else if (r[17] != kNoneByte) b.Name("triggerNPC", names.profiles, r[17], kUnnamedProfile);
  // The record number is written even without a trigger; a trigger without it only warns here,
  // though RecordFromJson refuses such an object.
  if (r[18] != kNoneByte) b.Number("triggerRecord", r[18]);
  else if (r[17] != kNoneByte)
    b.Warn("triggerRecord", ZTR("RecordForm", "триггер без triggerRecord: форма этого не допускает, импорт его не примет"));
  if (r[19] != 0) {
    b.Warn(ZTR("RecordForm", "байт 20"),
           l10n::Format(ZTR("RecordForm", "значение %1 в этой форме не хранится"), {std::to_string(r[19])}));
  }
  if (const int fact = Word(r, 20); fact != kNoneWord) b.Number("setFactTrue", fact, b.FactComment(fact));

  // Codes of the user interface table share these bytes with items, so the table is searched first
  // and the item key is used only when no row matches.
  if (const int gift = Word(r, 22); gift != 0) {
    bool interface = false;
    for (const EngineName& row : kEngineUserInterfaceNames) {
      if (row.code != gift) continue;
      b.members.push_back({"userInterface", JsonString(row.name), {}, {}});
      interface = true;
    }
    if (!interface) b.Item("giftItem", gift);
  }
  if (const int grid = Word(r, 24); grid != kNoneWord) b.Number("goToGridno", grid);

  // The sign carries doFirst and the absolute value carries the code. So -620 gives turnToFace
  // with profile 120 and doFirst, while 500 and 650 lie outside the open range and stay plain
  // codes.
  if (const int action = SignedWord(r, 26); action != 0) {
    const int code = std::abs(action);
    FormMember m{"actionData", {}, {}, {}};
    if (code > kTurnToFace && code < kLastTurnToFace)
      m.members.push_back(
          {"turnToFace", b.Named("actionData", names.profiles, code - kTurnToFace, kUnnamedProfile), {}, {}});
    else
      m.members.push_back({"code", std::to_string(code), {}, {}});
    if (action < 0) m.members.push_back({"doFirst", "true", {}, {}});
    b.members.push_back(std::move(m));
  }
  // One warning covers all four bytes, hence the break after the first that is not zero.
  for (int at = 28; at < 32; ++at) {
    if (r[at] == 0) continue;
    b.Warn(ZTR("RecordForm", "байты 29-32"), ZTR("RecordForm", "ненулевые байты в этой форме не хранятся"));
    break;
  }
  // A data member is not moved implicitly on return; without std::move the whole list would be
  // copied.
  return std::move(b.members);
}

}  // namespace zelkor::interop
