#pragma once
// Replacing a file safely. Normally the new content goes to a temporary file beside the
// target, which takes the old file's mode, owner and group and is then renamed over it, so a
// failure half-way leaves the old file as it was. A file that a rename would cut off (one
// with several hard links) or cannot replace (a writable file in a folder the user may not
// write) is written in place instead, with its old bytes kept to be written back on failure.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor::platform {

enum class WriteStage { None, Open, Write, Flush, Rename };

struct WriteResult {
  WriteStage failedAt = WriteStage::None;  // None: the file now holds exactly the bytes
  int errorCode = 0;                       // errno (or GetLastError on Windows)
  std::string errorText;                   // the system's description of errorCode
  bool inPlace = false;                    // written into the file itself, not through a rename
  [[nodiscard]] bool ok() const { return failedAt == WriteStage::None; }
};

// Writes bytes to path. An existing read-only file is replaced all the same (its read-only
// attribute is cleared, as the game tools expect). On failure the old file holds its old bytes
// and no temporary file is left behind. Temporary files left by a process that was killed
// half-way (named by TempFilePattern, older than this process) are removed.
[[nodiscard]] WriteResult ReplaceFile(const std::string& path, std::string_view bytes);

// One file of several to replace together.
struct FileToWrite {
  std::string path;
  std::string_view bytes;
};

struct FilesWriteResult {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t failed = kNone;  // the index of the file that stopped it
  WriteResult write;           // why
  [[nodiscard]] bool ok() const { return failed == kNone; }
};

// Replaces several files as one, so that a failure leaves every one of them as it was. Every
// target is checked first (a folder, pipe or device in the way, or a missing folder, stops it
// before anything is written); then every file's bytes go to a temporary file beside its
// target, and only when all are complete are they moved into place. A move that fails puts
// back the files already moved. Files that ReplaceFile writes in place are written so too, and
// written back on failure.
[[nodiscard]] FilesWriteResult ReplaceFiles(const std::vector<FileToWrite>& files);

// The names temporary files get beside a target named `fileName`: "." + fileName + ".zelkor"
// + an optional "-" and twelve hexadecimal digits + ".tmp".
[[nodiscard]] bool IsTempFileFor(std::string_view entryName, std::string_view fileName);
[[nodiscard]] std::string TempFileName(std::string_view fileName, std::string_view tag = {});

// Fault injection for tests: the next writes fail at the open, after failAfterBytes bytes
// (-1: never), at the flush or at the rename. Applies to every ReplaceFile call until reset.
struct WriteFaults {
  std::int64_t failAfterBytes = -1;
  bool failRename = false;
  bool failOpen = false;
  bool failFlush = false;
  std::int64_t failMoveOfFile = -1;  // ReplaceFiles: moving this file (counted from 0) into place fails
};
void SetWriteFaultsForTesting(const WriteFaults& faults);
void ResetWriteFaultsForTesting();

}  // namespace zelkor::platform
