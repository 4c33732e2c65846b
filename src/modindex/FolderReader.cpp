#include "modindex/FolderReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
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

// Why a file of the folder could not be read.
std::string ReadError(bool notRegular, int errorCode) {
  return std::string(dialogue::kReadErrorText) + ": " +
         (notRegular ? std::string(npcfile::kNotRegularFileReason)
                     : npcfile::FileErrorReason(npcfile::ErrorKind::Read, errorCode, npcfile::SystemErrorText(errorCode)));
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::string& error) {
  platform::WholeFile read = platform::ReadWholeFile(platform::FromFsPath(path), LargestGameFile());
  if (read.notRegular || read.errorCode != 0) {
    error = ReadError(read.notRegular, read.errorCode);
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
  // The number and the size message are taken from name before it is moved into the entry below.
  e.profile = ProfileFromNpcName(name);
  // The size message names the file; on one line, as every finding is.
  if (auto refused = npcfile::CheckNpcFileSize(name, bytes.size())) {
    e.error = *refused;
    for (char& c : e.error)
      if (c == '\n') c = ' ';
  }
  e.name = std::move(name);
  e.path = std::move(path);
  // A file of the wrong size stops here with no records; the layout detection and the copies below
  // count on the size being right.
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

namespace {

// The entry without its phrases: kind, profile, names and the size check of opening the file
// (an empty or oversized file has no phrases to compare). The number of entries it holds, when
// it passed.
std::size_t DialogueHead(DialogueFileEntry& e, std::string name, std::string path, std::size_t size) {
  e.kind = DialogueKindFromName(name);
  e.profile = ProfileFromDialogueName(name);
  e.name = std::move(name);
  e.path = std::move(path);
  if (const dialogue::OpenResult checked = dialogue::CheckSize(e.name, size, e.kind); !checked.ok()) {
    e.error = checked.message;
    for (char& c : e.error)
      if (c == '\n') c = ' ';
    return 0;
  }
  const auto& info = dialogue::KindInfo(e.kind);
  const auto entrySize = static_cast<std::size_t>(info.entrySize);
  // An incomplete last entry counts: translation tools cut files after the last terminator.
  return std::min<std::size_t>((size + entrySize - 1) / entrySize, static_cast<std::size_t>(info.entryCount));
}

}  // namespace

DialogueFileEntry DialogueEntryFromBytes(std::string name, std::string path, std::string_view bytes,
                                         std::optional<dialogue::TextEdition> edition) {
  DialogueFileEntry e;
  const dialogue::DialogueKind kind = DialogueKindFromName(name);
  if (edition) {
    e.edition = *edition;
  } else {
    const dialogue::EditionGuess guess = dialogue::GuessEdition(Units(bytes), kind);
    e.edition = guess.edition;
    e.editionCertain = guess.certain;
  }
  const std::size_t entries = DialogueHead(e, std::move(name), std::move(path), bytes.size());
  if (!e.error.empty()) return e;
  e.phrases = dialogue::DecodeFile(Units(bytes), e.kind, e.edition);
  e.phrases.resize(entries);
  return e;
}

std::optional<DialogueFileEntry> DialogueEntryForChecks(std::string name, std::string path, std::string_view bytes,
                                                        std::optional<dialogue::TextEdition> edition) {
  DialogueFileEntry e;
  e.textsRead = false;
  if (edition) e.edition = *edition;
  const std::size_t entries = DialogueHead(e, std::move(name), std::move(path), bytes.size());
  if (!e.error.empty()) return e;
  const auto entrySize = static_cast<std::size_t>(dialogue::KindInfo(e.kind).entrySize);
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  e.filled.resize(entries);
  for (std::size_t i = 0; i < entries; ++i) {
    const std::size_t offset = i * entrySize;
    const std::size_t size = std::min(entrySize, bytes.size() - offset);
    // Every edition reads an entry as text from its first unit on, and a zero unit ends it.
    if (size >= 2) {
      e.filled[i] = b[offset] != 0 || b[offset + 1] != 0;
      continue;
    }
    // A lone last byte is a character to the Russian edition only, which reads bytes; the others
    // read 16-bit units.
    if (b[offset] == 0) continue;
    if (!edition) {
      const dialogue::EditionGuess guess = dialogue::GuessEdition(Units(bytes), e.kind);
      if (!guess.certain) return std::nullopt;
      e.edition = guess.edition;
      e.editionCertain = true;
    }
    e.filled[i] = e.edition == dialogue::TextEdition::Russian;
  }
  return e;
}

namespace {

// Takes each file of the folder or the archive as it is read: its bytes (nullptr when they could
// not be read, with the reason in error).
using FileSink = std::function<void(std::string name, std::string path, const std::string_view* bytes, std::string error)>;

// The *.npc and *.edt files directly in a folder; false with the message when it cannot be listed.
bool ListLoose(const std::string& folder, const FileSink& sink, std::string& error) {
  std::error_code ec;
  platform::FileReadBuffer buffer;  // one buffer for every file of the folder
  const std::size_t largest = LargestGameFile();
  fs::directory_iterator it(platform::ToFsPath(folder), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = platform::FromFsPath(it->path().filename());
    if (!IsNpcFileName(name) && !IsDialogueFileName(name)) continue;
    std::string path = platform::FromFsPath(it->path());
    const platform::FileReadBuffer::Read read = buffer.ReadWhole(path, largest);
    if (read.notRegular || read.errorCode != 0) sink(std::move(name), std::move(path), nullptr, ReadError(read.notRegular, read.errorCode));
    else sink(std::move(name), std::move(path), &read.bytes, {});
  }
  if (ec) error = l10n::Format(ZTR("FolderReader", "Папка %1 не читается: %2"), {folder, ec.message()});
  return !ec;
}

// The same for the entries of an archive's own folder (entries in sub-folders are not the
// game's NPC data, as sub-folders of a loose folder are not). Entries named in `skip` (lower
// case) are left out.
bool ListArchive(const std::string& path, const FileSink& sink, std::string& error,
                 const std::set<std::string>& skip = {}) {
  auto slf = archive::SlfArchive::Open(path, error);
  if (!slf) return false;
  for (const archive::SlfEntry& entry : slf->Entries()) {
    if (!archive::IsTopLevelEntry(entry.name)) continue;
    if (!IsNpcFileName(entry.name) && !IsDialogueFileName(entry.name)) continue;
    if (skip.contains(LowerName(entry.name))) continue;
    std::string readError;
    // As for a loose file: a byte past the largest game file tells one that is too large.
    const std::optional<std::string> bytes = slf->Read(entry, readError, LargestGameFile() + 1);
    const std::string_view view = bytes ? std::string_view(*bytes) : std::string_view();
    sink(entry.name, archive::JoinEntryPath(path, entry.name), bytes ? &view : nullptr, std::move(readError));
  }
  return true;
}

// Lists the folder (or the archive, or the folder over its archive) into the sink. False with
// the message when nothing could be listed.
bool ListFolder(const std::string& folder, const std::optional<std::string>& over, const FileSink& sink,
                FolderFiles& files) {
  if (IsArchiveFolder(folder)) {
    files.archive = folder;
    return ListArchive(folder, sink, files.error);
  }
  // Loose files win over the archive's copies, as in the game.
  std::set<std::string> loose;
  const FileSink looseSink = [&](std::string name, std::string path, const std::string_view* bytes, std::string error) {
    loose.insert(LowerName(name));
    sink(std::move(name), std::move(path), bytes, std::move(error));
  };
  if (!ListLoose(folder, looseSink, files.error) && loose.empty()) return false;
  const std::optional<std::string> beneath = over ? (over->empty() ? std::nullopt : over) : archive::ArchiveBeside(folder);
  if (!beneath) return true;
  std::string error;
  if (!ListArchive(*beneath, sink, error, loose)) {
    if (files.error.empty()) files.error = error;
    return false;
  }
  files.archive = *beneath;
  return true;
}

NpcFileEntry NpcEntryOf(std::string name, std::string path, const std::string_view* bytes, std::string error) {
  if (bytes) return NpcEntryFromBytes(std::move(name), std::move(path), *bytes);
  NpcFileEntry e;
  e.profile = ProfileFromNpcName(name);
  e.name = std::move(name);
  e.path = std::move(path);
  e.error = std::move(error);
  return e;
}

DialogueFileEntry UnreadDialogue(std::string name, std::string path, std::string error) {
  DialogueFileEntry e;
  e.kind = DialogueKindFromName(name);
  e.profile = ProfileFromDialogueName(name);
  e.name = std::move(name);
  e.path = std::move(path);
  e.error = std::move(error);
  return e;
}

void SortByName(FolderFiles& files) {
  const auto byName = [](const auto& a, const auto& b) { return a.name < b.name; };
  std::sort(files.npcFiles.begin(), files.npcFiles.end(), byName);
  std::sort(files.dialogueFiles.begin(), files.dialogueFiles.end(), byName);
}

FolderFiles ReadWithTexts(const std::string& folder, std::optional<dialogue::TextEdition> edition,
                          const std::optional<std::string>& over) {
  FolderFiles files;
  std::vector<PendingDialogue> dialogues;
  const bool listed = ListFolder(folder, over, [&](std::string name, std::string path, const std::string_view* bytes, std::string error) {
    if (IsNpcFileName(name)) {
      files.npcFiles.push_back(NpcEntryOf(std::move(name), std::move(path), bytes, std::move(error)));
      return;
    }
    PendingDialogue d{std::move(name), std::move(path), std::nullopt, std::move(error), {}};
    if (bytes) {
      d.bytes.emplace(*bytes);
      d.guess = dialogue::GuessEdition(Units(*bytes), DialogueKindFromName(d.name));
    }
    dialogues.push_back(std::move(d));
  }, files);
  if (!listed) {
    files.npcFiles.clear();
    return files;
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
    DialogueFileEntry e = d.bytes ? DialogueEntryFromBytes(d.name, d.path, *d.bytes, chosen)
                                  : UnreadDialogue(d.name, d.path, d.error);
    e.editionCertain = certain;
    files.dialogueFiles.push_back(std::move(e));
  }
  SortByName(files);
  return files;
}

// Each file is taken in as it is read, so no file's bytes are kept.
FolderFiles ReadForChecks(const std::string& folder, std::optional<dialogue::TextEdition> edition,
                          const std::optional<std::string>& over) {
  FolderFiles files;
  bool undecided = false;
  const bool listed = ListFolder(folder, over, [&](std::string name, std::string path, const std::string_view* bytes, std::string error) {
    if (IsNpcFileName(name)) {
      files.npcFiles.push_back(NpcEntryOf(std::move(name), std::move(path), bytes, std::move(error)));
      return;
    }
    if (!bytes) {
      files.dialogueFiles.push_back(UnreadDialogue(std::move(name), std::move(path), std::move(error)));
      return;
    }
    auto e = DialogueEntryForChecks(std::move(name), std::move(path), *bytes, edition);
    if (e) files.dialogueFiles.push_back(std::move(*e));
    else undecided = true;
  }, files);
  if (!listed) {
    files.npcFiles.clear();
    files.dialogueFiles.clear();
    return files;
  }
  if (undecided) {
    // A file that needs the edition of the whole folder: the folder is read with its texts.
    files = ReadWithTexts(folder, edition, over);
    for (DialogueFileEntry& e : files.dialogueFiles) {
      e.filled.resize(e.phrases.size());
      for (std::size_t i = 0; i < e.phrases.size(); ++i) e.filled[i] = !e.phrases[i].empty();
      e.phrases.clear();
      e.textsRead = false;
    }
    return files;
  }
  SortByName(files);
  return files;
}

}  // namespace

bool IsArchiveFolder(const std::string& path) {
  std::error_code ec;
  return archive::IsArchiveName(path) && fs::is_regular_file(platform::ToFsPath(path), ec);
}

FolderFiles ReadFolderFiles(const std::string& folder, std::optional<dialogue::TextEdition> edition,
                            const std::optional<std::string>& over, ReadDepth depth) {
  return depth == ReadDepth::Checks ? ReadForChecks(folder, edition, over) : ReadWithTexts(folder, edition, over);
}

}  // namespace zelkor::modindex
