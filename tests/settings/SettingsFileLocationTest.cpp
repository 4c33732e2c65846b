// Where the running program keeps its settings: beside its executable, under its name.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/PathText.h"
#include "settings/SettingsFile.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zelkor::settings {
namespace settings_file_location_test {

// The expected name is fixed, so the test holds only in an executable whose base name is
// test_settings in some letter case; SettingsFilePath capitalises the first letter and lower-cases
// the rest.
TEST(SettingsFileLocation, BesideTheRunningExecutableUnderItsName) {
#ifdef _WIN32
  wchar_t buffer[4096];
  const DWORD n = ::GetModuleFileNameW(nullptr, buffer, 4096);
  // The call returns the length without the terminating null, so the string is built from exactly
  // n characters.
  const std::filesystem::path exe(std::wstring(buffer, n));
  const std::string expected = platform::FromFsPath(exe.parent_path()) + "\\Test_settings.ini";
  EXPECT_EQ(expected.substr(1, 2), ":\\") << expected;
#else
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
  const std::string expected = platform::FromFsPath(exe.parent_path()) + "/Test_settings.ini";
#endif
  EXPECT_EQ(SettingsFilePath(), expected);
}

}  // namespace settings_file_location_test
}  // namespace zelkor::settings
