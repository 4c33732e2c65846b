#include "platform/FileReader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/PathText.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zelkor::platform {
namespace file_reader_test {

namespace fs = std::filesystem;

class FileReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("zelkor-reader-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return FromFsPath(path);
  }
  fs::path dir_;
};

// Bytes that differ from place to place, so that a piece read twice or left out shows.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

TEST_F(FileReaderTest, ReadsEveryByteUpToOneAfterTheLimitAndHoldsNoMoreRoomThanThat) {
  struct Case {
    std::size_t size;
    std::size_t limit;
  };
  const Case cases[] = {
      {0, 10},         {1, 10},           {10, 10},          {11, 10},          {5000, 10},
      {4095, 100000},  {4096, 100000},    {4097, 100000},    {70000, 100000},   {100000, 100000},
      {100001, 100000}, {250000, 100000}, {1600, 1600},      {1601, 1600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " bytes, limit " + std::to_string(c.limit));
    const std::string bytes = Pattern(c.size);
    const WholeFile read = ReadWholeFile(Write("f.bin", bytes), c.limit);
    EXPECT_EQ(read.errorCode, 0);
    EXPECT_FALSE(read.notRegular);
    EXPECT_EQ(read.tooLarge, c.size > c.limit);
    EXPECT_EQ(read.ok(), c.size <= c.limit);
    EXPECT_EQ(read.bytes, bytes.substr(0, c.limit + 1));
    // Many files are held at once: each keeps about the room its bytes take.
    EXPECT_LE(read.bytes.capacity(), read.bytes.size() + 64);
  }
}

TEST_F(FileReaderTest, TellsWhyAFileIsNotRead) {
  const WholeFile missing = ReadWholeFile(FromFsPath(dir_ / "none.npc"), 100);
  EXPECT_EQ(missing.errorCode, ENOENT);
  EXPECT_FALSE(missing.ok());
  const WholeFile folder = ReadWholeFile(FromFsPath(dir_), 100);
  EXPECT_TRUE(folder.errorCode == EISDIR || folder.errorCode == EACCES) << folder.errorCode;
  EXPECT_TRUE(folder.bytes.empty());
  EXPECT_FALSE(folder.ok());
#ifndef _WIN32
  const fs::path pipe = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const WholeFile fifo = ReadWholeFile(FromFsPath(pipe), 100);  // refused at once, no writer awaited
  EXPECT_TRUE(fifo.notRegular);
  EXPECT_FALSE(fifo.ok());
#endif
}

// One buffer read from file to file gives each file's own bytes, and only them: a short file
// read after a long one shows nothing of the long one, whichever order they come in.
TEST_F(FileReaderTest, ABufferReadFromFileToFileGivesWhatReadingEachAloneGives) {
  struct Case {
    std::size_t size;
    std::size_t limit;
  };
  const Case cases[] = {
      {70000, 100000}, {1, 10},       {0, 10},          {4096, 100000}, {11, 10},        {5000, 10},
      {100001, 100000}, {1600, 1600}, {1601, 1600},     {250000, 300000}, {3, 300000},  {4097, 100000},
  };
  FileReadBuffer buffer;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " bytes, limit " + std::to_string(c.limit));
    std::string bytes = Pattern(c.size);
    for (char& b : bytes) b = static_cast<char>(b ^ static_cast<char>(c.size));  // unlike the file before
    const std::string path = Write("f" + std::to_string(c.size) + ".bin", bytes);
    const WholeFile alone = ReadWholeFile(path, c.limit);
    const FileReadBuffer::Read read = buffer.ReadWhole(path, c.limit);
    EXPECT_EQ(read.errorCode, alone.errorCode);
    EXPECT_EQ(read.tooLarge, alone.tooLarge);
    EXPECT_EQ(read.ok(), c.size <= c.limit);
    EXPECT_EQ(read.bytes, alone.bytes);
    EXPECT_EQ(read.bytes, bytes.substr(0, c.limit + 1));
  }
  const FileReadBuffer::Read missing = buffer.ReadWhole(FromFsPath(dir_ / "none.npc"), 100);
  EXPECT_EQ(missing.errorCode, ENOENT);
  EXPECT_TRUE(missing.bytes.empty());
  const FileReadBuffer::Read folder = buffer.ReadWhole(FromFsPath(dir_), 100);
  EXPECT_TRUE(folder.errorCode == EISDIR || folder.errorCode == EACCES) << folder.errorCode;
  EXPECT_FALSE(folder.ok());
#ifndef _WIN32
  const fs::path pipe = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const FileReadBuffer::Read fifo = buffer.ReadWhole(FromFsPath(pipe), 100);
  EXPECT_TRUE(fifo.notRegular);
  EXPECT_FALSE(fifo.ok());
#endif
#ifdef __linux__
  // Files that state no size (those of /proc say 0) are read to their end.
  const FileReadBuffer::Read maps = buffer.ReadWhole("/proc/self/maps", 1 << 20);
  ASSERT_TRUE(maps.ok()) << maps.errorCode;
  EXPECT_GT(maps.bytes.size(), 4096u);
  EXPECT_EQ(maps.bytes.back(), '\n');
  EXPECT_NE(maps.bytes.find("[stack]"), std::string_view::npos);
#endif
}

#ifdef __linux__
// Files whose size the system does not know beforehand (those of /proc say 0) are read whole.
TEST_F(FileReaderTest, ReadsAFileLongerThanItsStatedSize) {
  std::ifstream in("/proc/self/maps", std::ios::binary);
  ASSERT_TRUE(in) << "no /proc here";
  const WholeFile read = ReadWholeFile("/proc/self/maps", 1 << 20);
  ASSERT_TRUE(read.ok()) << read.errorCode;
  // More than the first probe's 4 KiB: the test program maps dozens of pieces.
  EXPECT_GT(read.bytes.size(), 4096u);
  EXPECT_EQ(read.bytes.back(), '\n');
  EXPECT_NE(read.bytes.find("[stack]"), std::string::npos);
  // A limit smaller than the file still stops one byte after it.
  const WholeFile cut = ReadWholeFile("/proc/self/maps", 1000);
  EXPECT_TRUE(cut.tooLarge);
  EXPECT_EQ(cut.bytes.size(), 1001u);
  EXPECT_EQ(cut.bytes, read.bytes.substr(0, 1001));
}
#endif

}  // namespace file_reader_test
}  // namespace zelkor::platform
