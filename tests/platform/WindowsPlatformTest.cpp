// The Windows side of the platform layer against the system itself (Wine's, on Linux): the
// registry classes, wide file names, the module file name and the drive types.
#ifdef _WIN32
#include <windows.h>
#undef ReplaceFile  // the system's macro for ReplaceFileW would rename ours

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "platform/Association.h"
#include "platform/AssociationRegistry.h"
#include "platform/Console.h"
#include "platform/DriveType.h"
#include "platform/FileWriter.h"
#include "platform/PathText.h"
#include "platform/Paths.h"

namespace zelkor::platform {
namespace windows_platform_test {

namespace fs = std::filesystem;

// Wine's ntdll exports this function and the one of Windows does not, so finding it tells the two
// apart.
bool UnderWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::string ModuleFileName() {
  wchar_t buffer[4096];
  // A null module means the running program. The returned length leaves out the terminating zero,
  // so it fits the string constructor directly.
  const DWORD n = ::GetModuleFileNameW(nullptr, buffer, 4096);
  return FromFsPath(fs::path(std::wstring(buffer, n)));
}

// A file's bytes read through _wfopen, as the program's readers do.
std::optional<std::string> ReadWide(const std::string& utf8Path) {
  std::FILE* f = ::_wfopen(ToFsPath(utf8Path).c_str(), L"rb");
  // Nothing for a file that cannot be opened, as opposed to an empty string for an empty file.
  if (!f) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  // Appends by count and not up to a zero, so binary content survives. The loop ends at the first
  // read that delivers no bytes.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
  std::fclose(f);
  return bytes;
}

std::size_t EntryCount(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// The default value of a key below HKEY_CURRENT_USER\Software\Classes, read with the plain API.
std::optional<std::wstring> ClassesValue(HKEY root, const std::wstring& key) {
  wchar_t buffer[1024];
  // RegGetValueW takes and returns this size in bytes, not in characters: 2048 for a buffer of
  // 1024 wide characters.
  DWORD bytes = sizeof buffer;
  // The user's classes lie below Software\Classes, whereas HKEY_CLASSES_ROOT already is that level
  // and takes the key as it stands.
  const std::wstring full = root == HKEY_CURRENT_USER ? L"Software\\Classes\\" + key : key;
  // The null value name asks for the default value, and the flag accepts plain strings only. A
  // value of another type gives nothing, just as a missing key does.
  if (::RegGetValueW(root, full.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, buffer, &bytes) != ERROR_SUCCESS)
    return std::nullopt;
  // RegGetValueW makes sure that strings end in a zero, so the buffer can be read without the byte
  // count.
  return std::wstring(buffer);
}

// A folder under the user's temporary folder whose name has blanks and Cyrillic letters.
class WindowsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    top_ = fs::temp_directory_path() / ("zelkor win " + std::to_string(rd()));
    dir_ = top_ / ToFsPath("Игры и моды");
    fs::create_directories(dir_);
    text_ = FromFsPath(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // Windows refuses to delete a file with the read-only attribute, and a test here sets it, so
    // attributes are reset before the removal.
    for (auto& e : fs::recursive_directory_iterator(top_, ec)) ::SetFileAttributesW(e.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(top_, ec);
  }
  fs::path top_, dir_;
  std::string text_;  // dir_ as the program holds paths: UTF-8, "C:\...\Игры и моды"
};

TEST_F(WindowsFilesTest, PathsWithDriveLettersBackslashesBlanksAndCyrillicLetters) {
  // An ASSERT, since the lines below index the drive letter and take the text after it.
  ASSERT_GE(text_.size(), 3u);
  EXPECT_EQ(text_.substr(1, 2), ":\\") << text_;
  std::string forward = text_;
  for (char& c : forward)
    if (c == '\\') c = '/';
  // Needed for the path that goes through "sub" and back, and the fifth entry in the count further
  // down, beside the four files.
  fs::create_directories(dir_ / "sub");
  struct Case {
    const char* what;
    std::string path;
  };
  // The last case flips the bit that separates upper from lower case in ASCII, so "C:" becomes
  // "c:" or the other way round.
  const Case cases[] = {
      {"backslashes", text_ + "\\057 Мигель.npc"},
      {"forward slashes", forward + "/Дерек.npc"},
      {"mixed, with ..", text_ + "/sub\\..\\Ёж ёлка.EDT"},
      {"letter case of the drive", std::string(1, static_cast<char>(text_[0] ^ 0x20)) + text_.substr(1) + "\\x.npc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first save makes the file and the second replaces it, so each spelling goes through both
    // ways.
    ASSERT_TRUE(ReplaceFile(c.path, "first").ok()) << c.path;
    EXPECT_EQ(ReadWide(c.path), "first");
    ASSERT_TRUE(ReplaceFile(c.path, std::string(1600, '\x57')).ok());
    EXPECT_EQ(ReadWide(c.path), std::string(1600, '\x57'));
  }
  // Four files under their own names, and no temporary file beside them.
  EXPECT_EQ(EntryCount(dir_), 5u);
  EXPECT_TRUE(fs::exists(dir_ / ToFsPath("057 Мигель.npc")));
  // The path with ".." ended up in the folder itself and not in "sub".
  EXPECT_TRUE(fs::exists(dir_ / ToFsPath("Ёж ёлка.EDT")));
  EXPECT_FALSE(ReadWide(text_ + "\\нет такого.npc").has_value());
}

TEST_F(WindowsFilesTest, ReadOnlyFileIsReplacedAndFailedWritesLeaveItAsItWas) {
  const std::string path = text_ + "\\Только чтение.npc";
  ASSERT_TRUE(ReplaceFile(path, "old bytes").ok());
  // Set only after the first save, so that all the following saves meet a read-only target.
  ASSERT_TRUE(::SetFileAttributesW(ToFsPath(path).c_str(), FILE_ATTRIBUTE_READONLY));

  struct Case {
    const char* what;
    WriteFaults faults;
    WriteStage stage;
  };
  // Of the 11 new bytes, none or four get through before the write fails; in the last case all are
  // written and the rename fails.
  const Case cases[] = {{"nothing written", {0, false}, WriteStage::Write},
                        {"half written", {4, false}, WriteStage::Write},
                        {"at the rename", {-1, true}, WriteStage::Rename}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetWriteFaultsForTesting(c.faults);
    const WriteResult r = ReplaceFile(path, "new content");
    ResetWriteFaultsForTesting();
    EXPECT_EQ(r.failedAt, c.stage);
    EXPECT_FALSE(r.errorText.empty());
    EXPECT_EQ(ReadWide(path), "old bytes");
    // The attribute counts as part of the old state. Even the failure at the rename, the latest of
    // the three, must leave it set.
    EXPECT_TRUE(::GetFileAttributesW(ToFsPath(path).c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(EntryCount(dir_), 1u);
  }
  ASSERT_TRUE(ReplaceFile(path, "new content").ok());
  EXPECT_EQ(ReadWide(path), "new content");
  // A successful save ends the read-only state, as it does with modes on the other systems.
  EXPECT_FALSE(::GetFileAttributesW(ToFsPath(path).c_str()) & FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(EntryCount(dir_), 1u);
}

TEST_F(WindowsFilesTest, ShortPathNameNamesTheSameFile) {
  const std::string path = text_ + "\\Очень длинное имя файла диалогов.EDT";
  ASSERT_TRUE(ReplaceFile(path, "phrases").ok());
  const std::string shortPath = ShortPathName(path);
  // Compared by content and not by spelling, because a volume may keep no short names and the
  // result can then be the long path.
  EXPECT_EQ(ReadWide(shortPath), "phrases") << shortPath;
  const std::string missing = text_ + "\\нет такого файла.EDT";
  // A file that does not exist has no short name, so the path comes back as it was.
  EXPECT_EQ(ShortPathName(missing), missing);
}

TEST(WindowsExecutable, FolderAndNameComeFromTheModuleFileName) {
  const std::string module = ModuleFileName();
  // Folder, base name and ending must join up to the full path the system reports, which shows
  // that nothing is lost or doubled at the seams.
  EXPECT_EQ(ExecutableDir() + "\\" + ExecutableBaseName() + ".exe", module);
  EXPECT_EQ(ExecutableBaseName(), "test_platform");
  EXPECT_EQ(ExecutableDir().substr(1, 2), ":\\") << ExecutableDir();
}

TEST(WindowsEnvironment, ValuesArriveAsUtf8) {
  // Set through the wide function, so the Cyrillic letters do not depend on the system's code
  // page.
  ASSERT_EQ(::_wputenv_s(L"ZELKOR_TEST_FOLDER", ToFsPath("C:\\Игры\\Моды").c_str()), 0);
  EXPECT_EQ(EnvironmentText("ZELKOR_TEST_FOLDER"), "C:\\Игры\\Моды");
  // An empty value removes the variable in the Windows C runtime. The program must then see no
  // value at all, and later tests find the environment as it was.
  ASSERT_EQ(::_wputenv_s(L"ZELKOR_TEST_FOLDER", L""), 0);
  EXPECT_FALSE(EnvironmentText("ZELKOR_TEST_FOLDER").has_value());
}

TEST(WindowsDrives, TheSystemDriveIsFixedAndAMissingDriveHasNoRoot) {
  EXPECT_EQ(DriveTypeOf("C:\\"), DriveType::Fixed);
  // The type belongs to the drive: neither the letter case nor the existence of the file matters.
  EXPECT_EQ(DriveTypeOf("c:\\Games\\JA2\\Data\\NPCData\\057.npc"), DriveType::Fixed);
  const LocationAccess system = CheckWritableLocation("C:\\Games\\057.npc");
  EXPECT_FALSE(system.readOnly);
  // With no C:\Games folder on the machine, the nearest existing folder is the root of the drive.
  EXPECT_EQ(system.name, "C:\\");

  const DWORD drives = ::GetLogicalDrives();
  char missing = 0;
  // Bit 0 of the mask is drive A, so Y is bit 24. The search runs down from Y to E and stops at
  // the first letter without a drive.
  for (char letter = 'Y'; letter > 'D' && !missing; --letter)
    if (!(drives & (1u << (letter - 'A')))) missing = letter;
  ASSERT_NE(missing, 0) << "every drive letter is taken";
  EXPECT_EQ(DriveTypeOf(std::string(1, missing) + ":\\x.npc"), DriveType::NoRootDir);
}

// The association in the registry of the user that runs the tests. It changes the real *.npc
// association, so it runs under Wine (a prefix of the build's own) or when asked for.
class WindowsRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!UnderWine() && !std::getenv("ZELKOR_TEST_REAL_REGISTRY"))
      GTEST_SKIP() << "changes this user's .npc association; set ZELKOR_TEST_REAL_REGISTRY=1 to run";
    // The tests expect to start without an association, so entries left by an earlier run have to
    // go first.
    RegistryAssociationStore store;
    (void)store.Remove(".npc");
    (void)store.Remove(kNpcProgId);
  }
  void TearDown() override {
    RegistryAssociationStore store;
    (void)store.Remove(".npc");
    (void)store.Remove(kNpcProgId);
  }
};

TEST_F(WindowsRegistryTest, RegisterCheckAndRemoveForTheRunningProgram) {
  // The forms without arguments work on this user's registry with the path of the running program,
  // here the test program itself.
  EXPECT_FALSE(IsNpcAssociated());
  EXPECT_TRUE(RegisterNpcAssociation());
  EXPECT_TRUE(IsNpcAssociated());

  // The expected values are built from the path the system reports, not from the functions under
  // test.
  const std::wstring exe = ToFsPath(ModuleFileName()).wstring();
  EXPECT_EQ(ClassesValue(HKEY_CURRENT_USER, L".npc"), L"Zelkor");
  EXPECT_EQ(ClassesValue(HKEY_CURRENT_USER, L"Zelkor"), L"NPC SCRIPT FILE (Ja2/UB games)");
  EXPECT_EQ(ClassesValue(HKEY_CURRENT_USER, L"Zelkor\\DefaultIcon"), exe + L",3");
  EXPECT_EQ(ClassesValue(HKEY_CURRENT_USER, L"Zelkor\\Shell"), L"Open");
  // An empty default value that exists, unlike a missing key, for which the helper would return
  // nothing.
  EXPECT_EQ(ClassesValue(HKEY_CURRENT_USER, L"Zelkor\\Shell\\Open"), L"");
  EXPECT_EQ(ClassesValue(HKEY_CURRENT_USER, L"Zelkor\\Shell\\Open\\Command"), L"\"" + exe + L"\" \"%1\"");
  // The shell sees the user's classes through the merged root (Wine keeps that root apart).
  if (!UnderWine()) EXPECT_EQ(ClassesValue(HKEY_CLASSES_ROOT, L".npc"), L"Zelkor");

  RemoveNpcAssociation();
  EXPECT_FALSE(IsNpcAssociated());
  EXPECT_FALSE(ClassesValue(HKEY_CURRENT_USER, L".npc").has_value());
  EXPECT_FALSE(ClassesValue(HKEY_CURRENT_USER, L"Zelkor\\Shell\\Open\\Command").has_value());
  RemoveNpcAssociation();  // nothing there: nothing happens
  EXPECT_FALSE(IsNpcAssociated());
}

TEST_F(WindowsRegistryTest, AnotherProgramsExtensionIsLeftAlone) {
  ASSERT_TRUE(RegisterNpcAssociation());
  RegistryAssociationStore store;
  // Written straight through the store, to stand in for another editor that took the extension
  // after the registration.
  ASSERT_TRUE(store.Write(".npc", "OtherEditor.npc"));
  EXPECT_FALSE(IsNpcAssociated());
  RemoveNpcAssociation();
  EXPECT_EQ(ClassesValue(HKEY_CURRENT_USER, L".npc"), L"OtherEditor.npc");
  // The program's own class is removed all the same; only the extension now owned by the other
  // editor stays.
  EXPECT_FALSE(ClassesValue(HKEY_CURRENT_USER, L"Zelkor").has_value());

  // The check is the registered command in any letter case; a moved program does not match.
  ASSERT_TRUE(RegisterNpcAssociation());
  const std::string exe = ModuleFileName();
  std::string upper = exe;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Only the path is put in upper case; the quotes and the "%1" have to stay as registered.
  ASSERT_TRUE(store.Write("Zelkor\\Shell\\Open\\Command", "\"" + upper + "\" \"%1\""));
  EXPECT_TRUE(IsNpcAssociated());
  ASSERT_TRUE(store.Write("Zelkor\\Shell\\Open\\Command", "\"D:\\Moved\\Zelkor.exe\" \"%1\""));
  EXPECT_FALSE(IsNpcAssociated());
}

// What the editor's options dialog uses: the registry store and the scheme of its own path.
TEST_F(WindowsRegistryTest, TheSystemAssociationOfAnExecutableIsTheRegistrysOne) {
  const SystemAssociation system = SystemAssociationFor("C:\\Игры\\Zelkor\\Zelkor.exe");
  // Both are dereferenced below, so the test stops here if either is missing.
  ASSERT_TRUE(system.store && system.scheme);
  EXPECT_TRUE(RegisterNpcAssociation(*system.store, *system.scheme));
  EXPECT_EQ(ClassesValue(HKEY_CURRENT_USER, L"Zelkor\\Shell\\Open\\Command"),
            ToFsPath("\"C:\\Игры\\Zelkor\\Zelkor.exe\" \"%1\"").wstring());
  EXPECT_TRUE(IsNpcAssociated(*system.store, *system.scheme));
  // Both checks read the same registered command but compare it with different program paths.
  EXPECT_FALSE(IsNpcAssociated()) << "the running test program is another executable";
  // Removed with the same store and scheme that registered it.
  RemoveNpcAssociation(*system.store, *system.scheme);
  EXPECT_FALSE(ClassesValue(HKEY_CURRENT_USER, L".npc").has_value());
}

TEST_F(WindowsRegistryTest, StoreKeepsCyrillicTextAndReadsMissingKeysAsNothing) {
  RegistryAssociationStore store;
  ASSERT_TRUE(store.Write("Zelkor\\DefaultIcon", "C:\\Игры\\Зелькор.exe,3"));
  EXPECT_EQ(store.Read("Zelkor\\DefaultIcon"), "C:\\Игры\\Зелькор.exe,3");
  // Read back through the plain API as well: a store that garbled the letters the same way in both
  // directions would pass the check on its own Read.
  EXPECT_EQ(ClassesValue(HKEY_CURRENT_USER, L"Zelkor\\DefaultIcon"), ToFsPath("C:\\Игры\\Зелькор.exe,3").wstring());
  EXPECT_FALSE(store.Read("Zelkor\\NoSuchKey").has_value());
  // Removing the class takes the DefaultIcon key below it along.
  EXPECT_TRUE(store.Remove("Zelkor"));
  EXPECT_FALSE(store.Read("Zelkor\\DefaultIcon").has_value());
  // By now the key is gone, and removing it again must still report success.
  EXPECT_TRUE(store.Remove("Zelkor"));
}

}  // namespace windows_platform_test
}  // namespace zelkor::platform
#endif
