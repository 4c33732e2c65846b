/*
 * Turns a DialogueFile into the display texts of the information window. The phrase counts and the
 * size after a save come from the phrases in memory, while the present size is asked of the disk
 * or the archive each time. Without a file the value rows become dashes and nothing is looked up.
 */
#include "dialogue/DialogueInfo.h"

#include <filesystem>
#include <optional>

#include "archive/EntryPath.h"
#include "l10n/Tr.h"
#include "platform/PathText.h"

namespace zelkor::dialogue {
namespace {
constexpr std::string_view kDash = "-";
}  // namespace

std::string KindNameForLastIndex(int lastIndex) {
  if (const auto kind = KindFromLastIndex(lastIndex)) return std::string(KindInfo(*kind).kindName);
  return std::string(kDash);
}

std::optional<int> FirstFilledPhrase(const std::vector<std::string>& phrases) {
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    if (!phrases[i].empty()) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<int> LastFilledPhrase(const std::vector<std::string>& phrases) {
  // The test runs before the decrement, so the body sees size - 1 down to 0, and an empty vector
  // never enters it with a wrapped index.
  for (std::size_t i = phrases.size(); i-- > 0;) {
    if (!phrases[i].empty()) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Works on a copy limited to the kind's slots. If the last filled NpcDialogue phrase is 56, the
// result is 57 entries of 480 bytes, 27360; blank phrases before it count as full entries.
long long SizeAfterSave(const DialogueFile& file) {
  if (!file.kind) return 0;
  const auto& info = KindInfo(*file.kind);
  std::vector<std::string> slots(file.phrases.begin(),
                                 file.phrases.begin() + std::min<std::size_t>(file.phrases.size(), info.entryCount));
  const auto last = LastFilledPhrase(slots);
  const long long entries = last ? *last + 1 : info.lastIndex;
  return entries * info.entrySize;
}

DialogueInfo ComputeDialogueInfo(const DialogueFile& file) {
  DialogueInfo info;
  if (!file.HasFile()) {
    info.caption = ZTR("DialogueInfo", "Файл не открыт");
    info.kindName = std::string(kDash);
    info.filled = info.firstFilled = info.lastFilled = info.sizeOnDisk = info.sizeAfterSave = std::string(kDash);
    return info;
  }
  info.caption = file.isNew ? std::string(ZTR("DialogueInfo", "Новый файл")) : file.fileName;
  info.kindName = KindNameForLastIndex(file.lastIndex);

  const std::size_t slots = static_cast<std::size_t>(file.lastIndex) + 1;
  int filled = 0;
  // Bounded by the kind's slots and by the vector, so a short vector is not read past its end.
  // Three filled phrases with lastIndex 14 show as 3 (15).
  for (std::size_t i = 0; i < slots && i < file.phrases.size(); ++i) filled += file.phrases[i].empty() ? 0 : 1;
  info.filled = std::to_string(filled) + " (" + std::to_string(slots) + ")";
  const auto first = FirstFilledPhrase(file.phrases);
  const auto last = LastFilledPhrase(file.phrases);
  info.firstFilled = first ? std::to_string(*first) : std::string(ZTR("DialogueInfo", "Нет"));
  info.lastFilled = last ? std::to_string(*last) : std::string(ZTR("DialogueInfo", "Нет"));

  if (file.isNew) {
    info.sizeOnDisk = ZTR("DialogueInfo", "Файл не сохранен");
  } else {
    std::optional<std::uintmax_t> size;
    // An entry inside an archive has no file of its own on disk, so the archive is asked for its
    // size. A failure on either route leaves size empty, which is shown as file not found.
    if (const auto entry = archive::SplitEntryPath(file.path)) {
      std::string error;
      size = archive::EntrySize(*entry, error);
    } else if (!file.path.empty()) {
      std::error_code ec;
      const std::filesystem::path p = platform::ToFsPath(file.path);
      if (std::filesystem::is_regular_file(p, ec)) {
        // The file can vanish between the two calls, so ec is looked at again before the size is
        // used.
        const auto onDisk = std::filesystem::file_size(p, ec);
        if (!ec) size = onDisk;
      }
    }
    info.sizeOnDisk = size ? ZTR_N("DialogueInfo", "%n байт", nullptr, *size)
                           : std::string(ZTR("DialogueInfo", "Файл не найден"));
  }
  info.sizeAfterSave = ZTR_N("DialogueInfo", "%n байт", nullptr, SizeAfterSave(file));
  return info;
}

}  // namespace zelkor::dialogue
