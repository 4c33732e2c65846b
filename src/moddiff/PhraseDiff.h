#pragma once
// What differs between two dialogue files of one kind, phrase by phrase. The phrases come
// decoded (UTF-8) from the dialogue layer, so any edition compares by its text.
#include <string>
#include <vector>

#include "modindex/IndexTypes.h"

namespace zelkor::moddiff {

struct PhraseDiff {
  int index = 0;  // phrase number from 0
  std::string a, b;
  bool aAbsent = false, bAbsent = false;  // the file ends before this entry
};

// The phrases whose text differs; a phrase past a file's last entry counts as empty.
std::vector<PhraseDiff> DiffPhrases(const std::vector<std::string>& a, const std::vector<std::string>& b);
std::vector<PhraseDiff> DiffPhrases(const modindex::DialogueFileEntry& a, const modindex::DialogueFileEntry& b);

// "Фраза 003".
std::string PhraseTitle(int index);
// The review line of one phrase: "Фраза 003: «…» → «…»".
std::string DiffLine(const PhraseDiff& diff);

}  // namespace zelkor::moddiff
