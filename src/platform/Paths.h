#pragma once
// What the program needs to know about where it runs and where it may write.
#include <string>

namespace zelkor::platform {

// The folder of the running executable, with no trailing separator.
std::string ExecutableDir();

// The executable's file name without folder and extension ("zelkor").
std::string ExecutableBaseName();

// Whether files can be written at a location. On Windows this is the drive type of the
// path's drive (CD-ROM and RAM disk count as read-only); elsewhere a read-only mount or a
// folder without write permission. `name` is what the "read-only disk" message names: the
// drive ("D:\") on Windows, else the mount point or the nearest existing folder.
struct LocationAccess {
  bool readOnly = false;
  std::string name;
};
LocationAccess CheckWritableLocation(const std::string& path);

// The short (8.3) form of a path where the system has one; otherwise the path itself.
std::string ShortPathName(const std::string& path);

}  // namespace zelkor::platform
