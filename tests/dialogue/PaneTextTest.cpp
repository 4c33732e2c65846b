/*
 * Pins down the small text functions of the pane, for counters, pasted text and file names, each
 * of which depends on its arguments alone.
 */
#include "dialogue/PaneText.h"

#include <gtest/gtest.h>

using namespace zelkor::dialogue;

namespace pane_text_test {

// Lengths are padded to three digits and may outgrow them, as 1234 does. Positions take their
// width from the last index, so 34 gives two digits.
TEST(PaneText, PanelTexts) {
  EXPECT_EQ(LengthText(0, PanePhraseLimit(DialogueKind::NpcDialogue)), "000:240");
  EXPECT_EQ(LengthText(7, 240), "007:240");
  EXPECT_EQ(LengthText(161, PanePhraseLimit(DialogueKind::CivilianDialogue)), "161:160");
  EXPECT_EQ(LengthText(1234, 240), "1234:240");
  EXPECT_EQ(PanePhraseLimit(std::nullopt), 240);
  EXPECT_EQ(PanePhraseLimit(DialogueKind::NpcComments), 240);
  EXPECT_EQ(PositionText(0, 142), "(000:142)");
  EXPECT_EQ(PositionText(142, 142), "(142:142)");
  EXPECT_EQ(PositionText(0, 34), "(00:34)");
  EXPECT_EQ(PositionText(5, 14), "(05:14)");
}

// One pass only: taking the inner pair out of "\r\r\n\n" leaves a new pair, which stays.
TEST(PaneText, PastedLineBreaksAreRemoved) {
  EXPECT_EQ(RemoveCrLfPairs("one\r\ntwo\r\n"), "onetwo");
  EXPECT_EQ(RemoveCrLfPairs("a\nb\rc"), "a\nb\rc");
  EXPECT_EQ(RemoveCrLfPairs("\r\r\n\n"), "\r\n");
}

// The ending .npc is replaced in upper or lower case. Another ending, or .npc with no name before
// it, is kept and .EDT is added.
TEST(PaneText, DialogueNameFromTheScriptName) {
  struct Case {
    const char* npc;
    const char* edt;
  };
  const Case cases[] = {{"057.npc", "057.EDT"}, {"57.NPC", "57.EDT"}, {"ab.c", "ab.c.EDT"},
                        {"57", "57.EDT"},       {".npc", ".npc.EDT"}, {"x.NpC", "x.EDT"}};
  for (const auto& c : cases) EXPECT_EQ(DerivedDialogueName(c.npc), c.edt) << c.npc;
}

}  // namespace pane_text_test
