#pragma once
// Converting an NPC script file between the standard and the Buka layout. Works on the bytes
// of files on disk, never on the open store.
#include <optional>
#include <string>
#include <string_view>

#include "npcfile/RecordStore.h"

namespace zelkor::npcfile {

// The conversion's own test of the source: the decimal texts of the first four bytes,
// unpadded and joined, read "570530". True for 39 00 35 00, and also for a few other starts
// such as 5, 70, 5, 30, which loading treats as standard.
[[nodiscard]] bool IsBukaSource(std::string_view fileBytes);
[[nodiscard]] NpcLayout SourceLayoutOf(std::string_view fileBytes);

// Standard bytes 0..1595 become Buka bytes 4..1599 behind the marker 39 00 35 00; the last
// four bytes of record 50 are dropped. Expects 1600 bytes.
[[nodiscard]] std::string StandardToBuka(std::string_view fileBytes);
// Buka bytes 4..1599 become standard bytes 0..1595, followed by four zero bytes.
[[nodiscard]] std::string BukaToStandard(std::string_view fileBytes);

// The bytes of the target: converted when the layouts differ, an unchanged copy otherwise.
[[nodiscard]] std::string ConvertNpcBytes(std::string_view fileBytes, NpcLayout sourceLayout, NpcLayout targetLayout);

// The other layout.
[[nodiscard]] NpcLayout OtherLayout(NpcLayout layout);

enum class ConvertStatus {
  Converted,       // the target holds the source in the other layout
  Copied,          // the target layout was the source's: the target is an unchanged copy
  WrongSize,       // the source is not 1600 bytes; message is the size message
  ReadFailed,      // message "Ошибка во время чтения файла" + line break + the reason
  ReadOnlyTarget,  // message "Диск ... только для чтения ... Укажите другой путь"
  WriteFailed,     // message "Ошибка во время сохранения файла" + the reason; the target is as it was
};

struct ConvertResult {
  ConvertStatus status = ConvertStatus::Converted;
  NpcLayout sourceLayout = NpcLayout::Standard;
  NpcLayout targetLayout = NpcLayout::Standard;
  int errorCode = 0;
  std::string message;
  [[nodiscard]] bool ok() const { return status == ConvertStatus::Converted || status == ConvertStatus::Copied; }
};

// Converts the file at source into target (which may be the same file). Without a target
// layout the target gets the layout the source lacks. The target is replaced as a whole:
// it is never left empty or half-written, and an existing read-only target is replaced.
[[nodiscard]] ConvertResult ConvertNpcFile(const std::string& source, const std::string& target,
                                           std::optional<NpcLayout> targetLayout = std::nullopt);

// True when path names the file open in the editor: one was loaded (not made by New) and its
// path equals path ignoring letter case. The conversion then offers to save it first and to
// reload it afterwards.
[[nodiscard]] bool IsOpenFile(const RecordStore& store, const std::string& path);

// "Формат файла" + line break + target + " был изменен." + line break + "Загрузить файл заново?"
[[nodiscard]] std::string FormatChangedQuestion(const std::string& target);

}  // namespace zelkor::npcfile
