/*
 * Checks saving and loading the settings on a real disk: a failed WriteSettingsFile must leave the
 * old file untouched, and ReadSettingsFile must agree with ParseSettingsText on the same bytes.
 * The fixture gives each test its own temporary folder with one settings path; Put and Get handle
 * the raw bytes there without going through the settings code. Write faults live outside the
 * fixture and folder permissions outlast a call, so both are undone before the folder is deleted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/FileWriter.h"
#include "settings/SettingsFile.h"

#ifndef _WIN32
#include <unistd.h>

#include "OrdinaryUser.h"
#endif

using namespace zelkor::settings;
namespace fs = std::filesystem;

namespace settings_storage_test {

class SettingsStorage : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zelkor-settings-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    path_ = (dir_ / "Zelkor.ini").string();
  }
  void TearDown() override {
    // Faults stay in force until reset, so a test that stopped early would otherwise make later
    // saves fail.
    zelkor::platform::ResetWriteFaultsForTesting();
    std::error_code ec;
    // A folder left read-only would refuse the removal of its files. The error_code forms report
    // failure without throwing during clean-up.
    fs::permissions(dir_, fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
  }
  void Put(const std::string& bytes) {
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  std::string Get() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
  std::string path_;
};

TEST_F(SettingsStorage, WrittenFileHoldsTheListingAndReadsBack) {
  Settings s;
  s.npcPath = "/игры/ja2/Дерек.npc";
  s.helpFontSize = 10.5f;
  const auto r = WriteSettingsFile(path_, s, "zelkor", ',');
  ASSERT_TRUE(r.ok()) << r.write.errorText;
  EXPECT_EQ(Get(), FormatSettingsText(s, "zelkor", ','));
  const auto back = ReadSettingsFile(path_);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->values[static_cast<std::size_t>(SettingsKey::Path)], s.npcPath);
  EXPECT_EQ((*back)[SettingsKey::lSize], "10,5");
}

TEST_F(SettingsStorage, AFailedWriteLeavesTheOldFileIntact) {
  Put("Top=1\r\n");
  struct Case { zelkor::platform::WriteFaults faults; zelkor::platform::WriteStage stage; };
  const Case cases[] = {
      {{10, false}, zelkor::platform::WriteStage::Write},
      {{0, false}, zelkor::platform::WriteStage::Write},
      {{-1, true}, zelkor::platform::WriteStage::Rename},
  };
  // The first two faults stop the save at the write stage, the third at the rename. In all three
  // the old bytes must survive, so the new text may not go straight into the existing file.
  for (const auto& c : cases) {
    zelkor::platform::SetWriteFaultsForTesting(c.faults);
    const auto r = WriteSettingsFile(path_, Settings{}, "zelkor", '.');
    EXPECT_EQ(r.outcome, SettingsWriteOutcome::Failed);
    EXPECT_EQ(r.write.failedAt, c.stage);
    EXPECT_EQ(Get(), "Top=1\r\n");
  }
  zelkor::platform::ResetWriteFaultsForTesting();
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 1u);  // no temporary file left behind
}

#ifndef _WIN32
// A folder the user may not write gets no new settings file; a writable settings file already
// there is written in place.
TEST_F(SettingsStorage, AReadOnlyFolderIsNeverWritten) {
  ZELKOR_AS_ORDINARY_USER();
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  // Permission bits do not hold back root, so this confirms that the folder really refuses writing
  // before the outcome is judged.
  ASSERT_NE(::access(dir_.c_str(), W_OK), 0);
  const auto r = WriteSettingsFile(path_, Settings{}, "zelkor", '.');
  EXPECT_EQ(r.outcome, SettingsWriteOutcome::ReadOnlyLocation);
  EXPECT_FALSE(fs::exists(path_));

  // The folder is opened just long enough to create the file. It is then read-only again while the
  // file itself stays writable, so no temporary file can be made beside it and the save goes in
  // place.
  fs::permissions(dir_, fs::perms::owner_all);
  Put("old");
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  const auto inPlace = WriteSettingsFile(path_, Settings{}, "zelkor", '.');
  EXPECT_TRUE(inPlace.write.ok());
  EXPECT_TRUE(inPlace.write.inPlace);
  EXPECT_TRUE(inPlace.ok());
  EXPECT_TRUE(ReadSettingsFile(path_).has_value());
  fs::permissions(dir_, fs::perms::owner_all);
}
#endif

TEST_F(SettingsStorage, MissingEmptyOrUnreadableFilesGiveNothing) {
  EXPECT_FALSE(ReadSettingsFile(path_));
  Put("");
  EXPECT_FALSE(ReadSettingsFile(path_));
  EXPECT_FALSE(ReadSettingsFile(dir_.string()));  // a folder
  Put("\r\n");
  const auto blank = ReadSettingsFile(path_);  // a file, though one without keys
  ASSERT_TRUE(blank);
  EXPECT_EQ(*blank, SettingsFileValues{});
}

TEST_F(SettingsStorage, FileReadingAgreesWithTextParsingAcrossItsChunks) {
  std::mt19937 rng(7);
  for (int round = 0; round < 20; ++round) {
    std::string bytes;
    // Keys land anywhere, including across the reader's chunk boundaries, among junk lines
    // and long lines.
    while (bytes.size() < 70000) {
      switch (rng() % 5) {
        case 0: bytes += "ToolTip=1\r\n"; break;
        case 1: bytes += "Path=C:\\" + std::string(rng() % 400, 'p') + "\n"; break;
        case 2: bytes += "\r"; break;
        case 3: bytes += "Top=" + std::to_string(rng() % 10000) + "\r\n"; break;
        default:
          for (int i = rng() % 300; i > 0; --i) bytes.push_back(static_cast<char>(rng()));
      }
    }
    Put(bytes);
    const auto fromFile = ReadSettingsFile(path_);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(*fromFile, ParseSettingsText(bytes)) << "round " << round;
  }
  // A CR LF pair split by the chunk boundary is one line end.
  std::string split(16383, 'x');
  split += "\r\nToolTip=1";
  Put(split);
  EXPECT_EQ((*ReadSettingsFile(path_))[SettingsKey::ToolTip], "1");
}

}  // namespace settings_storage_test
