#pragma once
// What the program needs to know about where it runs and where it may write.
#include <string>

namespace zelkor::platform {

// The folder of the running executable, with no trailing separator.
std::string ExecutableDir();

// The executable's file name without folder and extension ("zelkor").
std::string ExecutableBaseName();

// Whether files can be written at a location. On Windows this is the drive type of the
// path's drive (CD-ROM and RAM disk count as read-only media); elsewhere a read-only mount is
// read-only media, and a folder without write permission (unless the path names a file that
// may be written, which is then written in place) is a permission problem. `name` is what the
// message names: the drive ("D:\") or the mount point for read-only media, the file or the
// nearest existing folder for a permission problem.
enum class LocationProblem { None, ReadOnlyMedia, NoPermission };
struct LocationAccess {
  bool readOnly = false;  // either problem: nothing can be written there
  LocationProblem problem = LocationProblem::None;
  std::string name;
};
LocationAccess CheckWritableLocation(const std::string& path);

// True for a folder inside the system's program folders, where an installed program lives
// and must keep nothing of its own: /usr (with /usr/local), /opt and the prefix the program was
// built to be installed in; on Windows the Program Files folders and that prefix.
[[nodiscard]] bool IsSystemProgramFolder(const std::string& folder);

// The short (8.3) form of a path where the system has one; otherwise the path itself.
std::string ShortPathName(const std::string& path);

}  // namespace zelkor::platform
