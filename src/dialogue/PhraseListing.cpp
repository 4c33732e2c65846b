#include "dialogue/PhraseListing.h"

#include <algorithm>
#include <cstdio>

#include "dialogue/PhraseCodec.h"
#include "npcfile/Cp1251.h"

namespace zelkor::dialogue {
namespace {

constexpr std::string_view kEveryTime = "Запись сработает: всегда!";
constexpr std::string_view kOnceAGame = "Запись сработает: только один раз во всей игре!";
constexpr std::string_view kOnceADay = "Запись сработает: только один раз в день!";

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
constexpr int kFewestListed = 11;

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

// Wraps one paragraph (no line breaks inside) as a word-wrapping text box would.
void WrapParagraph(std::string_view text, const WrapWidth& width, std::vector<std::string>& lines) {
  if (text.empty()) {
    lines.emplace_back();
    return;
  }
  const auto at = CodePointOffsets(text);
  const std::size_t n = at.size() - 1;
  auto span = [&](std::size_t a, std::size_t b) { return text.substr(at[a], at[b] - at[a]); };
  auto fits = [&](std::size_t a, std::size_t b) { return width.measure(span(a, b)) <= width.lineWidth; };

  std::size_t start = 0;
  while (start < n) {
    if (fits(start, n)) {
      lines.emplace_back(span(start, n));
      return;
    }
    // The most characters that fit, at least one; widths grow with the text.
    std::size_t lo = start + 1;
    std::size_t hi = n - 1;
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo + 1) / 2;
      if (fits(start, mid)) lo = mid;
      else hi = mid - 1;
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
      if (s > start) end = next = s;  // break after the last space that fits
    }
    lines.emplace_back(span(start, end));
    start = next;
  }
}

}  // namespace

WrapWidth FixedCharacterWrap(int charsPerLine) {
  return WrapWidth{[](std::string_view s) { return static_cast<int>(PhraseLength(s)); }, std::max(1, charsPerLine)};
}

std::vector<std::string> WrapLines(std::string_view text, const WrapWidth& width) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t brk = text.find_first_of("\r\n", start);
    if (brk == std::string_view::npos) {
      WrapParagraph(text.substr(start), width, lines);
      break;
    }
    WrapParagraph(text.substr(start, brk - start), width, lines);
    start = brk + ((text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

std::array<std::string, 3> WrapPhrase(std::string_view text, const WrapWidth& width) {
  std::array<std::string, 3> out;
  const auto lines = WrapLines(text, width);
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
    const auto wrapped = WrapPhrase(k < static_cast<int>(phrases.size()) ? phrases[k] : kEmpty, width);
    line("1." + wrapped[0]);
    line("2." + wrapped[1]);
    line("3." + wrapped[2]);
    line(kListingSeparator);
  }
  return out;
}

std::string EncodeListing(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const auto cps = npcfile::Utf8ToCodePoints(utf8);
  for (char32_t cp : cps) {
    // Phrases hold only storable characters; anything else cannot come from them.
    const auto code = StorableCode(cp);
    out += static_cast<char>(code ? *code : '?');
  }
  return out;
}

platform::WriteResult WriteListing(const std::string& path, const std::vector<std::string>& phrases,
                                   const WrapWidth& width) {
  return platform::ReplaceFile(path, EncodeListing(BuildPhraseListing(phrases, width)));
}

}  // namespace zelkor::dialogue
