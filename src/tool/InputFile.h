#pragma once
// Reading a text or JSON input of a command whole, or ending the command with exit status 2.
#include <cstddef>
#include <string>
#include <string_view>

namespace zelkor::tool {

// The file's bytes. A file that cannot be opened or read to the end, a folder, a pipe or a
// device, or one larger than `limit` bytes (then `tooLarge` says why) is refused with the read
// error and its cause on standard error, and the command ends with exit status 2.
std::string ReadInputFile(const std::string& path, std::size_t limit, std::string_view tooLarge);

}  // namespace zelkor::tool
