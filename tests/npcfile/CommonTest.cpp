/*
 * Pins the small shared helpers: hex reading, message texts, path strings, ASCII case rules and
 * the file existence test. Most tests are tables compared by full text, so a changed word, line
 * break or capital in a message shows up here. Apart from the last fixture, which makes a real
 * file and folder, the tests work on strings and error codes alone.
 */
#include "npcfile/Common.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>

#include "TestFiles.h"

namespace zelkor::npcfile {
namespace common_test {

// One or two digits are read as base 16: "7F" is 7 * 16 + 15 = 127. Small letters, signs, spaces,
// an empty text and a third digit give no value rather than a partial one.
TEST(CommonTest, HexToDecReadsCapitalDigitsOnly) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  const Case cases[] = {{"7", 7},   {"7F", 127}, {"FF", 255},          {"0A", 10},          {"00", 0},
                        {"A", 10},  {"10", 16},  {"ff", std::nullopt}, {"fF", std::nullopt}, {"G0", std::nullopt},
                        {"", std::nullopt},      {"100", std::nullopt}, {" 7", std::nullopt}, {"-1", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(HexToDec(c.text), c.value) << '"' << c.text << '"';
}

TEST(CommonTest, MakeErrorTextMapsTheThreeKindsAndKeepsAnythingElse) {
  struct Case {
    const char* kind;
    const char* text;
  };
  const Case cases[] = {{"0", "Ошибка во время чтения файла"},
                        {"1", "Ошибка во время сохранения файла"},
                        {"2", "Ошибка во время перевода Hex => Dec"},
                        {"3", "3"},
                        {"", ""},
                        {"err", "err"}};
  // The explicit string_view picks the overload that takes text; there an unknown kind such as
  // "err" comes back unchanged. The ErrorKind overload below must give the same sentence as its
  // digit.
  for (const auto& c : cases) EXPECT_EQ(MakeErrorText(std::string_view(c.kind)), c.text) << c.kind;
  EXPECT_EQ(MakeErrorText(ErrorKind::Save), "Ошибка во время сохранения файла");
}

// The first line names what failed; the second says why, in Russian where the cause is a
// common one, else with the number and the system's own text.
TEST(CommonTest, FileErrorsGiveTheReasonOnASecondLine) {
  struct Case {
    ErrorKind kind;
    int code;
    const char* text;
  };
  // The same code can read differently by kind: EACCES speaks of writing for Save and of reading
  // for Read. EMFILE stands for the codes without a Russian sentence and shows the fallback, its
  // number followed by the text passed in.
  const Case cases[] = {
      {ErrorKind::Save, ENOSPC, "Ошибка во время сохранения файла\nНедостаточно места на диске"},
      {ErrorKind::Save, EACCES, "Ошибка во время сохранения файла\nНет прав на запись"},
      {ErrorKind::Save, EPERM, "Ошибка во время сохранения файла\nНет прав на запись"},
      {ErrorKind::Read, EACCES, "Ошибка во время чтения файла\nНет прав на чтение"},
      {ErrorKind::Save, EROFS, "Ошибка во время сохранения файла\nФайловая система только для чтения"},
      {ErrorKind::Read, ENOENT, "Ошибка во время чтения файла\nФайл или папка не найдены"},
      {ErrorKind::Save, EISDIR, "Ошибка во время сохранения файла\nЭто папка, а не файл"},
      {ErrorKind::Read, EIO, "Ошибка во время чтения файла\nОшибка ввода-вывода"},
      {ErrorKind::Save, ENAMETOOLONG, "Ошибка во время сохранения файла\nСлишком длинное имя файла"},
      {ErrorKind::Save, EMFILE, "Ошибка во время сохранения файла\nError 24: too many"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileErrorMessage(c.kind, c.code, "too many"), c.text) << c.code;
  // Without a text argument the system's own wording is used. It differs between platforms, so the
  // expected string is put together from SystemErrorText.
  EXPECT_EQ(FileErrorMessage(ErrorKind::Read, EMFILE), "Ошибка во время чтения файла\nError " +
                                                           std::to_string(EMFILE) + ": " + SystemErrorText(EMFILE));
}

// Read-only media keep the read-only disk message; a permission problem says so and names
// the path.
TEST(CommonTest, LocationRefusalsSayWhatStandsInTheWay) {
  using platform::LocationProblem;
  struct Case {
    bool readOnly;
    LocationProblem problem;
    const char* name;
    bool anotherPath;
    const char* text;
  };
  // Both refusals have readOnly set, so the problem field decides the wording. A drive such as
  // "d:\" is shown in capitals while "/media/cdrom" keeps its case, and anotherPath controls the
  // closing line that asks for another path. With no problem the message is empty.
  const Case cases[] = {
      {false, LocationProblem::None, "/home/u", true, ""},
      {true, LocationProblem::ReadOnlyMedia, "/media/cdrom", true, "Диск /media/cdrom\nтолько для чтения\nУкажите другой путь"},
      {true, LocationProblem::ReadOnlyMedia, "d:\\", false, "Диск D:\\\nтолько для чтения"},
      {true, LocationProblem::NoPermission, "/usr/share/игры", true, "Нет прав на запись: /usr/share/игры\nУкажите другой путь"},
      {true, LocationProblem::NoPermission, "/usr/bin/Npc.txt", false, "Нет прав на запись: /usr/bin/Npc.txt"},
  };
  for (const Case& c : cases) {
    platform::LocationAccess access;
    access.readOnly = c.readOnly;
    access.problem = c.problem;
    access.name = c.name;
    EXPECT_EQ(LocationRefusalMessage(access, c.anotherPath), c.text) << c.name;
  }
}

TEST(CommonTest, ErrorMessagesCarryNumberAndDescription) {
  EXPECT_EQ(UnexpectedErrorMessage(13, "Permission denied"), "Error 13\nPermission denied");
  EXPECT_EQ(HexConversionFailureMessage("bad digit"),
            "Ошибка во время перевода Hex => Dec\nbad digit\n(Please contact me about it`s error)\n(" +
                std::string(kMakerContact) + ")");
}

// AddBackslash looks for a backslash alone, so "/tmp/" still gets one and an empty path becomes a
// single backslash. AddTrailingSeparator, checked below for other platforms, leaves a path that
// ends in "/" as it is.
TEST(CommonTest, AddBackslashAddsExactlyOne) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {{"C:\\Games", "C:\\Games\\"}, {"C:\\Games\\", "C:\\Games\\"}, {"", "\\"}, {"C:", "C:\\"},
                        {"/tmp/", "/tmp/\\"}};
  for (const auto& c : cases) EXPECT_EQ(AddBackslash(c.in), c.out) << c.in;
#ifndef _WIN32
  EXPECT_EQ(AddTrailingSeparator("/tmp"), "/tmp/");
  EXPECT_EQ(AddTrailingSeparator("/tmp/"), "/tmp/");
#endif
}

TEST(CommonTest, FileNamesAndCaptions) {
  // Both kinds of slash end a folder part whatever the platform, and a name without a slash is
  // returned whole.
  EXPECT_EQ(FileNameOf("C:\\JA2\\Data\\NPCData\\057.npc"), "057.npc");
  EXPECT_EQ(FileNameOf("/home/u/b c/Ира.npc"), "Ира.npc");
  EXPECT_EQ(FileNameOf("plain.npc"), "plain.npc");
  // The tab separates the caption from its shortcut, and the "&" of the access key is kept.
  EXPECT_EQ(CaptionWithShortcut("&Сохранить", "Alt+S (F2)"), "&Сохранить\tAlt+S (F2)");
}

TEST(CommonTest, ReadOnlyDiskMessageNamesTheDriveInCapitals) {
  EXPECT_EQ(ReadOnlyDiskMessage("d:\\"), "Диск D:\\\nтолько для чтения\nУкажите другой путь");
  // The second argument drops the request for another path; left out, the request is included.
  EXPECT_EQ(ReadOnlyDiskMessage("e:\\", false), "Диск E:\\\nтолько для чтения");
  EXPECT_EQ(ReadOnlyDiskMessage("/media/cdrom"), "Диск /media/cdrom\nтолько для чтения\nУкажите другой путь");
}

// Bytes outside a to z pass through untouched, so "игры" stays small in a path whose Latin letters
// turn into capitals. Changing single bytes of UTF-8 text would break its letters.
TEST(CommonTest, CaseRulesTouchAsciiLettersOnly) {
  EXPECT_EQ(AsciiUpper("c:\\игры\\a.npc"), "C:\\игры\\A.NPC");
  EXPECT_TRUE(EqualsIgnoringAsciiCase("C:\\JA2\\A.NPC", "c:\\ja2\\a.npc"));
  // The longer name starts with the shorter one, so a comparison that stopped at the end of the
  // first would wrongly match.
  EXPECT_FALSE(EqualsIgnoringAsciiCase("a.npc", "a.npcx"));
}

class FileExistsTest : public test::TempDirTest {};

TEST_F(FileExistsTest, FilesCountFoldersDoNot) {
  const std::string file = PathOf("f.npc");
  test::WriteBytes(file, "x");
  std::filesystem::create_directory(PathOf("sub"));
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(PathOf("sub")));
  EXPECT_FALSE(FileExists(PathOf("none.npc")));
  EXPECT_FALSE(FileExists(""));
  // Only the owner's read bit is left, so a check that tried to open the file for writing would
  // fail here for an ordinary user.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_TRUE(FileExists(file)) << "read-only files are files";
}

}  // namespace common_test
}  // namespace zelkor::npcfile
