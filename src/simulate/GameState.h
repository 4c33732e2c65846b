#pragma once
// The state of the game a dry run of a conversation starts from: what the game itself keeps
// (day, facts, quests, the NPCs' memories of talks) and what the player does (the approach,
// the item given, the talk desire the player's mercenary reaches).
#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zelkor::simulate {

inline constexpr int kFactCount = 500;   // the game's fact table
inline constexpr int kQuestCount = 30;   // the game's quest table
inline constexpr int kScriptRecords = 50;

enum class QuestStatus : std::uint8_t { NotStarted = 0, InProgress = 1, Done = 2 };

// The approach codes of the game's talk logic.
namespace approach {
inline constexpr int kNone = 0, kFriendly = 1, kDirect = 2, kThreaten = 3, kRecruit = 4, kRepeat = 5,
                     kGivingItem = 6, kInitiating = 7, kInitialQuote = 8, kWhoAreYou = 9, kTrigger = 10,
                     kFirstAid = 11, kSpecialInitial = 12, kEnemyQuote = 13, kHostility = 14,
                     kInitial = 17, kSectorNotSafe = 19, kDoneSlapped = 20, kDoneGivingItem = 26, kBuySell = 28,
                     kOneOfFour = 29, kFriendlyDirectRecruit = 30;
}

// What the NPC said last, for "repeat".
struct LastSaid {
  bool fromRecord = false;  // a record's block, else a standard quote
  int number = 0;           // the record (from 0) or the standard quote
  bool operator==(const LastSaid&) const = default;
};

// What the game remembers about one character.
struct ProfileMemory {
  int lastSpokenDay = 0;            // held by the game as a byte
  bool friendlyDirectUsed = false;  // the "default used today" flags
  bool threatenUsed = false;
  bool recruitUsed = false;
  std::vector<int> inventory;       // item codes the character carries
  int grid = 0;                     // where the character stands
  std::optional<LastSaid> lastSaid;
  bool operator==(const ProfileMemory&) const = default;
};

// The item the player hands over with the "give" approach.
struct GivenItem {
  int item = 0;
  int amount = 0;       // money only
  int condition = 100;  // status 0..100
  bool operator==(const GivenItem&) const = default;
};

struct GameState {
  GameState();  // day 1, the sector safe (fact 31), every quest not started, friendly approach

  int day = 1;
  std::bitset<kFactCount> facts;  // the facts that are true
  std::array<QuestStatus, kQuestCount> quests{};
  int approach = approach::kFriendly;
  int triggerRecord = 0;          // the record (from 0) a trigger names
  int desire = 0;                 // the talk desire the player's mercenary reaches
  GivenItem given;
  std::optional<int> meanwhile;   // the meanwhile scene running, 0..16
  std::map<std::string, std::bitset<kScriptRecords>> said;    // SAID set while playing, by file (lower case)
  std::map<std::string, std::bitset<kScriptRecords>> unsaid;  // SAID bits of the file cleared while playing
  std::map<int, ProfileMemory> profiles;
  std::set<int> recruited;        // characters on the player's team: they run 000's records

  [[nodiscard]] bool Fact(int fact) const { return fact >= 0 && fact < kFactCount && facts.test(static_cast<std::size_t>(fact)); }
  void SetFact(int fact, bool value);
  [[nodiscard]] QuestStatus Quest(int quest) const;
  [[nodiscard]] ProfileMemory& Memory(int profile) { return profiles[profile]; }
  [[nodiscard]] const ProfileMemory& Memory(int profile) const;
  [[nodiscard]] bool Said(const std::string& file, int record) const;  // record from 0
  void SetSaid(const std::string& file, int record, bool value);
  // The game clears SAID wherever it was set, the file's own bit included.
  void ClearSaid(const std::string& file, int record);
  [[nodiscard]] bool Unsaid(const std::string& file, int record) const;
  bool operator==(const GameState&) const = default;
};

// "notstarted", "inprogress", "done"; and back (nothing for another word).
const char* QuestStatusName(QuestStatus status);
std::optional<QuestStatus> QuestStatusFromName(const std::string& name);

// The state as our small JSON document, and back. A document that does not parse, or holds a
// value out of range, gives nothing and the reason in error.
std::string StateToJson(const GameState& state);
std::optional<GameState> StateFromJson(const std::string& text, std::string& error);

}  // namespace zelkor::simulate
