/*
 * Turns a list of phrases into numbered text lines and reads such text back. On the way out
 * EscapePhrase rewrites what could break a line and ExportPhraseText puts the number before it. On
 * the way in ParsePhraseText splits the lines, checks each raw phrase, has UnescapePhrase resolve
 * it and checks the result against the edition and the length limit. Both directions need the same
 * edition, since it decides what a \xNN escape stands for; EditionOfPhraseText can look it up in
 * the text before parsing.
 */
#include "dialogue/PhraseText.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "dialogue/PhraseCodec.h"
#include "l10n/Tr.h"
#include "npcfile/Cp1251.h"

namespace zelkor::dialogue {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// Written on export and matched byte for byte on reading, the space after the colon included;
// changing it leaves earlier exports unrecognised.
constexpr std::string_view kEditionComment = "; edition: ";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsControl(char32_t cp) { return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0); }

// The phrase part of a line with its escapes resolved; an error text when refused.
std::string UnescapePhrase(std::string_view s, TextEdition edition, std::string& error) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // A backslash at the very end has nothing to escape and is kept.
    if (c != '\\' || i + 1 >= s.size()) {
      out += c;
      continue;
    }
    const char e = s[i + 1];
    switch (e) {
      case '\\': out += '\\'; ++i; continue;
      case 't': out += '\t'; ++i; continue;
      case 'n': out += '\n'; ++i; continue;
      case 'r': out += '\r'; ++i; continue;
      case 'x': {
        // A digit missing at the end counts as -1, just like a wrong one, so a phrase ending in
        // \x4 is refused without reading past it.
        const int hi = i + 2 < s.size() ? HexValue(s[i + 2]) : -1;
        const int lo = i + 3 < s.size() ? HexValue(s[i + 3]) : -1;
        if (hi < 0 || lo < 0) {
          error = ZTR("PhraseText", "после \\x нужны две шестнадцатеричные цифры");
          return {};
        }
        const auto code = static_cast<std::uint8_t>(hi * 16 + lo);
        const char32_t cp = edition == TextEdition::Russian ? CodeToUnicode(code) : char32_t{code};
        // Outside the Russian edition this also refuses \x00: the tables store nothing for 0,
        // because a zero unit ends an entry when it is decoded.
        if (!IsStorable(cp, edition)) {
          error = l10n::Format(ZTR("PhraseText", "код \\x%1 нельзя сохранить в файле диалогов"), {s.substr(i + 2, 2)});
          return {};
        }
        npcfile::AppendUtf8(out, cp);
        // Three here and one from the loop pass the whole escape: \x41 is 4 * 16 + 1 = 65.
        i += 3;
        continue;
      }
      // Only the backslash is consumed; the next turn handles the character after it, so \q gives
      // both.
      default: out += c; continue;  // a lone backslash is an ordinary character
    }
  }
  return out;
}

}  // namespace

std::string EscapePhrase(std::string_view phrase, TextEdition edition) {
  std::string out;
  out.reserve(phrase.size() + 8);
  for (char32_t cp : npcfile::Utf8ToCodePoints(phrase)) {
    switch (cp) {
      // Doubled so that a backslash followed by n in a phrase does not come back as a line feed.
      case '\\': out += "\\\\"; continue;
      case '\t': out += "\\t"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      default: break;
    }
    if (IsControl(cp)) {
      // In the Russian edition a control character without a code falls through and is written
      // unescaped.
      const auto code = edition == TextEdition::Russian ? StorableCode(cp)
                                                        : std::optional<std::uint8_t>(static_cast<std::uint8_t>(cp));
      if (code) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02X", *code);
        out += buf;
        continue;
      }
    }
    npcfile::AppendUtf8(out, cp);
  }
  return out;
}

std::string ExportPhraseText(const std::vector<std::string>& phrases, TextEdition edition) {
  std::string out;
  if (edition != TextEdition::Russian) {
    out += kEditionComment;
    out += EditionOptionName(edition);
    out += '\n';
  }
  char number[32];
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    // Three digits are a minimum: phrase 7 gets 007, while phrase 1000 would get all four.
    std::snprintf(number, sizeof number, "%03zu\t", i);
    out += number;
    out += EscapePhrase(phrases[i], edition);
    out += '\n';
  }
  return out;
}

std::optional<TextEdition> EditionOfPhraseText(std::string_view text) {
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  // Only the comment lines at the very top are searched; an empty line or a phrase ends the
  // search.
  while (!text.empty() && text.front() == ';') {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.substr(0, kEditionComment.size()) == kEditionComment) {
      // The first edition comment decides, even when its name is unknown and the result is
      // nothing.
      return EditionFromOptionName(line.substr(kEditionComment.size()));
    }
    // Without a final line feed, end + 1 lies past the text, and remove_prefix must not go beyond
    // its size.
    text.remove_prefix(std::min(text.size(), end + 1));
  }
  return std::nullopt;
}

PhraseTextResult ParsePhraseText(std::string_view text, DialogueKind kind, TextEdition edition) {
  const auto& info = KindInfo(kind);
  PhraseTextResult result;
  std::vector<std::string> phrases(info.entryCount);
  std::vector<bool> seen(info.entryCount, false);
  // Builds a fresh result, so a refusal carries no phrases, not even those already read.
  auto refuse = [&](int line, std::string why) {
    PhraseTextResult r;
    r.errorLine = line;
    r.error = l10n::Format(ZTR("PhraseText", "строка %1: %2"), {std::to_string(line), why});
    return r;
  };

  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  int lineNo = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    // Skipped lines count too, so the number in an error matches the line in a text editor.
    ++lineNo;
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Moved on before the `continue` below; otherwise a skipped line would be read forever.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == ';') continue;

    std::size_t digits = 0;
    long long number = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') {
      // Stops growing once past the last index, so a long run of digits cannot overflow. With a
      // last index of 99, 1000000 stays at 100 and is still refused below.
      if (number <= info.lastIndex) number = number * 10 + (line[digits] - '0');
      ++digits;
    }
    if (digits == 0) return refuse(lineNo, ZTR("PhraseText", "строка должна начинаться с номера фразы"));
    if (digits >= line.size() || line[digits] != '\t') return refuse(lineNo, ZTR("PhraseText", "после номера фразы нужна табуляция"));
    // Must come before `seen` and `phrases` are indexed, as neither checks its range.
    if (number > info.lastIndex) {
      return refuse(lineNo, l10n::Format(ZTR("PhraseText", "номер фразы больше %1"), {std::to_string(info.lastIndex)}));
    }
    // Kept apart from the phrases because an empty phrase is valid: naming a number twice is
    // refused even if both texts are empty.
    if (seen[number]) {
      return refuse(lineNo, l10n::Format(ZTR("PhraseText", "фраза %1 уже была"), {std::to_string(number)}));
    }
    seen[number] = true;

    const std::string_view raw = line.substr(digits + 1);
    const auto cps = npcfile::Utf8ToCodePoints(raw);
    // Malformed UTF-8 shows up as a difference after decoding and encoding again.
    const std::string reencoded = npcfile::CodePointsToUtf8(cps);
    if (reencoded != raw) return refuse(lineNo, ZTR("PhraseText", "текст не в кодировке UTF-8"));
    for (char32_t cp : cps) {
      // Tested on the raw text, before escapes are resolved, so \x07 passes here while the bare
      // character does not. A literal U+0098 is left to the edition check below.
      if (IsControl(cp) && cp != '\t' && cp != 0x98) {
        return refuse(lineNo, ZTR("PhraseText", "управляющий символ в тексте (запишите его как \\xNN)"));
      }
    }
    std::string error;
    std::string phrase = UnescapePhrase(raw, edition, error);
    // The error text is the only sign of failure, since an empty phrase is also a valid result.
    if (!error.empty()) return refuse(lineNo, error);
    if (const auto bad = FirstUnstorable(phrase, edition)) {
      return refuse(lineNo, l10n::Format(ZTR("PhraseText", "символ %1 фразы нельзя записать в кодировке %2"),
                                         {std::to_string(*bad + 1), EditionEncodingName(edition)}));
    }
    // Measured after unescaping, so an escape does not count at its written length.
    const std::size_t length = PhraseLength(phrase);
    if (length > static_cast<std::size_t>(info.phraseLimit)) {
      return refuse(lineNo, l10n::Format(ZTR("PhraseText", "фраза длиннее %1 символов (%2)"),
                                         {std::to_string(info.phraseLimit), std::to_string(length)}));
    }
    phrases[number] = std::move(phrase);
  }
  result.phrases = std::move(phrases);
  return result;
}

}  // namespace zelkor::dialogue
