#include "platform/FileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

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

std::string TempNameBeside(const std::string& path) {
  static std::mt19937_64 rng{std::random_device{}()};
  const std::filesystem::path p(path);
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%012llx.tmp",
                static_cast<unsigned long long>(rng() & 0xFFFFFFFFFFFFull));
  return (p.parent_path() / ("." + p.filename().string() + suffix)).string();
}

// A symbolic link is followed: the file it names is replaced and the link stays, as writing
// into the file would have done (renaming over the link would cut it off from its file).
std::string FollowLinks(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(std::filesystem::path(path), ec)) return path;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::path(path), ec);
  return ec ? path : resolved.string();
}

}  // namespace

void SetWriteFaultsForTesting(const WriteFaults& faults) { gFaults = faults; }
void ResetWriteFaultsForTesting() { gFaults = WriteFaults{}; }

WriteResult ReplaceFile(const std::string& linkOrPath, std::string_view bytes) {
  namespace fs = std::filesystem;
  const std::string path = FollowLinks(linkOrPath);
  std::error_code ec;
  const fs::file_status existing = fs::status(fs::path(path), ec);
  if (fs::is_directory(existing)) return Failure(WriteStage::Open, EISDIR);
  // A device, pipe or socket under the name is no file to replace: renaming over it would
  // put a plain file in the place of, say, /dev/null.
  if (fs::exists(existing) && !fs::is_regular_file(existing)) return Failure(WriteStage::Open, ENOTSUP);

  const std::string temp = TempNameBeside(path);
  std::FILE* f = std::fopen(temp.c_str(), "wbx");
  if (!f) return Failure(WriteStage::Open, errno);

  auto abandon = [&](WriteStage stage, int code) {
    if (f) std::fclose(f);
    f = nullptr;
    std::remove(temp.c_str());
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
  if (fs::exists(fs::path(path), ec)) {
    auto perms = fs::status(fs::path(path), ec).permissions();
    if (!ec) fs::permissions(fs::path(temp), perms | fs::perms::owner_write, ec);
  }
  if (gFaults.failRename) return abandon(WriteStage::Rename, EIO);
#ifdef _WIN32
  ::_chmod(path.c_str(), 0666);  // a read-only target cannot be renamed over
#endif
  fs::rename(fs::path(temp), fs::path(path), ec);
  if (ec) return abandon(WriteStage::Rename, ec.value());
  return {};
}

}  // namespace zelkor::platform
