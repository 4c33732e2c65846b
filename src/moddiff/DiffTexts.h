/*
 * Keeps the wording of diff and merge apart from their logic: constant patterns with numbered
 * places, and Fill, which puts the arguments in. Because places are numbered, a translation may
 * reorder them without touching the callers. The numbers must still match the order in which each
 * caller passes its arguments.
 */
#pragma once
// Every text diff and merge show, in one table, so that another language can be added as data.
// %1, %2, ... stand for what Fill puts in.
#include <initializer_list>
#include <string>
#include <string_view>

namespace zelkor::moddiff::texts {

inline constexpr std::string_view kRecord = "Запись %1";            // "Запись 07"
inline constexpr std::string_view kPhrase = "Фраза %1";             // "Фраза 003"
inline constexpr std::string_view kByte = "байт %1";
inline constexpr std::string_view kBytes = "байты %1-%2";
inline constexpr std::string_view kFieldLine = "%1, %2: %3 → %4 (%5 → %6)";
inline constexpr std::string_view kPhraseLine = "%1: «%2» → «%3»";
inline constexpr std::string_view kOnlyInFirst = "Только в первом: %1";
inline constexpr std::string_view kOnlyInSecond = "Только во втором: %1";
inline constexpr std::string_view kError = "Ошибка: %1";
inline constexpr std::string_view kLayoutLine = "Формат файла: %1 → %2";

// Also shown in place of a layout name when a side of a layout conflict has no file.
inline constexpr std::string_view kNoFile = "нет файла";
inline constexpr std::string_view kFileDeleted = "файл удалён";
inline constexpr std::string_view kFileChanged = "файл изменён";
inline constexpr std::string_view kRecordAbsent = "Запись не существует";
inline constexpr std::string_view kRecordDeletedFully = "Запись удалена полностью";
inline constexpr std::string_view kRecordDeletedStandard = "Запись удалена стандартно";
// RecordState passes one argument here, the names of the fields that differ from the base, joined
// with commas.
inline constexpr std::string_view kRecordChanged = "Запись изменена: %1";
inline constexpr std::string_view kRecordBase = "Запись исходная";

// Takes the record title, the field's place and its name; ConflictLine adds the three sides on
// lines of their own.
inline constexpr std::string_view kFieldConflict = "%1, %2 (%3): конфликт";
inline constexpr std::string_view kRecordConflict = "%1: удалена с одной стороны и изменена с другой";
inline constexpr std::string_view kLayoutConflict = "Формат файла: разный с обеих сторон";
// ConflictLine picks this text over kLayoutConflict when the layout conflict carries a record
// number other than 0.
inline constexpr std::string_view kRecord50Conflict = "Запись 50 не помещается в формат \"ja\" (49 записей)";
inline constexpr std::string_view kPhraseConflict = "%1: конфликт";
inline constexpr std::string_view kEditionConflict =
    "%1: кодировка файла-результата не может хранить эту фразу другого издания";
inline constexpr std::string_view kFileConflict = "Файл удалён с одной стороны и изменён с другой";
inline constexpr std::string_view kSidePhrase = "%1: «%2»";
inline constexpr std::string_view kChosen = "взято: %1";

inline constexpr std::string_view kNotAGameFile = "Файл %1 не NPC (*.npc) и не диалог (*.edt)";
inline constexpr std::string_view kSameNameTwice = "В папке %1 два файла с одним именем: %2 и %3";
inline constexpr std::string_view kDifferentKinds = "Файлы разного вида: %1 и %2";
inline constexpr std::string_view kDiffNeedsPair = "Сравнивать можно два файла или две папки: %1 и %2";
inline constexpr std::string_view kMergeNeedsThree = "Сливать можно три файла или три папки";
inline constexpr std::string_view kFolderNotMade = "Папка %1 не создаётся: %2";
inline constexpr std::string_view kWriteFailed = "Ошибка во время сохранения файла %1: %2";
inline constexpr std::string_view kFileError = "%1: ошибка: %2";
inline constexpr std::string_view kFileDeletedNotWritten = "%1: удалён, не записан";

// The pattern with %1..%9 replaced by the arguments in turn.
inline std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  // One pass over the pattern only: inserted text is not scanned again, so a phrase that itself
  // contains "%1" comes out as it is.
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Just one digit is read, so "%10" means the first argument followed by "0". A '%' before
    // anything else, or at the end, is copied as a plain character.
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      // "%1" gives index 0. A number past the argument list adds nothing, and the place vanishes
      // from the text.
      if (n < args.size()) out += *(args.begin() + n);
      ++i;
      continue;
    }
    out += c;
  }
  return out;
}

}  // namespace zelkor::moddiff::texts
