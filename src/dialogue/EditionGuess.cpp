// Telling the edition of a dialogue file from its units.
#include <algorithm>
#include <array>

#include "dialogue/TextEdition.h"

namespace zelkor::dialogue {
namespace {

constexpr unsigned kLowUnits = 0x101;
// Letters beyond ASCII a file needs before its low units decide the edition.
constexpr std::uint32_t kEnoughLetters = 8;  // units up to 0x100: the whole range of the Russian form

// Letter classes for neighbouring letters: Cyrillic in the Russian form sits beside Cyrillic
// (inside words), while an accented Western letter sits beside plain ASCII letters.
enum Letter : std::uint8_t { kNoLetter, kAsciiLetter, kHighLetter };

constexpr std::array<std::uint8_t, kLowUnits> MakeLetterClasses() {
  std::array<std::uint8_t, kLowUnits> c{};
  for (unsigned u = 0x42; u <= 0x5B; ++u) c[u] = kAsciiLetter;  // A-Z, shifted by one
  for (unsigned u = 0x62; u <= 0x7B; ++u) c[u] = kAsciiLetter;  // a-z
  for (unsigned u = 0xC1; u <= 0x100; ++u) c[u] = kHighLetter;  // А-я in the Russian form, À-ÿ otherwise
  return c;
}
constexpr auto kLetterClasses = MakeLetterClasses();

// How often each low unit occurs in the text, which letters neighbour, and what lies above.
struct UnitCounts {
  std::array<std::uint32_t, kLowUnits> low{};
  std::array<std::array<std::uint32_t, 3>, 3> pairs{};  // [previous letter class][this one]
  std::uint8_t previous = kNoLetter;
  std::uint32_t westernHigh = 0;  // the damaged Ś and ś, which are Œ and œ in Western text
  std::uint32_t polishHigh = 0;   // the damaged ź, Ÿ otherwise
  bool otherHigh = false;         // any other unit above 0x100

  // False once the answer is plain: a unit only a Unicode file holds.
  bool Add(unsigned u) {
    if (u < kLowUnits) {
      ++low[u];
      const std::uint8_t c = kLetterClasses[u];
      ++pairs[previous][c];
      previous = c;
      return true;
    }
    previous = kNoLetter;
    if (u == 339 || u == 340) {
      ++westernHigh;
      return true;
    }
    if (u == 377) {
      ++polishHigh;
      return true;
    }
    otherHigh = true;
    return false;
  }

  std::uint32_t Sum(unsigned from, unsigned to) const {  // inclusive
    std::uint32_t n = 0;
    for (unsigned u = from; u <= to; ++u) n += low[u];
    return n;
  }
};

inline unsigned UnitAt(const std::uint8_t* p) { return p[0] | (static_cast<unsigned>(p[1]) << 8); }

// Counts the units of each phrase up to its terminator.
void CountPhrases(std::span<const std::uint8_t> bytes, std::size_t entrySize, UnitCounts& counts) {
  for (std::size_t offset = 0; offset < bytes.size(); offset += entrySize) {
    const std::size_t end = std::min(bytes.size(), offset + entrySize) & ~std::size_t{1};
    for (std::size_t i = offset; i < end; i += 2) {
      const unsigned u = UnitAt(bytes.data() + i);
      if (u == 0) break;
      if (!counts.Add(u)) return;
    }
    counts.previous = kNoLetter;
  }
}

void CountAll(std::span<const std::uint8_t> bytes, UnitCounts& counts) {
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned u = UnitAt(bytes.data() + i);
    if (u == 0) counts.previous = kNoLetter;
    else if (!counts.Add(u)) return;
  }
}

// Units of the values that are letters in Polish and no letter in Western text (Ź, Ł, Ą, Ż,
// ł, the centring mark, ą; ź is polishHigh); the other damaged values are Western letters too
// (ê, æ, ñ, ¿, œ).
constexpr unsigned kPolishOnlyUnits[] = {144, 164, 166, 176, 180, 183, 186};

}  // namespace

EditionGuess GuessEdition(std::span<const std::uint8_t> bytes, std::optional<DialogueKind> kind, TextEdition fallback) {
  UnitCounts counts;
  if (kind) CountPhrases(bytes, static_cast<std::size_t>(KindInfo(*kind).entrySize), counts);
  else CountAll(bytes, counts);
  if (counts.otherHigh) return {TextEdition::Unicode, true, false};

  // Every edition reads a space and the units 0x22-0x80 (ASCII from '!' on) alike; the Russian
  // form reads the units up to 0x21 differently (0x21 is a space there).
  const std::uint32_t beyondAscii = counts.Sum(0x81, 0x100) + counts.westernHigh + counts.polishHigh;
  if (beyondAscii == 0 && counts.Sum(0x01, 0x1F) == 0 && counts.low[0x21] == 0) return {fallback, false, true};
  // A handful of letters beyond ASCII tells nothing for sure: a Russian "Да" among English lines
  // reads as well as a German "ä". The caller's edition then, said to be a guess.
  if (beyondAscii < kEnoughLetters && counts.polishHigh == 0) return {fallback, false, false};

  // Russian: Cyrillic letters that sit beside each other outnumber the high letters beside ASCII
  // ones (so a Russian file keeps its guess with English lines in it); on a tie, letters mostly
  // of the Cyrillic range.
  const std::uint32_t highBesideHigh = counts.pairs[kHighLetter][kHighLetter];
  const std::uint32_t highBesideAscii = counts.pairs[kHighLetter][kAsciiLetter] + counts.pairs[kAsciiLetter][kHighLetter];
  const std::uint32_t cyrillic = counts.Sum(0xC1, 0x100);
  const std::uint32_t latin = counts.Sum(0x42, 0x5B) + counts.Sum(0x62, 0x7B);
  const bool russian = highBesideHigh > highBesideAscii || (highBesideHigh == highBesideAscii && cyrillic > latin);
  if (counts.polishHigh == 0 && counts.westernHigh == 0 && russian) return {TextEdition::Russian, true, false};

  std::uint32_t polish = counts.polishHigh;
  for (unsigned u : kPolishOnlyUnits) polish += counts.low[u];
  if (polish > 0) return {TextEdition::Polish, true, false};
  return {TextEdition::Unicode, true, false};
}

}  // namespace zelkor::dialogue
