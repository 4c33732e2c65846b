#pragma once
// Helpers for the semantics tests: a private temporary folder and records built byte by byte.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace zelkor::semantics::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = base / ("zelkor-sem-" + std::to_string(rd()) + "-" + std::to_string(attempt));
      if (std::filesystem::create_directory(path_)) return;
    }
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path() const { return path_.string(); }
  std::string File(std::string_view name) const { return (path_ / std::string(name)).string(); }

  // Writes raw bytes to a file in the folder and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    const std::string file = File(name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

 private:
  std::filesystem::path path_;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A typical record of a script: fires always, checks no trigger, quest or item, from the start
// of the game without limit, says nothing, passes control nowhere.
inline constexpr std::string_view kTypicalRecord =
    "0000" "0000" "FFFF" "FFFF" "FF" "00" "FF" "00" "00" "FF" "01" "FF" "FF" "FF" "FF" "00"
    "FFFF" "0000" "FFFF" "0000" "00000000";

// kTypicalRecord (or base) with the given bytes (offset, value) replaced.
inline std::string RecordWith(std::initializer_list<std::pair<int, int>> bytes,
                              std::string_view base = kTypicalRecord) {
  std::string hex(base);
  for (auto [offset, value] : bytes) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", value & 0xFF);
    hex[2 * offset] = pair[0];
    hex[2 * offset + 1] = pair[1];
  }
  return hex;
}

}  // namespace zelkor::semantics::testing
