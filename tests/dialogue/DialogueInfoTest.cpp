/*
 * Compares the texts of the dialogue information with a dialogue in several states: none, new,
 * loaded with unsaved edits, and deleted from disk. ComputeDialogueInfo draws on two sources, the
 * phrases in memory for the filled figures and the size after a save, and the file on disk for its
 * present size, so the two sizes may well differ.
 */
#include "dialogue/DialogueInfo.h"

#include <gtest/gtest.h>

#include "DialogueTestFiles.h"

using namespace zelkor::dialogue;
using zelkor::dialogue::testing::Entry;
using zelkor::dialogue::testing::TempDir;
using zelkor::dialogue::testing::WriteBytes;

namespace dialogue_info_test {

// The cases fill this by position, and as all members are strings, a changed order would compile
// and compare the wrong texts.
struct Expect {
  std::string caption, kind, filled, first, last, disk, after;
};

// Failures are reported at these lines and not at the caller's, so the callers set a SCOPED_TRACE
// to tell the states apart.
void Check(const DialogueInfo& i, const Expect& e) {
  EXPECT_EQ(i.caption, e.caption);
  EXPECT_EQ(i.kindName, e.kind);
  EXPECT_EQ(i.filled, e.filled);
  EXPECT_EQ(i.firstFilled, e.first);
  EXPECT_EQ(i.lastFilled, e.last);
  EXPECT_EQ(i.sizeOnDisk, e.disk);
  EXPECT_EQ(i.sizeAfterSave, e.after);
}

TEST(DialogueInfo, FiguresForEachState) {
  TempDir dir;
  const std::string npcPath = dir.File("057.EDT");
  // Five entries, 2400 bytes, with only phrase 3 filled.
  WriteBytes(npcPath, Entry("", 480) + Entry("", 480) + Entry("", 480) + Entry("x", 480) + Entry("", 480));
  const std::string civPath = dir.File("CIV01.EDT");
  WriteBytes(civPath, Entry("c", 320));

  {
    SCOPED_TRACE("no file");
    DialogueFile none;
    none.path = npcPath;  // a derived path alone is not a file
    Check(ComputeDialogueInfo(none), {"Файл не открыт", "-", "-", "-", "-", "-", "-"});
  }
  {
    SCOPED_TRACE("new comments");
    DialogueFile file;
    NewDialogue(file, DialogueKind::NpcComments);
    Check(ComputeDialogueInfo(file),
          {"Новый файл", "Комментарии НПЦ", "0 (35)", "Нет", "Нет", "Файл не сохранен", "16320 байт"});
  }
  {
    SCOPED_TRACE("NPC dialogue with phrases 3 and 57, one unsaved");
    DialogueFile file;
    ASSERT_TRUE(OpenDialogueFile(file, npcPath, DialogueKind::NpcDialogue).ok());
    file.phrases[57] = "edit";
    // The unsaved phrase counts too: a save would write up to phrase 57, 58 * 480 = 27840 bytes,
    // while the disk still has 5 * 480 = 2400.
    Check(ComputeDialogueInfo(file), {"057.EDT", "Диалоги НПЦ", "2 (143)", "3", "57", "2400 байт", "27840 байт"});
  }
  {
    SCOPED_TRACE("civilian, last phrase 14");
    DialogueFile file;
    ASSERT_TRUE(OpenDialogueFile(file, civPath, DialogueKind::CivilianDialogue).ok());
    file.phrases[14] = "x";
    Check(ComputeDialogueInfo(file),
          {"CIV01.EDT", "Диалоги гражд-их", "2 (15)", "0", "14", "320 байт", "4800 байт"});
    // The phrases stay in memory when the file goes, so the size on disk turns into a message
    // while the size after a save can still be worked out.
    std::filesystem::remove(civPath);
    EXPECT_EQ(ComputeDialogueInfo(file).sizeOnDisk, "Файл не найден");
    // With nothing filled, a save writes 14 entries of 320 bytes, one fewer than the kind holds.
    file.phrases.assign(15, "");
    EXPECT_EQ(ComputeDialogueInfo(file).sizeAfterSave, "4480 байт");
  }
}

// The number has to be exactly the last index of a kind; one that merely lies within a kind's
// range, such as 50, gives a dash.
TEST(DialogueInfo, KindNamesByLastIndex) {
  EXPECT_EQ(KindNameForLastIndex(142), "Диалоги НПЦ");
  EXPECT_EQ(KindNameForLastIndex(34), "Комментарии НПЦ");
  EXPECT_EQ(KindNameForLastIndex(14), "Диалоги гражд-их");
  EXPECT_EQ(KindNameForLastIndex(0), "-");
  EXPECT_EQ(KindNameForLastIndex(50), "-");
}

}  // namespace dialogue_info_test
