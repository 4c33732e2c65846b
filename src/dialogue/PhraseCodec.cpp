#include "dialogue/PhraseCodec.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "npcfile/Cp1251.h"

namespace zelkor::dialogue {
namespace {

constexpr std::uint8_t kUndefinedCode = 0x98;

// UTF-8 of every code, built once: decoding a full file is a table walk.
struct Utf8Table {
  std::array<std::array<char, 4>, 256> bytes{};
  std::array<std::uint8_t, 256> length{};
  Utf8Table() {
    for (int c = 0; c < 256; ++c) {
      std::string s;
      npcfile::AppendUtf8(s, CodeToUnicode(static_cast<std::uint8_t>(c)));
      length[c] = static_cast<std::uint8_t>(s.size());
      std::copy(s.begin(), s.end(), bytes[c].begin());
    }
  }
};

const Utf8Table& Utf8Codes() {
  static const Utf8Table table;
  return table;
}

// Code of every storable character below U+0500 (-1: none); the few others (quotes, dashes,
// the euro, the numero sign) are looked up in the code page itself.
struct CodeTable {
  std::array<std::int16_t, 0x500> low{};
  CodeTable() {
    low.fill(-1);
    for (int c = 0; c < 256; ++c) {
      const char32_t cp = CodeToUnicode(static_cast<std::uint8_t>(c));
      if (cp < low.size() && cp != 0 && cp != 31) low[cp] = static_cast<std::int16_t>(c);
    }
  }
};

const CodeTable& Codes() {
  static const CodeTable table;
  return table;
}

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

}  // namespace

char32_t CodeToUnicode(std::uint8_t code) {
  if (code == kUndefinedCode) return char32_t{0x98};
  return npcfile::Cp1251ToUnicode(code);
}

std::optional<std::uint8_t> StorableCode(char32_t cp) {
  // Code 0 would be written as 0x01 0x00, which reads back as code 255; code 31 as 0x20 0x00,
  // which reads back as a space. The table leaves both out.
  const auto& table = Codes();
  if (cp < table.low.size()) {
    const int code = table.low[cp];
    if (code < 0) return std::nullopt;
    return static_cast<std::uint8_t>(code);
  }
  return npcfile::UnicodeToCp1251(cp);
}

bool IsStorable(char32_t cp) { return StorableCode(cp).has_value(); }

std::string FilterStorable(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t start = i;
    const auto cp = NextCodePoint(s, i);
    if (cp && IsStorable(*cp)) out.append(s.substr(start, i - start));
  }
  return out;
}

std::optional<std::size_t> FirstUnstorable(std::string_view s) {
  std::size_t i = 0;
  std::size_t index = 0;
  while (i < s.size()) {
    const auto cp = NextCodePoint(s, i);
    if (!cp || !IsStorable(*cp)) return index;
    ++index;
  }
  return std::nullopt;
}

std::size_t PhraseLength(std::string_view s) {
  std::size_t i = 0;
  std::size_t n = 0;
  while (i < s.size()) {
    if (static_cast<unsigned char>(s[i]) < 0x80) ++i;
    else (void)NextCodePoint(s, i);
    ++n;
  }
  return n;
}

std::string ToCodePage(std::string_view s, char replacement) {
  const auto& codes = Codes();
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int code = -1;
    if (b < 0x80) {
      code = b;  // CR, LF and the other controls pass as they are
      ++i;
    } else if (const auto cp = NextCodePoint(s, i)) {
      if (*cp < codes.low.size()) code = codes.low[*cp];
      else if (const auto c = npcfile::UnicodeToCp1251(*cp)) code = *c;
    }
    out += code < 0 ? replacement : static_cast<char>(code);
  }
  return out;
}

std::string CutToLimit(std::string_view s, std::size_t limit) {
  std::size_t i = 0;
  std::size_t n = 0;
  while (i < s.size() && n < limit) {
    (void)NextCodePoint(s, i);
    ++n;
  }
  return std::string(s.substr(0, i));
}

std::string DecodeEntry(std::span<const std::uint8_t> entry) {
  if (entry.empty()) return {};
  if (entry[0] == 0 && (entry.size() < 2 || entry[1] == 0)) return {};
  // Each code takes at most three UTF-8 bytes (plus one spare for the 4-byte copy); entries
  // of the game's sizes decode on the stack, and the phrase is made once at its final size.
  const auto& table = Utf8Codes();
  constexpr std::size_t kStackEntry = 480;
  char stack[kStackEntry * 3 + 4];
  std::string heap;
  char* const buffer = entry.size() <= kStackEntry ? stack : (heap.resize(entry.size() * 3 + 4), heap.data());
  char* w = buffer;
  auto emit = [&](std::uint8_t b) {
    std::uint8_t code;
    if (b == 0x01) code = 255;
    else if (b == 0x20 || b == 0x21) code = 32;
    else code = static_cast<std::uint8_t>(b - 1);
    if (code < 0x80) {
      *w++ = static_cast<char>(code);
    } else {
      std::memcpy(w, table.bytes[code].data(), 4);  // the buffer has room for the spare byte
      w += table.length[code];
    }
  };
  // The walk byte by byte, with the common unit (a character, then a zero byte) taken whole:
  // after it the count of zeros is one, as the byte walk would have it.
  const std::size_t n = entry.size();
  std::size_t i = 0;
  int zeros = 0;
  while (i < n) {
    const std::uint8_t b = entry[i];
    if (b == 0) {
      if (++zeros == 3) break;
      ++i;
      continue;
    }
    emit(b);
    if (i + 1 < n && entry[i + 1] == 0) {
      zeros = 1;
      i += 2;
    } else {
      zeros = 0;
      ++i;
    }
  }
  return std::string(buffer, static_cast<std::size_t>(w - buffer));
}

std::vector<std::string> DecodeFile(std::span<const std::uint8_t> bytes, DialogueKind kind) {
  const auto& info = KindInfo(kind);
  std::vector<std::string> phrases(info.entryCount);
  const std::size_t size = static_cast<std::size_t>(info.entrySize);
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const std::size_t offset = i * size;
    if (offset >= bytes.size()) break;
    phrases[i] = DecodeEntry(bytes.subspan(offset, std::min(size, bytes.size() - offset)));
  }
  return phrases;
}

int EntriesToWrite(const std::vector<std::string>& phrases, DialogueKind kind) {
  const auto& info = KindInfo(kind);
  const int slots = std::min<int>(static_cast<int>(phrases.size()), info.entryCount);
  for (int i = slots - 1; i >= 0; --i) {
    if (!phrases[i].empty()) return i + 1;
  }
  return info.lastIndex;
}

std::optional<std::string> EncodeFile(const std::vector<std::string>& phrases, DialogueKind kind, int* badIndex) {
  const auto& info = KindInfo(kind);
  const int count = EntriesToWrite(phrases, kind);
  const auto& codes = Codes();
  std::string out(static_cast<std::size_t>(count) * info.entrySize, '\0');
  for (int i = 0; i < count && i < static_cast<int>(phrases.size()); ++i) {
    const std::string& p = phrases[i];
    std::size_t at = static_cast<std::size_t>(i) * info.entrySize;
    const std::size_t end = at + info.entrySize;
    std::size_t k = 0;
    while (k < p.size()) {
      // ASCII and the two-byte forms (Cyrillic) straight from the table; the rest the long way.
      int code = -1;
      const auto b = static_cast<unsigned char>(p[k]);
      if (b < 0x80) {
        code = codes.low[b];
        ++k;
      } else if ((b & 0xE0) == 0xC0 && k + 1 < p.size() && (static_cast<unsigned char>(p[k + 1]) & 0xC0) == 0x80) {
        const unsigned cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(p[k + 1]) & 0x3Fu);
        code = cp >= 0x80 ? codes.low[cp] : -1;
        k += 2;
      } else if (const auto cp = NextCodePoint(p, k)) {
        if (const auto c = StorableCode(*cp)) code = *c;
      }
      if (code < 0 || at >= end) {
        if (badIndex) *badIndex = i;
        return std::nullopt;
      }
      const unsigned unit = code == 32 ? 32u : static_cast<unsigned>(code) + 1u;
      out[at] = static_cast<char>(unit & 0xFF);
      out[at + 1] = static_cast<char>(unit >> 8);
      at += 2;
    }
  }
  if (badIndex) *badIndex = -1;
  return out;
}

}  // namespace zelkor::dialogue
