/*
 * Gives a test a folder of its own that vanishes with the object, and reads, writes and builds raw
 * file contents, so that the dialogue code can be judged byte for byte.
 */
#pragma once
// Temporary folders and byte helpers for the dialogue tests.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace zelkor::dialogue::testing {

// Owns the folder from constructor to destructor. Copying is barred because two owners would
// delete the same folder.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The random number separates test processes that run at once, the counter the folders within
    // one process.
    path_ = std::filesystem::temp_directory_path() /
            ("zelkor-dlg-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A phrase as it lies in a file: each byte of `text` (code page) as its unit, zero padded.
inline std::string Entry(const std::string& cp1251, int entrySize) {
  std::string e;
  for (unsigned char c : cp1251) {
    // Code 255 gives unit 256, the bytes 0x00 0x01, while a space stays 0x20.
    const unsigned unit = c == 32 ? 32u : c + 1u;
    e += static_cast<char>(unit & 0xFF);
    e += static_cast<char>(unit >> 8);
  }
  e.resize(static_cast<std::size_t>(entrySize), '\0');
  return e;
}

}  // namespace zelkor::dialogue::testing
