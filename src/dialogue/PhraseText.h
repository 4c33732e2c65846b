#pragma once
// Phrases as a plain UTF-8 text file, one numbered phrase per line ("NNN<TAB>text"), for
// editing dialogue in other tools and back.
//
// Writing: every phrase 0..lastIndex in order, the number with three digits. Backslash, tab,
// line feed and carriage return are written as \\, \t, \n, \r, other control codes as \xNN
// (the code page byte), so every phrase stays on its line.
//
// Reading, line by line (LF or CR LF; a UTF-8 byte order mark at the start is skipped):
// - empty lines and lines starting with ';' are skipped;
// - every other line is decimal digits, a tab and the phrase; leading zeros are fine;
// - refused, with the line number: no number, a number past the kind's last phrase, a number
//   given twice, no tab after the number, malformed UTF-8, a literal control character other
//   than tab (a stray CR included), a \x escape without two hex digits or naming a code the
//   file cannot hold, a character Windows-1251 cannot hold, a phrase longer than the limit;
// - a backslash before any other character is kept as it is;
// - phrases not named stay empty.
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/DialogueKind.h"

namespace zelkor::dialogue {

std::string EscapePhrase(std::string_view phrase);

std::string ExportPhraseText(const std::vector<std::string>& phrases);

struct PhraseTextResult {
  std::vector<std::string> phrases;  // lastIndex + 1 phrases when ok
  int errorLine = 0;                 // 1-based; 0 when ok
  std::string error;                 // Russian description of the refusal
  [[nodiscard]] bool ok() const { return errorLine == 0 && error.empty(); }
};

PhraseTextResult ParsePhraseText(std::string_view text, DialogueKind kind);

}  // namespace zelkor::dialogue
