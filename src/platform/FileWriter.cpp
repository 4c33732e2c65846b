#include "platform/FileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/PathText.h"

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zelkor::platform {
namespace {

WriteFaults gFaults;

WriteResult Failure(WriteStage stage, int code) {
  WriteResult r;
  r.failedAt = stage;
  r.errorCode = code;
  r.errorText = std::generic_category().message(code);
  return r;
}

// Paths arrive as UTF-8 and are handled as filesystem paths throughout, so that a folder
// with Cyrillic letters works on Windows too (where narrow strings mean the ANSI code page).
std::filesystem::path TempNameBeside(const std::filesystem::path& p) {
  static std::mt19937_64 rng{std::random_device{}()};
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%012llx.tmp",
                static_cast<unsigned long long>(rng() & 0xFFFFFFFFFFFFull));
  return p.parent_path() / ToFsPath("." + FromFsPath(p.filename()) + suffix);
}

// A symbolic link is followed: the file it names is replaced and the link stays, as writing
// into the file would have done (renaming over the link would cut it off from its file).
std::filesystem::path FollowLinks(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : resolved;
}

std::FILE* OpenNew(const std::filesystem::path& path) {
#ifdef _WIN32
  return ::_wfopen(path.c_str(), L"wbx");
#else
  return std::fopen(path.c_str(), "wbx");
#endif
}

}  // namespace

void SetWriteFaultsForTesting(const WriteFaults& faults) { gFaults = faults; }
void ResetWriteFaultsForTesting() { gFaults = WriteFaults{}; }

WriteResult ReplaceFile(const std::string& linkOrPath, std::string_view bytes) {
  namespace fs = std::filesystem;
  const fs::path path = FollowLinks(ToFsPath(linkOrPath));
  std::error_code ec;
  const fs::file_status existing = fs::status(path, ec);
  if (fs::is_directory(existing)) return Failure(WriteStage::Open, EISDIR);
  // A device, pipe or socket under the name is no file to replace: renaming over it would
  // put a plain file in the place of, say, /dev/null.
  if (fs::exists(existing) && !fs::is_regular_file(existing)) return Failure(WriteStage::Open, ENOTSUP);

  const fs::path temp = TempNameBeside(path);
  std::FILE* f = OpenNew(temp);
  if (!f) return Failure(WriteStage::Open, errno);

  auto abandon = [&](WriteStage stage, int code) {
    if (f) std::fclose(f);
    f = nullptr;
    std::error_code removeError;
    fs::remove(temp, removeError);
    return Failure(stage, code);
  };

  std::size_t toWrite = bytes.size();
  bool injected = false;
  if (gFaults.failAfterBytes >= 0 && static_cast<std::uint64_t>(gFaults.failAfterBytes) < bytes.size()) {
    toWrite = static_cast<std::size_t>(gFaults.failAfterBytes);
    injected = true;
  }
  if (toWrite > 0 && std::fwrite(bytes.data(), 1, toWrite, f) != toWrite) return abandon(WriteStage::Write, errno ? errno : EIO);
  if (injected) return abandon(WriteStage::Write, ENOSPC);
  if (std::fflush(f) != 0) return abandon(WriteStage::Flush, errno ? errno : EIO);
#ifndef _WIN32
  if (::fsync(::fileno(f)) != 0 && errno != EINVAL) return abandon(WriteStage::Flush, errno);
#endif
  if (std::fclose(f) != 0) {
    f = nullptr;
    return abandon(WriteStage::Flush, errno ? errno : EIO);
  }
  f = nullptr;

  // Keep the permissions of the file being replaced, less its read-only state.
  if (fs::exists(existing)) {
    auto perms = existing.permissions();
    fs::permissions(temp, perms | fs::perms::owner_write, ec);
  }
  if (gFaults.failRename) return abandon(WriteStage::Rename, EIO);
#ifdef _WIN32
  ::_wchmod(path.c_str(), 0666);  // a read-only target cannot be renamed over
#endif
  fs::rename(temp, path, ec);
  if (ec) return abandon(WriteStage::Rename, ec.value());
  return {};
}

}  // namespace zelkor::platform
