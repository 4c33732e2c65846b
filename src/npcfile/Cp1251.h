#pragma once
// The one codec between the program's UTF-8 text and the Windows Cyrillic code page 1251,
// which every text file and dialogue entry of the game uses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelkor::npcfile {

// The Unicode code point of a code page byte; bytes the code page leaves undefined (0x98)
// map to U+FFFD.
char32_t Cp1251ToUnicode(std::uint8_t byte);

// The code page byte of a code point, or nothing when the code page cannot hold it.
std::optional<std::uint8_t> UnicodeToCp1251(char32_t codePoint);

// Decodes 8-bit code page text to UTF-8; never fails.
std::string Cp1251ToUtf8(std::string_view bytes);

// Encodes UTF-8 text to the code page. Characters it cannot hold, and malformed UTF-8,
// become `replacement`; `lossless` (when given) tells whether none was replaced.
std::string Utf8ToCp1251(std::string_view utf8, char replacement = '?', bool* lossless = nullptr);

// True when every character of the UTF-8 text has a code page byte.
bool FitsCp1251(std::string_view utf8);

// Splits UTF-8 into code points; malformed sequences yield U+FFFD, one per bad byte.
std::u32string Utf8ToCodePoints(std::string_view utf8);
std::string CodePointsToUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace zelkor::npcfile
