#pragma once
// Reading the start of a file by its UTF-8 path.
#include <cstddef>
#include <string>

namespace zelkor::platform {

// Puts up to `size` bytes from the start of the file into `bytes` (resized to `size`; what the
// file does not fill stays zero). Returns 0, or the errno of the failure.
[[nodiscard]] int ReadFileStart(const std::string& path, std::string& bytes, std::size_t size);

}  // namespace zelkor::platform
