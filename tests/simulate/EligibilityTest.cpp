/*
 * Checks how one record is judged against a game state, without running a conversation. Each Rec
 * is turned into bytes and decoded by R, then given to Consider with a GameState and a
 * Consideration, and the Verdict names the first check that failed or none. The tables vary the
 * condition under test and keep the others passing, so a failure points at one rule. The last two
 * tests cover facts worked out from other facts and the folding of given items.
 */
#include "simulate/Eligibility.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "SimulateTestSupport.h"
#include "simulate/GameCode.h"

namespace zelkor::simulate {
namespace eligibility_test {

using test::Rec;

// Going through the bytes brings the loading rules into the test: fact 400 is dropped by decoding,
// so a record that asks for it passes.
ScriptRecord R(const Rec& rec) { return DecodeRecord(rec.Bytes()); }

// Needed only where the wording of a message is checked; the other tests pass nullptr and look at
// the result alone.
const CodeNames names(test::BuiltInLists());

// An empty failed means that the record must pass. An empty messagePart is found in every string,
// so such a row checks the verdict only.
struct CheckCase {
  const char* what;
  Rec rec;
  std::optional<Check> failed;
  const char* messagePart;
};

// One failing case per check, each passing every check before it, in the game's order.
TEST(Eligibility, FirstFailingCheckInTheGamesOrder) {
  GameState s;  // day 1, fact 31 true, friendly, desire 0
  // These values give the conditions one side that holds and one that fails: item 201 is held and
  // 202 is not, quest 3 is in progress and 4 is not started.
  s.SetFact(40, true);
  s.quests[3] = QuestStatus::InProgress;
  s.Memory(57).inventory = {201};
  s.Memory(57).grid = 5000;
  // Starts from a fresh record each time and lets the row change it, so no row inherits a
  // condition from the one before.
  auto rec = [](auto f) { Rec r; f(r); return r; };
  // Several rows break two rules at once and expect the earlier one, as item 202 with the said
  // flag must report the item. The quest number carries the wanted status in its hundreds: 3 asks
  // for quest 3 in progress, 103 for not started and 203 for done.
  const CheckCase cases[] = {
      {"no condition", Rec{}, std::nullopt, ""},
      {"item not held", rec([](Rec& r) { r.item = 202; }), Check::Item, "У НПЦ должен быть предмет №_202"},
      {"item held", rec([](Rec& r) { r.item = 201; }), std::nullopt, ""},
      {"any item only when given", rec([](Rec& r) { r.item = 1000; }), Check::Item, "только при передаче"},
      {"grid elsewhere", rec([](Rec& r) { r.item = -4000; }), Check::Grid, "на клетке 4000, а он на клетке 5000"},
      {"grid here", rec([](Rec& r) { r.item = -5000; }), std::nullopt, ""},
      {"item before SAID", rec([](Rec& r) { r.item = 202; r.flags = 1; }), Check::Item, ""},
      {"SAID in the file", rec([](Rec& r) { r.flags = 1; r.quest = 4; }), Check::Said, "SAID"},
      {"quest not in progress", rec([](Rec& r) { r.quest = 4; r.factTrue = 41; }), Check::Quest, "должен быть в состоянии «выполняется», а он «не начат»"},
      {"quest in progress", rec([](Rec& r) { r.quest = 3; }), std::nullopt, ""},
      {"quest must not be started", rec([](Rec& r) { r.quest = 103; }), Check::Quest, "в состоянии «не начат», а он «выполняется»"},
      {"quest done", rec([](Rec& r) { r.quest = 203; }), Check::Quest, "в состоянии «завершён»"},
      {"quest 100 is no quest", rec([](Rec& r) { r.quest = 100; }), Check::Quest, "такого номера квеста в игре нет"},
      {"quest 35 is no quest", rec([](Rec& r) { r.quest = 35; }), Check::Quest, "такого номера"},
      {"fact must be true", rec([](Rec& r) { r.factTrue = 41; r.factFalse = 40; }), Check::TriggerTrue,
       "Триггер №_41 <"},
      {"fact must be false", rec([](Rec& r) { r.factTrue = 40; r.factFalse = 40; }), Check::TriggerFalse, "и TRUE, и FALSE"},
      {"fact above 368 is dropped on load", rec([](Rec& r) { r.factTrue = 400; }), std::nullopt, ""},
      {"computed fact is marked", rec([](Rec& r) { r.factTrue = 47; }), Check::TriggerTrue, "вычисляет игра"},
      {"approach", rec([](Rec& r) { r.approach = 3; r.firstDay = 9; }), Check::Approach, "Нужен подход №_3"},
      {"first day", rec([](Rec& r) { r.firstDay = 2; r.opinion = 90; }), Check::Day, "с дня 2, а сегодня день 1"},
      {"opinion", rec([](Rec& r) { r.opinion = 60; }), Check::Opinion, "не меньше 60, а оно 0"},
  };
  Consideration how;
  // Selects whose memory is read, so the inventory and grid set above for 57 are the ones tested.
  how.profile = 57;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Verdict v = Consider(R(c.rec), false, s, how, &names);
    EXPECT_EQ(v.failed, c.failed);
    EXPECT_NE(v.message.find(c.messagePart), std::string::npos) << v.message;
  }
}

TEST(Eligibility, FactMessageNamesTheFactAsTheDescriptionDoes) {
  GameState s;
  Consideration how;
  Rec rec;
  rec.factTrue = 40;
  const Verdict v = Consider(R(rec), false, s, how, &names);
  EXPECT_EQ(v.message.rfind("Триггер №_40 <", 0), 0u) << v.message;
  // The name between the brackets is left open, so the test does not depend on its wording.
  EXPECT_NE(v.message.find("> должен быть TRUE, а он FALSE"), std::string::npos) << v.message;
}

TEST(Eligibility, SaidWhilePlayingBlocksLikeTheFileBit) {
  GameState s;
  Consideration how;
  // The record itself has no said flag; the true argument alone must block it.
  EXPECT_EQ(Consider(R(Rec{}), true, s, how, nullptr).failed, Check::Said);
}

// The approach rule: 0 fits friendly, direct and triggers; 29 the four talk approaches;
// 30 friendly, direct and recruit; anything else only itself.
TEST(Eligibility, ApproachTable) {
  const int approaches[] = {1, 2, 3, 4, 6, 8, 10, 12, 17, 19};
  // Each key is the approach a record asks for, with the tried approaches that fit it. For
  // example, 29 accepts 3 but 30 does not.
  const std::map<int, std::set<int>> matches = {
      {0, {1, 2, 10}}, {29, {1, 2, 3, 4}}, {30, {1, 2, 4}}, {10, {10}}, {3, {3}}, {6, {6}}, {17, {17}}, {19, {19}}};
  GameState s;
  for (const auto& [required, fits] : matches) {
    for (int a : approaches) {
      Rec rec;
      rec.approach = required;
      Consideration how;
      how.approach = a;
      // Leaves the item condition out, so that approaches such as 6 are judged by the approach
      // rule alone.
      how.itemTest = ItemTest::Skip;
      const bool passes = Consider(R(rec), false, s, how, nullptr).Passes();
      EXPECT_EQ(passes, fits.count(a) == 1) << "record approach " << required << ", tried " << a;
    }
  }
}

// One row of the day table: the record's limits, today, the day of the last talk, and whether a
// profile is given.
struct DayCase {
  int firstDay, lastDay, day, lastSpoken;
  bool hasProfile;
  bool passes;
};

// With a profile, first day 254 asks for a day later than the last talk, so day 4 after day 3
// passes and day 3 does not. Without one, the same 254 is an ordinary limit that day 253 misses
// and day 254 meets.
TEST(Eligibility, DayWindow) {
  const DayCase cases[] = {
      {0, 255, 1, 0, true, true},      // no limits
      {3, 255, 2, 0, true, false},     // before the first day
      {3, 255, 3, 0, true, true},
      {0, 4, 5, 0, true, false},       // after the last day
      {0, 4, 255, 0, true, true},      // from day 255 on no last day applies
      {254, 255, 3, 3, true, false},   // must be a new day: spoken to today
      {254, 255, 4, 3, true, true},
      {254, 255, 1, 0, true, true},    // never spoken to
      {254, 255, 300, 44, true, true}, // the byte wrapped: 300 > 44
      {254, 255, 253, 0, false, false},// hint files: 254 is a plain first day
      {254, 255, 254, 0, false, true},
  };
  for (const auto& c : cases) {
    GameState s;
    s.day = c.day;
    s.Memory(57).lastSpokenDay = c.lastSpoken;
    Rec rec;
    rec.firstDay = c.firstDay;
    rec.lastDay = c.lastDay;
    Consideration how;
    how.profile = 57;
    how.hasProfile = c.hasProfile;
    const Verdict v = Consider(R(rec), false, s, how, nullptr);
    EXPECT_EQ(v.Passes(), c.passes) << "first " << c.firstDay << " last " << c.lastDay << " day " << c.day << " spoken " << c.lastSpoken;
    // Checks the reason too, so that a row cannot fail for some other condition and still look
    // right.
    if (!c.passes) EXPECT_EQ(v.failed, Check::Day);
  }
}

TEST(Eligibility, OpinionIsNotAskedOfTriggersNorWith255) {
  GameState s;
  Rec rec;
  rec.opinion = 200;
  Consideration how;
  // Desire has not been raised yet, so opinion 200 could not be met; a trigger passes because it
  // is not asked.
  how.approach = approach::kTrigger;
  EXPECT_TRUE(Consider(R(rec), false, s, how, nullptr).Passes());
  how.approach = approach::kFriendly;
  // 199 fails and 200 passes, so the limit itself is enough.
  how.desire = 199;
  EXPECT_EQ(Consider(R(rec), false, s, how, nullptr).failed, Check::Opinion);
  how.desire = 200;
  EXPECT_TRUE(Consider(R(rec), false, s, how, nullptr).Passes());
}

TEST(Eligibility, GiveScanTakesTheGivenItemOrAnyItem) {
  GameState s;
  Consideration how;
  how.approach = approach::kGivingItem;
  how.itemTest = ItemTest::Give;
  how.givenItem = 219;
  Rec rec;
  rec.approach = 6;
  // Item 0, which is no condition in an ordinary scan, must fail here: a record that names no item
  // may not catch a gift.
  for (const auto& [required, passes] : std::vector<std::pair<int, bool>>{{219, true}, {1000, true}, {220, false}, {0, false}}) {
    rec.item = required;
    EXPECT_EQ(Consider(R(rec), false, s, how, nullptr).Passes(), passes) << required;
  }
}

// These facts are worked out when they are read and are not set themselves. Fact 264 stays false
// with 265 alone and becomes true once 266 is set as well.
TEST(Eligibility, DerivedFactsFollowTheirSources) {
  GameState s;
  EXPECT_TRUE(FactValue(s, 365));  // Pablo bribed is "not fact 41"
  s.SetFact(41, true);
  EXPECT_FALSE(FactValue(s, 365));
  s.SetFact(265, true);
  EXPECT_FALSE(FactValue(s, 264));
  s.SetFact(266, true);
  EXPECT_TRUE(FactValue(s, 264));
}

TEST(Eligibility, GivenItemsFoldTogether) {
  // The folding is not a plain range: 250 and 254 become 249, while 251 between them stays itself.
  // Items outside the groups, such as 201, come back unchanged.
  const std::pair<int, int> cases[] = {{249, 249}, {250, 249}, {251, 251}, {254, 249}, {325, 219}, {326, 219},
                                       {219, 219}, {255, 245}, {256, 245}, {201, 201}};
  for (const auto& [given, folded] : cases) EXPECT_EQ(NormalisedGivenItem(given), folded) << given;
}

}  // namespace eligibility_test
}  // namespace zelkor::simulate
