#pragma once
// Phrases as a plain UTF-8 text file, one numbered phrase per line ("NNN<TAB>text"), for
// editing dialogue in other tools and back.
//
// Writing: for an edition other than Russian first the comment line "; edition: unicode" (or
// polish), so the text goes back into a file of its edition; then every phrase 0..lastIndex
// in order, the number with three digits. Backslash, tab,
// line feed and carriage return are written as \\, \t, \n, \r, other control codes as \xNN
// (the code page byte in the Russian edition, the code point U+00NN in the others), so every
// phrase stays on its line.
//
// Reading, line by line (LF or CR LF; a UTF-8 byte order mark at the start is skipped):
// - empty lines and lines starting with ';' are skipped;
// - every other line is decimal digits, a tab and the phrase; leading zeros are fine;
// - refused, with the line number: no number, a number past the kind's last phrase, a number
//   given twice, no tab after the number, malformed UTF-8, a literal control character other
//   than tab (a stray CR included), a \x escape without two hex digits or naming a code the
//   file cannot hold, a character the edition cannot hold, a phrase longer than the limit;
// - a backslash before any other character is kept as it is;
// - phrases not named stay empty.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/DialogueKind.h"
#include "dialogue/TextEdition.h"

namespace zelkor::dialogue {

std::string EscapePhrase(std::string_view phrase, TextEdition edition = TextEdition::Russian);

std::string ExportPhraseText(const std::vector<std::string>& phrases, TextEdition edition = TextEdition::Russian);

struct PhraseTextResult {
  std::vector<std::string> phrases;  // lastIndex + 1 phrases when ok
  int errorLine = 0;                 // 1-based; 0 when ok
  std::string error;                 // Russian description of the refusal
  [[nodiscard]] bool ok() const { return errorLine == 0 && error.empty(); }
};

// The edition a text names in its leading "; edition: NAME" comment, or nothing.
std::optional<TextEdition> EditionOfPhraseText(std::string_view text);

PhraseTextResult ParsePhraseText(std::string_view text, DialogueKind kind, TextEdition edition = TextEdition::Russian);

}  // namespace zelkor::dialogue
