#include "platform/FileWriter.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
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

namespace {

// The check of one target before anything of several files is written: a folder, pipe or device
// under the name, or no folder to put it in.
WriteResult CheckTarget(const fs::path& path) {
  std::error_code ec;
  const fs::file_status existing = fs::status(path, ec);
  if (fs::is_directory(existing)) return Failure(WriteStage::Open, EISDIR);
  if (fs::exists(existing) && !fs::is_regular_file(existing)) return Failure(WriteStage::Open, ENOTSUP);
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  if (!fs::is_directory(fs::status(folder, ec))) return Failure(WriteStage::Open, ENOENT);
  return {};
}

#ifndef _WIN32
// One file of ReplaceFiles on its way: its temporary file, or its old bytes when it is written in place.
struct Planned {
  fs::path path;
  fs::path temp;
  fs::path backup;  // the old file, moved aside while the new one moves in
  bool hadFile = false;
  bool inPlace = false;
  bool moved = false;
  struct stat old {};
  std::string oldBytes;
};

// The new bytes in a temporary file beside the target, with the old file's owner and mode.
WriteResult WriteTemp(Planned& p, std::string_view bytes) {
  RemoveStaleTemps(p.path);
  if (gFaults.failOpen) return Failure(WriteStage::Open, EACCES);
  std::FILE* f = CreateTemp(p.path, p.temp);
  if (!f) {
    p.temp.clear();
    return Failure(WriteStage::Open, ErrnoOr(EIO));
  }
  bool injected = false;
  const std::size_t toWrite = AllowedBytes(bytes, injected);
  errno = 0;
  WriteResult r;
  if (toWrite > 0 && std::fwrite(bytes.data(), 1, toWrite, f) != toWrite) r = Failure(WriteStage::Write, ErrnoOr(EIO));
  else if (injected) r = Failure(WriteStage::Write, ENOSPC);
  else if (gFaults.failFlush) r = Failure(WriteStage::Flush, EIO);
  else if (std::fflush(f) != 0) r = Failure(WriteStage::Flush, ErrnoOr(EIO));
  else if (::fsync(::fileno(f)) != 0 && errno != EINVAL) r = Failure(WriteStage::Flush, errno);
  if (r.ok() && p.hadFile) TakeOwnerAndMode(::fileno(f), p.old);
  if (std::fclose(f) != 0 && r.ok()) r = Failure(WriteStage::Flush, ErrnoOr(EIO));
  return r;
}

// Puts back the files moved so far, newest first, and removes every temporary file.
void Undo(std::vector<Planned>& plan) {
  std::error_code ec;
  for (auto it = plan.rbegin(); it != plan.rend(); ++it) {
    Planned& p = *it;
    if (p.moved) {
      if (p.inPlace) BestEffort(WriteInPlace(p.path, p.oldBytes).ok());
      else if (p.hadFile) fs::rename(p.backup, p.path, ec);
      else fs::remove(p.path, ec);
    } else if (!p.backup.empty()) {
      fs::rename(p.backup, p.path, ec);  // moved aside, the new one never came
    }
    if (!p.temp.empty()) fs::remove(p.temp, ec);
  }
}
#endif

}  // namespace

FilesWriteResult ReplaceFiles(const std::vector<FileToWrite>& files) {
  FilesWriteResult result;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (WriteResult r = CheckTarget(FollowLinks(ToFsPath(files[i].path))); !r.ok()) return {i, r};
  }
#ifdef _WIN32
  // Each file replaced in turn; on a failure the ones before it get their old bytes back.
  std::vector<std::optional<std::string>> old(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path path = FollowLinks(ToFsPath(files[i].path));
    std::error_code ec;
    if (fs::exists(path, ec)) {
      std::FILE* f = ::_wfopen(path.c_str(), L"rb");
      if (!f) return {i, Failure(WriteStage::Open, ErrnoOr(EACCES))};
      std::string bytes;
      char buffer[65536];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
      const bool bad = std::ferror(f) != 0;
      std::fclose(f);
      if (bad) return {i, Failure(WriteStage::Open, EIO)};
      old[i] = std::move(bytes);
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    WriteResult r = gFaults.failMoveOfFile == static_cast<std::int64_t>(i) ? Failure(WriteStage::Rename, EIO)
                                                                           : ReplaceFile(files[i].path, files[i].bytes);
    if (r.ok()) continue;
    for (std::size_t j = i; j-- > 0;) {
      std::error_code ec;
      if (old[j]) static_cast<void>(ReplaceFile(files[j].path, *old[j]));
      else fs::remove(FollowLinks(ToFsPath(files[j].path)), ec);
    }
    return {i, r};
  }
  return result;
#else
  std::vector<Planned> plan(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    Planned& p = plan[i];
    p.path = FollowLinks(ToFsPath(files[i].path));
    p.hadFile = ::stat(p.path.c_str(), &p.old) == 0;
    p.inPlace = p.hadFile && MustWriteInPlace(p.path, p.old);
    WriteResult r;
    if (p.inPlace) {
      const int fd = ::open(p.path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0 || !ReadAll(fd, p.oldBytes)) r = Failure(WriteStage::Open, errno);
      if (fd >= 0) ::close(fd);
    } else {
      r = WriteTemp(p, files[i].bytes);
    }
    if (!r.ok()) {
      Undo(plan);
      return {i, r};
    }
  }
  // Every new file is complete: only renames are left, which need no room on the disk.
  for (std::size_t i = 0; i < files.size(); ++i) {
    Planned& p = plan[i];
    WriteResult r;
    std::error_code ec;
    if (gFaults.failMoveOfFile == static_cast<std::int64_t>(i)) {
      r = Failure(WriteStage::Rename, EIO);
    } else if (p.inPlace) {
      r = WriteInPlace(p.path, files[i].bytes);  // puts its old bytes back itself on failure
    } else {
      if (p.hadFile) {
        p.backup = p.path.parent_path() / ToFsPath(TempFileName(FromFsPath(p.path.filename()), RandomTag()));
        fs::rename(p.path, p.backup, ec);
        if (ec) p.backup.clear();
      }
      if (!ec) fs::rename(p.temp, p.path, ec);
      if (ec) r = Failure(WriteStage::Rename, ec.default_error_condition().value());
      else p.temp.clear();
    }
    if (!r.ok()) {
      Undo(plan);
      return {i, r};
    }
    p.moved = true;
  }
  std::error_code ec;
  for (const Planned& p : plan)
    if (!p.backup.empty()) fs::remove(p.backup, ec);
  return result;
#endif
}

}  // namespace zelkor::platform
