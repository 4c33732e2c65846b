// Conversations with Skyrider (097) of the English game's own files, worked out by hand from
// the game's rules: the records are scanned 0..49 and the first that passes wins.
#include <gtest/gtest.h>

#include <filesystem>

#include "SimulateTestSupport.h"

namespace zelkor::simulate {
namespace simulate_real_data_test {

const std::string kVanilla = std::string(ZELKOR_REALDATA) + "/ja2-en-vanilla-slf";

class VanillaSkyrider : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kVanilla + "/097.NPC")) GTEST_SKIP() << "no real game files in " << kVanilla;
  }
};

// Desire 0: record 14 wants opinion 20 and record 15 opinion 30; nothing else fits a friendly
// talk on day 1, so he says his friendly standard quote.
TEST_F(VanillaSkyrider, FriendlyWithoutEnoughDesireGetsTheStandardQuote) {
  const test::Sim sim(kVanilla);
  const Conversation c = sim.Talk(97, test::With(approach::kFriendly));
  EXPECT_FALSE(c.trace.record);
  EXPECT_EQ(c.trace.standardQuote, 2);
  const WhyNotAnswer why = sim.Why("097.NPC", 14, test::With(approach::kFriendly));
  EXPECT_EQ(why.check, Check::Opinion);
}

// Desire 25 reaches record 14: lines 12 and 13, quest 16 ends at once, action 51 waits; it is
// erased once said, so the next friendly talk falls back to the standard quote (record 15
// wants 30).
TEST_F(VanillaSkyrider, Record14FiresOnceWithDesire25) {
  const test::Sim sim(kVanilla);
  GameState s = test::With(approach::kFriendly);
  s.desire = 25;
  const Conversation c = sim.Talk(97, s);
  EXPECT_EQ(c.trace.record, 14);
  ASSERT_EQ(c.trace.said.size(), 2u);
  EXPECT_EQ(c.trace.said[0].phrase, 12);
  EXPECT_EQ(c.trace.said[1].phrase, 13);
  EXPECT_FALSE(c.trace.said[0].text.empty());
  EXPECT_EQ(test::EffectWords(c.trace), (std::vector<std::string>{"endQuest 16 i", "action 51 q"}));
  EXPECT_EQ(c.state.Quest(16), QuestStatus::Done);
  const Conversation again = sim.Talk(97, c.state);
  EXPECT_FALSE(again.trace.record);
  EXPECT_EQ(again.trace.standardQuote, 2);
}

// With the sector unsafe, record 6 (approach "sector not safe", fact 31 must be false) takes
// over the friendly talk.
TEST_F(VanillaSkyrider, UnsafeSectorRecord6) {
  const test::Sim sim(kVanilla);
  GameState s = test::With(approach::kFriendly);
  s.SetFact(31, false);
  const Conversation c = sim.Talk(97, s);
  EXPECT_EQ(c.trace.approach, approach::kSectorNotSafe);
  EXPECT_EQ(c.trace.record, 6);
  EXPECT_EQ(test::EffectWords(c.trace), (std::vector<std::string>{"action 24 q"}));
}

// Fact 43 true (and 44 false) lets record 16 fire first: five lines from 15, fact 44 set and
// quest 17 ended at once, action 149 queued, then a hand-over to his own record 21 (byte 19 is
// 20, counted from 0), which needs nothing but a trigger and queues action 52.
TEST_F(VanillaSkyrider, Record16HandsOverToRecord21) {
  const test::Sim sim(kVanilla);
  GameState s = test::With(approach::kFriendly);
  s.SetFact(43, true);
  const Conversation c = sim.Talk(97, s);
  EXPECT_EQ(c.trace.record, 16);
  EXPECT_EQ(c.trace.said.size(), 5u);
  EXPECT_EQ(test::EffectWords(c.trace), (std::vector<std::string>{"setFact 44 i", "endQuest 17 i", "action 149 q", "trigger 21 q"}));
  ASSERT_EQ(c.trace.chain.size(), 1u);
  EXPECT_EQ(c.trace.chain[0].record, 21);
  EXPECT_EQ(test::EffectWords(c.trace.chain[0]), (std::vector<std::string>{"action 52 q"}));
  EXPECT_TRUE(c.state.Said("097.npc", 15));
  EXPECT_TRUE(c.state.Said("097.npc", 20));
  // Both are erased once said; fact 44 now true keeps 17/18 (need 44 and not 45) in front.
  EXPECT_EQ(sim.Talk(97, c.state).trace.record, 17);
}

}  // namespace simulate_real_data_test
}  // namespace zelkor::simulate
