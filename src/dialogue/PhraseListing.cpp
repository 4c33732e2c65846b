#include "dialogue/PhraseListing.h"

#include <algorithm>
#include <cstdio>

#include "dialogue/PhraseCodec.h"
#include "npcfile/Cp1251.h"

namespace zelkor::dialogue {
namespace {

// The listing is a file the program writes: its comments are the same in every language of the
// interface, so they are not marked for translation.
constexpr std::string_view kEveryTime = "Запись сработает: всегда!";
constexpr std::string_view kOnceAGame = "Запись сработает: только один раз во всей игре!";
constexpr std::string_view kOnceADay = "Запись сработает: только один раз в день!";

// The position in the table is the phrase number, so the order must not change.
constexpr std::array<PhraseHeader, 11> kHeaders = {{
    {"Начало диалога и НПЦ ничего реально не говорит", kOnceAGame},
    {"Начало диалога и НПЦ ничего реально не говорит (альтернатива #1)", kOnceADay},
    {"Игрок говорит дружески и НПЦ ничего реально не говорит (альтернатива #1)", kOnceADay},
    {"Игрок говорит дружески и НПЦ ничего реально не говорит", kOnceAGame},
    {"Игрок передает предмет НПЦ  и НПЦ возвращает его", kEveryTime},
    {"Игрок говорит прямо с НПЦ и НПЦ ничего реально не говорит", kOnceADay},
    {"Игрок угрожает НПЦ и НПЦ ничего реально не говорит", kOnceADay},
    {"Игрок хочет нанять НПЦ и НПЦ не соглашается", kOnceADay},
    {"Игрок начинает диалог с НПЦ и НПЦ в этот момент ранен и просит помощь", kOnceADay},
    {"Конец разговора с закрытием диалогового окна (# общая альтернатива)", kEveryTime},
    // This description ends with a line break of its own, so an empty line follows it.
    {"(Здесь и далее можно вставлять свои комментарии)", {}},
}};

constexpr int kLastDefaultPhrase = 142;
// A phrase index, not a count: phrases 0 to 11 are listed at least, which takes in every phrase
// with a header.
constexpr int kFewestListed = 11;

// Only the space breaks lines; a tab counts as part of a word. Testing single bytes works on UTF-8
// because 0x20 never occurs inside a longer character.
bool IsSpace(char c) { return c == ' '; }

std::string Trimmed(std::string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && IsSpace(s[b])) ++b;
  while (e > b && IsSpace(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

// Byte offsets of the code points of a piece of text, with its end as the last offset.
std::vector<std::size_t> CodePointOffsets(std::string_view s) {
  // "aЖb" gives 0, 1, 3, 4: one offset more than there are characters, so piece k runs from at[k]
  // to at[k + 1].
  std::vector<std::size_t> at;
  at.reserve(s.size() + 1);
  std::size_t i = 0;
  while (i < s.size()) {
    at.push_back(i);
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  at.push_back(s.size());
  return at;
}

// The code point of one code point's bytes (as split by CodePointOffsets).
char32_t CodePointOf(std::string_view s) {
  const auto b = static_cast<unsigned char>(s[0]);
  auto c = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[k]) & 0x3F); };
  switch (s.size()) {
    // A lone byte from 0x80 up is no character of its own in UTF-8 and becomes U+FFFD, so that it
    // still gets a width.
    case 1: return b < 0x80 ? b : char32_t{0xFFFD};
    case 2: return ((b & 0x1Fu) << 6) | c(1);
    case 3: return ((b & 0x0Fu) << 12) | (c(1) << 6) | c(2);
    default: return ((b & 0x07u) << 18) | (c(1) << 12) | (c(2) << 6) | c(3);
  }
}

// Wraps one paragraph (no line breaks inside) as a word-wrapping text box would.
void WrapParagraph(std::string_view text, const WrapWidth& width, std::vector<std::string>& lines) {
  // An empty paragraph still takes up a line, which keeps blank lines between two breaks.
  if (text.empty()) {
    lines.emplace_back();
    return;
  }
  const auto at = CodePointOffsets(text);
  const std::size_t n = at.size() - 1;
  auto span = [&](std::size_t a, std::size_t b) { return text.substr(at[a], at[b] - at[a]); };
  auto fits = [&](std::size_t a, std::size_t b) {
    const auto piece = span(a, b);
    // Without a measure every character counts one.
    const int w = width.measure ? width.measure(piece) : static_cast<int>(PhraseLength(piece));
    return w <= width.lineWidth;
  };
  // When single widths are available they are worked out once per paragraph and summed below; fits
  // is then not called.
  std::vector<int> charWidths;
  if (width.charWidth) {
    charWidths.resize(n);
    for (std::size_t k = 0; k < n; ++k) charWidths[k] = width.charWidth(CodePointOf(span(k, k + 1)));
  }

  std::size_t start = 0;
  while (start < n) {
    // lo: the most characters from start that fit, at least one (n when the rest fits).
    std::size_t lo;
    if (width.charWidth) {
      long long sum = 0;
      lo = start;
      while (lo < n && sum + charWidths[lo] <= width.lineWidth) sum += charWidths[lo++];
      // A character wider than the line is taken all the same; without this step start would never
      // advance.
      if (lo == start) lo = start + 1;
    } else if (fits(start, n)) {
      lo = n;
    } else {
      // Widths grow with the text, so the longest fitting piece is found by halving.
      lo = start + 1;
      // The whole rest was just found too long, so n - 1 is the most that can fit.
      std::size_t hi = n - 1;
      while (lo < hi) {
        // Rounded up, because with hi = lo + 1 a mid rounded down would equal lo and the loop
        // would never end.
        const std::size_t mid = lo + (hi - lo + 1) / 2;
        if (fits(start, mid)) lo = mid;
        else hi = mid - 1;
      }
    }
    if (lo >= n) {
      lines.emplace_back(span(start, n));
      return;
    }
    std::size_t end = lo;
    std::size_t next = lo;
    if (IsSpace(text[at[end]])) {
      // Spaces at the break hang at the end of the line.
      while (next < n && IsSpace(text[at[next]])) ++next;
      end = next;
    } else {
      std::size_t s = end;
      while (s > start && !IsSpace(text[at[s - 1]])) --s;
      // At five characters a line, "ab cdefg" first gives lo = 5, inside the word; s goes back to
      // 3, so the lines are "ab " and "cdefg". If no space is found, s reaches start and the word
      // is cut at lo.
      if (s > start) end = next = s;  // break after the last space that fits
    }
    lines.emplace_back(span(start, end));
    start = next;
  }
}

}  // namespace

WrapWidth FixedCharacterWrap(int charsPerLine) {
  // At least one character a line, so zero or a negative argument still gives a usable width.
  return WrapWidth{[](std::string_view s) { return static_cast<int>(PhraseLength(s)); }, std::max(1, charsPerLine),
                   [](char32_t) { return 1; }};
}

WrapWidth ListingFontWrap() {
  WrapWidth w;
  w.charWidth = ListingCharWidth;
  w.measure = [](std::string_view utf8) {
    int total = 0;
    for (std::size_t i = 0; i < utf8.size();) {
      std::size_t len = 1;
      const auto b = static_cast<unsigned char>(utf8[i]);
      if (b >= 0xF0) len = 4;
      else if (b >= 0xE0) len = 3;
      else if (b >= 0xC0) len = 2;
      // Keeps a character cut off at the end of the text from being read past it.
      len = std::min(len, utf8.size() - i);
      total += ListingCharWidth(CodePointOf(utf8.substr(i, len)));
      i += len;
    }
    return total;
  };
  w.lineWidth = kListingTextWidth;
  return w;
}

std::vector<std::string> WrapLines(std::string_view text, const WrapWidth& width) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    std::size_t brk = start;
    while (brk < text.size() && text[brk] != '\r' && text[brk] != '\n') ++brk;
    if (brk == text.size()) brk = std::string_view::npos;
    if (brk == std::string_view::npos) {
      WrapParagraph(text.substr(start), width, lines);
      break;
    }
    WrapParagraph(text.substr(start, brk - start), width, lines);
    // CR LF counts as one break, a lone CR or LF as one too. A break at the very end leaves an
    // empty last paragraph: "a\r\n" gives "a" and an empty line.
    start = brk + ((text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

std::array<std::string, 3> WrapPhrase(std::string_view text, const WrapWidth& width) {
  std::array<std::string, 3> out;
  const auto lines = WrapLines(text, width);
  // Lines after the third are left out, missing ones stay empty. The trimming also removes the
  // spaces that WrapParagraph leaves hanging at a line's end.
  for (std::size_t i = 0; i < out.size() && i < lines.size(); ++i) out[i] = Trimmed(lines[i]);
  return out;
}

const std::array<PhraseHeader, 11>& PhraseHeaderTable() { return kHeaders; }

int LastListedPhrase(const std::vector<std::string>& phrases) {
  int last = 0;
  for (int i = static_cast<int>(phrases.size()) - 1; i >= 0; --i) {
    if (!phrases[i].empty()) {
      last = i;
      break;
    }
  }
  // Zero means that no phrase is filled or only phrase 0 is; both list up to 142. Otherwise a last
  // filled phrase 5 gives 11, and 40 gives 40.
  if (last == 0) return kLastDefaultPhrase;
  return std::max(last, kFewestListed);
}

std::string BuildPhraseListing(const std::vector<std::string>& phrases, const WrapWidth& width) {
  const int last = LastListedPhrase(phrases);
  std::string out;
  out.reserve(static_cast<std::size_t>(last + 1) * 400);
  auto line = [&out](std::string_view s) {
    out += s;
    out += "\r\n";
  };
  char number[16];
  // Each phrase takes six lines: heading, record line or blank, three text lines and the
  // separator.
  for (int k = 0; k <= last; ++k) {
    std::snprintf(number, sizeof number, "%03d", k);
    if (k < static_cast<int>(kHeaders.size())) {
      const auto& h = kHeaders[k];
      line("Фраза " + std::string(number) + ". " + std::string(h.description));
      line(h.recordLine);  // phrase 10 has none: its description's own line break stands here
    } else {
      line("Фраза " + std::string(number) + ".");
      line("");
    }
    static const std::string kEmpty;
    // The last listed number can lie past the end of the vector, so phrases missing there are
    // listed as empty.
    const auto wrapped = WrapPhrase(k < static_cast<int>(phrases.size()) ? phrases[k] : kEmpty, width);
    line("1." + wrapped[0]);
    line("2." + wrapped[1]);
    line("3." + wrapped[2]);
    line(kListingSeparator);
  }
  return out;
}

std::string EncodeListing(std::string_view utf8, TextEdition edition) {
  // Characters outside the code page become '?', the default replacement of ToCodePage.
  if (edition == TextEdition::Russian) return ToCodePage(utf8);
  // The UTF-8 byte order mark, by which a reader can tell this form from the code page one.
  std::string out = "\xEF\xBB\xBF";
  out += utf8;
  return out;
}

platform::WriteResult WriteListing(const std::string& path, const std::vector<std::string>& phrases,
                                   const WrapWidth& width, TextEdition edition) {
  return platform::ReplaceFile(path, EncodeListing(BuildPhraseListing(phrases, width), edition));
}

}  // namespace zelkor::dialogue
