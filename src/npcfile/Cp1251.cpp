/*
 * Converts text between code page 1251 and UTF-8 by way of Unicode code points. Both directions
 * share one table for bytes 0x80..0xBF and plain arithmetic for ASCII and the main Cyrillic block,
 * so they stay inverse to each other. Malformed input does not stop a conversion: it turns into
 * U+FFFD, which has no code page byte and so ends up as the replacement character. Utf8Check
 * stands apart and validates a stream without decoding it, keeping its state between pieces.
 */
#include "npcfile/Cp1251.h"

#include <array>

namespace zelkor::npcfile {
namespace {

// Code points of bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

}  // namespace

// 0xC0 gives U+0410 and 0xFF gives U+0410 + 63 = U+044F; 0x88 is looked up as kHigh[8], U+20AC.
char32_t Cp1251ToUnicode(std::uint8_t byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kHigh[byte - 0x80];
}

std::optional<std::uint8_t> UnicodeToCp1251(char32_t cp) {
  if (cp < 0x80) return static_cast<std::uint8_t>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<std::uint8_t>(0xC0 + (cp - 0x0410));
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    // U+0401 is found at index 40 and gives 0x80 + 40 = 0xA8. U+FFFD is excluded because it only
    // fills the undefined slot; otherwise damaged text would encode as byte 0x98.
    if (kHigh[i] == cp && cp != 0xFFFD) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

// Surrogates and values past U+10FFFF are written as U+FFFD, so the output stays well formed.
// U+0416 takes two bytes: 0xC0 | 0x10 = D0, then 0x80 | 0x16 = 96.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::u32string Utf8ToCodePoints(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = 0;
    char32_t cp = 0;
    if (b < 0x80) { len = 1; cp = b; }
    else if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; }
    // len is still 0 for a stray continuation byte or a lead from 0xF8 up. The length test must
    // precede the loop, which reads s[i + k] unchecked.
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
               cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) {
      ok = false;
    }
    if (ok) { out += cp; i += len; }
    else { out += char32_t{0xFFFD}; i += 1; }
  }
  return out;
}

std::string CodePointsToUtf8(std::u32string_view cps) {
  std::string out;
  out.reserve(cps.size() * 2);
  for (char32_t cp : cps) AppendUtf8(out, cp);
  return out;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) AppendUtf8(out, Cp1251ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

std::string Utf8ToCp1251(std::string_view utf8, char replacement, bool* lossless) {
  std::string out;
  out.reserve(utf8.size());
  bool all = true;
  for (char32_t cp : Utf8ToCodePoints(utf8)) {
    if (auto b = UnicodeToCp1251(cp)) {
      out += static_cast<char>(*b);
    } else {
      // One replacement per code point, so a valid character of several bytes still becomes a
      // single byte.
      out += replacement;
      all = false;
    }
  }
  if (lossless) *lossless = all;
  return out;
}

bool FitsCp1251(std::string_view utf8) {
  for (char32_t cp : Utf8ToCodePoints(utf8)) {
    if (!UnicodeToCp1251(cp)) return false;
  }
  return true;
}

void Utf8Check::Feed(std::string_view bytes) {
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    // Set before the validity test, so BeyondAscii() stays right for bytes that follow a malformed
    // one.
    if (b >= 0x80) beyondAscii_ = true;
    if (!valid_) continue;
    if (pending_ > 0) {
      // low_ and high_ are narrowed only for the byte right after certain leads, then return to
      // 80..BF. Without that, E0 80 80 would pass although it is an overlong form.
      if (b < low_ || b > high_) {
        valid_ = false;
        continue;
      }
      low_ = 0x80;
      high_ = 0xBF;
      --pending_;
      continue;
    }
    if (b < 0x80) continue;
    // C0 and C1 could only start overlong forms, so they fall through to the invalid branch, as do
    // stray continuation bytes and leads above F4.
    if (b >= 0xC2 && b <= 0xDF) {
      pending_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      pending_ = 2;
      if (b == 0xE0) low_ = 0xA0;   // no overlong form
      if (b == 0xED) high_ = 0x9F;  // no surrogate
    } else if (b >= 0xF0 && b <= 0xF4) {
      pending_ = 3;
      if (b == 0xF0) low_ = 0x90;
      if (b == 0xF4) high_ = 0x8F;  // nothing above U+10FFFF
    } else {
      valid_ = false;
    }
  }
}

std::size_t Utf8Length(std::string_view utf8) {
  std::size_t n = 0;
  // Only bytes that are not of the form 10xxxxxx are counted, so nothing is decoded: D0 96 61
  // counts as 2.
  for (const char ch : utf8)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

std::string_view Utf8Prefix(std::string_view utf8, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      // Cuts where the next character starts, so a sequence is not split: D0 96 61 with count 1
      // gives the first two bytes. The result is a view into the caller's text and must not
      // outlive it.
      if (seen == count) return utf8.substr(0, i);
      ++seen;
    }
  }
  return utf8;
}

}  // namespace zelkor::npcfile
