#pragma once
// Scripts and dialogue files made in the test: records built from a neutral one by setting
// fields, files written into a fresh temporary folder.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "dialogue/PhraseCodec.h"
#include "moddiff/RecordDiff.h"
#include "modindex/FolderReader.h"
#include "npcfile/RecordStore.h"
#include "semantics/CodeListFile.h"

namespace zelkor::moddiff::test {

namespace fs = std::filesystem;

// No list files there: built-in names only.
inline const semantics::CodeListFolder& BuiltInNames() {
  static const semantics::CodeListFolder lists(std::string(ZELKOR_FIXTURES) + "/modindex/no-lists",
                                               semantics::ListPresence::Snapshot);
  return lists;
}

// A record that says something: the standard record with phrase 5 said once.
inline RecordBytes Said(int phrase = 5) {
  RecordBytes r = StandardRecord();
  r[13] = static_cast<std::uint8_t>(phrase);
  return r;
}

inline RecordBytes With(RecordBytes r, const std::string& fieldName, std::uint32_t value) {
  for (const auto& f : semantics::RecordFields()) {
    if (f.name != fieldName) continue;
    for (int i = 0; i < f.width; ++i) r[f.start + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  return r;
}

using Records = std::map<int, RecordBytes>;  // record number from 1 -> bytes; the rest are zeros

inline std::string NpcBytes(const Records& records, bool buka = false) {
  std::string bytes(npcfile::kNpcFileSize, '\0');
  const std::size_t base = buka ? npcfile::kBukaHeaderSize : 0;
  if (buka) bytes.replace(0, 4, std::string("\x39\x00\x35\x00", 4));
  for (const auto& [n, r] : records) {
    if (buka && n == 50) continue;
    bytes.replace(base + (n - 1) * 32, 32, reinterpret_cast<const char*>(r.data()), 32);
  }
  return bytes;
}

inline modindex::NpcFileEntry Npc(const Records& records, bool buka = false) {
  return modindex::NpcEntryFromBytes("057.npc", "057.npc", NpcBytes(records, buka));
}

inline std::string EdtBytes(const std::vector<std::string>& phrases) {
  std::vector<std::string> all = phrases;
  all.resize(143);
  return *dialogue::EncodeFile(all, dialogue::DialogueKind::NpcDialogue);
}

inline modindex::DialogueFileEntry Edt(const std::vector<std::string>& phrases) {
  return modindex::DialogueEntryFromBytes("057.EDT", "057.EDT", EdtBytes(phrases));
}

// A fresh folder under the system's temporary folder, removed at the end of the test.
class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    path_ = fs::temp_directory_path() / ("zelkor-moddiff-" +
                                           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) +
                                           "-" + std::to_string(++counter));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  [[nodiscard]] std::string Path(const std::string& relative = {}) const {
    // In the system's own separators, as the folder walk names the files it finds.
    return relative.empty() ? path_.string() : (path_ / fs::path(relative).make_preferred()).string();
  }
  void Write(const std::string& relative, const std::string& bytes) const {
    fs::create_directories((path_ / relative).parent_path());
    std::ofstream(path_ / relative, std::ios::binary) << bytes;
  }
  [[nodiscard]] std::string Read(const std::string& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static std::string ReadPath(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  [[nodiscard]] bool Exists(const std::string& relative) const { return fs::exists(path_ / relative); }

 private:
  fs::path path_;
};

}  // namespace zelkor::moddiff::test
