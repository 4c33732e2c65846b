#include "dialogue/PhraseCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "dialogue/Utf8Step.h"
#include "npcfile/Cp1251.h"

namespace zelkor::dialogue {

using detail::NextCodePoint;
namespace {

constexpr std::uint8_t kUndefinedCode = 0x98;

// What each byte of an entry appends to the phrase, as UTF-8, built once: decoding a full
// file is a table walk. The code of byte b is b - 1, except 0x01 (code 255) and 0x20 and 0x21
// (both a space); byte 0 appends nothing and is never looked up.
struct ByteUtf8Table {
  std::array<std::uint32_t, 256> bytes{};   // the UTF-8 bytes, first byte lowest
  std::array<std::uint8_t, 256> length{};
  ByteUtf8Table() {
    for (int b = 1; b < 256; ++b) {
      std::uint8_t code = static_cast<std::uint8_t>(b - 1);
      if (b == 0x01) code = 255;
      else if (b == 0x20 || b == 0x21) code = 32;
      std::string s;
      npcfile::AppendUtf8(s, CodeToUnicode(code));
      length[b] = static_cast<std::uint8_t>(s.size());
      for (std::size_t k = 0; k < s.size(); ++k)
        bytes[b] |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[k])) << (8 * k);
    }
  }
};

const ByteUtf8Table& ByteUtf8() {
  static const ByteUtf8Table table;
  return table;
}

// Code of every storable character that UTF-8 writes in one or two bytes (-1: none), and the
// unit it is stored as (0: none); the few others (quotes, dashes, the euro, the numero sign)
// are looked up in the code page itself.
inline constexpr std::size_t kShortForms = 0x800;
struct CodeTable {
  std::array<std::int16_t, kShortForms> low{};
  std::array<std::uint16_t, kShortForms> unit{};
  CodeTable() {
    low.fill(-1);
    for (int c = 0; c < 256; ++c) {
      const char32_t cp = CodeToUnicode(static_cast<std::uint8_t>(c));
      if (cp < low.size() && cp != 0 && cp != 31) {
        low[cp] = static_cast<std::int16_t>(c);
        unit[cp] = static_cast<std::uint16_t>(c == 32 ? 32 : c + 1);
      }
    }
  }
};

const CodeTable& Codes() {
  static const CodeTable table;
  return table;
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
  return detail::KeepCharacters(s, [](char32_t cp) { return IsStorable(cp); });
}

std::optional<std::size_t> FirstUnstorable(std::string_view s) {
  return detail::FirstRefused(s, [](char32_t cp) { return IsStorable(cp); });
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
  const std::size_t n = entry.size();
  if (n == 0) return {};
  if (entry[0] == 0 && (n < 2 || entry[1] == 0)) return {};
  // The entry is copied with three zero bytes after it: the walk then needs no end test, as
  // those zeros end it right where the entry ends and add no character. Each code takes at
  // most three UTF-8 bytes (plus one spare for the 4-byte copy). Entries of the game's sizes
  // decode on the stack, and the phrase is made once at its final size.
  constexpr std::size_t kStackEntry = 480;
  std::uint8_t inStack[kStackEntry + 4];
  char outStack[kStackEntry * 3 + 4];
  std::vector<std::uint8_t> inHeap;
  std::string outHeap;
  std::uint8_t* in = inStack;
  char* out = outStack;
  if (n > kStackEntry) {
    inHeap.resize(n + 4);
    outHeap.resize(n * 3 + 4);
    in = inHeap.data();
    out = outHeap.data();
  }
  std::memcpy(in, entry.data(), n);
  std::memset(in + n, 0, 4);

  // The byte walk: a zero byte counts towards the three that end the phrase, any other byte
  // appends its character and starts the count again. So the phrase is every non-zero byte
  // before the first three zeros in a row; the walk stands on a zero only at the entry's
  // start, and after a character looks at most three bytes ahead for the next one.
  const auto& table = ByteUtf8();
  char* w = out;
  std::size_t i = 0;
  auto emit = [&](std::uint8_t b) {
    const std::uint32_t utf8 = table.bytes[b];
    char piece[4];
    for (int k = 0; k < 4; ++k) piece[k] = static_cast<char>(utf8 >> (8 * k));
    std::memcpy(w, piece, 4);  // the buffer has room for the spare bytes
    w += table.length[b];
  };
  if (in[0] == 0) i = 1;  // the first byte is zero, the second is not (an empty entry left above)
  for (;;) {
    emit(in[i]);
    if (in[i + 1] != 0) {
      i += 1;
    } else if (in[i + 2] != 0) {
      i += 2;
    } else if (in[i + 3] != 0) {
      i += 3;
    } else {
      break;
    }
  }
  return std::string(out, static_cast<std::size_t>(w - out));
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
  const auto& units = Codes().unit;
  const std::size_t entrySize = static_cast<std::size_t>(info.entrySize);
  std::string out(static_cast<std::size_t>(count) * entrySize, '\0');
  char* const base = out.data();
  for (int i = 0; i < count && i < static_cast<int>(phrases.size()); ++i) {
    const std::string& p = phrases[i];
    const auto* s = reinterpret_cast<const unsigned char*>(p.data());
    const std::size_t size = p.size();
    char* d = base + static_cast<std::size_t>(i) * entrySize;
    char* const end = d + entrySize;
    std::size_t k = 0;
    while (k < size) {
      if (d == end) {  // more characters than the entry holds
        if (badIndex) *badIndex = i;
        return std::nullopt;
      }
      // Every character takes at least one byte of the text, so the next `budget` bytes give
      // no more characters than the entry has room for: no room test inside.
      const std::size_t stop = k + std::min(size - k, static_cast<std::size_t>(end - d) / 2);
      while (k < stop) {
        // ASCII and the two-byte forms (Cyrillic among them) straight from the table, the
        // rest the long way. Unit 0 is a character the file cannot hold.
        unsigned unit = 0;
        const unsigned b = s[k];
        if (b < 0x80) {
          unit = units[b];
          ++k;
        } else if (b >= 0xC2 && b < 0xE0 && k + 1 < size && (s[k + 1] & 0xC0) == 0x80) {
          unit = units[((b & 0x1Fu) << 6) | (s[k + 1] & 0x3Fu)];
          k += 2;
        } else if (const auto cp = NextCodePoint(p, k)) {
          if (const auto c = StorableCode(*cp)) unit = *c == 32 ? 32u : *c + 1u;
        }
        if (unit == 0) {
          if (badIndex) *badIndex = i;
          return std::nullopt;
        }
        if constexpr (std::endian::native == std::endian::little) {
          const auto u = static_cast<std::uint16_t>(unit);
          std::memcpy(d, &u, 2);  // low byte first, as one store
        } else {
          d[0] = static_cast<char>(unit & 0xFF);
          d[1] = static_cast<char>(unit >> 8);
        }
        d += 2;
      }
    }
  }
  if (badIndex) *badIndex = -1;
  return out;
}

}  // namespace zelkor::dialogue
