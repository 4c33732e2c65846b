#include "modindex/FolderReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

#include "dialogue/DialogueFile.h"
#include "dialogue/TextEdition.h"
#include "modindex/FileNames.h"
#include "npcfile/Common.h"
#include "npcfile/FileDialogs.h"
#include "npcfile/RecordStore.h"
#include "platform/FileReader.h"
#include "platform/PathText.h"

namespace zelkor::modindex {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::string& error) {
  // No game file is larger than a full NPC dialogue file; one byte more is enough to tell a
  // file that is too large, so a device that never ends is not read on.
  std::size_t largest = npcfile::kNpcFileSize;
  for (const dialogue::DialogueKind kind : {dialogue::DialogueKind::NpcDialogue, dialogue::DialogueKind::NpcComments,
                                            dialogue::DialogueKind::CivilianDialogue})
    largest = std::max(largest, static_cast<std::size_t>(dialogue::KindInfo(kind).largestSize));
  platform::WholeFile read = platform::ReadWholeFile(platform::FromFsPath(path), largest);
  if (read.notRegular || read.errorCode != 0) {
    error = "Ошибка во время чтения файла: " +
            (read.notRegular ? std::string(npcfile::kNotRegularFileReason)
                             : npcfile::FileErrorReason(npcfile::ErrorKind::Read, read.errorCode,
                                                        npcfile::SystemErrorText(read.errorCode)));
    return std::nullopt;
  }
  return std::move(read.bytes);
}

namespace {

namespace fs = std::filesystem;

std::span<const std::uint8_t> Units(std::string_view bytes) {
  return std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// A dialogue file read, waiting for the folder's edition.
struct PendingDialogue {
  std::string name;
  std::string path;
  std::optional<std::string> bytes;
  std::string error;
  dialogue::EditionGuess guess;
};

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

DialogueFileEntry DialogueEntryFromBytes(std::string name, std::string path, std::string_view bytes,
                                         std::optional<dialogue::TextEdition> edition) {
  DialogueFileEntry e;
  e.kind = DialogueKindFromName(name);
  e.profile = ProfileFromDialogueName(name);
  if (edition) {
    e.edition = *edition;
  } else {
    const dialogue::EditionGuess guess = dialogue::GuessEdition(Units(bytes), e.kind);
    e.edition = guess.edition;
    e.editionCertain = guess.certain;
  }
  e.name = std::move(name);
  e.path = std::move(path);
  // The size check of opening the file: an empty or oversized file has no phrases to compare.
  if (const dialogue::OpenResult size = dialogue::CheckSize(e.name, bytes.size(), e.kind); !size.ok()) {
    e.error = size.message;
    for (char& c : e.error)
      if (c == '\n') c = ' ';
    return e;
  }
  const auto& info = dialogue::KindInfo(e.kind);
  const auto entrySize = static_cast<std::size_t>(info.entrySize);
  // An incomplete last entry counts: translation tools cut files after the last terminator.
  const std::size_t entries = std::min<std::size_t>((bytes.size() + entrySize - 1) / entrySize,
                                                    static_cast<std::size_t>(info.entryCount));
  e.phrases = dialogue::DecodeFile(Units(bytes), e.kind, e.edition);
  e.phrases.resize(entries);
  return e;
}

FolderFiles ReadFolderFiles(const std::string& folder, std::optional<dialogue::TextEdition> edition) {
  FolderFiles files;
  std::vector<PendingDialogue> dialogues;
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
    auto bytes = ReadFileBytes(it->path(), error);
    if (!npc) {
      PendingDialogue d{std::move(name), std::move(path), std::move(bytes), std::move(error), {}};
      if (d.bytes) d.guess = dialogue::GuessEdition(Units(*d.bytes), DialogueKindFromName(d.name));
      dialogues.push_back(std::move(d));
      continue;
    }
    NpcFileEntry e = bytes ? NpcEntryFromBytes(name, path, *bytes) : NpcFileEntry{};
    if (!bytes) {
      e.name = name;
      e.path = path;
      e.profile = ProfileFromNpcName(name);
      e.error = error;
    }
    files.npcFiles.push_back(std::move(e));
  }
  if (ec) files.error = "Папка " + folder + " не читается: " + ec.message();
  // The edition most files show for certain stands in for the files that do not show one.
  std::array<int, dialogue::kTextEditions.size()> votes{};
  for (const PendingDialogue& d : dialogues)
    if (d.guess.certain) ++votes[static_cast<std::size_t>(d.guess.edition)];
  const auto most = static_cast<std::size_t>(std::max_element(votes.begin(), votes.end()) - votes.begin());
  const dialogue::TextEdition folderEdition = votes[most] > 0 ? dialogue::kTextEditions[most] : dialogue::TextEdition::Russian;
  for (PendingDialogue& d : dialogues) {
    const bool certain = !edition && d.guess.certain;
    const dialogue::TextEdition chosen = edition ? *edition : certain ? d.guess.edition : folderEdition;
    DialogueFileEntry e = d.bytes ? DialogueEntryFromBytes(d.name, d.path, *d.bytes, chosen) : DialogueFileEntry{};
    if (!d.bytes) {
      e.kind = DialogueKindFromName(d.name);
      e.profile = ProfileFromDialogueName(d.name);
      e.name = d.name;
      e.path = d.path;
      e.error = d.error;
    }
    e.editionCertain = certain;
    files.dialogueFiles.push_back(std::move(e));
  }
  const auto byName = [](const auto& a, const auto& b) { return a.name < b.name; };
  std::sort(files.npcFiles.begin(), files.npcFiles.end(), byName);
  std::sort(files.dialogueFiles.begin(), files.dialogueFiles.end(), byName);
  return files;
}

}  // namespace zelkor::modindex
