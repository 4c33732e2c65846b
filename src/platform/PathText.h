#pragma once
// Paths travel through the program as UTF-8 text; these turn them into filesystem paths and
// back without going through the Windows ANSI code page.
#include <filesystem>
#include <string>
#include <string_view>

namespace zelkor::platform {

// The separator the system itself puts between folders.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

inline std::filesystem::path ToFsPath(std::string_view utf8) {
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

inline std::string FromFsPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

}  // namespace zelkor::platform
