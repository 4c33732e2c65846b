/*
 * Pins down the file dialogs of the dialogue editor and the choice between saving in place and
 * asking for a path. The dialog tests build a request from a DialogueFile or the program folder
 * and compare its texts exactly, so any change of wording, letter case or filter order fails here.
 * No dialog is shown; only the save route test touches the disk, in a temporary folder.
 */
#include "dialogue/DialogueDialogs.h"

#include <gtest/gtest.h>

#include "dialogue/DialogueSave.h"
#include "DialogueTestFiles.h"

using namespace zelkor::dialogue;
using zelkor::platform::DriveType;

namespace dialogue_dialogs_test {

TEST(DialogueDialogs, OpenDialogOffersTheThreeKinds) {
  DialogueFile none;
  const auto dlg = OpenDialogueDialog(none, "/opt/zelkor");
  EXPECT_EQ(dlg.title, "ОТКРЫТИЕ (SPEECH).EDT ФАЙЛА...");
  // The first two entries share the pattern *.edt, so the pattern cannot tell the kinds apart. The
  // entry's number does, counted from 1, as the KindOfOpenDialogEntry checks below show.
  EXPECT_EQ(zelkor::npcfile::FilterString(dlg),
            "Диалоги НПЦ (<3номера>.EDT)|*.edt|Гражд.(<CIV+2н.>.EDTили <сектор>.EDT)|*.edt|"
            "Комменнтарии НПЦ (<D_+3номера>.EDT)|*.edt");
  EXPECT_EQ(dlg.initialFilter, 1);
  EXPECT_TRUE(dlg.mustExist);
  EXPECT_EQ(dlg.initialPath, "/opt/zelkor");
  EXPECT_EQ(dlg.proposedName, "");
  EXPECT_EQ(KindOfOpenDialogEntry(1), DialogueKind::NpcDialogue);
  EXPECT_EQ(KindOfOpenDialogEntry(2), DialogueKind::CivilianDialogue);
  EXPECT_EQ(KindOfOpenDialogEntry(3), DialogueKind::NpcComments);

  // Once a file has a path, the dialog starts from that path instead of the program folder and
  // proposes the file's name.
  DialogueFile file;
  file.path = "/data/057.EDT";
  file.fileName = "057.EDT";
  const auto again = OpenDialogueDialog(file, "/opt/zelkor");
  EXPECT_EQ(again.initialPath, "/data/057.EDT");
  EXPECT_EQ(again.proposedName, "057.EDT");
}

TEST(DialogueDialogs, SaveDialogByKind) {
  struct Case {
    DialogueKind kind;
    const char* filter;
    const char* newName;
  };
  const Case cases[] = {
      {DialogueKind::NpcDialogue, "(Диалоги НПЦ).EDT|*.EDT|все файлы|*.*", "NPC_NEW.EDT"},
      {DialogueKind::NpcComments, "(Комметтарии НПЦ).EDT|*.EDT|все файлы|*.*", "REM_NEW.EDT"},
      {DialogueKind::CivilianDialogue, "(Диалоги гражданских).EDT|*.EDT|все файлы|*.*", "CIV_NEW.EDT"},
  };
  for (const auto& c : cases) {
    DialogueFile file;
    // Set before NewDialogue on purpose: a new dialogue must propose the name for its kind and not
    // this one, yet still keep it for the last check.
    file.fileName = "057.EDT";
    NewDialogue(file, c.kind);
    auto dlg = SaveDialogueAsDialog(file, "/opt/zelkor");
    EXPECT_EQ(dlg.title, "СОХРАНИТЬ EDT ФАЙЛ КАК...");
    EXPECT_EQ(zelkor::npcfile::FilterString(dlg), c.filter);
    EXPECT_TRUE(dlg.confirmOverwrite);
    EXPECT_EQ(dlg.proposedName, c.newName);
    EXPECT_EQ(dlg.initialPath, "/opt/zelkor");
    // Clearing the flag alone switches the proposal from the new name, such as NPC_NEW.EDT, back
    // to 057.EDT.
    file.isNew = false;
    EXPECT_EQ(SaveDialogueAsDialog(file, "/opt/zelkor").proposedName, "057.EDT");
  }
}

TEST(DialogueDialogs, ListingDialogAlwaysStartsInTheProgramFolder) {
  const auto dlg = ListingDialog("/opt/zelkor");
  EXPECT_EQ(dlg.title, "ДЕКОМПИЛИРОВАТЬ EDT ФАЙЛ И СОХРАНИТЬ КАК...");
  EXPECT_EQ(zelkor::npcfile::FilterString(dlg), "*.txt|*.txt|все файлы (*.*)|*.*");
  EXPECT_EQ(dlg.proposedName, "Quotes.txt");
  EXPECT_EQ(dlg.initialPath, "/opt/zelkor");
  EXPECT_TRUE(dlg.confirmOverwrite);
}

TEST(DialogueSave, OnlyFixedDisksAreSavedInPlace) {
  zelkor::dialogue::testing::TempDir dir;
  const std::string path = dir.File("057.EDT");
  zelkor::dialogue::testing::WriteBytes(path, std::string(480, '\0'));
  DialogueFile file;
  // Stops the test here if opening fails, since the routes below need a loaded file.
  ASSERT_TRUE(OpenDialogueFile(file, path, DialogueKind::NpcDialogue).ok());
  const std::pair<DriveType, SaveRoute> cases[] = {
      {DriveType::Fixed, SaveRoute::InPlace},       {DriveType::Removable, SaveRoute::AskForPath},
      {DriveType::Remote, SaveRoute::AskForPath},   {DriveType::CdRom, SaveRoute::AskForPath},
      {DriveType::RamDisk, SaveRoute::AskForPath},  {DriveType::Unknown, SaveRoute::AskForPath},
  };
  for (const auto& [drive, route] : cases) {
    // The drive type comes from a callback that ignores the path and returns the case's value, so
    // no real drive of that type is needed. The capture is written as drive = drive because a
    // structured binding cannot be captured by plain name before C++20.
    EXPECT_EQ(ChooseSaveRoute(file, [drive = drive](const std::string&) { return drive; }), route);
  }
}

}  // namespace dialogue_dialogs_test
