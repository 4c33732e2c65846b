/*
 * Gives a command the whole content of one input file, or prints the path with the cause and
 * throws exit status 2, so callers get usable bytes or do not continue.
 */
#include "tool/InputFile.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include "npcfile/Common.h"
#include "platform/FileReader.h"

namespace zelkor::tool {

std::string ReadInputFile(const std::string& path, std::size_t limit, std::string_view tooLarge) {
  platform::WholeFile read = platform::ReadWholeFile(path, limit);
  // A member of a local is not moved implicitly; without std::move the bytes would be copied.
  if (read.ok()) return std::move(read.bytes);
  if (read.tooLarge) {
    std::cerr << path << ": " << tooLarge << "\n";
  } else {
    const std::string reason =
        read.notRegular ? std::string(npcfile::kNotRegularFileReason)
                        : npcfile::FileErrorReason(npcfile::ErrorKind::Read, read.errorCode,
                                                   npcfile::SystemErrorText(read.errorCode));
    std::cerr << npcfile::MakeErrorText(npcfile::ErrorKind::Read) << "\n" << path << ": " << reason << "\n";
  }
  throw CLI::RuntimeError(2);
}

}  // namespace zelkor::tool
