/*
 * Finds the mount that holds a folder, reading /proc/self/mountinfo anew on each call, and the
 * closest existing folder for a path. MountOf resolves its argument with canonical, which fails on
 * a missing path, so a path that may not exist goes through NearestExistingFolder first. On
 * Windows MountOf returns nothing.
 */
#include "platform/MountTable.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/PathText.h"

namespace zelkor::platform {
namespace {

#ifndef _WIN32
// Mount points in mountinfo write space, tab, newline and backslash as three-digit octal.
std::string Unescape(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Three characters must follow the backslash. "\040" is octal 40, or 32, a blank; anything
    // that is not three octal digits is copied unchanged.
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string digits = field.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string::npos) {
        out.push_back(static_cast<char>(std::stoi(digits, nullptr, 8)));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

// A bare prefix is not enough: "/mnt/a" must not claim "/mnt/ab", so the path has to end there or
// go on with a slash. The root is handled first because its own slash is already the last
// character compared.
bool Contains(const std::string& mountPoint, const std::string& path) {
  if (mountPoint == "/") return true;
  if (path.compare(0, mountPoint.size(), mountPoint) != 0) return false;
  return path.size() == mountPoint.size() || path[mountPoint.size()] == '/';
}
#endif

}  // namespace

std::optional<MountEntry> MountOf(const std::string& existingFolder) {
#ifdef _WIN32
  (void)existingFolder;
  return std::nullopt;
#else
  std::error_code ec;
  // Mount points are listed by their real paths, so links in the folder's path must be resolved
  // before comparing.
  const std::string path = FromFsPath(std::filesystem::canonical(ToFsPath(existingFolder), ec));
  if (ec) return std::nullopt;
  std::ifstream in("/proc/self/mountinfo");
  if (!in) return std::nullopt;

  std::optional<MountEntry> best;
  std::string line;
  // id parent major:minor root mountpoint options [optional fields] - fstype source superoptions
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string id, parent, device, root, mountPoint, options;
    if (!(fields >> id >> parent >> device >> root >> mountPoint >> options)) continue;
    std::string field;
    // The number of optional fields varies from line to line; only the lone "-" shows where the
    // filesystem type follows.
    while (fields >> field && field != "-") {
    }
    std::string fsType;
    if (!(fields >> fsType)) continue;
    MountEntry entry;
    entry.mountPoint = Unescape(mountPoint);
    if (!Contains(entry.mountPoint, path)) continue;
    // Later lines are mounted over earlier ones at the same point, so ">=" keeps the top one.
    if (best && entry.mountPoint.size() < best->mountPoint.size()) continue;
    entry.fsType = fsType;
    const auto colon = device.find(':');
    if (colon != std::string::npos) {
      entry.major = static_cast<unsigned>(std::stoul(device.substr(0, colon)));
      entry.minor = static_cast<unsigned>(std::stoul(device.substr(colon + 1)));
    }
    std::istringstream opts(options);
    std::string opt;
    while (std::getline(opts, opt, ','))
      if (opt == "ro") entry.readOnly = true;
    best = entry;
  }
  return best;
#endif
}

std::string NearestExistingFolder(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::absolute(ToFsPath(path.empty() ? "." : path), ec);
  if (ec) return {};
  // Removes "." and ".." first, since climbing by parent_path would turn "a/.." into "a".
  p = p.lexically_normal();
  for (;;) {
    if (fs::is_directory(p, ec)) return FromFsPath(p);
    // The root has no relative part, so the climb ends here with an empty result if even the root
    // is no folder.
    if (!p.has_relative_path()) return {};
    fs::path parent = p.parent_path();
    if (parent == p) return {};
    p = parent;
  }
}

}  // namespace zelkor::platform
