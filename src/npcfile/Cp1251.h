#pragma once
// The one codec between the program's UTF-8 text and the Windows Cyrillic code page 1251,
// which every text file and dialogue entry of the game uses.
#include <cstddef>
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

// Checks bytes piece by piece for well-formed UTF-8 (no overlong forms, no surrogates), and
// whether any byte is beyond ASCII. A sequence may be split between two pieces.
class Utf8Check {
 public:
  void Feed(std::string_view bytes);
  // True when all the bytes fed form well-formed UTF-8 (also when they are plain ASCII).
  [[nodiscard]] bool Valid() const { return valid_ && pending_ == 0; }
  [[nodiscard]] bool BeyondAscii() const { return beyondAscii_; }

 private:
  bool valid_ = true;
  bool beyondAscii_ = false;
  int pending_ = 0;          // continuation bytes still to come
  unsigned char low_ = 0x80; // the range of the next continuation byte
  unsigned char high_ = 0xBF;
};

// The number of characters of UTF-8 text (a malformed byte counts as one).
std::size_t Utf8Length(std::string_view utf8);
// The first `count` characters of UTF-8 text.
std::string_view Utf8Prefix(std::string_view utf8, std::size_t count);

// Splits UTF-8 into code points; malformed sequences yield U+FFFD, one per bad byte.
std::u32string Utf8ToCodePoints(std::string_view utf8);
std::string CodePointsToUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace zelkor::npcfile
