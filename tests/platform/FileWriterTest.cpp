#include "platform/FileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zelkor::platform {
namespace {

namespace fs = std::filesystem;

class FileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("zelkor-writer-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Entries in the folder besides the ones the test made: a left-over temporary file shows here.
  std::size_t EntryCount() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {})); }
  fs::path dir_;
};

TEST_F(FileWriterTest, ReplacesPlainFilesAndMakesNewOnes) {
  const std::string existing = PathOf("old.npc");
  Write(existing, std::string(3000, 'x'));
  fs::permissions(existing, fs::perms::owner_read);
  ASSERT_TRUE(ReplaceFile(existing, "new").ok());
  EXPECT_EQ(Read(existing), "new");

  const std::string fresh = PathOf("fresh.npc");
  ASSERT_TRUE(ReplaceFile(fresh, "abc").ok());
  EXPECT_EQ(Read(fresh), "abc");
  EXPECT_EQ(EntryCount(), 2u);

  fs::create_directory(dir_ / fs::path(u8"Игры"));
  const std::string cyrillic = PathOf("Игры") + "/057 Мигель.npc";  // UTF-8 text, as paths travel
  ASSERT_TRUE(ReplaceFile(cyrillic, "abc").ok());
  EXPECT_EQ(Read(cyrillic), "abc");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / fs::path(u8"Игры")), {}), 1);
}

#ifndef _WIN32
// Anything that is not a plain file keeps its place: writing the target through a rename would
// swap a device or a pipe for a plain file.
TEST_F(FileWriterTest, RefusesFoldersPipesAndLinksToThem) {
  const std::string folder = PathOf("folder.npc");
  fs::create_directory(folder);
  const std::string pipe = PathOf("pipe.npc");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string linkToPipe = PathOf("link.npc");
  fs::create_symlink(pipe, linkToPipe);

  struct Case {
    std::string path;
    int errorCode;
  };
  const Case cases[] = {{folder, EISDIR}, {pipe, ENOTSUP}, {linkToPipe, ENOTSUP}};
  for (const Case& c : cases) {
    const WriteResult r = ReplaceFile(c.path, "bytes");
    EXPECT_FALSE(r.ok()) << c.path;
    EXPECT_EQ(r.failedAt, WriteStage::Open) << c.path;
    EXPECT_EQ(r.errorCode, c.errorCode) << c.path;
    EXPECT_FALSE(r.errorText.empty()) << c.path;
  }
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(linkToPipe)));
  EXPECT_EQ(EntryCount(), 3u);
}
#endif

}  // namespace
}  // namespace zelkor::platform
