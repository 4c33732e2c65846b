#include "dialogue/TextEdition.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>

#include "dialogue/PhraseCodec.h"
#include "dialogue/Utf8Step.h"
#include "l10n/Tr.h"

namespace zelkor::dialogue {
namespace {

// Values below this may stand for another character; from here on a value is its code point.
constexpr std::size_t kMappedValues = 0x180;

struct Repair {
  std::uint16_t value;
  char16_t character;
};

// The English files' letters of the DOS code page.
constexpr Repair kEnglishRepairs[] = {{128, u'\u00C7'}, {130, u'\u00E9'}, {135, u'\u00E7'}};

// The Polish letters as the wrong code page left them; 182 is the game's centring mark.
constexpr Repair kPolishRepairs[] = {
    {143, u'\u0179'}, {163, u'\u0141'}, {165, u'\u0104'}, {175, u'\u017B'}, {179, u'\u0142'}, {182, u'\u00B3'},
    {185, u'\u0105'}, {191, u'\u017C'}, {198, u'\u0106'}, {202, u'\u0118'}, {209, u'\u0143'}, {230, u'\u0107'},
    {234, u'\u0119'}, {241, u'\u0144'}, {338, u'\u015A'}, {339, u'\u015B'}, {376, u'\u017A'}};

// What a value reads as and which value writes a character, for the low values; a character
// reachable from two values is written as the repaired value only when `writeRepaired`
// (the Polish game needs its damaged letters; Ç is plain 0xC7 for every other edition).
struct UnitTables {
  std::array<char16_t, kMappedValues> read{};
  std::array<std::int32_t, kMappedValues> write{};  // -1: not storable
  // What each value below 0x800 reads as, in UTF-8 (first byte lowest) and its length: the
  // ASCII, Latin, Polish and Cyrillic text of a file decodes as a table walk.
  static constexpr std::size_t kShortForms = 0x800;
  std::array<std::uint32_t, kShortForms> utf8{};
  std::array<std::uint8_t, kShortForms> utf8Length{};

  UnitTables(std::span<const Repair> repairs, bool writeRepaired) {
    for (std::size_t v = 0; v < kMappedValues; ++v) read[v] = static_cast<char16_t>(v);
    for (const auto& r : repairs) read[r.value] = r.character;
    write.fill(-1);
    for (std::size_t v = 1; v < kMappedValues; ++v) {
      if (read[v] == v) write[v] = static_cast<std::int32_t>(v);
    }
    for (const auto& r : repairs) {
      if (writeRepaired || write[r.character] < 0) write[r.character] = r.value;
    }
    for (std::size_t v = 0; v < kShortForms; ++v) {
      const char32_t c = v < kMappedValues ? read[v] : static_cast<char32_t>(v);
      if (c < 0x80) {
        utf8[v] = c;
        utf8Length[v] = 1;
      } else if (c < 0x800) {
        utf8[v] = (0xC0 | (c >> 6)) | ((0x80 | (c & 0x3F)) << 8);
        utf8Length[v] = 2;
      } else {
        utf8[v] = (0xE0 | (c >> 12)) | ((0x80 | ((c >> 6) & 0x3F)) << 8) | ((0x80 | (c & 0x3F)) << 16);
        utf8Length[v] = 3;
      }
    }
  }
};

const UnitTables& TablesOf(TextEdition edition) {
  static const UnitTables unicode(kEnglishRepairs, false);
  static const UnitTables polish(kPolishRepairs, true);
  return edition == TextEdition::Polish ? polish : unicode;
}

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }


// The value that stores the character, or -1.
inline std::int32_t ValueOf(char32_t cp, const UnitTables& t) {
  if (cp < kMappedValues) return t.write[cp];
  if (cp > 0xFFFE || IsSurrogate(cp)) return -1;  // 0xFFFF + 1 does not fit a unit
  return static_cast<std::int32_t>(cp);
}

// The three bytes of UTF-8 (first byte lowest) of every value from 0x800 on, as one table for
// all editions: Chinese, Korean and Japanese text then decodes as a table walk like the rest,
// instead of a chain of shifts per character. Surrogates, halves of a pair the game never
// wrote, have no UTF-8 and read as U+FFFD.
using WideForms = std::array<std::uint32_t, 0x10000>;

const WideForms& WideFormsTable() {
  static const auto* table = [] {
    auto* t = new WideForms{};
    for (std::uint32_t v = UnitTables::kShortForms; v < 0x10000; ++v) {
      const std::uint32_t c = IsSurrogate(v) ? 0xFFFD : v;
      (*t)[v] = (0xE0 | (c >> 12)) | ((0x80 | ((c >> 6) & 0x3F)) << 8) | ((0x80 | (c & 0x3F)) << 16);
    }
    return t;
  }();
  return *table;
}

std::string DecodeUnits(std::span<const std::uint8_t> entry, const UnitTables& t) {
  const WideForms& wide = WideFormsTable();
  const std::size_t units = entry.size() / 2;  // a lone last byte is no unit
  // Each unit gives at most three UTF-8 bytes (plus a spare one for the four-byte copy);
  // entries of the game's sizes decode on the stack and the phrase is made once at its size.
  constexpr std::size_t kStackUnits = 240;
  char stack[kStackUnits * 3 + 4];
  std::string heap;
  char* out = stack;
  if (units > kStackUnits) {
    heap.resize(units * 3 + 4);
    out = heap.data();
  }
  char* w = out;
  const std::uint8_t* p = entry.data();
  for (std::size_t i = 0; i < units; ++i, p += 2) {
    const unsigned u = p[0] | (static_cast<unsigned>(p[1]) << 8);
    if (u == 0) break;
    const unsigned v = u > 33 ? u - 1 : u;
    if (v < UnitTables::kShortForms) {
      const std::uint32_t bytes = t.utf8[v];
      if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(w, &bytes, 4);
      } else {
        for (int k = 0; k < 4; ++k) w[k] = static_cast<char>(bytes >> (8 * k));
      }
      w += t.utf8Length[v];
      continue;
    }
    const std::uint32_t bytes = wide[v];
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(w, &bytes, 4);  // one store; the buffer has the spare byte
    } else {
      for (int k = 0; k < 3; ++k) w[k] = static_cast<char>(bytes >> (8 * k));
    }
    w += 3;
  }
  return std::string(out, static_cast<std::size_t>(w - out));
}

// Writes the phrase's units to `d`, at most `maxUnits`; false when it does not fit or holds a
// character the edition cannot store. The one-, two- and three-byte forms of UTF-8 are read in
// line; a four-byte form is beyond a unit anyway.
bool EncodeUnits(std::string_view text, const UnitTables& t, char* d, std::size_t maxUnits) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  char* const end = d + 2 * maxUnits;
  std::size_t k = 0;
  auto put = [&d](unsigned unit) {
    if constexpr (std::endian::native == std::endian::little) {
      const auto u = static_cast<std::uint16_t>(unit);
      std::memcpy(d, &u, 2);
    } else {
      d[0] = static_cast<char>(unit & 0xFF);
      d[1] = static_cast<char>(unit >> 8);
    }
    d += 2;
  };
  while (k < size) {
    if (d == end) return false;  // more characters than the entry holds
    // Every character takes at least one byte of the text, so the next `budget` bytes give no
    // more characters than the entry has room for: no room test inside.
    const std::size_t stop = k + std::min(size - k, static_cast<std::size_t>(end - d) / 2);
    while (k < stop) {
      const unsigned b = s[k];
      if (b < 0x80) {
        const std::int32_t value = t.write[b];
        if (value <= 0) return false;
        put(value > 32 ? static_cast<unsigned>(value) + 1 : static_cast<unsigned>(value));
        ++k;
      } else if (b >= 0xE0) {
        // Chinese, Korean and the rest of the plane from 0x800 on: the code point itself,
        // unless overlong, a surrogate or 0xFFFF (whose unit would not fit). The three bytes
        // are read as one word and tested in one mask (lead 1110xxxx, then 10xxxxxx twice).
        std::uint32_t x = 0;
        if (std::endian::native == std::endian::little && size - k >= 4) {
          std::memcpy(&x, s + k, 4);
        } else {
          for (std::size_t n = std::min<std::size_t>(size - k, 3); n-- > 0;) x = (x << 8) | s[k + n];
        }
        if ((x & 0xC0C0F0u) != 0x8080E0u) return false;  // malformed, or a four-byte form beyond a unit
        const unsigned cp = ((x & 0x0Fu) << 12) | ((x >> 2) & 0xFC0u) | ((x >> 16) & 0x3Fu);
        if (!((cp - 0x800u) < (0xD800u - 0x800u) || (cp - 0xE000u) < (0xFFFFu - 0xE000u))) return false;
        put(cp + 1);
        k += 3;
      } else if (b >= 0xC2 && b < 0xE0 && k + 1 < size && (s[k + 1] & 0xC0) == 0x80) {
        const unsigned cp = ((b & 0x1Fu) << 6) | (s[k + 1] & 0x3Fu);
        const std::int32_t value = cp < kMappedValues ? t.write[cp] : static_cast<std::int32_t>(cp);
        if (value <= 0) return false;
        put(static_cast<unsigned>(value) + 1);  // every value here is above 32
        k += 2;
      } else {
        return false;  // malformed, or a four-byte form beyond a unit
      }
    }
  }
  return true;
}

}  // namespace

std::string_view EditionLabel(TextEdition edition) {
  switch (edition) {
    case TextEdition::Russian: return "RU 1251";
    case TextEdition::Unicode: return "Unicode";
    case TextEdition::Polish: return "PL";
  }
  return {};
}

std::string_view EditionOptionName(TextEdition edition) {
  switch (edition) {
    case TextEdition::Russian: return "russian";
    case TextEdition::Unicode: return "unicode";
    case TextEdition::Polish: return "polish";
  }
  return {};
}

std::optional<TextEdition> EditionFromOptionName(std::string_view name) {
  std::string lower(name);
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (TextEdition e : kTextEditions) {
    if (EditionOptionName(e) == lower) return e;
  }
  return std::nullopt;
}

std::string_view EditionEncodingName(TextEdition edition) {
  switch (edition) {
    case TextEdition::Russian: return "Windows-1251";
    case TextEdition::Unicode: return "Unicode";
    case TextEdition::Polish: return ZTR("TextEdition", "Unicode (польское издание)");
  }
  return {};
}

bool IsStorable(char32_t cp, TextEdition edition) {
  if (edition == TextEdition::Russian) return IsStorable(cp);
  return ValueOf(cp, TablesOf(edition)) > 0;
}

std::string FilterStorable(std::string_view s, TextEdition edition) {
  if (edition == TextEdition::Russian) return FilterStorable(s);
  return detail::KeepCharacters(s, [edition](char32_t cp) { return IsStorable(cp, edition); });
}

std::optional<std::size_t> FirstUnstorable(std::string_view s, TextEdition edition) {
  if (edition == TextEdition::Russian) return FirstUnstorable(s);
  return detail::FirstRefused(s, [edition](char32_t cp) { return IsStorable(cp, edition); });
}

std::string DecodeEntry(std::span<const std::uint8_t> entry, TextEdition edition) {
  if (edition == TextEdition::Russian) return DecodeEntry(entry);
  return DecodeUnits(entry, TablesOf(edition));
}

std::optional<std::string> EncodeEntry(std::string_view phrase, DialogueKind kind, TextEdition edition) {
  const auto& info = KindInfo(kind);
  if (phrase.empty()) return std::string(static_cast<std::size_t>(info.entrySize), '\0');
  if (edition == TextEdition::Russian) return EncodeFile({std::string(phrase)}, kind);
  std::string out(static_cast<std::size_t>(info.entrySize), '\0');
  if (!EncodeUnits(phrase, TablesOf(edition), out.data(), static_cast<std::size_t>(info.phraseLimit))) {
    return std::nullopt;
  }
  return out;
}

std::vector<std::string> DecodeFile(std::span<const std::uint8_t> bytes, DialogueKind kind, TextEdition edition) {
  if (edition == TextEdition::Russian) return DecodeFile(bytes, kind);
  const auto& info = KindInfo(kind);
  const auto& tables = TablesOf(edition);
  std::vector<std::string> phrases(info.entryCount);
  const std::size_t size = static_cast<std::size_t>(info.entrySize);
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const std::size_t offset = i * size;
    if (offset >= bytes.size()) break;
    phrases[i] = DecodeUnits(bytes.subspan(offset, std::min(size, bytes.size() - offset)), tables);
  }
  return phrases;
}

std::optional<std::string> EncodeFile(const std::vector<std::string>& phrases, DialogueKind kind,
                                      TextEdition edition, int* badIndex) {
  if (edition == TextEdition::Russian) return EncodeFile(phrases, kind, badIndex);
  const auto& info = KindInfo(kind);
  const auto& tables = TablesOf(edition);
  const int count = EntriesToWrite(phrases, kind);
  const std::size_t entrySize = static_cast<std::size_t>(info.entrySize);
  std::string out(static_cast<std::size_t>(count) * entrySize, '\0');
  for (int i = 0; i < count && i < static_cast<int>(phrases.size()); ++i) {
    char* d = out.data() + static_cast<std::size_t>(i) * entrySize;
    if (!EncodeUnits(phrases[i], tables, d, static_cast<std::size_t>(info.phraseLimit))) {
      if (badIndex) *badIndex = i;
      return std::nullopt;
    }
  }
  if (badIndex) *badIndex = -1;
  return out;
}

}  // namespace zelkor::dialogue
