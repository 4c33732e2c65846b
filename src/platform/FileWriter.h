#pragma once
// Replacing a file safely: the new content goes to a temporary file beside the target, which
// is then renamed over it, so a failure half-way leaves the old file as it was.
#include <cstdint>
#include <string>
#include <string_view>

namespace zelkor::platform {

enum class WriteStage { None, Open, Write, Flush, Rename };

struct WriteResult {
  WriteStage failedAt = WriteStage::None;  // None: the file now holds exactly the bytes
  int errorCode = 0;                       // errno (or GetLastError on Windows)
  std::string errorText;                   // the system's description of errorCode
  [[nodiscard]] bool ok() const { return failedAt == WriteStage::None; }
};

// Writes bytes to path through a temporary file and a rename. An existing read-only file is
// replaced all the same (its read-only attribute is cleared first, as the game tools expect).
// On failure the old file is untouched and no temporary file is left behind.
[[nodiscard]] WriteResult ReplaceFile(const std::string& path, std::string_view bytes);

// Fault injection for tests: the next writes fail after failAfterBytes bytes (-1: never),
// or at the rename. Applies to every ReplaceFile call until reset.
struct WriteFaults {
  std::int64_t failAfterBytes = -1;
  bool failRename = false;
};
void SetWriteFaultsForTesting(const WriteFaults& faults);
void ResetWriteFaultsForTesting();

}  // namespace zelkor::platform
