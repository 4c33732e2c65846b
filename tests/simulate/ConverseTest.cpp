/*
 * Runs whole conversations against small scripts written for each test, and checks which record
 * wins, what is said, which effects are listed and what state comes back. A test fills a Folder
 * with script and dialogue files and only then builds a Sim on its path, so a test that rewrites a
 * file also builds a new Sim. Talk leaves the GameState it is given unchanged and returns the new
 * one beside the trace, so consequences carry over only where a test passes that state on. Scripts
 * and traces count records from 1, while Said, SetSaid and triggerRecord count from 0.
 */
#include <gtest/gtest.h>

#include "SimulateTestSupport.h"

namespace zelkor::simulate {
namespace converse_test {

using test::Folder;
using test::Rec;
using test::Sim;
using test::With;

// Builds a record that says count lines in a row starting at quote, so Says(20, 2) says 20 and 21.
// The other fields keep Rec's defaults, which put no condition in the way of a friendly talk, so a
// test adds just the conditions it is about.
Rec Says(int quote, int count = 1) {
  Rec r;
  r.quote = quote;
  r.count = count;
  return r;
}

// Record 1 wants approach 3 and record 3 wants fact 12, so a plain friendly talk must pass over
// the first and stop at record 2. The later talks change one thing each to reach the other two
// records.
TEST(Converse, FirstEligibleRecordOfTheScanWinsAndSaysItsLines) {
  Folder f;
  Rec threaten = Says(20);
  threaten.approach = 3;
  Rec friendly = Says(30, 2);
  friendly.factTrue = 12;
  f.Script("057.npc", {{1, threaten}, {2, Says(40)}, {3, friendly}});
  f.Dialogue("057.EDT", {{40, "Привет, друг"}});
  const Sim sim(f.Path());
  const Conversation c = sim.Talk(57, With(approach::kFriendly));
  EXPECT_EQ(c.trace.file, "057.npc");
  EXPECT_EQ(c.trace.record, 2);
  ASSERT_EQ(c.trace.said.size(), 1u);
  EXPECT_EQ(c.trace.said[0].phrase, 40);
  EXPECT_EQ(c.trace.said[0].text, "Привет, друг");
  EXPECT_EQ(c.state.Memory(57).lastSpokenDay, 1);
  EXPECT_EQ(c.state.Memory(57).lastSaid, (LastSaid{true, 1}));

  GameState s = With(approach::kFriendly);
  s.SetFact(12, true);
  // Setting fact 12 is not enough, because record 2 comes earlier in the scan and would still win.
  // Index 1 is record 2, and marking it said takes it out of the way.
  s.SetSaid("057.npc", 1, true);
  EXPECT_EQ(sim.Talk(57, s).trace.record, 3);
  EXPECT_EQ(sim.Talk(57, With(approach::kThreaten)).trace.record, 1);
}

// One row of the fallback table: with this approach, and the used flags as given, the standard
// quote must be quote.
struct StandardCase {
  int approach;
  bool usedBefore;
  int quote;
};

TEST(Converse, StandardQuotesWhenNoRecordFits) {
  Folder f;
  Rec never;
  // Nothing in this test sets fact 12, so the one record stays ineligible and every talk here has
  // to fall back.
  never.factTrue = 12;
  f.Script("057.npc", {{1, never}});
  f.Dialogue("057.EDT");
  const Sim sim(f.Path());
  const StandardCase cases[] = {{1, false, 2}, {1, true, 9}, {2, false, 5}, {2, true, 9}, {3, false, 6}, {3, true, 9},
                                {4, false, 7}, {4, true, 9}, {6, false, 4}, {6, true, 4}, {9, false, 0}, {12, false, 0}, {20, false, 0}};
  for (const auto& c : cases) {
    GameState s = With(c.approach);
    // Taken by reference, so that the flags land in s itself. All three get the same value, which
    // lets a row work whichever flag its approach reads; approach 6 gives quote 4 either way.
    auto& m = s.Memory(57);
    m.friendlyDirectUsed = m.threatenUsed = m.recruitUsed = c.usedBefore;
    const Conversation conv = sim.Talk(57, s);
    EXPECT_FALSE(conv.trace.record);
    EXPECT_EQ(conv.trace.standardQuote, c.quote) << "approach " << c.approach;
    ASSERT_EQ(conv.trace.said.size(), 1u);
    EXPECT_EQ(conv.trace.said[0].text, "Фраза " + std::to_string(c.quote));
  }
  // Friendly and direct share one flag: direct after friendly gets "get lost".
  GameState s = With(approach::kFriendly);
  // The state that comes back must be kept, since the mark for the used friendly approach is there
  // and not in the s that was passed in.
  s = sim.Talk(57, s).state;
  s.approach = approach::kDirect;
  EXPECT_EQ(sim.Talk(57, s).trace.standardQuote, 9);
  // A trigger that finds nothing is silent.
  GameState t = With(approach::kTrigger);
  const Conversation silent = sim.Talk(57, t);
  EXPECT_FALSE(silent.trace.standardQuote);
  EXPECT_TRUE(silent.trace.said.empty());
  EXPECT_FALSE(silent.trace.stopped.empty());
  // Silence does not count as talking: the day of the last talk stays 0, as if they had never met.
  EXPECT_EQ(silent.state.Memory(57).lastSpokenDay, 0);
}

// Flag 2 erases a record for good once it is used, and flag 4 holds it back until the next
// conversation opens. Both records stand in front of the plain one, so each must be spent before
// record 3 is reached.
TEST(Converse, FlagsOverTime) {
  Folder f;
  Rec once = Says(10);
  once.flags = 2;
  Rec perConvo = Says(11);
  perConvo.flags = 4;
  f.Script("057.npc", {{1, once}, {2, perConvo}, {3, Says(12)}});
  const Sim sim(f.Path());
  GameState s = With(approach::kFriendly);
  std::vector<int> fired;
  for (int i = 0; i < 4; ++i) {
    const Conversation c = sim.Talk(57, s);
    // Records are numbered from 1, so 0 in the list can only mean that no record fired.
    fired.push_back(c.trace.record.value_or(0));
    // Each talk starts from the state the last one left; with the same s every time, record 1
    // would win four times.
    s = c.state;
  }
  EXPECT_EQ(fired, (std::vector<int>{1, 2, 3, 3}));  // erase-once and once-per-talk are spent, the plain one repeats
  // Opening a new conversation brings the once-per-talk record back, not the erase-once one.
  s.approach = approach::kInitialQuote;
  // None of the three records fits an opening approach, so this step shows the reset alone.
  // Indexes 0 and 1 below are records 1 and 2.
  s = sim.Talk(57, s).state;
  EXPECT_TRUE(s.Said("057.npc", 0));
  EXPECT_FALSE(s.Said("057.npc", 1));
}

// A once-per-talk record that the file ships as said comes back when a conversation opens too.
TEST(Converse, OpeningClearsTheFilesOwnSaidBitOfOncePerTalkRecords) {
  Folder f;
  Rec shipped = Says(10);
  // Bit 1 is the said mark and bit 4 the once-per-talk flag. With both set in the file, the first
  // friendly talk skips record 1 and takes record 2.
  shipped.flags = 4 | 1;
  f.Script("057.npc", {{1, shipped}, {2, Says(12)}});
  const Sim sim(f.Path());
  GameState s = With(approach::kFriendly);
  EXPECT_EQ(sim.Talk(57, s).trace.record, 2);
  s.approach = approach::kInitialQuote;
  s = sim.Talk(57, s).state;
  s.approach = approach::kFriendly;
  const Conversation c = sim.Talk(57, s);
  EXPECT_EQ(c.trace.record, 1);
  std::string error;
  // The state now has to hold "not said" against a mark that is set in the file. Saving must keep
  // that, or record 1 would be blocked again after loading.
  const auto back = StateFromJson(StateToJson(s), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, s);
}

// In the effect words, i is an effect that happens at once and q one that is queued. Record 1
// fills nearly every effect field so that their order can be checked in one list, and record 3
// continues the chain.
TEST(Converse, EffectsInTheGamesOrderWithImmediateAndQueued) {
  Folder f;
  Rec a = Says(5, 2);
  a.action = -520;  // face profile 20 first
  a.setFact = 52;
  a.endQuest = 3;
  a.startQuest = 4;
  a.gift = 201;
  // As a target, 1 stands for the speaking NPC itself, so the hand-over stays in 057.npc. Index 2
  // is the record numbered 3.
  a.triggerNpc = 1;
  a.triggerRecord = 2;  // record 3
  Rec b = Says(7);
  // Fact 52 is false at the start and is set by record 1, so this record can fire only if that
  // change is applied before the hand-over is tested.
  b.factTrue = 52;
  b.approach = 10;
  b.action = -37;
  Rec ui = Says(8);
  // This gift value is no item to hand over: it is listed as a ui effect and happens at once,
  // while the action after it is queued.
  ui.gift = 65000;
  ui.action = 12;
  // Kept to approach 3, so that the threatening talk at the end can reach it: record 1 has
  // approach 0, which a threat does not fit.
  ui.approach = 3;
  f.Script("057.npc", {{1, a}, {3, b}, {4, ui}});
  const Sim sim(f.Path());
  GameState s = With(approach::kFriendly);
  // The gift has to be in the inventory first, so that its removal can be seen afterwards.
  s.Memory(57).inventory = {201};
  const Conversation c = sim.Talk(57, s);
  // The negative action comes out first and without its sign, ahead of the fact and the quests.
  // Being queued does not keep an effect out of the returned state: the gift is marked q, yet the
  // inventory below is already empty.
  EXPECT_EQ(test::EffectWords(c.trace), (std::vector<std::string>{"action 520 q", "setFact 52 i", "endQuest 3 i",
                                                                    "startQuest 4 i", "giftItem 201 q", "trigger 3 q"}));
  EXPECT_EQ(c.state.Quest(3), QuestStatus::Done);
  EXPECT_EQ(c.state.Quest(4), QuestStatus::InProgress);
  EXPECT_TRUE(c.state.Fact(52));
  EXPECT_TRUE(c.state.Memory(57).inventory.empty());  // handed over
  ASSERT_EQ(c.trace.chain.size(), 1u);
  EXPECT_EQ(c.trace.chain[0].record, 3) << c.trace.chain[0].stopped;
  EXPECT_EQ(test::EffectWords(c.trace.chain[0]), (std::vector<std::string>{"action 37 q"}));
  const Conversation u = sim.Talk(57, With(approach::kThreaten));
  EXPECT_EQ(test::EffectWords(u.trace), (std::vector<std::string>{"ui 65000 i", "action 12 q"}));
}

// The game recomputes some facts at every check: what a script sets for them does not hold.
TEST(Converse, SettingAComputedFactChangesNothing) {
  Folder f;
  Rec a = Says(1);
  a.setFact = 47;  // the NPC is wounded: the game's own reading
  f.Script("057.npc", {{1, a}});
  const Conversation c = Sim(f.Path()).Talk(57, With(approach::kFriendly));
  // The attempt is still listed as an effect, and its text says that the game will recompute the
  // fact. Only the state must stay as it was.
  ASSERT_EQ(c.trace.effects.size(), 1u);
  EXPECT_FALSE(c.state.Fact(47));
  EXPECT_NE(c.trace.effects[0].text.find("пересчитает"), std::string::npos);
}

// Fact 60 is false before the talk and true once record 1 has fired. A target that needs it must
// therefore pass and one that refuses it must fail, the opposite of what the starting state would
// give.
TEST(Converse, TriggerPreCheckSeesTheFiringRecordsChangesAndStopsTheChain) {
  Folder f;
  Rec a = Says(1);
  a.setFact = 60;
  a.triggerNpc = 58;
  a.triggerRecord = 0;
  Rec needsFact = Says(2);
  needsFact.factTrue = 60;
  Rec refusesFact = Says(3);
  refusesFact.factFalse = 60;
  f.Script("057.npc", {{1, a}});
  f.Script("058.npc", {{1, needsFact}});
  {
    // The inner block ends the life of this Sim and its result, so the same names can be used
    // again for the rewritten script.
    const Sim sim(f.Path());
    const Conversation c = sim.Talk(57, With(approach::kFriendly));
    ASSERT_EQ(c.trace.chain.size(), 1u);
    EXPECT_EQ(c.trace.chain[0].file, "058.npc");
    EXPECT_EQ(c.trace.chain[0].record, 1);
  }
  f.Script("058.npc", {{1, refusesFact}});
  const Sim sim(f.Path());
  const Conversation c = sim.Talk(57, With(approach::kFriendly));
  // A refused hand-over still adds an entry to the chain. It has no record, and its stopped text
  // must tell both the stage that refused it and the fact responsible.
  ASSERT_EQ(c.trace.chain.size(), 1u);
  EXPECT_FALSE(c.trace.chain[0].record);
  EXPECT_NE(c.trace.chain[0].stopped.find("при передаче"), std::string::npos) << c.trace.chain[0].stopped;
  EXPECT_NE(c.trace.chain[0].stopped.find("Триггер №_60"), std::string::npos) << c.trace.chain[0].stopped;
}

TEST(Converse, TriggerReCheckTestsTheGridThePreCheckSkips) {
  Folder f;
  Rec a = Says(1);
  a.triggerNpc = 1;
  a.triggerRecord = 1;
  Rec atDoor = Says(2);
  // A negative item is a place, not an object: -777 asks that the NPC stand on grid 777.
  atDoor.item = -777;
  f.Script("057.npc", {{1, a}, {2, atDoor}});
  const Sim sim(f.Path());
  GameState s = With(approach::kFriendly);
  const Conversation away = sim.Talk(57, s);
  ASSERT_EQ(away.trace.chain.size(), 1u);
  EXPECT_FALSE(away.trace.chain[0].record);
  EXPECT_NE(away.trace.chain[0].stopped.find("клетке 777"), std::string::npos) << away.trace.chain[0].stopped;
  // Only the grid changes between the two talks, so it alone decides whether record 2 fires.
  s.Memory(57).grid = 777;
  EXPECT_EQ(sim.Talk(57, s).trace.chain.at(0).record, 2);
}

// Record 1 has no trigger fields of its own. The trigger in the effect list comes from the
// arrival: goTo 1234 looks for a record with item -1234 and finds record 2.
TEST(Converse, WalkThenTheRecordForTheDestinationGrid) {
  Folder f;
  Rec walk = Says(1);
  walk.goTo = 1234;
  walk.action = 44;
  Rec there = Says(2);
  there.item = -1234;
  there.approach = 10;
  f.Script("057.npc", {{1, walk}, {2, there}});
  const Sim sim(f.Path());
  const Conversation c = sim.Talk(57, With(approach::kFriendly));
  EXPECT_EQ(test::EffectWords(c.trace), (std::vector<std::string>{"move 1234 q", "action 44 q", "trigger 2 i"}));
  // The queued walk is carried through in the returned state, which is what lets the grid
  // condition of record 2 hold.
  EXPECT_EQ(c.state.Memory(57).grid, 1234);
  ASSERT_EQ(c.trace.chain.size(), 1u);
  EXPECT_EQ(c.trace.chain[0].record, 2);
}

// Repeat says the last block again and does nothing else; "who are you" always says quote 0.
TEST(Converse, RepeatAndWhoAreYou) {
  Folder f;
  Rec a = Says(20, 2);
  a.setFact = 52;
  f.Script("057.npc", {{1, a}});
  const Sim sim(f.Path());
  GameState s = sim.Talk(57, With(approach::kFriendly)).state;
  // Cleared on purpose: if repeating also ran the record's effects again, fact 52 would turn true
  // and the check below would catch it.
  s.SetFact(52, false);
  s.approach = approach::kRepeat;
  const Conversation again = sim.Talk(57, s);
  ASSERT_EQ(again.trace.said.size(), 2u);
  EXPECT_EQ(again.trace.said[0].phrase, 20);
  EXPECT_TRUE(again.trace.effects.empty());
  EXPECT_FALSE(again.state.Fact(52));
  EXPECT_EQ(sim.Talk(57, With(approach::kRepeat)).trace.standardQuote, 0);  // nothing said yet
  EXPECT_EQ(sim.Talk(57, With(approach::kWhoAreYou)).trace.standardQuote, 0);
}

// Hand-overs that are not a record's: a mercenary's own quote, the Queen's slap that comes back
// as approach 20, and a teleport that arrives at once.
TEST(Converse, MercenaryQuoteSlapAndTeleport) {
  Folder f;
  Rec merc = Says(1);
  merc.triggerNpc = 0;
  // For target 0 the number is a quote and not a record index, so it is reported as 33. For a
  // record it would be shown one higher, as index 2 becomes record 3 in the effects test.
  merc.triggerRecord = 33;
  merc.approach = 3;
  Rec slap = Says(2);
  slap.action = -28;
  slap.approach = 4;
  Rec afterSlap = Says(3);
  afterSlap.approach = 20;
  Rec teleport = Says(4);
  teleport.goTo = 500;
  // Action 150 turns the move into a teleport, so it is listed as "move 500 i". With action 44 in
  // the walking test the move is queued instead.
  teleport.action = 150;
  Rec arrived = Says(5);
  arrived.item = -500;
  arrived.approach = 10;
  f.Script("075.npc", {{1, merc}, {2, slap}, {3, afterSlap}, {4, teleport}, {5, arrived}});
  const Sim sim(f.Path());
  const Conversation m = sim.Talk(75, With(approach::kThreaten));
  EXPECT_EQ(test::EffectWords(m.trace), (std::vector<std::string>{"trigger 33 q"}));
  EXPECT_EQ(m.trace.effects[0].targetNpc, 0);
  // A mercenary's quote runs no script record, so it appears among the effects but adds nothing to
  // the chain.
  EXPECT_TRUE(m.trace.chain.empty());
  // Approach 4 picks record 2, whose slap leads to a second scan with approach 20, and only record
  // 3 has that approach.
  const Conversation s = sim.Talk(75, With(approach::kRecruit));
  ASSERT_EQ(s.trace.chain.size(), 1u);
  EXPECT_EQ(s.trace.chain[0].approach, approach::kDoneSlapped);
  EXPECT_EQ(s.trace.chain[0].record, 3);
  const Conversation t = sim.Talk(75, With(approach::kFriendly));
  EXPECT_EQ(t.trace.record, 4);
  EXPECT_EQ(test::EffectWords(t.trace), (std::vector<std::string>{"move 500 i", "action 150 q", "trigger 5 i"}));
  EXPECT_EQ(t.state.Memory(75).grid, 500);
  ASSERT_EQ(t.trace.chain.size(), 1u);
  EXPECT_EQ(t.trace.chain[0].record, 5);
}

// The record hands over to itself and nothing uses it up, so it stays eligible at every turn.
// Without a limit on the chain this talk would not return.
TEST(Converse, EndlessChainIsCutAndReported) {
  Folder f;
  Rec loop = Says(1);
  loop.triggerNpc = 1;
  loop.triggerRecord = 0;
  f.Script("057.npc", {{1, loop}});
  const Conversation c = Sim(f.Path()).Talk(57, With(approach::kFriendly));
  EXPECT_TRUE(c.endless);
}

// An opening depends on the days. Without an earlier talk, an approach-12 record goes before an
// approach-17 one, with quote 0 if there is neither. Later on the same day nothing is said, and on
// a later day without an approach-12 record quote 1 is used.
TEST(Converse, OpeningAConversation) {
  Folder f;
  Rec special = Says(20);
  special.approach = 12;
  Rec initial = Says(21);
  initial.approach = 17;
  f.Script("057.npc", {{1, initial}});
  f.Script("058.npc", {{1, special}, {2, initial}});
  // An empty script still counts as a script: the opening falls back to a standard quote, whereas
  // an NPC with no file at all says nothing.
  f.Script("059.npc", {});
  const Sim sim(f.Path());
  GameState s = With(approach::kInitialQuote);
  EXPECT_EQ(sim.Talk(57, s).trace.record, 1);         // never spoken: initial
  EXPECT_EQ(sim.Talk(58, s).trace.record, 1);         // special initial first
  EXPECT_EQ(sim.Talk(59, s).trace.standardQuote, 0);  // nothing: the intro quote
  s.Memory(57).lastSpokenDay = 1;
  const Conversation sameDay = sim.Talk(57, s);
  EXPECT_TRUE(sameDay.trace.said.empty());
  EXPECT_FALSE(sameDay.trace.standardQuote);
  s.day = 2;
  EXPECT_EQ(sim.Talk(57, s).trace.standardQuote, 1);  // a later day, no special record
  // A standard quote counts as talking too, so the day moves on even though no record fired.
  EXPECT_EQ(sim.Talk(57, s).state.Memory(57).lastSpokenDay, 2);
}

TEST(Converse, GivingMoneySetsTheAmountFactsAndFindsTheRecordForIt) {
  Folder f;
  Rec forMoney = Says(30);
  // The given item 326 is folded to 219 before the comparison, which is why this record matches
  // gold.
  forMoney.item = 219;
  forMoney.approach = 6;
  Rec anything = Says(31);
  // Item 1000 accepts whatever is given. It has to come after the money record, or it would win
  // for money as well.
  anything.item = 1000;
  anything.approach = 6;
  f.Script("058.npc", {{1, forMoney}, {2, anything}});
  const Sim sim(f.Path());
  GameState s = With(approach::kGivingItem);
  s.Memory(58).lastSpokenDay = 1;
  s.given = {326, 500, 30};  // gold counts as money
  const Conversation c = sim.Talk(58, s);
  EXPECT_EQ(c.trace.record, 1);
  EXPECT_TRUE(c.state.Fact(128));
  EXPECT_FALSE(c.state.Fact(127));
  EXPECT_TRUE(c.state.Fact(199));
  // What is stored is the item really given, 326, and not the 219 used for matching.
  EXPECT_EQ(c.state.Memory(58).inventory, (std::vector<int>{326}));
  s.given = {201, 0, 100};
  EXPECT_EQ(sim.Talk(58, s).trace.record, 2);
  s.SetFact(81, true);  // hostile: takes nothing
  // Record 2 would still accept item 201, so quote 4 shows that hostility is tested before the
  // records are scanned.
  EXPECT_EQ(sim.Talk(58, s).trace.standardQuote, 4);
}

TEST(Converse, UnsafeSectorTurnsTheApproachToSectorNotSafe) {
  Folder f;
  Rec unsafe = Says(9);
  unsafe.approach = 19;
  f.Script("057.npc", {{1, Says(1)}, {2, unsafe}});
  const Sim sim(f.Path());
  GameState s = With(approach::kFriendly);
  EXPECT_EQ(sim.Talk(57, s).trace.record, 1);
  // Fact 31 is true in the state With returns, so the first talk stays friendly. Once it is false
  // the approach becomes 19, which record 1 with approach 0 does not fit.
  s.SetFact(31, false);
  const Conversation c = sim.Talk(57, s);
  EXPECT_EQ(c.trace.approach, 19);
  EXPECT_EQ(c.trace.record, 2);
}

// During scene 1 the Queen, 75, runs 161.npc and Elliot, 135, runs 181.npc. Their everyday files
// are in the folder too, so that a wrong choice would show in the file names.
TEST(Converse, MeanwhileScenesRunTheQueensSceneFileAndEndWithTheirScriptsReset) {
  Folder f;
  Rec start = Says(1);
  start.triggerNpc = 135;
  start.triggerRecord = 0;
  Rec elliot = Says(2);
  elliot.approach = 10;
  elliot.action = 170;  // end the scene
  elliot.flags = 2;
  f.Script("075.npc", {{1, Says(50)}});
  f.Script("135.npc", {{1, Says(51)}});
  f.Script("161.npc", {{1, start}});
  f.Script("181.npc", {{1, elliot}});
  const Sim sim(f.Path());
  GameState s = With(approach::kTrigger);
  s.meanwhile = 1;
  s.triggerRecord = 0;
  // Marked said beforehand, so that the reset at the end of the scene has something to clear.
  s.SetSaid("075.npc", 0, true);
  const Conversation c = sim.Talk(75, s);
  EXPECT_EQ(c.trace.file, "161.npc");
  ASSERT_EQ(c.trace.chain.size(), 1u);
  EXPECT_EQ(c.trace.chain[0].file, "181.npc");
  EXPECT_FALSE(c.state.meanwhile);
  EXPECT_FALSE(c.state.Said("075.npc", 0));
  EXPECT_EQ(sim.Talk(75, With(approach::kFriendly)).trace.file, "075.npc");
}

// A scene's file runs only during its scene: run on its own, its hand-overs to the Queen and
// Elliot reach that scene's files, never their everyday scripts.
TEST(Converse, SceneFileRunOnItsOwnHandsOverWithinItsScene) {
  Folder f;
  Rec elliot = Says(1);
  elliot.approach = 10;
  elliot.triggerNpc = 75;
  elliot.triggerRecord = 1;
  Rec answer = Says(5);
  answer.approach = 10;
  // The everyday script has a record 2 as well, so a hand-over that left the scene would find a
  // target there and be caught by its file name.
  f.Script("075.npc", {{2, Says(50)}});
  f.Script("161.npc", {{2, answer}});
  f.Script("181.npc", {{1, elliot}});
  f.Script("182.npc", {{1, elliot}});  // scene 2: no Queen's file for it in the folder
  const Sim sim(f.Path());
  GameState s = With(approach::kTrigger);
  s.triggerRecord = 0;
  // In the second pair the empty name is the expected result: the hand-over is recorded in the
  // chain, but with neither a file nor a record.
  for (const auto& [elliotFile, queenFile] : {std::pair<std::string, std::string>{"181.npc", "161.npc"}, {"182.npc", ""}}) {
    SCOPED_TRACE(elliotFile);
    // ConverseFile runs exactly the file it is given, while Talk would pick one from the NPC and
    // the scene.
    const Conversation c = ConverseFile(sim.index, sim.names, *sim.index.NpcFileByName(elliotFile), s);
    EXPECT_EQ(c.trace.file, elliotFile);
    EXPECT_EQ(c.trace.record, 1);
    ASSERT_EQ(c.trace.chain.size(), 1u);
    EXPECT_EQ(c.trace.chain[0].file, queenFile);
    EXPECT_EQ(c.trace.chain[0].record, queenFile.empty() ? std::nullopt : std::optional<int>(2));
  }
  // The scene's files run as the Queen and Elliot, so their grid and inventory count.
  EXPECT_EQ(RunsAs(sim.index, *sim.index.NpcFileByName("181.npc")), 135);
  EXPECT_EQ(RunsAs(sim.index, *sim.index.NpcFileByName("161.npc")), 75);
  EXPECT_EQ(RunsAs(sim.index, *sim.index.NpcFileByName("075.npc")), 75);
  GameState there = With(approach::kTrigger);
  there.Memory(75).grid = 300;
  answer.item = -300;
  // The record was changed after the file was written, so the file is written again and loaded by
  // a new Sim.
  f.Script("161.npc", {{2, answer}});
  const Sim again(f.Path());
  EXPECT_TRUE(again.Why("161.npc", 2, there).fires);
  // The same record with the Queen somewhere else: it must fail, which shows that her grid decided
  // the check above.
  EXPECT_FALSE(again.Why("161.npc", 2, With(approach::kTrigger)).fires);
}

// First aid looks for approach-11 records but tests them as triggers; an NPC walking up to a
// mercenary picks the eligible record with the highest opinion (only 255 passes with desire 0)
// and fires none.
TEST(Converse, FirstAidNeverFiresAndInitiatingOnlyChooses) {
  Folder f;
  Rec aid = Says(1);
  aid.approach = 11;
  Rec low = Says(2);
  low.approach = 7;
  low.opinion = 0;
  Rec high = Says(3);
  high.approach = 7;
  f.Script("057.npc", {{1, aid}, {2, low}, {3, high}});
  const Sim sim(f.Path());
  const Conversation firstAid = sim.Talk(57, With(approach::kFirstAid));
  EXPECT_FALSE(firstAid.trace.record);
  EXPECT_FALSE(firstAid.trace.standardQuote);
  const Conversation walk = sim.Talk(57, With(approach::kInitiating));
  EXPECT_FALSE(walk.trace.record);
  // The chosen record is named only in the stopped text, since trace.record is kept for records
  // that fired.
  EXPECT_NE(walk.trace.stopped.find("запись №_3"), std::string::npos) << walk.trace.stopped;
  EXPECT_EQ(walk.state.Memory(57).lastSpokenDay, 0);  // no talk has happened yet
}

// Buy/sell on a dealer: a record for it fires; without one the shop opens, no quote.
TEST(Converse, BuySellFiresItsRecordOrOpensTheShop) {
  Folder f;
  Rec sell = Says(5);
  sell.approach = 28;
  sell.item = -99;  // the fresh scan tests the grid the first look skips
  f.Script("057.npc", {{1, sell}});
  f.Script("058.npc", {});
  const Sim sim(f.Path());
  const Conversation shop = sim.Talk(58, With(approach::kBuySell));
  EXPECT_FALSE(shop.trace.standardQuote);
  EXPECT_NE(shop.trace.stopped.find("окно торговли"), std::string::npos);
  // The first look finds record 1 because it ignores the grid, so the shop does not open. The
  // fresh scan then fails on grid 99, and the talk ends in quote 0.
  EXPECT_EQ(sim.Talk(57, With(approach::kBuySell)).trace.standardQuote, 0);
  GameState there = With(approach::kBuySell);
  there.Memory(57).grid = 99;
  EXPECT_EQ(sim.Talk(57, there).trace.record, 1);
}

// Hint files are scanned with approach 0 and no profile: records need approach 0 and opinion 0
// or 255, day 254 is a plain first day, and the one used is marked said and starts its quest.
TEST(Converse, HintFilesGiveTheirFirstEligibleHint) {
  Folder f;
  Rec needsDesire = Says(1);
  needsDesire.opinion = 10;
  Rec day254 = Says(2);
  day254.firstDay = 254;
  Rec hint = Says(3);
  hint.startQuest = 5;
  hint.action = 12;
  f.Script("A2.npc", {{1, needsDesire}, {2, day254}, {3, hint}});
  const Sim sim(f.Path());
  const Conversation c = ConverseFile(sim.index, sim.names, *sim.index.NpcFileByName("A2.npc"), GameState{});
  EXPECT_EQ(c.trace.record, 3);
  // The hint also has action 12, but only its quest may be listed.
  EXPECT_EQ(test::EffectWords(c.trace), (std::vector<std::string>{"startQuest 5 i"}));
  // The file was written as A2.npc, yet its said marks are found under the lower-case name. Index
  // 2 is record 3.
  EXPECT_TRUE(c.state.Said("a2.npc", 2));
  GameState late;
  late.day = 254;
  EXPECT_EQ(ConverseFile(sim.index, sim.names, *sim.index.NpcFileByName("A2.npc"), late).trace.record, 2);
}

// A character on the player's team runs the mercenaries' shared script, and so do triggers
// naming him; the mercenaries 0-56 always do.
TEST(Converse, RecruitedCharactersAndMercenariesRun000) {
  Folder f;
  Rec hand = Says(1);
  hand.triggerNpc = 58;
  hand.triggerRecord = 0;
  f.Script("000.npc", {{1, Says(2)}});
  f.Script("057.npc", {{1, hand}});
  f.Script("058.npc", {{1, Says(3)}});
  f.Dialogue("058.EDT", {{2, "Своя фраза"}});
  const Sim sim(f.Path());
  GameState s = With(approach::kFriendly);
  EXPECT_EQ(sim.Talk(57, s).trace.chain.at(0).file, "058.npc");
  // The hand-over in 057.npc still names 58; this list alone changes which file it reaches.
  s.recruited = {58};
  const Conversation c = sim.Talk(57, s);
  EXPECT_EQ(c.trace.chain.at(0).file, "000.npc");
  EXPECT_EQ(c.trace.chain.at(0).said.at(0).text, "Своя фраза");  // still from his own dialogue file
  EXPECT_EQ(sim.Talk(12, With(approach::kFriendly)).trace.file, "000.npc");
}

TEST(Converse, NoScriptGivesNothing) {
  Folder f;
  f.Script("057.npc", {});
  const Conversation c = Sim(f.Path()).Talk(99, With(approach::kFriendly));
  EXPECT_FALSE(c.trace.record);
  EXPECT_FALSE(c.trace.standardQuote);
  EXPECT_FALSE(c.trace.stopped.empty());
}

// Why judges one record by itself and also reports an earlier one that would win. Record 3 passes
// every check, but record 1 passes before it, so the answer is "fires" with earlier set to 1.
TEST(WhyNot, NamesTheFirstFailingCheckOrSaysItFires) {
  Folder f;
  Rec needs = Says(1);
  needs.factTrue = 40;
  f.Script("057.npc", {{1, Says(2)}, {2, needs}, {3, Says(3)}});
  const Sim sim(f.Path());
  const GameState s = With(approach::kFriendly);
  const WhyNotAnswer no = sim.Why("057.npc", 2, s);
  EXPECT_FALSE(no.fires);
  EXPECT_EQ(no.check, Check::TriggerTrue);
  // A search from the end limited to position 0 succeeds only if the message starts with this
  // text.
  EXPECT_EQ(no.message.rfind("Триггер №_40 <", 0), 0u);
  const WhyNotAnswer first = sim.Why("057.npc", 1, s);
  EXPECT_TRUE(first.fires);
  EXPECT_EQ(first.message, "сработает");
  EXPECT_FALSE(first.earlier);
  const WhyNotAnswer shadowed = sim.Why("057.npc", 3, s);
  EXPECT_TRUE(shadowed.fires);
  EXPECT_EQ(shadowed.earlier, 1);
}

// Many parts of the state get a value other than the default, so that one lost on the way makes
// the comparison fail.
TEST(GameStateJson, RoundTripAndRefusals) {
  GameState s = With(approach::kRecruit);
  s.day = 12;
  s.SetFact(40, true);
  // Fact 31 starts out true, so saving only the true facts would bring it back wrong.
  s.SetFact(31, false);
  s.quests[5] = QuestStatus::Done;
  s.quests[6] = QuestStatus::InProgress;
  s.given = {219, 1500, 80};
  s.meanwhile = 3;
  s.triggerRecord = 7;
  s.desire = 77;
  s.SetSaid("057.npc", 3, true);
  auto& m = s.Memory(57);
  m.lastSpokenDay = 11;
  m.threatenUsed = true;
  m.inventory = {201, 202};
  m.grid = 9000;
  m.lastSaid = LastSaid{true, 4};
  s.recruited = {58, 61};
  std::string error;
  const auto back = StateFromJson(StateToJson(s), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, s);
  // The first three have no valid outer form or marker. Each of the others has the marker and one
  // bad value, such as day -1 or record 51, so that value must be what is refused.
  for (const char* bad : {"", "{}", "[1]", R"({"zelkorDryRunState":1,"day":-1})", R"({"zelkorDryRunState":1,"facts":[500]})",
                          R"({"zelkorDryRunState":1,"quests":{"3":"maybe"}})", R"({"zelkorDryRunState":1,"record":51})"}) {
    // Emptied each time, so that a message left by the previous input cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(StateFromJson(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace converse_test
}  // namespace zelkor::simulate
