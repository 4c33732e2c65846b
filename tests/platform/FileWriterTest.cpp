/*
 * Exercises ReplaceFile and ReplaceFiles against a real temporary folder, judging each save by the
 * bytes, modes and entries left on disk as well as by the returned result. The fixture supplies a
 * fresh folder per test and an entry count that exposes stray temporary files. Failures are
 * provoked either by real obstacles such as folders, pipes and permissions, or by faults set
 * through SetWriteFaultsForTesting, which are reset straight after the call under test. The
 * POSIX-only tests also separate saves that swap in a new file from saves that rewrite the
 * existing one, sharing one helper that walks the failure points of the latter.
 */
#include "platform/FileWriter.h"
#include "platform/PathText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <vector>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/Paths.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include "OrdinaryUser.h"
#endif

namespace zelkor::platform {
namespace file_writer_test {

namespace fs = std::filesystem;

class FileWriterTest : public ::testing::Test {
 protected:
  // Two random numbers go into the folder name so that test processes running at once do not count
  // or delete each other's files.
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("zelkor-writer-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  // The error_code overload keeps a failed clean-up from throwing out of TearDown.
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

 public:
  // Public because ExpectSafeInPlaceSaves, a free function outside the fixture, reads files
  // through it.
  static std::string Read(const std::string& path) {
    std::ifstream in(ToFsPath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 protected:
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(ToFsPath(path), std::ios::binary | std::ios::trunc) << bytes;
  }
  // Entries in the folder besides the ones the test made: a left-over temporary file shows here.
  std::size_t EntryCount() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {})); }
  fs::path dir_;
};

TEST_F(FileWriterTest, ReplacesPlainFilesAndMakesNewOnes) {
  const std::string existing = PathOf("old.npc");
  Write(existing, std::string(3000, 'x'));
  // The owner loses write permission here, so the save has to get past a read-only target rather
  // than simply open it for writing.
  fs::permissions(existing, fs::perms::owner_read);
  ASSERT_TRUE(ReplaceFile(existing, "new").ok());
  EXPECT_EQ(Read(existing), "new");

  const std::string fresh = PathOf("fresh.npc");
  ASSERT_TRUE(ReplaceFile(fresh, "abc").ok());
  EXPECT_EQ(Read(fresh), "abc");
  EXPECT_EQ(EntryCount(), 2u);

  // Made only after the count of 2 above, since this folder would be a third entry. The count at
  // the end looks inside it, because EntryCount does not descend into subfolders.
  fs::create_directory(dir_ / fs::path(u8"Игры"));
  const std::string cyrillic = FromFsPath(dir_) + "/Игры/057 Мигель.npc";  // UTF-8 text, as paths travel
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
  // The link is judged by what it leads to, so it gives the same code as the pipe itself.
  const Case cases[] = {{folder, EISDIR}, {pipe, ENOTSUP}, {linkToPipe, ENOTSUP}};
  for (const Case& c : cases) {
    const WriteResult r = ReplaceFile(c.path, "bytes");
    EXPECT_FALSE(r.ok()) << c.path;
    EXPECT_EQ(r.failedAt, WriteStage::Open) << c.path;
    EXPECT_EQ(r.errorCode, c.errorCode) << c.path;
    EXPECT_FALSE(r.errorText.empty()) << c.path;
  }
  EXPECT_TRUE(fs::is_directory(folder));
  // symlink_status does not follow links, so these two checks prove that the pipe and the link
  // themselves are still there, not just something reachable through them.
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(linkToPipe)));
  EXPECT_EQ(EntryCount(), 3u);
}
#endif

// Several files replaced as one: whatever stops it, every file is as it was, no temporary file
// is left and the file that stopped it is named.
TEST_F(FileWriterTest, SeveralFilesAreReplacedAllOrNone) {
  // In the faults, the first number is how many bytes can be written before the disk counts as
  // full and the last is the index of the file whose move fails, with -1 for no such fault. The
  // files are a, new, c, b, numbered from 0. With 3 as the last value, a, new and c have their
  // turn before b fails, so a must get its old bytes back and new.npc and c.npc must vanish again.
  const struct {
    const char* name;
    std::function<void()> arrange;
    WriteFaults faults;
    std::size_t failed;  // FilesWriteResult::kNone: all written
  } cases[] = {
      {"all written", [] {}, {}, FilesWriteResult::kNone},
      {"a folder under the third name", [this] { fs::create_directories(dir_ / "c.npc"); }, {},
       2},
      {"the disk full at the first byte", [] {}, {0, false, false, false, -1}, 0},
      {"a failed flush", [] {}, {-1, false, false, true, -1}, 0},
      {"the third file fails to move in", [] {}, {-1, false, false, false, 2}, 2},
      {"the last file fails to move in", [] {}, {-1, false, false, false, 3}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    // The cases share one folder, so each begins by emptying it; otherwise the c.npc folder of the
    // second case would block the later ones.
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path(), ec);
    Write(PathOf("a.npc"), "old a");
    Write(PathOf("b.npc"), "old b");
    fs::create_directories(dir_ / "sub");
    c.arrange();
    // Counted after arrange, so the obstacle is included: normally 3 (a.npc, b.npc, sub), but 4
    // when c.npc is a folder. Success then gives 3 + 2 = 5.
    const std::size_t before = EntryCount();
    const std::vector<FileToWrite> files = {
        {PathOf("a.npc"), "new a"}, {PathOf("new.npc"), "new file"}, {PathOf("c.npc"), "new c"}, {PathOf("b.npc"), "new b"}};
    SetWriteFaultsForTesting(c.faults);
    const FilesWriteResult r = ReplaceFiles(files);
    // Reset before any check, so that the faults cannot reach the next case or the fault-free call
    // after the loop.
    ResetWriteFaultsForTesting();
    EXPECT_EQ(r.failed, c.failed);
    if (c.failed == FilesWriteResult::kNone) {
      EXPECT_TRUE(r.ok());
      for (const FileToWrite& f : files) EXPECT_EQ(Read(f.path), f.bytes);
      EXPECT_EQ(EntryCount(), before + 2);  // new.npc and c.npc
      continue;
    }
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.write.errorCode, 0);
    EXPECT_EQ(Read(PathOf("a.npc")), "old a");
    EXPECT_EQ(Read(PathOf("b.npc")), "old b");
    // Asks for a regular file rather than mere existence, because in the folder case c.npc rightly
    // stays behind as a folder.
    EXPECT_FALSE(fs::is_regular_file(dir_ / "new.npc"));
    EXPECT_FALSE(fs::is_regular_file(dir_ / "c.npc"));
    EXPECT_EQ(EntryCount(), before);
  }
  // A target in a folder that is not there stops it before anything is written.
  Write(PathOf("a.npc"), "old a");
  // The good target comes first and the bad one second, so an untouched a.npc shows that files
  // ahead of the failing one are not replaced either.
  const FilesWriteResult missing = ReplaceFiles({{PathOf("a.npc"), "new a"}, {PathOf("none/x.npc"), "x"}});
  EXPECT_EQ(missing.failed, 1u);
  EXPECT_EQ(Read(PathOf("a.npc")), "old a");
}

TEST_F(FileWriterTest, TemporaryFilesHaveOneRecognisableName) {
  EXPECT_EQ(TempFileName("057.npc"), ".057.npc.zelkor.tmp");
  EXPECT_EQ(TempFileName("057.npc", "0123456789ab"), ".057.npc.zelkor-0123456789ab.tmp");
  struct Case {
    const char* entry;
    bool ours;
  };
  // The optional tag must be exactly 12 digits in lower-case hex: capitals, 4 digits and 13 digits
  // are all refused. The leading dot, the target's own name and the .tmp ending must match too, so
  // that a clean-up does not take a user's file for a temporary one.
  const Case cases[] = {
      {".057.npc.zelkor.tmp", true},           {".057.npc.zelkor-0123456789ab.tmp", true},
      {".057.npc.zelkor-0123456789AB.tmp", false}, {".057.npc.zelkor-0123.tmp", false},
      {".058.npc.zelkor.tmp", false},          {"057.npc.zelkor.tmp", false},
      {".057.npc.zelkor.tmp.bak", false},      {".057.npc.zelkor-0123456789abc.tmp", false},
      {".057.npc.zelkorx.tmp", false},         {".057.npc", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsTempFileFor(c.entry, "057.npc"), c.ours) << c.entry;
}

// What a save killed half-way left beside the file goes at the next save; a temporary file
// younger than this process may belong to a save running elsewhere and stays.
TEST_F(FileWriterTest, StaleTemporaryFilesOfTheTargetAreRemoved) {
  const std::string target = PathOf("057.npc");
  Write(target, "old");
  // Two hours back puts these files before the start of the test process, which is what marks them
  // as abandoned.
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  const fs::path usual = dir_ / TempFileName("057.npc");
  const fs::path tagged = dir_ / TempFileName("057.npc", "00000000beef");
  const fs::path otherTarget = dir_ / TempFileName("058.npc");
  for (const fs::path& p : {usual, tagged, otherTarget}) {
    Write(p.string(), "left over");
    fs::last_write_time(p, longAgo);
  }
  ASSERT_TRUE(ReplaceFile(target, "new").ok());
  EXPECT_EQ(Read(target), "new");
  EXPECT_FALSE(fs::exists(usual));
  EXPECT_FALSE(fs::exists(tagged));
  EXPECT_TRUE(fs::exists(otherTarget)) << "another file's temporary is not this save's business";

  Write(usual.string(), "a save running now");
  // A time one minute ahead is later than the process start however coarse the file system's clock
  // is. The plain temporary name is thus taken and must be kept, so this save has to work under
  // another name.
  fs::last_write_time(usual, fs::file_time_type::clock::now() + std::chrono::minutes(1));
  ASSERT_TRUE(ReplaceFile(target, "newer").ok());
  EXPECT_EQ(Read(target), "newer");
  EXPECT_EQ(Read(usual.string()), "a save running now");
  // The three are the target, the kept temporary file and the one belonging to 058.npc.
  EXPECT_EQ(EntryCount(), 3u) << "the tagged name used meanwhile is gone";
}

#ifndef _WIN32
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  // The mask drops the file type bits and keeps the permissions along with the set-id and sticky
  // bits.
  return st.st_mode & 07777;
}

TEST_F(FileWriterTest, TheModeSurvivesASave) {
  struct Case {
    mode_t before;
    mode_t after;  // a read-only file loses only its read-only state
  };
  // Only the owner's write bit is added: 0444 becomes 0644 and 0400 becomes 0600, while group and
  // others gain nothing. The order matters, as the same file is reused and Write needs the mode
  // left by the previous case to allow writing.
  const Case cases[] = {{0640, 0640}, {0600, 0600}, {0755, 0755}, {0664, 0664}, {0444, 0644}, {0400, 0600}};
  for (const Case& c : cases) {
    const std::string path = PathOf("m.npc");
    Write(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
    ASSERT_TRUE(ReplaceFile(path, "new").ok());
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(ModeOf(path), c.after) << std::oct << c.before;
  }
}

// Saved by root, a file of another user stays theirs.
TEST_F(FileWriterTest, OwnerAndGroupSurviveASaveByRoot) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const std::string path = PathOf("theirs.npc");
  Write(path, "old");
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const WriteResult r = ReplaceFile(path, "new");
  ASSERT_TRUE(r.ok());
  // The new file was swapped in rather than written over the old one, so the owner, group and mode
  // checked below had to be carried across to it.
  EXPECT_FALSE(r.inPlace);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Read(path), "new");
}

// Every failure point of a save in place: the old bytes are back, the failure is reported,
// nothing is left beside the file, and the save succeeds once the fault is gone.
void ExpectSafeInPlaceSaves(const std::string& path, const std::vector<std::string>& views,
                            const std::function<std::size_t()>& entries) {
  // The path must already hold these 3000 bytes when the helper is called. The new content is
  // shorter, so a save that failed to cut the file to 1600 bytes would show a tail of old ones.
  const std::string old(3000, 'o');
  const std::string fresh(1600, 'n');
  struct Fault {
    const char* name;
    WriteFaults faults;
    WriteStage stage;
  };
  // The byte limits are measured against the 1600 new bytes: 0 stops before the first, 800 halfway
  // and 1599 just short of the end. By then much of the old content may be overwritten, so
  // restoring it is really tested.
  const Fault faults[] = {
      {"open", {-1, false, true, false}, WriteStage::Open},
      {"nothing written", {0, false, false, false}, WriteStage::Write},
      {"half written", {800, false, false, false}, WriteStage::Write},
      {"all but one byte", {1599, false, false, false}, WriteStage::Write},
      {"flush", {-1, false, false, true}, WriteStage::Flush},
  };
  const std::size_t before = entries();
  for (const Fault& f : faults) {
    SetWriteFaultsForTesting(f.faults);
    const WriteResult r = ReplaceFile(path, fresh);
    ResetWriteFaultsForTesting();
    EXPECT_FALSE(r.ok()) << f.name;
    EXPECT_EQ(r.failedAt, f.stage) << f.name;
    EXPECT_NE(r.errorCode, 0) << f.name;
    // Views are all the names the file is read by, so a hard link is checked along with the path
    // that was saved.
    for (const std::string& v : views) EXPECT_EQ(FileWriterTest::Read(v), old) << f.name << ": " << v;
    EXPECT_EQ(entries(), before) << f.name;
  }
  const WriteResult r = ReplaceFile(path, fresh);
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.inPlace);
  for (const std::string& v : views) EXPECT_EQ(FileWriterTest::Read(v), fresh) << v;
  EXPECT_EQ(entries(), before);
}

TEST_F(FileWriterTest, AFileWithHardLinksIsWrittenInPlace) {
  ZELKOR_AS_ORDINARY_USER();
  const std::string path = PathOf("057.npc");
  const std::string link = PathOf("backup.npc");
  Write(path, std::string(3000, 'o'));
  fs::create_hard_link(path, link);
  struct stat before {};
  ::stat(path.c_str(), &before);
  ExpectSafeInPlaceSaves(path, {path, link}, [this] { return EntryCount(); });
  struct stat after {};
  ::stat(path.c_str(), &after);
  // Renaming a new file over the path would give it another inode and leave backup.npc alone with
  // the old bytes. The same inode and a link count still at 2 show that both names stayed joined.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
}

TEST_F(FileWriterTest, AWritableFileInAFolderThatCannotBeWrittenIsWrittenInPlace) {
  // Root bypasses permission bits, so the 0555 folder below would hold nothing back for it. The
  // folder gets 0755 again at the end because TearDown could not delete entries from it otherwise.
  ZELKOR_AS_ORDINARY_USER();
  const fs::path folder = dir_ / "locked";
  fs::create_directory(folder);
  const std::string path = (folder / "057.npc").string();
  Write(path, std::string(3000, 'o'));
  ::chmod(path.c_str(), 0640);
  ::chmod(folder.c_str(), 0555);
  auto entries = [&] { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {})); };
  // The location check agrees: the file may be written, a new file beside it may not.
  EXPECT_FALSE(CheckWritableLocation(path).readOnly);
  const LocationAccess fresh = CheckWritableLocation((folder / "new.npc").string());
  EXPECT_EQ(fresh.problem, LocationProblem::NoPermission);
  // For a file that does not exist yet the folder is named as the obstacle; further down, once the
  // existing file is read-only too, the file itself is named.
  EXPECT_EQ(fresh.name, folder.string());
  ExpectSafeInPlaceSaves(path, {path}, entries);
  EXPECT_EQ(ModeOf(path), 0640u);

  const WriteResult refused = ReplaceFile((folder / "new.npc").string(), "x");
  EXPECT_EQ(refused.failedAt, WriteStage::Open);
  EXPECT_EQ(refused.errorCode, EACCES);
  ::chmod(path.c_str(), 0440);
  EXPECT_EQ(CheckWritableLocation(path).problem, LocationProblem::NoPermission);
  EXPECT_EQ(CheckWritableLocation(path).name, path);
  // With the file at 0440 and the folder at 0555, neither writing in place nor swapping in a new
  // file is possible.
  EXPECT_FALSE(ReplaceFile(path, "x").ok());
  ::chmod(folder.c_str(), 0755);
}
#endif

}  // namespace file_writer_test
}  // namespace zelkor::platform
