#pragma once
// Which mounted filesystem holds a folder (Linux; elsewhere nothing is known).
#include <optional>
#include <string>

namespace zelkor::platform {

struct MountEntry {
  std::string mountPoint;   // as the system lists it, e.g. "/media/cdrom"
  std::string fsType;       // e.g. "ext4", "iso9660", "nfs4"
  unsigned major = 0;       // device numbers of the mounted filesystem
  unsigned minor = 0;
  bool readOnly = false;    // mounted read-only
};

// The mount that holds an existing folder: the longest mount point containing its canonical
// path. Nothing when the mount table cannot be read.
std::optional<MountEntry> MountOf(const std::string& existingFolder);

// The nearest folder that exists, walking up from path (made absolute first); the path itself
// when it is an existing folder. Empty when not even the root can be found.
std::string NearestExistingFolder(const std::string& path);

}  // namespace zelkor::platform
