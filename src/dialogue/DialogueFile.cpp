/*
 * Loads, re-decodes and saves the one dialogue file held in a DialogueFile. Opening goes from a
 * size check against the kind, through a bounded read and the choice of an edition, to decoding
 * into phrases; the path may name a plain file or an entry inside an archive. The raw bytes stay
 * beside the decoded phrases, so another edition can be applied without going back to the disk,
 * and a second copy of the phrases shows what was edited. CheckFormatSize has to come before
 * ReadFormat, because it sets the kind, lastIndex and path that the read depends on.
 */
#include "dialogue/DialogueFile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <variant>

#include "archive/EntryPath.h"
#include "dialogue/PhraseCodec.h"
#include "l10n/Tr.h"
#include "npcfile/Common.h"
#include "platform/FileReader.h"
#include "platform/PathText.h"

namespace zelkor::dialogue {
namespace {

// An archive's entry is named by its own name, not by the archive's.
std::string FileNameOf(const std::string& path) { return archive::OwnFileName(path); }

// Archive failures arrive as text rather than as an error number, so the reason is appended as it
// is instead of going through WithReason.
OpenResult EntryReadError(const std::string& why) {
  OpenResult r;
  r.error = OpenError::ReadFailed;
  r.message = std::string(kReadErrorText) + "\n" + why;
  r.title = "Zelkor";
  return r;
}

// The read error text, with the reason on a second line when the system named one.
std::string WithReason(std::string_view text, npcfile::ErrorKind kind, int errorCode) {
  std::string message(text);
  // Zero means no system error is known, as when ReadIn finds no kind; the message then keeps its
  // single line.
  if (errorCode != 0)
    message += "\n" + npcfile::FileErrorReason(kind, errorCode, npcfile::SystemErrorText(errorCode));
  return message;
}

OpenResult ReadError(int errorCode) {
  OpenResult r;
  r.error = OpenError::ReadFailed;
  r.message = WithReason(kReadErrorText, npcfile::ErrorKind::Read, errorCode);
  r.title = "Zelkor";
  return r;
}

// The whole file, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path, std::size_t limit, int& errorCode) {
  if (const auto entry = archive::SplitEntryPath(path)) {
    std::string error;
    const auto bytes = archive::ReadEntryBytes(*entry, error, limit);
    // The archive reader explains a failure in text, but this function reports numbers, so EIO
    // stands for whatever went wrong. ReadIn looks at it only when nothing is returned.
    errorCode = EIO;
    if (!bytes) return std::nullopt;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    return std::vector<std::uint8_t>(data, data + std::min(bytes->size(), limit));
  }
  platform::WholeFile read = platform::ReadWholeFile(path, limit);
  errorCode = read.errorCode != 0 ? read.errorCode : EIO;
  // A path that is not a regular file is a failure even without an error number; the line above
  // has already put EIO in place of zero, so ReadError still has a reason to show.
  if (read.notRegular || read.errorCode != 0) return std::nullopt;
  const auto* data = reinterpret_cast<const std::uint8_t*>(read.bytes.data());
  return std::vector<std::uint8_t>(data, data + std::min(read.bytes.size(), limit));
}

// Takes the phrases as the file now holds them.
void TakeLoaded(DialogueFile& file, std::vector<std::string> phrases) {
  file.phrases = std::move(phrases);
  file.loadedText = JoinPhrases(file.phrases);
  file.loadedPhrases = file.phrases;
  // lastIndex must already belong to the new kind here. Going from index 100 of an NpcDialogue
  // file to an NpcComments file, whose lastIndex is 34, moves the pane to 34 instead of leaving it
  // past the end.
  if (file.currentIndex > file.lastIndex) file.currentIndex = file.lastIndex;
  file.isNew = false;
}

}  // namespace

std::string JoinPhrases(const std::vector<std::string>& phrases) {
  std::size_t total = 0;
  for (const auto& p : phrases) total += p.size();
  std::string out;
  out.reserve(total);
  for (const auto& p : phrases) out += p;
  return out;
}

bool IsDialogueModified(const DialogueFile& file) {
  // A new file counts as modified even while all its phrases are blank; TakeLoaded clears the flag
  // after a load or a save.
  if (file.isNew) return true;
  return file.phrases != file.loadedPhrases;
}

void NewDialogue(DialogueFile& file, DialogueKind kind, TextEdition edition) {
  const auto& info = KindInfo(kind);
  file.kind = kind;
  file.edition = edition;
  file.editionSource = EditionSource::Chosen;
  file.loadedBytes.clear();
  file.lastIndex = info.lastIndex;
  // One empty string per slot makes indices 0..lastIndex valid at once, 143 of them for
  // NpcDialogue.
  file.phrases.assign(info.entryCount, std::string());
  file.loadedText.clear();
  file.loadedPhrases.clear();
  file.currentIndex = 0;
  file.isNew = true;
}

// Accepts anything from one entry up to the full capacity, both ends included: for
// CivilianDialogue 320 and 4800 bytes pass, 319 and 4801 are refused. A size that is not a
// multiple of the entry size passes too.
OpenResult CheckSize(const std::string& path, std::uintmax_t size, DialogueKind kind) {
  const auto& info = KindInfo(kind);
  OpenResult r;
  if (size < static_cast<std::uintmax_t>(info.entrySize)) {
    r.error = OpenError::TooSmall;
    r.message = l10n::Format(ZTR("DialogueFile", "Файл %1\n%2 меньше чем %3 байт\nОдна фраза имеет размер %3 байт"),
                             {path, info.label, std::to_string(info.entrySize)});
  } else if (size > static_cast<std::uintmax_t>(info.largestSize)) {
    r.error = OpenError::TooLarge;
    r.message = l10n::Format(ZTR("DialogueFile", "Файл %1\n%2 больше чем %3 байт\n%4"),
                             {path, info.label, std::to_string(info.largestSize), info.capacityLine});
  }
  if (!r.ok()) r.title = std::string(kSizeMessageTitle);
  return r;
}

namespace {

// The size of the file at path, or the reason it cannot be read.
std::variant<std::uintmax_t, OpenResult> SizeToOpen(const std::string& path) {
  if (const auto entry = archive::SplitEntryPath(path)) {
    std::string error;
    const auto size = archive::EntrySize(*entry, error);
    if (!size) return EntryReadError(error);
    return static_cast<std::uintmax_t>(*size);
  }
  std::error_code ec;
  const std::filesystem::path p = platform::ToFsPath(path);
  const auto status = std::filesystem::status(p, ec);
  if (!std::filesystem::is_regular_file(status)) {
    // Directories also satisfy the exists test below, so they are picked out first to get their
    // own EISDIR reason.
    if (std::filesystem::is_directory(status)) return ReadError(EISDIR);
    if (std::filesystem::exists(status)) {
      // A pipe, a device or a socket: never opened, so nothing waits on it or reads it forever.
      OpenResult r = ReadError(0);
      r.message += "\n" + std::string(npcfile::kNotRegularFileReason);
      return r;
    }
    // status can report a missing file through the file type with ec left clear; ENOENT then
    // supplies the reason. default_error_condition turns a platform's own code into the portable
    // one where a mapping exists.
    return ReadError(ec ? ec.default_error_condition().value() : ENOENT);
  }
  const auto size = std::filesystem::file_size(p, ec);
  if (ec) return ReadError(ec.default_error_condition().value());
  return size;
}

}  // namespace

OpenResult CheckFormatSize(DialogueFile& file, const std::string& path, DialogueKind kind) {
  const auto size = SizeToOpen(path);
  if (const auto* refused = std::get_if<OpenResult>(&size)) return *refused;
  OpenResult r = CheckSize(path, std::get<std::uintmax_t>(size), kind);
  if (!r.ok()) return r;
  // Both checks have passed, so the store may change now. The phrases and loadedBytes still belong
  // to the previous file until a read follows.
  file.kind = kind;
  file.lastIndex = KindInfo(kind).lastIndex;
  file.path = path;
  file.fileName = FileNameOf(path);
  return r;
}

namespace {

// ReadFormat in the given edition, or the guessed one.
OpenResult ReadIn(DialogueFile& file, std::optional<TextEdition> edition, TextEdition fallback) {
  if (!file.kind) return ReadError(0);
  // Never more than the kind holds: a file that grew since the size check is read no further.
  int errorCode = 0;
  auto bytes = ReadAll(file.path, static_cast<std::size_t>(KindInfo(*file.kind).largestSize), errorCode);
  if (!bytes) return ReadError(errorCode);
  if (edition) {
    file.edition = *edition;
    file.editionSource = EditionSource::Chosen;
  } else {
    // A guess that is not certain is recorded as Fallback, which lets ReadDialoguePhrases tell it
    // from an edition the bytes really decided.
    const EditionGuess guess = GuessEdition(*bytes, file.kind, fallback);
    file.edition = guess.edition;
    file.editionSource = guess.certain ? EditionSource::Guessed : EditionSource::Fallback;
  }
  // Decoding still needs the bytes, so they are moved into the store only afterwards. The failure
  // returns all lie above, which leaves the store unchanged when the read fails.
  TakeLoaded(file, DecodeFile(*bytes, *file.kind, file.edition));
  file.loadedBytes = std::move(*bytes);
  return {};
}

}  // namespace

OpenResult ReadFormat(DialogueFile& file) {
  // ReadIn marks any edition handed to it as Chosen, so a Guessed or Fallback source has to be
  // kept here and put back.
  const EditionSource source = file.editionSource;
  OpenResult r = ReadIn(file, file.edition, file.edition);
  if (r.ok()) file.editionSource = source;  // read again in the same edition, chosen as before
  return r;
}

OpenResult OpenDialogueFile(DialogueFile& file, const std::string& path, DialogueKind kind,
                            std::optional<TextEdition> edition, TextEdition fallback) {
  // CheckFormatSize changes kind and path before the read can fail, so the work is done on a copy
  // that replaces the store once both steps succeed.
  DialogueFile next = file;
  OpenResult r = CheckFormatSize(next, path, kind);
  if (r.ok()) r = ReadIn(next, edition, fallback);
  if (r.ok()) file = std::move(next);
  return r;
}

std::optional<int> ChangeEdition(DialogueFile& file, TextEdition edition) {
  if (!file.kind) {
    file.edition = edition;
    return std::nullopt;
  }
  if (file.isNew) {
    // A new file has no loadedBytes to decode again, so its text stays and is only tested. The
    // first phrase that does not fit ends the call before the edition is set.
    for (std::size_t i = 0; i < file.phrases.size(); ++i) {
      if (FirstUnstorable(file.phrases[i], edition)) return static_cast<int>(i);
    }
  } else {
    TakeLoaded(file, DecodeFile(file.loadedBytes, *file.kind, edition));
  }
  file.edition = edition;
  file.editionSource = EditionSource::Chosen;
  return std::nullopt;
}

DialoguePhrases ReadDialoguePhrases(const std::string& path, DialogueKind kind, std::optional<TextEdition> edition) {
  DialogueFile file;
  DialoguePhrases out;
  out.error = OpenDialogueFile(file, path, kind, edition);
  if (!out.ok()) return out;
  out.phrases = std::move(file.phrases);
  out.edition = file.edition;
  out.guessed = !edition.has_value();
  // With an edition given the source is Chosen, so guessed is false and certain is true. Without
  // one guessed is true, and certain is false only for the fallback.
  out.certain = file.editionSource != EditionSource::Fallback;
  return out;
}

SaveResult WriteFormat(DialogueFile& file) {
  SaveResult r;
  if (!file.kind) {
    r.error = SaveError::NoFile;
    r.message = std::string(kWriteErrorText);
    return r;
  }
  const auto& info = KindInfo(*file.kind);
  const int count = EntriesToWrite(file.phrases, *file.kind);
  // The cut is made in the store before encoding, so a 250-character NpcDialogue phrase becomes
  // 240 in memory as well, and stays so if a later step fails. Slots from count on are left as
  // they are.
  for (int i = 0; i < count && i < static_cast<int>(file.phrases.size()); ++i) {
    if (PhraseLength(file.phrases[i]) > static_cast<std::size_t>(info.phraseLimit)) {
      file.phrases[i] = CutToLimit(file.phrases[i], info.phraseLimit);
    }
  }
  int bad = -1;
  const auto bytes = EncodeFile(file.phrases, *file.kind, file.edition, &bad);
  if (!bytes) {
    // The editor filters what it stores; this guards against anything that slipped past.
    r.error = SaveError::Unstorable;
    r.message = l10n::Format(ZTR("DialogueFile", "%1\nФраза %2 содержит символы, которых нет в кодировке %3"),
                             {kWriteErrorText, std::to_string(bad), EditionEncodingName(file.edition)});
    return r;
  }
  r.write = platform::ReplaceFile(file.path, *bytes);
  if (!r.write.ok()) {
    r.error = SaveError::WriteFailed;
    r.message = WithReason(kWriteErrorText, npcfile::ErrorKind::Save, r.write.errorCode);
    return r;
  }
  // The file now holds exactly these bytes; decoding them is what reading it back gives.
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  file.loadedBytes.assign(data, data + bytes->size());
  // This makes loadedPhrases equal to phrases and clears isNew, so IsDialogueModified answers
  // false afterwards. It has to follow the successful write: the failure returns above leave the
  // loaded copies alone, and edits still count as unsaved.
  TakeLoaded(file, DecodeFile(file.loadedBytes, *file.kind, file.edition));
  return r;
}

}  // namespace zelkor::dialogue
