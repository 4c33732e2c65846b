// Telling the edition of a dialogue file from its units.
#include <algorithm>
#include <array>

#include "dialogue/TextEdition.h"

namespace zelkor::dialogue {
namespace {

constexpr unsigned kLowUnits = 0x101;  // units up to 0x100: the whole range of the Russian form
// Letters beyond ASCII a file needs before its low units decide the edition.
constexpr std::uint32_t kEnoughLetters = 8;
// Latin letters per unit beyond ASCII above which a few accented letters inside Latin words are
// Western text: a Russian text is mostly Cyrillic.
constexpr std::uint32_t kLatinPerAccented = 100;

inline unsigned UnitAt(const std::uint8_t* p) { return p[0] | (static_cast<unsigned>(p[1]) << 8); }

// Units of the letters A-Z and a-z (shifted by one).
inline bool IsAsciiLetter(unsigned u) { return (u >= 0x42 && u <= 0x5B) || (u >= 0x62 && u <= 0x7B); }
// Units 0xC1-0x100: А-я in the Russian form, À-ÿ otherwise.
inline bool IsHighLetter(unsigned u) { return u >= 0xC1 && u <= 0x100; }

// Units of the values that are letters in Polish and no letter in Western text (Ź, Ł, Ą, Ż,
// ł, the centring mark, ą; ź is polishHigh); the other damaged values are Western letters too
// (ê, æ, ñ, ¿, œ).
constexpr unsigned kPolishOnlyUnits[] = {144, 164, 166, 176, 180, 183, 186};
constexpr std::array<std::uint8_t, kLowUnits> MakePolishOnly() {
  std::array<std::uint8_t, kLowUnits> t{};
  for (unsigned u : kPolishOnlyUnits) t[u] = 1;
  return t;
}
constexpr auto kIsPolishOnly = MakePolishOnly();

// What the guess needs of the text. Plain ASCII, most of every file, costs one test a unit;
// only the units above it are counted one by one, with their neighbours: Cyrillic in the
// Russian form sits beside Cyrillic (inside words), an accented Western letter beside ASCII.
struct UnitCounts {
  std::uint32_t asciiLetters = 0;    // units of A-Z and a-z
  std::uint32_t beyondAscii = 0;     // units 0x81-0x100
  std::uint32_t highLetters = 0;     // units 0xC1-0x100
  std::uint32_t polishOnly = 0;      // units of kPolishOnlyUnits
  std::uint32_t oddLow = 0;          // units 1-0x1F and 0x21, which the Russian form reads otherwise
  std::uint32_t westernHigh = 0;     // the damaged Ś and ś, which are Œ and œ in Western text
  std::uint32_t polishHigh = 0;      // the damaged ź, Ÿ otherwise
  std::uint32_t highBesideHigh = 0;  // pairs of neighbouring high letters
  std::uint32_t highBesideAscii = 0; // a high letter and an ASCII letter side by side
  bool otherHigh = false;            // any other unit above 0x100: only Unicode holds it

  // Counts the units of p[0..units) up to the first zero unit (or over zero units, when
  // `wholeRun`); false once a unit only Unicode holds was seen.
  bool Count(const std::uint8_t* p, std::size_t units, bool wholeRun) {
    for (std::size_t i = 0; i < units; ++i) {
      const unsigned u = UnitAt(p + 2 * i);
      if (u < 0x81) {
        if (u == 0 && !wholeRun) return true;
        if (u < 0x20 || u == 0x21) ++oddLow;
        asciiLetters += IsAsciiLetter(u);
        continue;
      }
      if (u > 0x100) {
        if (u == 339 || u == 340) ++westernHigh;
        else if (u == 377) ++polishHigh;
        else return !(otherHigh = true);
        continue;
      }
      ++beyondAscii;
      if (!IsHighLetter(u)) {
        polishOnly += kIsPolishOnly[u];
        continue;
      }
      ++highLetters;
      // Added, not branched on: in mixed text the neighbours change at every word.
      const unsigned before = i > 0 ? UnitAt(p + 2 * (i - 1)) : 0;
      const unsigned after = i + 1 < units ? UnitAt(p + 2 * (i + 1)) : 0;
      highBesideHigh += IsHighLetter(before);
      highBesideAscii += static_cast<unsigned>(IsAsciiLetter(before)) + IsAsciiLetter(after);
    }
    return true;
  }
};


}  // namespace

EditionGuess GuessEdition(std::span<const std::uint8_t> bytes, std::optional<DialogueKind> kind, TextEdition fallback) {
  UnitCounts counts;
  if (kind) {
    // Only the text of each phrase: what follows a terminator is left over from the game's tools.
    const std::size_t entrySize = static_cast<std::size_t>(KindInfo(*kind).entrySize);
    for (std::size_t offset = 0; offset < bytes.size() && !counts.otherHigh; offset += entrySize) {
      (void)counts.Count(bytes.data() + offset, std::min(entrySize, bytes.size() - offset) / 2, false);
    }
  } else {
    (void)counts.Count(bytes.data(), bytes.size() / 2, true);
  }
  if (counts.otherHigh) return {TextEdition::Unicode, true, false};

  // Every edition reads a space and the units 0x22-0x80 (ASCII from '!' on) alike; the Russian
  // form reads the units up to 0x21 differently (0x21 is a space there).
  const std::uint32_t beyondAscii = counts.beyondAscii + counts.westernHigh + counts.polishHigh;
  if (beyondAscii == 0 && counts.oddLow == 0) return {fallback, false, true};
  // A handful of letters beyond ASCII tells nothing for sure: a Russian "Да" among English lines
  // reads as well as a German "ä". The caller's edition then, said to be a guess. But a text of
  // Latin words with a few accented letters inside them ("Scheiße", "Engländer"), none beside
  // another such letter, is Western: Cyrillic stands in words of its own.
  if (beyondAscii < kEnoughLetters && counts.polishHigh == 0) {
    const bool insideLatinWords = counts.highLetters > 0 && counts.highBesideHigh == 0 &&
                                  counts.highBesideAscii >= counts.highLetters;
    if (insideLatinWords && counts.asciiLetters >= kLatinPerAccented * beyondAscii)
      return {TextEdition::Unicode, true, false};
    return {fallback, false, false};
  }

  // Russian: Cyrillic letters that sit beside each other outnumber the high letters beside ASCII
  // ones (so a Russian file keeps its guess with English lines in it); letters that stand
  // alone, none of them beside an ASCII letter, count as Russian too.
  const bool russian = counts.highBesideHigh > counts.highBesideAscii ||
                       (counts.highBesideAscii == 0 && counts.highLetters > 0);
  if (counts.polishHigh == 0 && counts.westernHigh == 0 && russian) return {TextEdition::Russian, true, false};

  if (counts.polishHigh + counts.polishOnly > 0) return {TextEdition::Polish, true, false};
  return {TextEdition::Unicode, true, false};
}

}  // namespace zelkor::dialogue
