#pragma once
// The commented text listing of an NPC dialogue file.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/TextEdition.h"
#include "l10n/MarkedText.h"
#include "platform/FileWriter.h"

namespace zelkor::dialogue {

// Width of a UTF-8 text in any unit; `lineWidth` of WrapWidth is in the same unit. The
// editor measures with its font (8-point sans serif, a 6615-twip box); the tool and the
// tests count characters.
using TextWidthFn = std::function<int(std::string_view utf8)>;
// Width of one character, for fonts whose text width is the sum of its characters' widths
// (as in the system's edit box); when given, wrapping adds widths instead of measuring.
using CharWidthFn = std::function<int(char32_t codePoint)>;

struct WrapWidth {
  TextWidthFn measure;
  int lineWidth = 0;
  CharWidthFn charWidth;  // optional; must agree with `measure`
};

// Every character one unit wide, `charsPerLine` to a line (about what the editor's font
// fits into its box).
inline constexpr int kDefaultCharsPerLine = 70;
WrapWidth FixedCharacterWrap(int charsPerLine = kDefaultCharsPerLine);

// The line breaking of the listing, one for the editor and the tool, so both write the same
// bytes: the pixel widths of the 8-point MS Sans Serif at 96 dpi (about 5 for a small letter,
// more for capitals, 2 for i, l and most punctuation) on the text width of the 6615-twip box
// (441 pixels less its scroll bar and margins).
inline constexpr int kListingTextWidth = 420;
int ListingCharWidth(char32_t codePoint);
WrapWidth ListingFontWrap();

// All lines of the wrapped text, untrimmed: lines break after the spaces between words; a
// word longer than a line is broken inside; line breaks in the text start new lines.
std::vector<std::string> WrapLines(std::string_view text, const WrapWidth& width);

// The first three lines of the wrapped text, trimmed of spaces; missing lines are empty and
// lines after the third are left out.
std::array<std::string, 3> WrapPhrase(std::string_view text, const WrapWidth& width);

struct PhraseHeader {
  std::string_view description;
  std::string_view recordLine;   // empty for phrase 10
};
// Headings of phrases 0 to 10, which have fixed roles in the game.
const std::array<PhraseHeader, 11>& PhraseHeaderTable();

// The highest phrase the listing shows.
int LastListedPhrase(const std::vector<std::string>& phrases);

// The listing as UTF-8 text with CR LF line ends.
std::string BuildPhraseListing(const std::vector<std::string>& phrases, const WrapWidth& width);

// The listing's bytes as written: Windows-1251 for the Russian edition; UTF-8 with a byte-order
// mark for the others, whose text Windows-1251 cannot hold.
std::string EncodeListing(std::string_view utf8Listing, TextEdition edition = TextEdition::Russian);

// Writes the listing file through a safe replace.
[[nodiscard]] platform::WriteResult WriteListing(const std::string& path, const std::vector<std::string>& phrases,
                                                 const WrapWidth& width, TextEdition edition = TextEdition::Russian);

inline constexpr std::string_view kListingDefaultName = "Quotes.txt";
inline constexpr l10n::MarkedText kListingDialogTitle{
    "PhraseListing", ZTR_NOOP("PhraseListing", "ДЕКОМПИЛИРОВАТЬ EDT ФАЙЛ И СОХРАНИТЬ КАК...")};
inline constexpr l10n::MarkedText kListingDialogFilter{"PhraseListing",
                                                       ZTR_NOOP("PhraseListing", "*.txt|*.txt|все файлы (*.*)|*.*")};
inline constexpr std::string_view kListingSeparator =
    "********************************************************************************";

}  // namespace zelkor::dialogue
