#pragma once
// A small writer of the game's .slf archives for tests: the header, the entries' data and the
// table at the end, as the game's library tool lays them out. Tests build their archives from
// files they made or from the real game files, and spoil them byte by byte for the hostile cases.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zelkor::test {

struct SlfItem {
  std::string name;   // '\' between folders
  std::string bytes;
  std::uint8_t state = 0;  // 0 in use; anything else an old or deleted entry
};

struct SlfBuild {
  std::string libraryName = "NPCData.slf";
  std::string libraryPath = "npcdata\\";
  std::vector<SlfItem> items;
};

inline void PutU32(std::string& bytes, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::string SlfBytes(const SlfBuild& build) {
  std::string header(532, '\0');
  std::copy(build.libraryName.begin(), build.libraryName.end(), header.begin());
  std::copy(build.libraryPath.begin(), build.libraryPath.end(), header.begin() + 256);
  const auto used = std::count_if(build.items.begin(), build.items.end(), [](const SlfItem& i) { return i.state == 0; });
  PutU32(header, 512, static_cast<std::uint32_t>(build.items.size()));
  PutU32(header, 516, static_cast<std::uint32_t>(used));
  header[520] = header[521] = '\xFF';  // sort word
  header[523] = 0x02;                  // version 0x0200
  header[524] = 1;                     // contains sub-folders
  std::string data, table;
  for (const SlfItem& item : build.items) {
    std::string entry(280, '\0');
    std::copy(item.name.begin(), item.name.end(), entry.begin());
    PutU32(entry, 256, static_cast<std::uint32_t>(header.size() + data.size()));
    PutU32(entry, 260, static_cast<std::uint32_t>(item.bytes.size()));
    entry[264] = static_cast<char>(item.state);
    PutU32(entry, 268, 0x01D5A3C0);  // some FILETIME
    data += item.bytes;
    table += entry;
  }
  return header + data + table;
}

// Where entry i of the table starts in an archive whose table has `count` entries.
inline std::size_t TableEntryAt(const std::string& archive, std::size_t count, std::size_t i) {
  return archive.size() - count * 280 + i * 280;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every *.npc and *.edt file directly in a folder, as items named as on disk, sorted by name.
inline std::vector<SlfItem> ItemsOfFolder(const std::filesystem::path& folder) {
  std::vector<SlfItem> items;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::string ext = e.path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".npc" && ext != ".edt") continue;
    items.push_back({e.path().filename().string(), ReadBytes(e.path()), 0});
  }
  std::sort(items.begin(), items.end(), [](const SlfItem& a, const SlfItem& b) { return a.name < b.name; });
  return items;
}

}  // namespace zelkor::test
