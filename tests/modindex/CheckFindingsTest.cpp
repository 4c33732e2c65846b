// The folder checks on folders made in memory: one finding per fault, the quests the game starts
// itself, hand-overs to the closest mercenary and to the mercenaries that run 000.npc, dialogue
// files that cannot be read, and the key every finding carries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ModIndexTestSupport.h"
#include "modindex/Checks.h"

namespace zelkor::modindex {
namespace check_findings_test {

using ::testing::HasSubstr;

// A record that checks nothing and says nothing, with the given bytes (offset, value) set.
std::string Record(std::initializer_list<std::pair<int, int>> bytes) {
  std::string r("\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\x00\xFF\x00\x00\xFF\x01\xFF\xFF\xFF\xFF\x00\xFF\xFF"
                "\x00\x00\xFF\xFF\x00\x00\x00\x00\x00\x00",
                32);
  for (const auto& [at, value] : bytes) r[static_cast<std::size_t>(at)] = static_cast<char>(value);
  return r;
}

// A standard-layout script with these records (from 1); the others empty.
std::string Script(std::initializer_list<std::pair<int, std::string>> records) {
  std::string bytes(1600, '\0');
  for (const auto& [number, record] : records) bytes.replace(static_cast<std::size_t>(number - 1) * 32, 32, record);
  return bytes;
}

struct Folder {
  std::vector<std::pair<std::string, std::string>> npc;       // name, bytes
  std::vector<std::pair<std::string, std::string>> dialogue;  // name, bytes
};

std::vector<Finding> Check(const Folder& folder) {
  FolderFiles files;
  for (const auto& [name, bytes] : folder.npc) files.npcFiles.push_back(NpcEntryFromBytes(name, name, bytes));
  for (const auto& [name, bytes] : folder.dialogue)
    files.dialogueFiles.push_back(DialogueEntryFromBytes(name, name, bytes, dialogue::TextEdition::Russian));
  return CheckIndex(ModIndex::FromFiles("mem", std::move(files), test::BuiltInNames()), test::BuiltInNames());
}

// "057.npc:3:firstDay warning lint" for each finding.
std::vector<std::string> Shown(const std::vector<Finding>& findings) {
  std::vector<std::string> out;
  for (const Finding& f : findings)
    out.push_back(f.file + ":" + std::to_string(f.record) + ":" + std::string(f.field) + " " +
                  std::string(SeverityName(f.severity)) + " " + std::string(f.check));
  return out;
}

// A dialogue file of 143 phrases "x".
std::string Phrases() {
  std::string bytes(143 * 480, '\0');
  for (int i = 0; i < 143; ++i) bytes[static_cast<std::size_t>(i) * 480] = 'x' + 1;
  return bytes;
}

TEST(CheckFindings, OneFindingPerFault) {
  const struct {
    const char* name;
    std::string record;
    std::vector<std::string> findings;
  } cases[] = {
      {"first day FF", Record({{9, 0xFF}}), {"057.npc:1:firstDay warning lint"}},
      {"last day before the first", Record({{9, 5}, {10, 3}}), {"057.npc:1:lastDay warning lint"}},
      {"last day 0 after a first day", Record({{9, 5}, {10, 0}}), {"057.npc:1:lastDay warning lint"}},
      {"no phrase and count FF", Record({{14, 0xFF}}), {"057.npc:1:phraseCount warning lint"}},
      {"phrase and count 0", Record({{13, 5}, {14, 0}}), {"057.npc:1:phraseCount warning lint"}},
      // The field's own warning and the folder's missing phrase are one fault: the folder's says more.
      {"phrase and a count past 142", Record({{13, 140}, {14, 9}}), {"057.npc:1:phraseCount error phrase-missing"}},
      {"phrase past 142", Record({{13, 200}, {14, 1}}), {"057.npc:1:phraseNumber error phrase-missing"}},
      // Two faults of two fields stay two findings.
      {"first day FF and phrase count 0", Record({{9, 0xFF}, {13, 5}, {14, 0}}),
       {"057.npc:1:firstDay warning lint", "057.npc:1:phraseCount warning lint"}},
      {"no fault", Record({{9, 2}, {10, 9}, {13, 5}, {14, 2}}), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(Check({{{"057.npc", Script({{1, c.record}})}}, {{"057.EDT", Phrases()}}})), c.findings);
  }
}

// The game starts quests 0, 4, 8, 9, 11, 13, 15, 17 and 19 itself: one of them needed or closed
// that no record gives is information with that reason; any other quest stays a warning.
TEST(CheckFindings, QuestsTheGameStartsItselfAreInformation) {
  const struct {
    int quest;
    int field;  // 8: needed in progress, 16: closed
    Severity severity;
    const char* check;
  } cases[] = {
      {0, 8, Severity::Info, "quest-game-started"},    {0, 16, Severity::Info, "quest-game-started"},
      {4, 8, Severity::Info, "quest-game-started"},    {19, 16, Severity::Info, "quest-game-started"},
      {13, 8, Severity::Info, "quest-game-started"},   {1, 8, Severity::Warning, "quest-never-given"},
      {5, 16, Severity::Warning, "quest-never-given"}, {20, 8, Severity::Warning, "quest-never-given"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.quest) + " at byte " + std::to_string(c.field + 1));
    const auto findings = Check({{{"057.npc", Script({{1, Record({{c.field, c.quest}})}})}}, {}});
    ASSERT_EQ(findings.size(), 1u) << testing::PrintToString(Shown(findings));
    EXPECT_EQ(findings[0].severity, c.severity);
    EXPECT_EQ(findings[0].check, c.check);
    EXPECT_THAT(findings[0].message, HasSubstr("№_" + std::to_string(c.quest) + " <"));
    if (c.severity == Severity::Info) EXPECT_THAT(findings[0].message, HasSubstr("игра начинает его сама"));
  }
  // Given by a record, no finding at all.
  EXPECT_THAT(Check({{{"057.npc", Script({{1, Record({{8, 4}})}, {2, Record({{15, 4}})}})}}, {}}), ::testing::IsEmpty());
}

// Byte 18 zero hands over to the closest mercenary and byte 19 is his quote: no record-number
// warning, but what the game does. The AIM, MERC and IMP mercenaries (2-56) run 000.npc.
TEST(CheckFindings, HandOversToMercenariesAreResolvedAsTheGameDoes) {
  const std::string zero = Script({{1, Record({})}, {30, Record({})}});
  const struct {
    const char* name;
    std::string record;
    bool withZero;  // 000.npc in the folder
    std::vector<std::string> findings;
  } cases[] = {
      {"closest mercenary, quote 60", Record({{17, 0}, {18, 60}}), false, {"057.npc:1:targetRecord info mercenary-quote"}},
      {"closest mercenary, quote 7", Record({{17, 0}, {18, 7}}), false, {}},
      {"record 60 of myself", Record({{17, 1}, {18, 60}}), false, {"057.npc:1:targetRecord error chain-beyond-last-record"}},
      {"AIM mercenary 5, record 30", Record({{17, 5}, {18, 29}}), true, {}},
      {"IMP mercenary 56, record 1", Record({{17, 56}, {18, 0}}), true, {}},
      {"MERC mercenary 40, empty record 2", Record({{17, 40}, {18, 1}}), true,
       {"057.npc:1:targetRecord error chain-empty-record"}},
      {"AIM mercenary 5 without 000.npc", Record({{17, 5}, {18, 0}}), false,
       {"057.npc:1:targetNpc error chain-missing-npc"}},
      {"character 57 is no mercenary", Record({{17, 58}, {18, 0}}), true,
       {"057.npc:1:targetNpc error chain-missing-npc"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder{{{"057.npc", Script({{1, c.record}})}}, {}};
    if (c.withZero) folder.npc.emplace_back("000.npc", zero);
    EXPECT_EQ(Shown(Check(folder)), c.findings);
  }
  const auto quote = Check({{{"057.npc", Script({{1, Record({{17, 0}, {18, 60}})}})}}, {}});
  ASSERT_EQ(quote.size(), 1u);
  EXPECT_THAT(quote[0].message, HasSubstr("ближайший наёмник"));
  EXPECT_THAT(quote[0].message, HasSubstr("№_60"));
}

// A dialogue file that cannot be used (empty, too large, cut to nothing) is reported once, as a
// file, and its script's phrases are not checked against it.
TEST(CheckFindings, ADialogueFileThatCannotBeReadIsReportedOnce) {
  const std::string speaks = Script({{1, Record({{13, 3}, {14, 1}})}, {2, Record({{13, 9}, {14, 2}})}});
  const struct {
    const char* name;
    std::string bytes;
    const char* cause;
  } cases[] = {
      {"empty", "", "меньше чем 480 байт"},
      {"smaller than a phrase", std::string(100, 'x'), "меньше чем 480 байт"},
      {"larger than 143 phrases", std::string(144 * 480, '\0'), "больше чем 68640 байт"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto findings = Check({{{"058.npc", speaks}}, {{"058.EDT", c.bytes}}});
    EXPECT_EQ(Shown(findings), (std::vector<std::string>{"058.EDT:0: error file-unreadable"}));
    ASSERT_FALSE(findings.empty());
    EXPECT_THAT(findings[0].message, HasSubstr(c.cause));
    EXPECT_EQ(findings[0].message.find('\n'), std::string::npos);
  }
}

// Every finding of every fixture folder carries one of the listed keys.
TEST(CheckFindings, EveryFindingHasAListedKey) {
  const auto keys = CheckKeys();
  std::vector<std::string_view> seen;
  for (const char* folder : {"chains", "phrases", "questsfacts", "facts", "lint", "unreadable", "meanwhile"}) {
    for (const Finding& f : CheckIndex(test::IndexOf(folder), test::BuiltInNames())) {
      EXPECT_NE(std::find(keys.begin(), keys.end(), f.check), keys.end()) << folder << ": " << f.message;
      seen.push_back(f.check);
    }
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), "lint"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "chain-missing-npc"), seen.end());
}

}  // namespace check_findings_test
}  // namespace zelkor::modindex
