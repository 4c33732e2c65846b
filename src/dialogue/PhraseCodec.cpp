#include "dialogue/PhraseCodec.h"

#include <algorithm>
#include <array>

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

// Reads one code point; malformed input yields nothing and advances one byte.
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& i) {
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

void AppendCode(std::string& out, std::uint8_t code) {
  const auto& t = Utf8Codes();
  out.append(t.bytes[code].data(), t.length[code]);
}

}  // namespace

char32_t CodeToUnicode(std::uint8_t code) {
  if (code == kUndefinedCode) return char32_t{0x98};
  return npcfile::Cp1251ToUnicode(code);
}

std::optional<std::uint8_t> StorableCode(char32_t cp) {
  // Code 0 would be written as 0x01 0x00, which reads back as code 255; code 31 as 0x20 0x00,
  // which reads back as a space.
  if (cp == 0 || cp == 31) return std::nullopt;
  if (cp == 0x98) return kUndefinedCode;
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
    (void)NextCodePoint(s, i);
    ++n;
  }
  return n;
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
  std::string out;
  if (entry.empty()) return out;
  if (entry[0] == 0 && (entry.size() < 2 || entry[1] == 0)) return out;
  int zeros = 0;
  for (std::uint8_t b : entry) {
    if (b == 0) {
      if (++zeros == 3) break;
      continue;
    }
    zeros = 0;
    std::uint8_t code;
    if (b == 0x01) code = 255;
    else if (b == 0x20 || b == 0x21) code = 32;
    else code = static_cast<std::uint8_t>(b - 1);
    AppendCode(out, code);
  }
  return out;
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
  std::string out(static_cast<std::size_t>(count) * info.entrySize, '\0');
  for (int i = 0; i < count && i < static_cast<int>(phrases.size()); ++i) {
    const std::string& p = phrases[i];
    std::size_t at = static_cast<std::size_t>(i) * info.entrySize;
    const std::size_t end = at + info.entrySize;
    std::size_t k = 0;
    while (k < p.size()) {
      const auto cp = NextCodePoint(p, k);
      const auto code = cp ? StorableCode(*cp) : std::nullopt;
      if (!code || at >= end) {
        if (badIndex) *badIndex = i;
        return std::nullopt;
      }
      const unsigned unit = *code == 32 ? 32u : *code + 1u;
      out[at] = static_cast<char>(unit & 0xFF);
      out[at + 1] = static_cast<char>(unit >> 8);
      at += 2;
    }
  }
  if (badIndex) *badIndex = -1;
  return out;
}

}  // namespace zelkor::dialogue
