/*
 * Drives the pane's rules on a DialogueFile without a window: moving currentIndex, jumping to a
 * record's phrase and taking typed text into the current phrase. Each of these functions changes
 * the object itself and returns what came of it, so the tests check both. Each is also called on
 * an object without a file. The last test covers the path of the dialogue that belongs to a
 * script.
 */
#include "dialogue/PaneLogic.h"

#include <gtest/gtest.h>

#include "dialogue/PaneText.h"

using namespace zelkor::dialogue;

namespace pane_logic_test {

// A step that would leave the index where it is beeps, for Home at 0 and End at 14 as much as for
// Next at 142. FirstFilled differs: from phrase 7 to phrase 7 still counts as moved, and it beeps
// when no phrase is filled.
TEST(PaneLogic, MovesBetweenPhrases) {
  struct Case {
    DialogueKind kind;
    int from;
    PhraseMove move;
    MoveOutcome outcome;
    int to;
  };
  const Case cases[] = {
      {DialogueKind::NpcDialogue, 0, PhraseMove::Next, MoveOutcome::Moved, 1},
      {DialogueKind::NpcDialogue, 142, PhraseMove::Next, MoveOutcome::Beep, 142},
      {DialogueKind::NpcDialogue, 0, PhraseMove::Back, MoveOutcome::Beep, 0},
      {DialogueKind::NpcDialogue, 5, PhraseMove::Back, MoveOutcome::Moved, 4},
      {DialogueKind::NpcDialogue, 0, PhraseMove::Home, MoveOutcome::Beep, 0},
      {DialogueKind::NpcDialogue, 9, PhraseMove::Home, MoveOutcome::Moved, 0},
      {DialogueKind::NpcComments, 3, PhraseMove::End, MoveOutcome::Moved, 34},
      {DialogueKind::CivilianDialogue, 14, PhraseMove::End, MoveOutcome::Beep, 14},
      {DialogueKind::NpcDialogue, 100, PhraseMove::FirstFilled, MoveOutcome::Moved, 7},
      {DialogueKind::NpcDialogue, 7, PhraseMove::FirstFilled, MoveOutcome::Moved, 7},
      {DialogueKind::NpcDialogue, 0, PhraseMove::LastFilled, MoveOutcome::Moved, 12},
  };
  for (const auto& c : cases) {
    DialogueFile file;
    NewDialogue(file, c.kind);
    // Index 12 exists even in the smallest kind, which has 15 phrases, so one setup serves all
    // rows.
    file.phrases[7] = "a";
    file.phrases[12] = "b";
    file.currentIndex = static_cast<std::uint16_t>(c.from);
    EXPECT_EQ(MovePhrase(file, c.move), c.outcome) << c.from << " " << static_cast<int>(c.move);
    EXPECT_EQ(file.currentIndex, c.to) << c.from << " " << static_cast<int>(c.move);
  }
  DialogueFile empty;
  NewDialogue(empty, DialogueKind::NpcDialogue);
  EXPECT_EQ(MovePhrase(empty, PhraseMove::FirstFilled), MoveOutcome::Beep);
  // Having no file is reported apart from the beep, whichever of these moves is asked for.
  DialogueFile none;
  for (auto m : {PhraseMove::Home, PhraseMove::Next, PhraseMove::LastFilled}) {
    EXPECT_EQ(MovePhrase(none, m), MoveOutcome::NoFile);
  }
}

// A jump needs both the last argument to be true and an index that the kind has, here 0 to 34. The
// bound is tried with 35, one past the end, and with 0xFF; a refused jump leaves the index at 23.
TEST(PaneLogic, JumpToTheRecordsPhrase) {
  DialogueFile file;
  NewDialogue(file, DialogueKind::NpcComments);
  file.currentIndex = 3;
  EXPECT_FALSE(JumpToRecordPhrase(file, 23, false));
  EXPECT_TRUE(JumpToRecordPhrase(file, 23, true));
  EXPECT_EQ(file.currentIndex, 23);
  EXPECT_FALSE(JumpToRecordPhrase(file, 0xFF, true));
  EXPECT_FALSE(JumpToRecordPhrase(file, 35, true));
  EXPECT_EQ(file.currentIndex, 23);
  DialogueFile none;
  EXPECT_FALSE(JumpToRecordPhrase(none, 1, true));
}

// The result tells the pane what to show: textChanged says that the stored text differs from what
// was typed, and modified compares the phrases with the loaded ones. Both the returned text and
// file.phrases are checked, as they have to stay the same.
TEST(PaneLogic, TypedTextIsCleanedStoredAndMeasured) {
  DialogueFile file;
  NewDialogue(file, DialogueKind::CivilianDialogue);
  file.isNew = false;  // as if loaded with all phrases empty
  file.loadedPhrases = file.phrases;
  file.currentIndex = 5;

  auto u = TakePhraseText(file, "Hello");
  EXPECT_EQ(u.text, "Hello");
  EXPECT_FALSE(u.textChanged);
  EXPECT_EQ(u.lengthText, "005:160");
  EXPECT_FALSE(u.overLimit);
  EXPECT_TRUE(u.modified);
  EXPECT_EQ(file.phrases[5], "Hello");

  u = TakePhraseText(file, "");
  EXPECT_FALSE(u.modified) << "typing the old text back";

  // The line break and the character that cannot be stored are taken out, while the spaces on both
  // sides of it stay, hence two in a row.
  u = TakePhraseText(file, "one\r\ntwo 漢 три");
  EXPECT_EQ(u.text, "onetwo  три");
  EXPECT_TRUE(u.textChanged);
  EXPECT_EQ(file.phrases[5], "onetwo  три");

  // Text over the limit is flagged but stored whole; cutting it is left to the save.
  u = TakePhraseText(file, std::string(161, 'x'));
  EXPECT_EQ(u.lengthText, "161:160");
  EXPECT_TRUE(u.overLimit);
  EXPECT_EQ(file.phrases[5].size(), 161u);

  DialogueFile none;
  // Without a file the length is measured against 240 and the text is stored nowhere.
  u = TakePhraseText(none, "abc");
  EXPECT_EQ(u.lengthText, "003:240");
  EXPECT_FALSE(u.modified);
  EXPECT_TRUE(none.phrases.empty());
}

// The folder is kept; .npc gives way to .EDT, and a name without an extension just gets it added.
TEST(PaneText, DialoguePathBesideTheScript) {
  EXPECT_EQ(DerivedDialoguePath("/games/ja2/npcdata/057.npc"), "/games/ja2/npcdata/057.EDT");
  EXPECT_EQ(DerivedDialoguePath("/games/57"), "/games/57.EDT");
}

}  // namespace pane_logic_test
