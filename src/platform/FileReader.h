#pragma once
// Reading the start of a file by its UTF-8 path.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace zelkor::platform {

// Puts up to `size` bytes from the start of the file into `bytes` (resized to `size`; what the
// file does not fill stays zero). Returns 0, or the errno of the failure.
[[nodiscard]] int ReadFileStart(const std::string& path, std::string& bytes, std::size_t size);

// A whole input file as read by ReadWholeFile.
struct WholeFile {
  std::string bytes;        // at most limit + 1 bytes
  int errorCode = 0;        // errno of a failure to open or read (EISDIR for a folder)
  bool notRegular = false;  // a pipe, device or socket: refused before a byte is read
  bool tooLarge = false;    // longer than the limit; bytes then holds its first limit + 1 bytes
  [[nodiscard]] bool ok() const { return errorCode == 0 && !notRegular && !tooLarge; }
};

// Reads a regular file of at most `limit` bytes. Opening never waits for the writer of a pipe,
// and no more than limit + 1 bytes are read, so a device that never ends costs nothing.
[[nodiscard]] WholeFile ReadWholeFile(const std::string& path, std::size_t limit);

// The same reading of many files in turn into one buffer: a batch over hundreds of files then
// allocates (and the system maps) the room once instead of once per file.
class FileReadBuffer {
 public:
  struct Read {
    std::string_view bytes;   // valid until the next Read; at most limit + 1 bytes
    int errorCode = 0;        // as in WholeFile
    bool notRegular = false;
    bool tooLarge = false;
    [[nodiscard]] bool ok() const { return errorCode == 0 && !notRegular && !tooLarge; }
  };
  [[nodiscard]] Read ReadWhole(const std::string& path, std::size_t limit);

 private:
  std::unique_ptr<char[]> room_;
  std::size_t size_ = 0;
};

}  // namespace zelkor::platform
