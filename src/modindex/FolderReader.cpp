#include "modindex/FolderReader.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dialogue/PhraseCodec.h"
#include "modindex/FileNames.h"
#include "npcfile/FileDialogs.h"
#include "npcfile/RecordStore.h"
#include "platform/PathText.h"

namespace zelkor::modindex {
namespace {

namespace fs = std::filesystem;

// The whole file, or nothing with the reason in error.
std::optional<std::string> ReadAll(const fs::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "Ошибка во время чтения файла";
    return std::nullopt;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "Ошибка во время чтения файла";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

NpcFileEntry NpcEntryFromBytes(std::string name, std::string path, std::string_view bytes) {
  NpcFileEntry e;
  e.profile = ProfileFromNpcName(name);
  // The size message names the file; on one line, as every finding is.
  if (auto refused = npcfile::CheckNpcFileSize(name, bytes.size())) {
    e.error = *refused;
    for (char& c : e.error)
      if (c == '\n') c = ' ';
  }
  e.name = std::move(name);
  e.path = std::move(path);
  if (!e.error.empty()) return e;
  const npcfile::NpcLayout layout = npcfile::DetectLayout(bytes);
  e.fileType = std::string(npcfile::FileTypeOf(layout));
  const std::size_t base = layout == npcfile::NpcLayout::Buka ? npcfile::kBukaHeaderSize : 0;
  e.records.resize(npcfile::RecordCountOf(layout));
  for (std::size_t i = 0; i < e.records.size(); ++i) {
    std::memcpy(e.records[i].data(), bytes.data() + base + i * npcfile::kRecordSize, npcfile::kRecordSize);
  }
  return e;
}

DialogueFileEntry DialogueEntryFromBytes(std::string name, std::string path, std::string_view bytes) {
  DialogueFileEntry e;
  e.kind = DialogueKindFromName(name);
  e.profile = ProfileFromDialogueName(name);
  e.name = std::move(name);
  e.path = std::move(path);
  const auto& info = dialogue::KindInfo(e.kind);
  const auto entrySize = static_cast<std::size_t>(info.entrySize);
  // An incomplete last entry counts: translation tools cut files after the last terminator.
  const std::size_t entries = std::min<std::size_t>((bytes.size() + entrySize - 1) / entrySize,
                                                    static_cast<std::size_t>(info.entryCount));
  e.phrases = dialogue::DecodeFile(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), e.kind);
  e.phrases.resize(entries);
  return e;
}

FolderFiles ReadFolderFiles(const std::string& folder) {
  FolderFiles files;
  std::error_code ec;
  fs::directory_iterator it(platform::ToFsPath(folder), ec);
  if (ec) {
    files.error = "Папка " + folder + " не читается: " + ec.message();
    return files;
  }
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = platform::FromFsPath(it->path().filename());
    const bool npc = IsNpcFileName(name);
    if (!npc && !IsDialogueFileName(name)) continue;
    std::string path = platform::FromFsPath(it->path());
    std::string error;
    const auto bytes = ReadAll(it->path(), error);
    if (npc) {
      NpcFileEntry e = bytes ? NpcEntryFromBytes(name, path, *bytes) : NpcFileEntry{};
      if (!bytes) {
        e.name = name;
        e.path = path;
        e.profile = ProfileFromNpcName(name);
        e.error = error;
      }
      files.npcFiles.push_back(std::move(e));
    } else {
      DialogueFileEntry e = bytes ? DialogueEntryFromBytes(name, path, *bytes) : DialogueFileEntry{};
      if (!bytes) {
        e.kind = DialogueKindFromName(name);
        e.profile = ProfileFromDialogueName(name);
        e.name = name;
        e.path = path;
        e.error = error;
      }
      files.dialogueFiles.push_back(std::move(e));
    }
  }
  if (ec) files.error = "Папка " + folder + " не читается: " + ec.message();
  const auto byName = [](const auto& a, const auto& b) { return a.name < b.name; };
  std::sort(files.npcFiles.begin(), files.npcFiles.end(), byName);
  std::sort(files.dialogueFiles.begin(), files.dialogueFiles.end(), byName);
  return files;
}

}  // namespace zelkor::modindex
