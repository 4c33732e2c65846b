/*
 * Keeps a small ordered list of text pairs and carries it between memory and a file of "key=value"
 * lines. Reading goes from bytes through the parser into Set, which holds each key to one entry;
 * writing formats the whole list again and replaces the file. Whoever changes one preference must
 * therefore read first, or the other entries are lost.
 */
#include "settings/OwnPreferences.h"

#include <fstream>

#include "platform/PathText.h"

namespace zelkor::settings {
namespace {

// A preference file of more than this is no file of ours.
constexpr std::size_t kLargestFile = 64 * 1024;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<std::string> OwnPreferences::Get(std::string_view key) const {
  for (const auto& [k, v] : entries) {
    if (k == key) return v;
  }
  return std::nullopt;
}

// A known key keeps its place in the list and only its value changes, so rewriting the file does
// not reorder it.
void OwnPreferences::Set(std::string_view key, std::string_view value) {
  for (auto& [k, v] : entries) {
    if (k == key) {
      v = std::string(value);
      return;
    }
  }
  entries.emplace_back(std::string(key), std::string(value));
}

std::string OwnPreferencesPath(std::string_view settingsFilePath) {
  std::string path(settingsFilePath);
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  // A dot counts only after the last separator: "C:\my.dir\Zelkor" has no extension to cut and
  // becomes "C:\my.dir\Zelkor.prefs.ini".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
  return path + ".prefs.ini";
}

OwnPreferences ParseOwnPreferences(std::string_view text) {
  OwnPreferences p;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == ';' || line.front() == '[') continue;
    // The first '=' divides the line, so "a = b=c" gives key "a" and value "b=c".
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, eq));
    if (!key.empty()) p.Set(key, Trim(line.substr(eq + 1)));
  }
  return p;
}

std::string FormatOwnPreferences(const OwnPreferences& p) {
  std::string out = "; Zelkor: preferences of our own, beside the settings file\n";
  for (const auto& [k, v] : p.entries) out += k + "=" + v + "\n";
  return out;
}

OwnPreferences ReadOwnPreferences(const std::string& path) {
  std::ifstream in(platform::ToFsPath(path), std::ios::binary);
  if (!in) return {};
  std::string text(kLargestFile, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Reaching the end before the buffer is full sets eof and fail but not bad, so a short file
  // still parses.
  if (in.bad()) return {};
  text.resize(static_cast<std::size_t>(in.gcount()));
  return ParseOwnPreferences(text);
}

platform::WriteResult WriteOwnPreferences(const std::string& path, const OwnPreferences& p) {
  return platform::ReplaceFile(path, FormatOwnPreferences(p));
}

}  // namespace zelkor::settings
