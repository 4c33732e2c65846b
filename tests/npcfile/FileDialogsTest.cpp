/*
 * Checks what the file dialogs are told to show and what is done with the paths that come back.
 * The dialog functions return plain descriptions, so titles, filters and proposed names are
 * compared without opening a window. The rest covers the size check, the report on the current
 * file, taking over a path from the command line, and deciding whether a remembered path is still
 * usable. That last decision asks a drive probe passed in as a function, which lets the tests
 * pretend that one real file lies on different kinds of drive.
 */
#include "npcfile/FileDialogs.h"

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "npcfile/CurrentFile.h"

namespace zelkor::npcfile {
namespace file_dialogs_test {

using platform::DriveType;

TEST(FileDialogsTest, OpenDialogByMode) {
  RecordStore store;
  store.path = "/games/ja2/057.npc";
  store.fileName = "057.npc";
  const FileDialogSpec open = OpenNpcDialog(OpenMode::Open, store, "/opt/zelkor");
  EXPECT_EQ(open.title, "ОТКРЫТИЕ NPC ФАЙЛА");
  // Labels and patterns alternate, joined by bars, so four parts make two filter entries. The
  // initial filter counts entries from 1, not 0.
  EXPECT_EQ(FilterString(open), "*.npc|*.npc|все файлы (*.*)|*.*");
  EXPECT_EQ(open.initialFilter, 1);
  EXPECT_TRUE(open.mustExist);
  EXPECT_EQ(open.proposedName, "057.npc");
  EXPECT_EQ(open.initialPath, "/games/ja2/057.npc");

  // An empty store has neither name nor path: nothing is proposed, and the dialog starts in the
  // folder given as the last argument.
  const FileDialogSpec select = OpenNpcDialog(OpenMode::Select, RecordStore{}, "/opt/zelkor");
  EXPECT_EQ(select.title, "ИЗМЕНЕНИЕ ФОРМАТА NPC ФАЙЛА");
  EXPECT_EQ(FilterString(select), FilterString(open));
  EXPECT_EQ(select.proposedName, "");
  EXPECT_EQ(select.initialPath, "/opt/zelkor");
}

TEST(FileDialogsTest, SaveAsFormatDialogOffersTheOtherLayout) {
  const FileDialogSpec fromStandard = SaveAsFormatDialog(NpcLayout::Standard, "057.npc");
  EXPECT_EQ(fromStandard.title, "ТЕКУЩИЙ ТИП NPC ФАЙЛА JA2:ENG., JA2UB:ENG. & RUS. СОХРАНИТЬ КАК...");
  EXPECT_EQ(FilterString(fromStandard), "Buka: АВ|*.npc|Ja2:eng.,UB:eng.&rus.|*.npc");
  EXPECT_EQ(fromStandard.initialFilter, 1);
  // Both entries use the pattern *.npc, so the extension can't tell the layouts apart. The layout
  // follows from the number of the chosen entry: 1 is Buka, 2 is Standard. The preselected entry
  // is the layout the file does not have yet.
  EXPECT_EQ(LayoutOfSaveAsFormatEntry(fromStandard.initialFilter), NpcLayout::Buka);
  EXPECT_TRUE(fromStandard.confirmOverwrite);
  EXPECT_EQ(fromStandard.proposedName, "057.npc");

  const FileDialogSpec fromBuka = SaveAsFormatDialog(NpcLayout::Buka, "x.npc");
  EXPECT_EQ(fromBuka.title, "ТЕКУЩИЙ ТИП NPC ФАЙЛА JA2:АВ (БУКА). СОХРАНИТЬ КАК...");
  EXPECT_EQ(fromBuka.initialFilter, 2);
  EXPECT_EQ(LayoutOfSaveAsFormatEntry(fromBuka.initialFilter), NpcLayout::Standard);
}

TEST(FileDialogsTest, SaveNpcAsProposesTheNameUnlessNew) {
  RecordStore store;
  store.fileName = "a.npc";
  const FileDialogSpec dlg = SaveNpcAsDialog(store);
  EXPECT_EQ(dlg.title, "СОХРАНИТЬ NPC ФАЙЛ КАК...");
  EXPECT_EQ(FilterString(dlg), "*.NPC|*.npc|Все файлы|*.*");
  EXPECT_EQ(dlg.proposedName, "a.npc");
  // The store still holds "a.npc"; being new is enough to keep that name from being proposed.
  store.isNew = true;
  EXPECT_EQ(SaveNpcAsDialog(store).proposedName, "");
}

TEST(FileDialogsTest, SizeCheck) {
  // Exactly 1600 bytes gives no message. One byte less or more gives a text that names the file as
  // it was passed, folder and blanks included.
  EXPECT_EQ(CheckNpcFileSize("a.npc", 1600), std::nullopt);
  EXPECT_EQ(CheckNpcFileSize("C:\\a b.npc", 1599), "Размер файла C:\\a b.npc\nменьше чем 1600 байт");
  EXPECT_EQ(CheckNpcFileSize("a.npc", 1601), "Размер файла a.npc\nбольше чем 1600 байт");
}

TEST(FileDialogsTest, CurrentFileReport) {
  RecordStore store;
  NewNpcFile(store);
  EXPECT_EQ(CurrentFileReport(store), "Тип файла:\nJA2-англ. JA2UB-любая версия\nЗаписей: 0");
  // A single byte other than zero makes a record count, so this one and the one filled with F give
  // 2. The gap between indexes 3 and 40 doesn't matter.
  store.records[3] = "01" + std::string(62, '0');
  store.records[40] = std::string(64, 'F');
  store.fileType = "ja";
  EXPECT_EQ(CurrentFileReport(store), "Тип файла:\nАгония Власти\nЗаписей: 2");
  // Two blanks are the type of a store with nothing loaded; they get the same text as "ja".
  EXPECT_EQ(FileTypeText("  "), "Агония Власти");
}

TEST(FileDialogsTest, CommandFileIsTakenOverWithItsName) {
  struct Case {
    const char* file;
    const char* name;
  };
  // The name is what follows the last slash or backslash, whichever system the test runs on. A
  // path without either is itself the name.
  const Case cases[] = {{"C:\\JA2\\057.npc", "057.npc"}, {"/home/u/a b/Ира.npc", "Ира.npc"}, {"local.npc", "local.npc"}};
  for (const auto& c : cases) {
    RecordStore store;
    store.fileName = "previous.npc";
    TakeOverCommandFile(store, c.file);
    EXPECT_EQ(store.path, c.file);
    EXPECT_EQ(store.fileName, c.name);
  }
}

class PathExistTest : public test::TempDirTest {};

TEST_F(PathExistTest, KeepsOnlyExistingFilesOnFixedDisks) {
  const std::string file = PathOf("057.npc");
  test::WriteBytes(file, "x");
  const auto fixed = [](const std::string&) { return DriveType::Fixed; };
  struct Case {
    const char* name;
    std::string path;
    DriveType drive;
    KnownPath expected;
  };
  // An expected {} means that path and name both come back empty: a rejected path also drops the
  // "old.npc" passed in. The same existing file is kept or rejected by drive type alone, and a
  // folder is rejected although it exists.
  const Case cases[] = {
      {"fixed", file, DriveType::Fixed, {file, "057.npc"}},
      {"remote", file, DriveType::Remote, {}},
      {"removable", file, DriveType::Removable, {}},
      {"cdrom", file, DriveType::CdRom, {}},
      {"missing", PathOf("gone.npc"), DriveType::Fixed, {}},
      {"folder", dir_.string(), DriveType::Fixed, {}},
      {"short", "C:", DriveType::Fixed, {}},
  };
  for (const auto& c : cases) {
    const KnownPath k = PathExist(c.path, "old.npc", [&](const std::string&) { return c.drive; });
    EXPECT_EQ(k.path, c.expected.path) << c.name;
    EXPECT_EQ(k.fileName, c.expected.fileName) << c.name;
  }
  EXPECT_EQ(PathExist(file, "old.npc", fixed).fileName, "057.npc");
  // Our own temporary folder is on a local disk, so the real probe keeps the file.
  EXPECT_EQ(PathExist(file, "").path, file);

  // A path of exactly three characters (a drive root where there are drives) keeps the
  // file name it had.
  test::WriteBytes(PathOf("a.n"), "x");
  // The path must be exactly three characters long, so the file is reached by a relative name from
  // inside the temporary folder. The working folder belongs to the whole process and is put back
  // before the results are checked and the folder is removed.
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  const KnownPath root = PathExist("a.n", "old.npc", fixed);
  std::filesystem::current_path(before);
  EXPECT_EQ(root.path, "a.n");
  EXPECT_EQ(root.fileName, "old.npc");
}

}  // namespace file_dialogs_test
}  // namespace zelkor::npcfile
