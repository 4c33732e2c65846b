/*
 * Finds where the program runs, whether a target can be written, and whether a folder belongs to
 * the system's installed programs. Most questions have a Windows and a POSIX answer, picked at
 * compile time. Outside Windows the write check looks at the nearest existing folder, so a path
 * still to be created gets an answer too. The program folder check brings both sides to one
 * comparable spelling before it matches prefixes.
 */
#include "platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/MountTable.h"
#include "platform/PathText.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace zelkor::platform {
namespace {

// Gives an empty path when the system has no answer; ExecutableDir and ExecutableBaseName then
// return empty text.
std::filesystem::path ExecutablePath() {
#ifdef _WIN32
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    // A count equal to the buffer size means the path was cut, so only a smaller one is complete:
    // a path over 260 characters returns 260, and the loop retries with 520.
    if (n < buffer.size()) {
      buffer.resize(n);
      return std::filesystem::path(buffer);
    }
    buffer.resize(buffer.size() * 2);
  }
#else
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec);
#endif
}

}  // namespace

std::string ExecutableDir() {
  return FromFsPath(ExecutablePath().parent_path());
}

std::string ExecutableBaseName() {
  return FromFsPath(ExecutablePath().stem());
}

LocationAccess CheckWritableLocation(const std::string& path) {
  LocationAccess access;
  auto refuse = [&access](LocationProblem problem, std::string name) {
    access.readOnly = true;
    access.problem = problem;
    access.name = std::move(name);
    return access;
  };
#ifdef _WIN32
  // Drive letters decide, as the game's own tools do: CD-ROM (5) and RAM disk (6) are refused.
  const std::string root = path.substr(0, 3);
  const UINT type = ::GetDriveTypeA(root.c_str());
  if (type == DRIVE_CDROM || type == DRIVE_RAMDISK) return refuse(LocationProblem::ReadOnlyMedia, root);
  // Set on success too, while the other branch leaves the name empty when it allows the location.
  access.name = root;
#else
  const std::string folder = NearestExistingFolder(path);
  if (folder.empty()) return refuse(LocationProblem::NoPermission, path);
  struct statvfs fs {};
  // Tested before access(), which also fails on a read-only mount and would turn it into a
  // permission problem. If statvfs fails, the permission check alone decides.
  if (::statvfs(folder.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY)) {
    const auto mount = MountOf(folder);
    return refuse(LocationProblem::ReadOnlyMedia, mount ? mount->mountPoint : folder);
  }
  if (::access(folder.c_str(), W_OK) != 0) {
    // A file that may itself be written is written in place, so only its own permission counts.
    std::error_code ec;
    const std::filesystem::path file = ToFsPath(path);
    const bool isFile = std::filesystem::is_regular_file(file, ec);
    if (isFile && ::access(file.c_str(), W_OK) == 0) return access;
    return refuse(LocationProblem::NoPermission, isFile ? path : folder);
  }
#endif
  return access;
}

namespace {

std::string ComparableFolder(const std::string& folder) {
  std::error_code ec;
  // Resolves links in the part that exists and keeps the rest, so a folder not yet created can be
  // compared as well.
  std::filesystem::path p = std::filesystem::weakly_canonical(ToFsPath(folder), ec);
  if (ec) p = ToFsPath(folder);
  std::string text = FromFsPath(p.lexically_normal().make_preferred());
  while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
#ifdef _WIN32
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
#endif
  return text;
}

bool IsInside(const std::string& folder, const std::string& root) {
  // Expects both texts from ComparableFolder. A bare prefix is not enough: for root "/opt",
  // "/opt/zelkor" has a separator at index 4 and is inside, while "/optional" has an "i" there and
  // is not.
  if (root.empty() || folder.size() < root.size() || folder.compare(0, root.size(), root) != 0) return false;
  return folder.size() == root.size() || folder[root.size()] == '/' || folder[root.size()] == '\\' ||
         root.back() == '/' || root.back() == '\\';
}

}  // namespace

bool IsSystemProgramFolder(const std::string& folder) {
  if (folder.empty()) return false;
  std::vector<std::string> roots;
#ifdef ZELKOR_INSTALL_PREFIX
  roots.emplace_back(ZELKOR_INSTALL_PREFIX);
#endif
#ifdef _WIN32
  for (const char* name : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') roots.emplace_back(value);
  }
#else
  roots.emplace_back("/usr");
  roots.emplace_back("/opt");
#endif
  const std::string here = ComparableFolder(folder);
  for (const std::string& root : roots) {
    // The root is resolved like the folder, so a root that is itself a link still matches.
    if (IsInside(here, ComparableFolder(root))) return true;
  }
  return false;
}

std::string ShortPathName(const std::string& path) {
#ifdef _WIN32
  // The wide form: the ANSI one cannot name a file whose name has letters outside its code page.
  const std::wstring wide = ToFsPath(path).wstring();
  const DWORD needed = ::GetShortPathNameW(wide.c_str(), nullptr, 0);
  if (needed == 0) return path;
  std::wstring buffer(needed, L'\0');
  const DWORD n = ::GetShortPathNameW(wide.c_str(), buffer.data(), needed);
  // The first call counts the closing null and the second does not, so a good n is below needed;
  // otherwise the answer changed between the calls.
  if (n == 0 || n >= needed) return path;
  buffer.resize(n);
  return FromFsPath(std::filesystem::path(buffer));
#else
  return path;
#endif
}

}  // namespace zelkor::platform
