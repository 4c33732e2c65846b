#include "platform/FileWriter.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/PathText.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zelkor::platform {
namespace {

namespace fs = std::filesystem;

WriteFaults gFaults;

// Temporary files older than this were left by an earlier process, never by a save running now.
const fs::file_time_type kProcessStart = fs::file_time_type::clock::now();

constexpr std::string_view kTempInfix = ".zelkor";
constexpr std::string_view kTempSuffix = ".tmp";

WriteResult Failure(WriteStage stage, int code) {
  WriteResult r;
  r.failedAt = stage;
  r.errorCode = code;
  r.errorText = std::generic_category().message(code);
  return r;
}

int ErrnoOr(int fallback) { return errno ? errno : fallback; }

std::string RandomTag() {
  static std::mt19937_64 rng{std::random_device{}()};
  char tag[16];
  std::snprintf(tag, sizeof tag, "%012llx", static_cast<unsigned long long>(rng() & 0xFFFFFFFFFFFFull));
  return tag;
}

// A symbolic link is followed: the file it names is replaced and the link stays, as writing
// into the file would have done (renaming over the link would cut it off from its file).
fs::path FollowLinks(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return path;
  const fs::path resolved = fs::weakly_canonical(path, ec);
  return ec ? path : resolved;
}

bool IsStale(const fs::path& entry) {
  std::error_code ec;
  const auto time = fs::last_write_time(entry, ec);
  return !ec && time < kProcessStart && fs::is_regular_file(fs::symlink_status(entry, ec));
}

// Removes what a killed save of this target left behind. The usual temporary name is checked
// directly; the folder is only searched when that name was in use, because only then can a
// save have fallen back to a tagged name (folders of thousands of scripts stay cheap to save in).
void RemoveStaleTemps(const fs::path& target) {
  std::error_code ec;
  const std::string name = FromFsPath(target.filename());
  const fs::path usual = target.parent_path() / ToFsPath(TempFileName(name));
  if (!fs::exists(fs::symlink_status(usual, ec))) return;
  if (IsStale(usual)) fs::remove(usual, ec);
  for (fs::directory_iterator it(target.parent_path().empty() ? "." : target.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string entry = FromFsPath(it->path().filename());
    if (entry != TempFileName(name) && IsTempFileFor(entry, name) && IsStale(it->path())) {
      std::error_code removeError;
      fs::remove(it->path(), removeError);
    }
  }
}

std::FILE* OpenNew(const fs::path& path) {
#ifdef _WIN32
  // Not _wfopen's "x": msvcrt.dll ignores it and would truncate another save's temporary file.
  const int fd = ::_wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) return nullptr;
  std::FILE* f = ::_fdopen(fd, "wb");
  if (!f) ::_close(fd);
  return f;
#else
  return std::fopen(path.c_str(), "wbx");
#endif
}

// The usual temporary name, or a tagged one when a save running in another process holds it.
std::FILE* CreateTemp(const fs::path& target, fs::path& temp) {
  const std::string name = FromFsPath(target.filename());
  temp = target.parent_path() / ToFsPath(TempFileName(name));
  if (std::FILE* f = OpenNew(temp)) return f;
  if (errno != EEXIST) return nullptr;
  for (int attempt = 0; attempt < 8; ++attempt) {
    temp = target.parent_path() / ToFsPath(TempFileName(name, RandomTag()));
    if (std::FILE* f = OpenNew(temp)) return f;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

// How many of bytes the injected fault lets through, and whether it cuts the write short.
std::size_t AllowedBytes(std::string_view bytes, bool& injected) {
  injected = gFaults.failAfterBytes >= 0 && static_cast<std::uint64_t>(gFaults.failAfterBytes) < bytes.size();
  return injected ? static_cast<std::size_t>(gFaults.failAfterBytes) : bytes.size();
}

#ifndef _WIN32
// For calls whose failure changes nothing about what happens next.
void BestEffort(int) {}

// The new file takes the old one's owner and group where this process may give them (root
// may; a user may still give a group of their own), then its mode, plus the owner's write
// permission in place of a read-only state. Failures here leave the new file as the user's own.
void TakeOwnerAndMode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) BestEffort(::fchown(fd, static_cast<uid_t>(-1), old.st_gid));
  BestEffort(::fchmod(fd, (old.st_mode & 07777) | S_IWUSR));
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, std::string& out) {
  out.clear();
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
}

// A file with other hard links would lose them to a rename, and a folder the user may not
// write allows no rename at all; both are written in place when the file itself is writable.
bool MustWriteInPlace(const fs::path& path, const struct stat& st) {
  if (st.st_nlink > 1) return true;
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  return ::access(folder.c_str(), W_OK) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// Writes the new bytes over the old ones. On any failure the old bytes, held in memory, are
// written back, so the file ends as it began.
WriteResult WriteInPlace(const fs::path& path, std::string_view bytes) {
  if (gFaults.failOpen) return Failure(WriteStage::Open, EACCES);
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return Failure(WriteStage::Open, errno);
  std::string old;
  if (!ReadAll(fd, old)) {
    const int code = errno;
    ::close(fd);
    return Failure(WriteStage::Open, code);
  }
  auto restore = [&](WriteStage stage, int code) {
    // Best effort: the old bytes go back even when the new ones could not.
    BestEffort(WriteAll(fd, old));
    BestEffort(::ftruncate(fd, static_cast<off_t>(old.size())));
    BestEffort(::fsync(fd));
    ::close(fd);
    WriteResult r = Failure(stage, code);
    r.inPlace = true;
    return r;
  };
  bool injected = false;
  const std::size_t allowed = AllowedBytes(bytes, injected);
  errno = 0;
  if (!WriteAll(fd, bytes.substr(0, allowed))) return restore(WriteStage::Write, ErrnoOr(EIO));
  if (injected) return restore(WriteStage::Write, ENOSPC);
  if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return restore(WriteStage::Write, errno);
  if (gFaults.failFlush) return restore(WriteStage::Flush, EIO);
  if (::fsync(fd) != 0 && errno != EINVAL) return restore(WriteStage::Flush, errno);
  if (::close(fd) != 0 && errno != EINTR) {
    WriteResult r = Failure(WriteStage::Flush, errno);
    r.inPlace = true;
    return r;
  }
  WriteResult r;
  r.inPlace = true;
  return r;
}
#endif

}  // namespace

std::string TempFileName(std::string_view fileName, std::string_view tag) {
  std::string name = "." + std::string(fileName) + std::string(kTempInfix);
  if (!tag.empty()) name += "-" + std::string(tag);
  return name + std::string(kTempSuffix);
}

bool IsTempFileFor(std::string_view entry, std::string_view fileName) {
  const std::string head = "." + std::string(fileName) + std::string(kTempInfix);
  if (entry.size() < head.size() + kTempSuffix.size() || entry.substr(0, head.size()) != head) return false;
  if (entry.substr(entry.size() - kTempSuffix.size()) != kTempSuffix) return false;
  const std::string_view tag = entry.substr(head.size(), entry.size() - head.size() - kTempSuffix.size());
  if (tag.empty()) return true;
  if (tag.size() != 13 || tag[0] != '-') return false;
  for (char c : tag.substr(1))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

void SetWriteFaultsForTesting(const WriteFaults& faults) { gFaults = faults; }
void ResetWriteFaultsForTesting() { gFaults = WriteFaults{}; }

WriteResult ReplaceFile(const std::string& linkOrPath, std::string_view bytes) {
  const fs::path path = FollowLinks(ToFsPath(linkOrPath));
  std::error_code ec;
  const fs::file_status existing = fs::status(path, ec);
  if (fs::is_directory(existing)) return Failure(WriteStage::Open, EISDIR);
  // A device, pipe or socket under the name is no file to replace: renaming over it would
  // put a plain file in the place of, say, /dev/null.
  if (fs::exists(existing) && !fs::is_regular_file(existing)) return Failure(WriteStage::Open, ENOTSUP);

#ifndef _WIN32
  struct stat old {};
  const bool hadFile = fs::exists(existing) && ::stat(path.c_str(), &old) == 0;
  if (hadFile && MustWriteInPlace(path, old)) return WriteInPlace(path, bytes);
#endif

  RemoveStaleTemps(path);
  if (gFaults.failOpen) return Failure(WriteStage::Open, EACCES);
  fs::path temp;
  std::FILE* f = CreateTemp(path, temp);
  if (!f) return Failure(WriteStage::Open, ErrnoOr(EIO));

  auto abandon = [&](WriteStage stage, int code) {
    if (f) std::fclose(f);
    f = nullptr;
    std::error_code removeError;
    fs::remove(temp, removeError);
    return Failure(stage, code);
  };

  bool injected = false;
  const std::size_t toWrite = AllowedBytes(bytes, injected);
  errno = 0;
  if (toWrite > 0 && std::fwrite(bytes.data(), 1, toWrite, f) != toWrite) return abandon(WriteStage::Write, ErrnoOr(EIO));
  if (injected) return abandon(WriteStage::Write, ENOSPC);
  if (gFaults.failFlush) return abandon(WriteStage::Flush, EIO);
  if (std::fflush(f) != 0) return abandon(WriteStage::Flush, ErrnoOr(EIO));
#ifndef _WIN32
  if (::fsync(::fileno(f)) != 0 && errno != EINVAL) return abandon(WriteStage::Flush, errno);
  if (hadFile) TakeOwnerAndMode(::fileno(f), old);
#endif
  if (std::fclose(f) != 0) {
    f = nullptr;
    return abandon(WriteStage::Flush, ErrnoOr(EIO));
  }
  f = nullptr;

#ifdef _WIN32
  bool clearedReadOnly = false;
  // Keep the permissions of the file being replaced, less its read-only state; a read-only
  // target cannot be renamed over.
  if (fs::exists(existing)) {
    fs::permissions(temp, existing.permissions() | fs::perms::owner_write, ec);
    clearedReadOnly = (existing.permissions() & fs::perms::owner_write) == fs::perms::none;
    if (clearedReadOnly) ::_wchmod(path.c_str(), _S_IREAD | _S_IWRITE);
  }
#endif
  if (!gFaults.failRename) fs::rename(temp, path, ec);
  if (gFaults.failRename || ec) {
#ifdef _WIN32
    // The old file stays as it was, its read-only state included.
    if (clearedReadOnly) ::_wchmod(path.c_str(), _S_IREAD);
#endif
    return abandon(WriteStage::Rename, gFaults.failRename ? EIO : ec.default_error_condition().value());
  }
  return {};
}

}  // namespace zelkor::platform
