#include "modindex/FolderReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <set>

#include "archive/EntryPath.h"
#include "archive/SlfArchive.h"
#include "dialogue/DialogueFile.h"
#include "dialogue/TextEdition.h"
#include "l10n/Tr.h"
#include "modindex/FileNames.h"
#include "npcfile/Common.h"
#include "npcfile/FileDialogs.h"
#include "npcfile/RecordStore.h"
#include "platform/FileReader.h"
#include "platform/PathText.h"

namespace zelkor::modindex {

namespace {

// No game file is larger than a full NPC dialogue file; one byte more is enough to tell a
// file that is too large, so a device that never ends is not read on.
std::size_t LargestGameFile() {
  std::size_t largest = npcfile::kNpcFileSize;
  for (const dialogue::DialogueKind kind : {dialogue::DialogueKind::NpcDialogue, dialogue::DialogueKind::NpcComments,
                                            dialogue::DialogueKind::CivilianDialogue})
    largest = std::max(largest, static_cast<std::size_t>(dialogue::KindInfo(kind).largestSize));
  return largest;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::string& error) {
  platform::WholeFile read = platform::ReadWholeFile(platform::FromFsPath(path), LargestGameFile());
  if (read.notRegular || read.errorCode != 0) {
    error = std::string(dialogue::kReadErrorText) + ": " +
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

namespace {

// One file of the folder or the archive, its bytes read or the reason they are not.
struct RawFile {
  std::string name;
  std::string path;
  std::optional<std::string> bytes;
  std::string error;
};

// The *.npc and *.edt files directly in a folder; false with the message when it cannot be listed.
bool ListLoose(const std::string& folder, std::vector<RawFile>& out, std::string& error) {
  std::error_code ec;
  fs::directory_iterator it(platform::ToFsPath(folder), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = platform::FromFsPath(it->path().filename());
    if (!IsNpcFileName(name) && !IsDialogueFileName(name)) continue;
    RawFile f{std::move(name), platform::FromFsPath(it->path()), std::nullopt, {}};
    f.bytes = ReadFileBytes(it->path(), f.error);
    out.push_back(std::move(f));
  }
  if (ec) error = l10n::Format(ZTR("FolderReader", "Папка %1 не читается: %2"), {folder, ec.message()});
  return !ec;
}

// The same for the entries of an archive's own folder (entries in sub-folders are not the
// game's NPC data, as sub-folders of a loose folder are not).
bool ListArchive(const std::string& path, std::vector<RawFile>& out, std::string& error) {
  auto slf = archive::SlfArchive::Open(path, error);
  if (!slf) return false;
  for (const archive::SlfEntry& entry : slf->Entries()) {
    if (!archive::IsTopLevelEntry(entry.name)) continue;
    if (!IsNpcFileName(entry.name) && !IsDialogueFileName(entry.name)) continue;
    RawFile f{entry.name, archive::JoinEntryPath(path, entry.name), std::nullopt, {}};
    // As for a loose file: a byte past the largest game file tells one that is too large.
    f.bytes = slf->Read(entry, f.error, LargestGameFile() + 1);
    out.push_back(std::move(f));
  }
  return true;
}

}  // namespace

bool IsArchiveFolder(const std::string& path) {
  std::error_code ec;
  return archive::IsArchiveName(path) && fs::is_regular_file(platform::ToFsPath(path), ec);
}

FolderFiles ReadFolderFiles(const std::string& folder, std::optional<dialogue::TextEdition> edition,
                            const std::optional<std::string>& over) {
  FolderFiles files;
  std::vector<RawFile> raw;
  if (IsArchiveFolder(folder)) {
    files.archive = folder;
    if (!ListArchive(folder, raw, files.error)) return files;
  } else {
    if (!ListLoose(folder, raw, files.error) && raw.empty()) return files;
    const std::optional<std::string> beneath = over ? (over->empty() ? std::nullopt : over) : archive::ArchiveBeside(folder);
    if (beneath) {
      // Loose files win over the archive's copies, as in the game.
      std::set<std::string> loose;
      for (const RawFile& f : raw) loose.insert(LowerName(f.name));
      std::vector<RawFile> packed;
      std::string error;
      if (!ListArchive(*beneath, packed, error)) {
        if (files.error.empty()) files.error = error;
        return files;
      }
      files.archive = *beneath;
      for (RawFile& f : packed)
        if (!loose.contains(LowerName(f.name))) raw.push_back(std::move(f));
    }
  }
  std::vector<PendingDialogue> dialogues;
  for (RawFile& f : raw) {
    if (!IsNpcFileName(f.name)) {
      PendingDialogue d{std::move(f.name), std::move(f.path), std::move(f.bytes), std::move(f.error), {}};
      if (d.bytes) d.guess = dialogue::GuessEdition(Units(*d.bytes), DialogueKindFromName(d.name));
      dialogues.push_back(std::move(d));
      continue;
    }
    NpcFileEntry e = f.bytes ? NpcEntryFromBytes(f.name, f.path, *f.bytes) : NpcFileEntry{};
    if (!f.bytes) {
      e.name = f.name;
      e.path = f.path;
      e.profile = ProfileFromNpcName(f.name);
      e.error = f.error;
    }
    files.npcFiles.push_back(std::move(e));
  }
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
