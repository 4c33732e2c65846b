#pragma once
// The game's .slf libraries, read-only: a 532-byte header, the entries' data, and a table of
// 280-byte entries at the very end of the file. Everything in an archive is outside input:
// every offset, length and count is checked against the file before anything is read.
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor::archive {

inline constexpr std::size_t kHeaderSize = 532;
inline constexpr std::size_t kTableEntrySize = 280;
inline constexpr std::size_t kNameSize = 256;
inline constexpr std::uint16_t kSlfVersion = 0x0200;

// One entry in use.
struct SlfEntry {
  std::string name;  // as stored: relative to the library path, '\' between folders
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
};

// What the header and the table say, checked.
struct SlfLayout {
  std::string libraryName;
  std::string libraryPath;               // relative to Data, empty or ending in '\'
  std::uint32_t tableCount = 0;          // entries in the table, deleted ones included
  std::vector<SlfEntry> entries;         // in use, one per name (the last wins), sorted by name
};

// The layout of an archive of fileSize bytes from its first kHeaderSize bytes (header) and its
// last tableCount × kTableEntrySize bytes (table, read once the header gave the count). Each
// returns the reason in `error` (Russian, without the archive's name) when the archive is
// malformed.
[[nodiscard]] std::optional<std::uint32_t> TableCountOf(std::string_view header, std::uint64_t fileSize,
                                                        std::string& error);
[[nodiscard]] std::optional<SlfLayout> ParseSlf(std::string_view header, std::string_view table,
                                                std::uint64_t fileSize, std::string& error);

// The key two entry names share when the game takes them for the same file: lower case, '/'
// read as '\'.
std::string EntryKey(std::string_view name);

class SlfArchive {
 public:
  // The archive at path, or nothing with the message (naming the archive) in error.
  static std::optional<SlfArchive> Open(const std::string& path, std::string& error);
  // An archive held in memory; `name` stands for its path in messages.
  static std::optional<SlfArchive> FromBytes(std::string bytes, std::string name, std::string& error);

  const std::string& Path() const { return path_; }
  const SlfLayout& Layout() const { return layout_; }
  const std::vector<SlfEntry>& Entries() const { return layout_.entries; }
  // The entry of that name in any letter case, '/' or '\' between folders; nullptr when none.
  const SlfEntry* Find(std::string_view name) const;
  // The bytes of one of this archive's entries (its first `limit` when it is longer), or nothing
  // with the message in error.
  std::optional<std::string> Read(const SlfEntry& entry, std::string& error,
                                  std::uint64_t limit = UINT64_MAX) const;

 private:
  std::string path_;
  SlfLayout layout_;
  std::shared_ptr<std::string> bytes_;      // an archive held in memory
  std::shared_ptr<std::ifstream> file_;     // else the open file, read entry by entry
};

}  // namespace zelkor::archive
