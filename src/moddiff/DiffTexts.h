#pragma once
// Every text diff and merge show, in one table, so that another language can be added as data.
// %1, %2, ... stand for what Fill puts in.
#include <initializer_list>
#include <string>
#include <string_view>

#include "l10n/MarkedText.h"

namespace zelkor::moddiff::texts {

inline constexpr l10n::MarkedText kRecord{"DiffTexts", ZTR_NOOP("DiffTexts", "Запись %1")};            // "Запись 07"
inline constexpr l10n::MarkedText kPhrase{"DiffTexts", ZTR_NOOP("DiffTexts", "Фраза %1")};             // "Фраза 003"
inline constexpr l10n::MarkedText kByte{"DiffTexts", ZTR_NOOP("DiffTexts", "байт %1")};
inline constexpr l10n::MarkedText kBytes{"DiffTexts", ZTR_NOOP("DiffTexts", "байты %1-%2")};
inline constexpr std::string_view kFieldLine = "%1, %2: %3 → %4 (%5 → %6)";
inline constexpr std::string_view kPhraseLine = "%1: «%2» → «%3»";
inline constexpr l10n::MarkedText kOnlyInFirst{"DiffTexts", ZTR_NOOP("DiffTexts", "Только в первом: %1")};
inline constexpr l10n::MarkedText kOnlyInSecond{"DiffTexts", ZTR_NOOP("DiffTexts", "Только во втором: %1")};
inline constexpr l10n::MarkedText kError{"DiffTexts", ZTR_NOOP("DiffTexts", "Ошибка: %1")};
inline constexpr l10n::MarkedText kLayoutLine{"DiffTexts", ZTR_NOOP("DiffTexts", "Формат файла: %1 → %2")};

inline constexpr l10n::MarkedText kNoFile{"DiffTexts", ZTR_NOOP("DiffTexts", "нет файла")};
inline constexpr l10n::MarkedText kFileDeleted{"DiffTexts", ZTR_NOOP("DiffTexts", "файл удалён")};
inline constexpr l10n::MarkedText kFileChanged{"DiffTexts", ZTR_NOOP("DiffTexts", "файл изменён")};
inline constexpr l10n::MarkedText kRecordAbsent{"DiffTexts", ZTR_NOOP("DiffTexts", "Запись не существует")};
inline constexpr l10n::MarkedText kRecordDeletedFully{"DiffTexts", ZTR_NOOP("DiffTexts", "Запись удалена полностью")};
inline constexpr l10n::MarkedText kRecordDeletedStandard{
    "DiffTexts", ZTR_NOOP("DiffTexts", "Запись удалена стандартно")};
inline constexpr l10n::MarkedText kRecordChanged{"DiffTexts", ZTR_NOOP("DiffTexts", "Запись изменена: %1")};
inline constexpr l10n::MarkedText kRecordBase{"DiffTexts", ZTR_NOOP("DiffTexts", "Запись исходная")};

inline constexpr l10n::MarkedText kFieldConflict{"DiffTexts", ZTR_NOOP("DiffTexts", "%1, %2 (%3): конфликт")};
inline constexpr l10n::MarkedText kRecordConflict{
    "DiffTexts", ZTR_NOOP("DiffTexts", "%1: удалена с одной стороны и изменена с другой")};
inline constexpr l10n::MarkedText kLayoutConflict{
    "DiffTexts", ZTR_NOOP("DiffTexts", "Формат файла: разный с обеих сторон")};
inline constexpr l10n::MarkedText kRecord50Conflict{
    "DiffTexts", ZTR_NOOP("DiffTexts", "Запись 50 не помещается в формат \"ja\" (49 записей)")};
inline constexpr l10n::MarkedText kPhraseConflict{"DiffTexts", ZTR_NOOP("DiffTexts", "%1: конфликт")};
inline constexpr l10n::MarkedText kEditionConflict{
    "DiffTexts", ZTR_NOOP("DiffTexts", "%1: кодировка файла-результата не может хранить эту фразу другого издания")};
inline constexpr l10n::MarkedText kFileConflict{
    "DiffTexts", ZTR_NOOP("DiffTexts", "Файл удалён с одной стороны и изменён с другой")};
inline constexpr std::string_view kSidePhrase = "%1: «%2»";
inline constexpr l10n::MarkedText kChosen{"DiffTexts", ZTR_NOOP("DiffTexts", "взято: %1")};

inline constexpr l10n::MarkedText kNotAGameFile{
    "DiffTexts", ZTR_NOOP("DiffTexts", "Файл %1 не NPC (*.npc) и не диалог (*.edt)")};
inline constexpr l10n::MarkedText kSameNameTwice{
    "DiffTexts", ZTR_NOOP("DiffTexts", "В папке %1 два файла с одним именем: %2 и %3")};
inline constexpr l10n::MarkedText kDifferentKinds{"DiffTexts", ZTR_NOOP("DiffTexts", "Файлы разного вида: %1 и %2")};
inline constexpr l10n::MarkedText kDiffNeedsPair{
    "DiffTexts", ZTR_NOOP("DiffTexts", "Сравнивать можно два файла или две папки: %1 и %2")};
inline constexpr l10n::MarkedText kMergeNeedsThree{
    "DiffTexts", ZTR_NOOP("DiffTexts", "Сливать можно три файла или три папки")};
inline constexpr l10n::MarkedText kFolderNotMade{"DiffTexts", ZTR_NOOP("DiffTexts", "Папка %1 не создаётся: %2")};
inline constexpr l10n::MarkedText kWriteFailed{
    "DiffTexts", ZTR_NOOP("DiffTexts", "Ошибка во время сохранения файла %1: %2")};
inline constexpr l10n::MarkedText kFileError{"DiffTexts", ZTR_NOOP("DiffTexts", "%1: ошибка: %2")};
inline constexpr l10n::MarkedText kFileDeletedNotWritten{"DiffTexts", ZTR_NOOP("DiffTexts", "%1: удалён, не записан")};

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
