/*
 * Holds the accessors behind a dry run's state and carries that state to and from JSON. Facts,
 * quests and SAID bits are reached through bounds checks, so an index outside its table reads as
 * false or not started and writes nothing. SAID lives in two bit sets per file: said for bits set
 * in play, unsaid for the file's own bits cleared in play, and the setters keep a record out of
 * both at once. Reading builds a fresh state, puts its numbers through range checks and turns an
 * exception into the error text.
 */
#include "simulate/GameState.h"

#include <nlohmann/json.hpp>

#include "l10n/Tr.h"

namespace zelkor::simulate {

namespace {
constexpr int kSafeSectorFact = 31;
constexpr int kStateVersion = 1;
}  // namespace

// Fact 31 is the one default the member initialisers do not give.
GameState::GameState() { facts.set(kSafeSectorFact); }

void GameState::SetFact(int fact, bool value) {
  if (fact >= 0 && fact < kFactCount) facts.set(static_cast<std::size_t>(fact), value);
}

QuestStatus GameState::Quest(int quest) const {
  if (quest < 0 || quest >= kQuestCount) return QuestStatus::NotStarted;
  return quests[static_cast<std::size_t>(quest)];
}

// The const lookup must not insert, so an unknown profile gets one shared, default memory. The
// non-const overload creates the entry instead, and that entry then counts in comparisons and in
// the JSON.
const ProfileMemory& GameState::Memory(int profile) const {
  static const ProfileMemory kNever;
  const auto it = profiles.find(profile);
  return it == profiles.end() ? kNever : it->second;
}

bool GameState::Said(const std::string& file, int record) const {
  const auto it = said.find(file);
  return it != said.end() && record >= 0 && record < kScriptRecords && it->second.test(static_cast<std::size_t>(record));
}

void GameState::SetSaid(const std::string& file, int record, bool value) {
  if (record < 0 || record >= kScriptRecords) return;
  said[file].set(static_cast<std::size_t>(record), value);
  if (value) {
    // A record said again is no longer a cleared one. With value false, unsaid stays as it is:
    // dropping only the play bit leaves the file's own SAID bit in force.
    if (const auto it = unsaid.find(file); it != unsaid.end()) it->second.reset(static_cast<std::size_t>(record));
  }
}

void GameState::ClearSaid(const std::string& file, int record) {
  if (record < 0 || record >= kScriptRecords) return;
  SetSaid(file, record, false);
  // Dropping the play bit is not enough when the file itself has SAID set; this mark makes
  // RecordInPlay mask that bit out.
  unsaid[file].set(static_cast<std::size_t>(record));
}

bool GameState::Unsaid(const std::string& file, int record) const {
  const auto it = unsaid.find(file);
  return it != unsaid.end() && record >= 0 && record < kScriptRecords && it->second.test(static_cast<std::size_t>(record));
}

const char* QuestStatusName(QuestStatus status) {
  switch (status) {
    case QuestStatus::NotStarted: return "notstarted";
    case QuestStatus::InProgress: return "inprogress";
    case QuestStatus::Done: return "done";
  }
  return "notstarted";
}

std::optional<QuestStatus> QuestStatusFromName(const std::string& name) {
  for (QuestStatus s : {QuestStatus::NotStarted, QuestStatus::InProgress, QuestStatus::Done}) {
    if (name == QuestStatusName(s)) return s;
  }
  return std::nullopt;
}

// Records are written counted from 1, as the editor shows them.
std::string StateToJson(const GameState& state) {
  using nlohmann::json;
  json doc;
  // ParseState refuses an object without this key; it does not compare the number.
  doc["zelkorDryRunState"] = kStateVersion;
  doc["day"] = state.day;
  json facts = json::array();
  for (int f = 0; f < kFactCount; ++f) {
    if (state.Fact(f)) facts.push_back(f);
  }
  doc["facts"] = facts;
  json quests = json::object();
  for (int q = 0; q < kQuestCount; ++q) {
    if (state.Quest(q) != QuestStatus::NotStarted) quests[std::to_string(q)] = QuestStatusName(state.Quest(q));
  }
  doc["quests"] = quests;
  doc["approach"] = state.approach;
  doc["record"] = state.triggerRecord + 1;
  doc["desire"] = state.desire;
  doc["given"] = {{"item", state.given.item}, {"amount", state.given.amount}, {"condition", state.given.condition}};
  doc["meanwhile"] = state.meanwhile ? json(*state.meanwhile) : json(nullptr);
  auto records = [](const std::map<std::string, std::bitset<kScriptRecords>>& byFile) {
    json out = json::object();
    for (const auto& [file, bits] : byFile) {
      json list = json::array();
      for (int r = 0; r < kScriptRecords; ++r) {
        if (bits.test(static_cast<std::size_t>(r))) list.push_back(r + 1);
      }
      // SetSaid can leave a file with an entry but no bits, and such a file is not written.
      if (!list.empty()) out[file] = list;
    }
    return out;
  };
  doc["said"] = records(state.said);
  doc["unsaid"] = records(state.unsaid);
  json profiles = json::object();
  for (const auto& [profile, m] : state.profiles) {
    json p;
    p["lastSpokenDay"] = m.lastSpokenDay;
    p["friendlyDirectUsed"] = m.friendlyDirectUsed;
    p["threatenUsed"] = m.threatenUsed;
    p["recruitUsed"] = m.recruitUsed;
    p["inventory"] = m.inventory;
    p["grid"] = m.grid;
    // Only a record's number is shifted: record 4 in memory is written as 5, while standard quote
    // 4 stays 4.
    if (m.lastSaid) {
      p["lastSaid"] = {{"fromRecord", m.lastSaid->fromRecord},
                       {"number", m.lastSaid->fromRecord ? m.lastSaid->number + 1 : m.lastSaid->number}};
    }
    profiles[std::to_string(profile)] = p;
  }
  doc["profiles"] = profiles;
  doc["recruited"] = state.recruited;
  return doc.dump(2);
}

namespace {

int IntIn(const nlohmann::json& v, int low, int high, const char* what) {
  if (!v.is_number_integer()) throw std::runtime_error(l10n::Format(ZTR("GameState", "%1: нужно целое число"), {what}));
  // Read wide before the range test, so that 4294967297 is reported as out of range and not cut
  // down to 1. Numbers with a fraction part, 1.0 included, are refused above.
  const long long n = v.get<long long>();
  if (n < low || n > high) {
    throw std::runtime_error(l10n::Format(ZTR("GameState", "%1: %2 вне диапазона %3-%4"),
                                          {what, std::to_string(n), std::to_string(low), std::to_string(high)}));
  }
  return static_cast<int>(n);
}

int KeyIn(const std::string& key, int low, int high, const char* what) {
  std::size_t used = 0;
  int n = 0;
  try {
    n = std::stoi(key, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoi stops at the first character that is no digit, so used must reach the key's end: "12a"
  // gives 12 with 2 of 3 characters used and is refused.
  if (used != key.size() || n < low || n > high) throw std::runtime_error(l10n::Format(ZTR("GameState", "%1: ключ %2"), {what, key}));
  return n;
}

// The member, or null when it is not there.
const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
  // Static because a reference to it is returned. Looping over a null value runs zero times, so
  // ParseState can walk a list or object that is not there without asking first.
  static const nlohmann::json kNull;
  const auto it = object.find(key);
  return it == object.end() ? kNull : *it;
}

int IntOr(const nlohmann::json& object, const char* key, int fallback, int low, int high) {
  const nlohmann::json& v = Member(object, key);
  return v.is_null() ? fallback : IntIn(v, low, high, key);
}

bool BoolOr(const nlohmann::json& object, const char* key) {
  const nlohmann::json& v = Member(object, key);
  if (v.is_null()) return false;
  if (!v.is_boolean()) throw std::runtime_error(l10n::Format(ZTR("GameState", "%1: нужно true или false"), {key}));
  return v.get<bool>();
}

GameState ParseState(const nlohmann::json& doc) {
  if (!doc.is_object() || !doc.contains("zelkorDryRunState")) {
    throw std::runtime_error(ZTR("GameState", "это не файл состояния пробного разговора"));
  }
  GameState s;
  // The document lists the true facts only. Without this reset, a saved state where fact 31 is
  // false would come back with it true.
  s.facts.reset();
  s.day = IntOr(doc, "day", 1, 0, 65535);
  for (const auto& f : Member(doc, "facts")) s.SetFact(IntIn(f, 0, kFactCount - 1, "facts"), true);
  for (const auto& [key, v] : Member(doc, "quests").items()) {
    const int q = KeyIn(key, 0, kQuestCount - 1, "quests");
    const auto status = v.is_string() ? QuestStatusFromName(v.get<std::string>()) : std::nullopt;
    if (!status) throw std::runtime_error(l10n::Format(ZTR("GameState", "quests: состояние квеста %1"), {key}));
    s.quests[static_cast<std::size_t>(q)] = *status;
  }
  s.approach = IntOr(doc, "approach", 1, 0, 30);
  s.triggerRecord = IntOr(doc, "record", 1, 1, kScriptRecords) - 1;
  s.desire = IntOr(doc, "desire", 0, 0, 255);
  if (doc.contains("given")) {
    const auto& g = doc["given"];
    s.given.item = IntOr(g, "item", 0, 0, 65535);
    s.given.amount = IntOr(g, "amount", 0, 0, 1 << 30);
    s.given.condition = IntOr(g, "condition", 100, 0, 100);
  }
  if (doc.contains("meanwhile") && !doc["meanwhile"].is_null()) s.meanwhile = IntIn(doc["meanwhile"], 0, 16, "meanwhile");
  for (const auto& [file, list] : Member(doc, "said").items()) {
    for (const auto& r : list) s.SetSaid(file, IntIn(r, 1, kScriptRecords, "said") - 1, true);
  }
  // Read after said, so a record listed in both ends up cleared: ClearSaid drops the play bit that
  // the loop above set.
  for (const auto& [file, list] : Member(doc, "unsaid").items()) {
    for (const auto& r : list) s.ClearSaid(file, IntIn(r, 1, kScriptRecords, "unsaid") - 1);
  }
  for (const auto& p : Member(doc, "recruited")) s.recruited.insert(IntIn(p, 0, 255, "recruited"));
  for (const auto& [key, p] : Member(doc, "profiles").items()) {
    ProfileMemory& m = s.Memory(KeyIn(key, 0, 255, "profiles"));
    m.lastSpokenDay = IntOr(p, "lastSpokenDay", 0, 0, 255);
    m.friendlyDirectUsed = BoolOr(p, "friendlyDirectUsed");
    m.threatenUsed = BoolOr(p, "threatenUsed");
    m.recruitUsed = BoolOr(p, "recruitUsed");
    for (const auto& i : Member(p, "inventory")) m.inventory.push_back(IntIn(i, 0, 65535, "inventory"));
    m.grid = IntOr(p, "grid", 0, 0, 65535);
    if (const auto& last = Member(p, "lastSaid"); !last.is_null()) {
      const bool fromRecord = BoolOr(last, "fromRecord");
      // The lowest number depends on the kind, as records count from 1 here and quotes from 0. A
      // record's 5 becomes 4 again below.
      const int n = IntOr(last, "number", 0, fromRecord ? 1 : 0, 255);
      m.lastSaid = LastSaid{fromRecord, fromRecord ? n - 1 : n};
    }
  }
  return s;
}

}  // namespace

std::optional<GameState> StateFromJson(const std::string& text, std::string& error) {
  try {
    // Parse errors and the range errors thrown by the helpers both derive from std::exception, so
    // one handler serves them. The state is returned only when complete; error is left untouched
    // on success.
    return ParseState(nlohmann::json::parse(text));
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace zelkor::simulate
