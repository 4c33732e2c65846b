/*
 * Checks what the path functions report about the running program, the nearest existing folder,
 * write access, mounts and drive types, using a temporary folder. Tests that need another user or
 * a mount of their own do their work in a forked child, which hands its verdict back as an exit
 * code. The parent turns that code into a pass, a failure or a skip. Those tests and the one on
 * the mount table are compiled only outside Windows.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/DriveType.h"
#include "platform/MountTable.h"
#include "platform/PathText.h"

#ifndef _WIN32
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace zelkor::platform {
namespace paths_test {

namespace fs = std::filesystem;

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("zelkor-paths-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
    // The temporary folder may itself be reached through a link. Resolving it here lets the tests
    // compare reported names and mount points with dir_ as plain text.
    dir_ = fs::canonical(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // A test can leave a folder with mode 0555, whose contents an ordinary user could not delete,
    // so permissions are opened up before the removal.
    for (auto& e : fs::recursive_directory_iterator(dir_, ec)) fs::permissions(e.path(), fs::perms::all, ec);
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(PathsTest, ExecutableNameAndFolder) {
#ifdef _WIN32
  const char* file = "test_platform.exe";
#else
  const char* file = "test_platform";
#endif
  // The base name comes without ".exe" on Windows, so this expectation is the same on both sides
  // while the file on disk differs.
  EXPECT_EQ(ExecutableBaseName(), "test_platform");
  const fs::path folder = ToFsPath(ExecutableDir());
  EXPECT_TRUE(fs::is_regular_file(folder / file)) << folder;
  // The folder has no separator at its end; whoever joins a name to it must add one.
  EXPECT_NE(ExecutableDir().back(), '/');
  EXPECT_NE(ExecutableDir().back(), '\\');
}

TEST_F(PathsTest, ShortPathNameIsThePathItselfHere) {
#ifndef _WIN32
  // Returned unchanged although no such file exists.
  EXPECT_EQ(ShortPathName("/a b/Длинное имя.npc"), "/a b/Длинное имя.npc");
#endif
}

TEST_F(PathsTest, NearestExistingFolderWalksUp) {
  fs::create_directories(dir_ / "a");
  EXPECT_EQ(NearestExistingFolder((dir_ / "a").string()), (dir_ / "a").string());
  // A missing file gives its folder, and missing folders are skipped upwards: "a/b/c/x.npc" gives
  // "a" while only "a" exists. An existing folder gives itself.
  EXPECT_EQ(NearestExistingFolder((dir_ / "a" / "x.npc").string()), (dir_ / "a").string());
  EXPECT_EQ(NearestExistingFolder((dir_ / "a" / "b" / "c" / "x.npc").string()), (dir_ / "a").string());
  // The ".." is resolved, so the answer is the folder's plain path and not one ending in "a/..".
  EXPECT_EQ(NearestExistingFolder((dir_ / "a" / ".." / "q.npc").string()), dir_.string());
}

TEST_F(PathsTest, WritableFolderAndMissingSubfoldersAreWritable) {
  // A new file, a file whose folders have yet to be made, and the folder itself.
  for (const fs::path& p : {dir_ / "x.npc", dir_ / "new" / "deeper" / "x.npc", dir_}) {
    const LocationAccess a = CheckWritableLocation(p.string());
    EXPECT_FALSE(a.readOnly) << p;
  }
}

#ifndef _WIN32
TEST_F(PathsTest, TheMountTableKnowsTheRoot) {
  const auto root = MountOf("/");
  ASSERT_TRUE(root.has_value());
  EXPECT_EQ(root->mountPoint, "/");
  EXPECT_FALSE(root->fsType.empty());
  const auto ours = MountOf(dir_.string());
  ASSERT_TRUE(ours.has_value());
  // rfind with position 0 tests for a prefix: the mount point must be the start of the path.
  EXPECT_EQ(dir_.string().rfind(ours->mountPoint, 0), 0u) << ours->mountPoint;
  EXPECT_EQ(DriveTypeOf(dir_.string()), DriveType::Fixed);
}

// Runs body in a child process and returns its exit code, so that a changed user or mount
// namespace never leaks into the test program.
template <class Body>
int InChild(Body body) {
  const pid_t pid = ::fork();
  // _exit skips the exit handlers and buffered output inherited from the test program, which would
  // otherwise run or appear twice. Test assertions made in the child would not reach the parent,
  // hence the numbers.
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  // 99 stands for a child that a signal ended; no body returns it.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

constexpr int kCannot = 77;  // the child could not set the scene up

// A folder with mode 0555. For root, access() says any folder is writable, so the check is
// made from a child that has become an ordinary user; run by an ordinary user it is direct.
TEST_F(PathsTest, FolderWithoutWritePermissionIsReadOnly) {
  const fs::path locked = dir_ / "locked";
  const fs::path open = dir_ / "open";
  fs::create_directories(locked);
  fs::create_directories(open);
  ::chmod(dir_.c_str(), 0755);
  ::chmod(locked.c_str(), 0555);
  ::chmod(open.c_str(), 0777);
  const int code = InChild([&] {
    // The group goes first, because after setuid the process no longer has the right to change it.
    // An ordinary user skips both calls.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return kCannot;
    const LocationAccess l = CheckWritableLocation((locked / "x.npc").string());
    const LocationAccess deep = CheckWritableLocation((locked / "sub" / "x.npc").string());
    const LocationAccess o = CheckWritableLocation((open / "x.npc").string());
    if (!l.readOnly || l.name != locked.string()) return 1;
    // The folder "sub" does not exist, so the answer names the locked folder above it.
    if (!deep.readOnly || deep.name != locked.string()) return 2;
    if (o.readOnly) return 3;
    return 0;
  });
  if (code == kCannot) GTEST_SKIP() << "cannot drop to an ordinary user";
  EXPECT_EQ(code, 0);
}

// A read-only mount, made in a private mount namespace of a child; needs the right to mount.
TEST_F(PathsTest, ReadOnlyMountIsReadOnlyAndNamedByItsMountPoint) {
  // The blank is deliberate: Linux mount tables write it as \040, and the name has to come back
  // with a real blank.
  const fs::path point = dir_ / "ro mount";
  fs::create_directories(point);
  const int code = InChild([&] {
    if (::unshare(CLONE_NEWNS) != 0) return kCannot;
    // Marks every mount private first; otherwise the new one could spread to the namespace the
    // child came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kCannot;
    if (::mount("zelkor-test", point.c_str(), "tmpfs", 0, "size=64k") != 0) return kCannot;
    ::mkdir((point / "sub").c_str(), 0777);
    // Made read-only only now, since "sub" had to be created while the mount still took writes.
    if (::mount(nullptr, point.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return kCannot;
    const LocationAccess a = CheckWritableLocation((point / "sub" / "x.npc").string());
    const LocationAccess missing = CheckWritableLocation((point / "none" / "x.npc").string());
    const auto mount = MountOf((point / "sub").string());
    if (!a.readOnly || a.name != point.string()) return 1;
    // Even with the folder missing, the name is the mount point, as the whole mount is what
    // refuses the write.
    if (!missing.readOnly || missing.name != point.string()) return 2;
    if (!mount || mount->fsType != "tmpfs" || !mount->readOnly) return 3;
    if (DriveTypeOf((point / "sub").string()) != DriveType::Fixed) return 4;
    return 0;
  });
  if (code == kCannot) GTEST_SKIP() << "cannot make a read-only mount here";
  EXPECT_EQ(code, 0);
}
#endif

}  // namespace paths_test
}  // namespace zelkor::platform
