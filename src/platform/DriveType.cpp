/*
 * Sorts the drive under a path into a DriveType. Windows is asked directly; elsewhere the path is
 * reduced to an existing folder, its mount is looked up, and the filesystem type is tested before
 * the device's removable flag. That order makes a disc in a removable drive CdRom, not Removable.
 */
#include "platform/DriveType.h"

#include <fstream>
#include <set>
#include <string_view>

#include "platform/MountTable.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zelkor::platform {
namespace {

#ifndef _WIN32
bool IsNetworkFs(std::string_view type) {
  static const std::set<std::string_view> kNetwork = {
      "nfs", "nfs4", "cifs", "smb", "smb3", "smbfs", "ncpfs", "afs", "ceph", "glusterfs",
      "9p", "fuse.sshfs", "sshfs", "fuse.glusterfs", "davfs", "fuse.davfs2", "lustre", "gfs2"};
  return kNetwork.count(type) != 0;
}

// /sys/dev/block/MAJ:MIN names the partition or the disk; "removable" is on the disk.
bool IsRemovableDevice(unsigned major, unsigned minor) {
  const std::string base = "/sys/dev/block/" + std::to_string(major) + ":" + std::to_string(minor);
  for (const char* candidate : {"/removable", "/../removable"}) {
    std::ifstream in(base + candidate);
    int flag = 0;
    // The first file that can be read decides. For a partition such as 8:1 the folder has no such
    // file, and ".." leads to its disk.
    if (in >> flag) return flag == 1;
  }
  return false;
}
#endif

}  // namespace

DriveType DriveTypeOf(const std::string& path) {
#ifdef _WIN32
  if (path.size() < 3) return DriveType::NoRootDir;
  // The cast relies on the enum having the same numbers as the Windows drive types. "C:\Games" is
  // asked about as "C:\".
  return static_cast<DriveType>(::GetDriveTypeA(path.substr(0, 3).c_str()));
#else
  const std::string folder = NearestExistingFolder(path);
  if (folder.empty()) return DriveType::NoRootDir;
  const auto mount = MountOf(folder);
  if (!mount) return DriveType::Unknown;
  if (mount->fsType == "iso9660" || mount->fsType == "udf") return DriveType::CdRom;
  if (mount->fsType == "ramfs") return DriveType::RamDisk;
  if (IsNetworkFs(mount->fsType)) return DriveType::Remote;
  // Major number 0 means no block device stands behind the mount, so there is no flag to look up.
  if (mount->major != 0 && IsRemovableDevice(mount->major, mount->minor)) return DriveType::Removable;
  return DriveType::Fixed;
#endif
}

}  // namespace zelkor::platform
