// The preference file of our own beside the settings file.
#include "settings/OwnPreferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace zelkor::settings;

namespace own_preferences_test {

TEST(OwnPreferences, PathBesideTheSettingsFile) {
  // The last case has a dot in a folder name and none in the file name. The extension must be
  // looked for after the last separator, or the path would be cut at "zel".
  const std::pair<const char*, const char*> cases[] = {
      {"/home/u/.config/Zelkor/Zelkor.ini", "/home/u/.config/Zelkor/Zelkor.prefs.ini"},
      {"C:\\Tools\\Zelkor.ini", "C:\\Tools\\Zelkor.prefs.ini"},
      {"/opt/zel.kor/Zelkor", "/opt/zel.kor/Zelkor.prefs.ini"},
  };
  for (const auto& [settings, prefs] : cases) EXPECT_EQ(OwnPreferencesPath(settings), prefs);
}

TEST(OwnPreferences, ParseSkipsWhatIsNoPreferenceAndKeepsUnknownKeys) {
  // Mixes CRLF and LF line ends. A line is split at its first equals sign, so futureKey keeps
  // "x=y", and the later of two equal keys wins.
  const auto p = ParseOwnPreferences(
      "; comment\r\n[section]\r\nnewDialogueEdition = unicode\r\nno equals sign\r\n=empty key\r\n"
      "futureKey=x=y\nnewDialogueEdition=polish\n");
  EXPECT_EQ(p.Get(kNewDialogueEditionKey), std::optional<std::string>("polish"));
  EXPECT_EQ(p.Get("futureKey"), std::optional<std::string>("x=y"));
  EXPECT_EQ(p.Get("missing"), std::nullopt);
  // Two entries also show that the spaces around the first equals sign are trimmed: an untrimmed
  // key would have stayed as a third entry beside the "polish" one.
  EXPECT_EQ(p.entries.size(), 2u);
  // What is written reads back the same, the unknown key included.
  EXPECT_EQ(ParseOwnPreferences(FormatOwnPreferences(p)).entries, p.entries);
}

TEST(OwnPreferences, AMissingFileIsNoPreferenceAndAWrittenOneReadsBack) {
  // A random folder name keeps parallel or repeated runs from meeting each other's file.
  const auto dir = std::filesystem::temp_directory_path() / ("zelkor-prefs-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "Zelkor.prefs.ini").string();
  EXPECT_TRUE(ReadOwnPreferences(path).entries.empty());
  OwnPreferences p;
  p.Set(kNewDialogueEditionKey, "russian");
  // Setting the same key again must replace its value, and the file must give back the later one.
  p.Set(kNewDialogueEditionKey, "unicode");
  ASSERT_TRUE(WriteOwnPreferences(path, p).ok());
  EXPECT_EQ(ReadOwnPreferences(path).Get(kNewDialogueEditionKey), std::optional<std::string>("unicode"));
  std::filesystem::remove_all(dir);
}

}  // namespace own_preferences_test
