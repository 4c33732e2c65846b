#pragma once
// The kind of drive a path lies on, in the terms of the Windows drive types the program's
// rules are written in. Remembered paths are kept only on fixed disks.
#include <string>

namespace zelkor::platform {

enum class DriveType {
  Unknown = 0,
  NoRootDir = 1,
  Removable = 2,
  Fixed = 3,
  Remote = 4,
  CdRom = 5,
  RamDisk = 6,
};

// On Windows the type of the drive of the path's first three characters. Elsewhere the
// filesystem holding the nearest existing folder: optical (iso9660, udf) is CdRom, ramfs is
// RamDisk, network filesystems are Remote, a removable block device is Removable, anything
// else local is Fixed (tmpfs too: /tmp lives there on many systems).
DriveType DriveTypeOf(const std::string& path);

}  // namespace zelkor::platform
