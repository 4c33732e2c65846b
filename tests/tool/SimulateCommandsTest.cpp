// zelkor-tool simulate, run as the built program on folders made for each test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "../simulate/SimulateTestSupport.h"
#include "ToolRunner.h"

namespace simulate_commands_test {

using ::testing::HasSubstr;
using Json = nlohmann::json;
using zelkor::simulate::test::Folder;
using zelkor::simulate::test::Rec;

// Puts the subcommand and the test's folder in front of the given options, and --lists with the
// same folder behind them, so {"--npc", "57"} runs as simulate FOLDER --npc 57 --lists FOLDER. A
// test passes only what it varies.
zelkor::testing::ToolRun Simulate(const Folder& f, std::vector<std::string> args) {
  args.insert(args.begin(), {"simulate", f.Path()});
  args.push_back("--lists");
  args.push_back(f.Path());
  return zelkor::testing::RunTool(args);
}

// For runs that must succeed. A nonzero exit is recorded with the tool's error text, but parsing
// goes on. With exceptions off, output that is not JSON becomes a discarded value instead of
// throwing, so it can be checked before it is indexed.
Json JsonOf(const zelkor::testing::ToolRun& run) {
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return Json::parse(run.out, nullptr, false);
}

// 057: record 1 needs fact 40 and hands over to 058 record 2; record 2 fires for a friendly talk
// only before quest 3 starts; record 3 wants the NPC on grid 100.
class SimulateCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // quote is the first phrase and count how many follow from it: 10 and 2 give phrases 10 and
    // 11. triggerRecord counts from 0, unlike the numbers given to Script and shown in the output,
    // so 1 here means record 2 of 058.npc.
    Rec needsFact;
    needsFact.factTrue = 40;
    needsFact.quote = 10;
    needsFact.count = 2;
    needsFact.setFact = 52;
    needsFact.triggerNpc = 58;
    needsFact.triggerRecord = 1;
    Rec beforeQuest;
    beforeQuest.quest = 103;
    beforeQuest.quote = 12;
    beforeQuest.count = 1;
    beforeQuest.startQuest = 3;
    beforeQuest.flags = 2;
    // A negative item stands for a grid: -100 asks for the NPC on grid 100, whereas the 201 of
    // carriesItem is an item number.
    Rec onGrid;
    onGrid.item = -100;
    onGrid.quote = 13;
    onGrid.count = 1;
    Rec forMoney;
    forMoney.item = 219;
    forMoney.approach = 6;
    forMoney.quote = 14;
    forMoney.count = 1;
    Rec answer;
    answer.factTrue = 52;
    answer.approach = 10;
    answer.quote = 20;
    answer.count = 1;
    Rec carriesItem;
    carriesItem.item = 201;
    carriesItem.quote = 15;
    carriesItem.count = 1;
    folder.Script("057.npc", {{1, needsFact}, {2, beforeQuest}, {3, onGrid}, {4, forMoney}, {5, carriesItem}});
    folder.Script("058.npc", {{2, answer}});
    folder.Dialogue("057.EDT", {{10, "Первая"}, {11, "Вторая"}});
    folder.Dialogue("058.EDT");
  }
  Folder folder;
};

// Fact 40 lets record 1 fire, which sets fact 52 and hands over to 058.npc. The answer there needs
// fact 52, so the fact, reported as not queued, has to be in place before the queued hand-over is
// worked off.
TEST_F(SimulateCommand, JsonTraceWithPhrasesEffectsAndChain) {
  const Json j = JsonOf(Simulate(folder, {"--npc", "57", "--fact", "40=1", "--json"}));
  ASSERT_FALSE(j.is_discarded());
  // The nested braces build an object, because nlohmann::json reads a list of pairs that each
  // begin with a string that way. The outer parentheses keep the commas inside the braces from
  // splitting the macro's arguments.
  EXPECT_EQ(j["fired"], (Json{{"file", "057.npc"}, {"record", 1}}));
  EXPECT_TRUE(j["standardQuote"].is_null());
  EXPECT_EQ(j["said"], (Json::parse(R"([{"phrase":10,"text":"Первая"},{"phrase":11,"text":"Вторая"}])")));
  ASSERT_EQ(j["effects"].size(), 2u);
  EXPECT_EQ(j["effects"][0]["kind"], "setFact");
  EXPECT_EQ(j["effects"][0]["value"], 52);
  EXPECT_EQ(j["effects"][0]["queued"], false);
  EXPECT_EQ(j["effects"][1]["kind"], "trigger");
  EXPECT_EQ(j["effects"][1]["queued"], true);
  ASSERT_EQ(j["chain"].size(), 1u);
  EXPECT_EQ(j["chain"][0]["fired"], (Json{{"file", "058.npc"}, {"record", 2}}));
  EXPECT_EQ(j["chain"][0]["said"][0]["text"], "Фраза 20");
}

// With no options record 1 fails for want of fact 40 and record 2 fires; with the fact set, record
// 1 wins as the lower of the two that fit. Where no record fires, a standard quote number is
// expected instead, except for a trigger: it names its record, and when that one fails both values
// are null.
TEST_F(SimulateCommand, EachStateOptionChangesTheOutcome) {
  struct Case {
    std::vector<std::string> args;
    Json fired;
    Json standardQuote;
  };
  auto rec = [](int r) { return Json{{"file", "057.npc"}, {"record", r}}; };
  const Case cases[] = {
      {{}, rec(2), nullptr},
      {{"--fact", "40=1"}, rec(1), nullptr},
      {{"--quest", "3=inprogress"}, nullptr, 2},
      {{"--quest", "3=inprogress", "--grid", "100"}, rec(3), nullptr},
      {{"--said", "2"}, nullptr, 2},
      {{"--said", "2", "--approach", "direct"}, nullptr, 5},
      {{"--approach", "threaten"}, nullptr, 6},
      {{"--approach", "give", "--item", "325", "--amount", "50"}, rec(4), nullptr},  // silver counts as money
      {{"--approach", "give", "--item", "201"}, nullptr, 4},
      {{"--approach", "trigger", "--record", "3", "--grid", "100"}, rec(3), nullptr},
      {{"--approach", "trigger", "--record", "3"}, nullptr, nullptr},
      {{"--approach", "trigger", "--record", "2", "--day", "9"}, rec(2), nullptr},
      // Items the NPC carries: each of several counts, and --item without give still means one.
      {{"--quest", "3=inprogress", "--carries", "201"}, rec(5), nullptr},
      {{"--quest", "3=inprogress", "--carries", "7", "--carries", "201"}, rec(5), nullptr},
      {{"--quest", "3=inprogress", "--carries", "7"}, nullptr, 2},
      {{"--quest", "3=inprogress", "--item", "201"}, rec(5), nullptr},
      {{"--quest", "3=inprogress", "--item", "7", "--carries", "201"}, rec(5), nullptr},
      {{"--approach", "give", "--item", "325", "--amount", "50", "--carries", "201"}, rec(4), nullptr},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), {"--npc", "057.NPC"});
    args.push_back("--json");
    const Json j = JsonOf(Simulate(folder, args));
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(j["fired"], c.fired);
    EXPECT_EQ(j["standardQuote"], c.standardQuote);
  }
}

// --why asks about one record, counted from 1. Record 1 stops at fact 40, unset by default; record
// 2 stops at its quest check once quest 3 is done, and fires in the default state, where check is
// null. "Does not fire" is still a successful answer, so the exit code is 0.
TEST_F(SimulateCommand, WhyGivesTheFirstFailingCheck) {
  const Json no = JsonOf(Simulate(folder, {"--npc", "57", "--why", "1", "--json"}));
  EXPECT_EQ(no["record"], 1);
  EXPECT_EQ(no["fires"], false);
  EXPECT_EQ(no["check"], "triggerTrue");
  EXPECT_THAT(no["message"].get<std::string>(), HasSubstr("Триггер №_40 <"));
  EXPECT_THAT(no["message"].get<std::string>(), HasSubstr("должен быть TRUE, а он FALSE"));
  const Json quest = JsonOf(Simulate(folder, {"--npc", "57", "--why", "2", "--quest", "3=done", "--json"}));
  EXPECT_EQ(quest["check"], "quest");
  const Json yes = JsonOf(Simulate(folder, {"--npc", "57", "--why", "2", "--json"}));
  EXPECT_EQ(yes["fires"], true);
  EXPECT_TRUE(yes["check"].is_null());
  EXPECT_EQ(yes["message"], "сработает");
  const auto text = Simulate(folder, {"--npc", "57", "--why", "3"});
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_THAT(text.out, HasSubstr("клетке 100"));
}

TEST_F(SimulateCommand, TextTraceAndAStateFile) {
  const auto text = Simulate(folder, {"--npc", "57", "--fact", "40=1"});
  EXPECT_EQ(text.exitCode, 0) << text.err;
  EXPECT_THAT(text.out, HasSubstr("057.npc: запись №_1"));
  EXPECT_THAT(text.out, HasSubstr("фраза №_10: Первая"));
  EXPECT_THAT(text.out, HasSubstr("  058.npc: запись №_2"));
  zelkor::simulate::GameState s;
  s.SetFact(40, true);
  const std::string stateFile = folder.Path() + "/state.json";
  // The stream is a temporary destroyed at the end of this statement, so the file is flushed and
  // closed before the tool reads it.
  std::ofstream(stateFile) << zelkor::simulate::StateToJson(s);
  // No --fact is given, so record 1 can fire only if fact 40 came out of the file; otherwise
  // record 2 would answer.
  EXPECT_EQ(JsonOf(Simulate(folder, {"--npc", "57", "--state", stateFile, "--json"}))["fired"]["record"], 1);
}

// A state file's approach, record, grid and day are taken as they stand; an option given beside
// it overrides just that value.
TEST_F(SimulateCommand, StateFileValuesReplayAndOptionsOverrideThem) {
  zelkor::simulate::GameState s;
  s.approach = zelkor::simulate::approach::kTrigger;
  s.triggerRecord = 2;  // record 3
  s.Memory(57).grid = 100;
  const std::string stateFile = folder.Path() + "/trigger.json";
  std::ofstream(stateFile) << zelkor::simulate::StateToJson(s);
  struct Case {
    std::vector<std::string> args;
    Json fired;
    Json standardQuote;
    int approach;
  };
  auto rec = [](int r) { return Json{{"file", "057.npc"}, {"record", r}}; };
  // --record counts from 1 while the stored triggerRecord counts from 0, so --record 2 equals a
  // stored 1. In the last row the friendly talk passes over record 2, since quest 3 has begun, and
  // reaches record 3 through the grid in the file: overriding the approach leaves the other stored
  // values standing.
  const Case cases[] = {
      {{}, rec(3), nullptr, 10},
      {{"--record", "2"}, rec(2), nullptr, 10},
      {{"--grid", "7"}, nullptr, nullptr, 10},                // record 3 wants grid 100
      {{"--approach", "friendly"}, rec(2), nullptr, 1},        // record 2 answers a friendly talk
      {{"--approach", "friendly", "--quest", "3=inprogress"}, rec(3), nullptr, 1},  // the grid still 100
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), {"--npc", "57", "--state", stateFile, "--json"});
    const Json j = JsonOf(Simulate(folder, args));
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(j["fired"], c.fired);
    EXPECT_EQ(j["standardQuote"], c.standardQuote);
    EXPECT_EQ(j["approach"], c.approach);
  }
}

// NPC 99 has no script in the folder. The other rows each add one bad value to --npc 57, which
// works elsewhere, so the refusal must be due to that value.
TEST_F(SimulateCommand, BadInputIsRefused) {
  const std::vector<std::vector<std::string>> bad = {
      {"--npc", "99"}, {"--npc", "57", "--fact", "40=2"}, {"--npc", "57", "--fact", "600=1"},
      {"--npc", "57", "--quest", "3=maybe"}, {"--npc", "57", "--approach", "dance"}, {"--npc", "57", "--said", "x"},
      {"--npc", "57", "--state", "/nonexistent/state.json"}};
  for (const auto& args : bad) {
    const auto run = Simulate(folder, args);
    EXPECT_NE(run.exitCode, 0) << testing::PrintToString(args);
    EXPECT_FALSE(run.err.empty()) << testing::PrintToString(args);
  }
}

// Elliot in scene 1 runs 181.npc even when his everyday 135.npc is not in the folder, and his
// hand-over to the Queen reaches her scene-1 file, with --meanwhile or with the scene file named.
TEST(SimulateMeanwhile, ElliotsSceneFileAndItsHandOverToTheQueensSceneFile) {
  Folder f;
  Rec elliot;
  elliot.approach = 10;
  elliot.quote = 1;
  elliot.count = 1;
  elliot.triggerNpc = 75;
  elliot.triggerRecord = 1;
  Rec queen;
  queen.approach = 10;
  queen.quote = 2;
  queen.count = 1;
  // The same record goes into both of the Queen's files, so either could answer and only the file
  // name in the chain shows which was read. A hand-over that lost the scene would give 075.npc.
  f.Script("075.npc", {{2, queen}});
  f.Script("161.npc", {{2, queen}});
  f.Script("181.npc", {{1, elliot}});
  for (const auto& npc : {std::vector<std::string>{"--npc", "135", "--meanwhile", "1"}, {"--npc", "181.npc"}}) {
    std::vector<std::string> args = npc;
    args.insert(args.end(), {"--approach", "trigger", "--record", "1", "--json"});
    const Json j = JsonOf(Simulate(f, args));
    ASSERT_FALSE(j.is_discarded()) << testing::PrintToString(npc);
    EXPECT_EQ(j["fired"], (Json{{"file", "181.npc"}, {"record", 1}}));
    ASSERT_EQ(j["chain"].size(), 1u);
    EXPECT_EQ(j["chain"][0]["fired"], (Json{{"file", "161.npc"}, {"record", 2}}));
  }
}

}  // namespace simulate_commands_test
