#pragma once
// A scratch folder of this fuzzing process for the readers that take a path.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace zelkor::fuzz {

inline std::filesystem::path FuzzTempDir() {
  static const std::filesystem::path dir = [] {
    // Memory-backed when the system has it: every run writes (and some rename) files.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    auto d = base / ("zelkor-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  static const bool cleanup = [] {
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(dir, ignored);
    });
    return true;
  }();
  (void)cleanup;
  return dir;
}

}  // namespace zelkor::fuzz
