#pragma once
// Replacing a file safely. Normally the new content goes to a temporary file beside the
// target, which takes the old file's mode, owner and group and is then renamed over it, so a
// failure half-way leaves the old file as it was. A file that a rename would cut off (one
// with several hard links) or cannot replace (a writable file in a folder the user may not
// write) is written in place instead, with its old bytes kept to be written back on failure.
#include <cstdint>
#include <string>
#include <string_view>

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
};
void SetWriteFaultsForTesting(const WriteFaults& faults);
void ResetWriteFaultsForTesting();

}  // namespace zelkor::platform
