#pragma once
// The figures of the dialogue file information window, as the texts it shows.
#include <optional>
#include <string>
#include <vector>

#include "dialogue/DialogueFile.h"

namespace zelkor::dialogue {

struct DialogueInfo {
  std::string caption;        // "Новый файл", "Файл не открыт" or the file name
  std::string kindName;       // "Диалоги НПЦ", "Комментарии НПЦ", "Диалоги гражд-их" or "-"
  std::string filled;         // "57 (143)"
  std::string firstFilled;    // lowest filled index, or "Нет"
  std::string lastFilled;     // highest filled index, or "Нет"
  std::string sizeOnDisk;     // "Файл не сохранен", "Файл не найден" or "N байт"
  std::string sizeAfterSave;  // "N байт"
};

// The figures from the phrases in memory (unsaved edits included) and the file on disk.
// Without a file every value row is "-".
DialogueInfo ComputeDialogueInfo(const DialogueFile& file);

// The kind name by lastIndex; "-" for any other value.
std::string KindNameForLastIndex(int lastIndex);

// Lowest and highest index of a non-empty phrase.
std::optional<int> FirstFilledPhrase(const std::vector<std::string>& phrases);
std::optional<int> LastFilledPhrase(const std::vector<std::string>& phrases);

// Bytes a save would write now.
long long SizeAfterSave(const DialogueFile& file);

}  // namespace zelkor::dialogue
