#pragma once
// One step through UTF-8 text, shared by the phrase codecs.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelkor::dialogue::detail {

// Reads one code point; malformed input yields nothing and advances one byte.
inline std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  int len = 0;
  char32_t cp = 0;
  if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; }
  else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; }
  else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; }
  if (len == 0 || i + len > s.size()) {
    ++i;
    return std::nullopt;
  }
  for (int k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return std::nullopt;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
      (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return std::nullopt;
  }
  i += len;
  return cp;
}

// The text without malformed bytes and without the characters `keep` refuses.
template <class Keep>
std::string KeepCharacters(std::string_view s, Keep keep) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t start = i;
    const auto cp = NextCodePoint(s, i);
    if (cp && keep(*cp)) out.append(s.substr(start, i - start));
  }
  return out;
}

// The position, in characters, of the first malformed byte or character `keep` refuses.
template <class Keep>
std::optional<std::size_t> FirstRefused(std::string_view s, Keep keep) {
  std::size_t i = 0;
  std::size_t index = 0;
  while (i < s.size()) {
    const auto cp = NextCodePoint(s, i);
    if (!cp || !keep(*cp)) return index;
    ++index;
  }
  return std::nullopt;
}

}  // namespace zelkor::dialogue::detail
