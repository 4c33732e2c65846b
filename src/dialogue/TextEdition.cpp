#include "dialogue/TextEdition.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>

#include "dialogue/PhraseCodec.h"
#include "dialogue/Utf8Step.h"
#include "l10n/Tr.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define ZELKOR_BLOCK_ENCODER 1
#include <immintrin.h>
#else
#define ZELKOR_BLOCK_ENCODER 0
#endif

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
  // Whether every value from 0xA0 on writes as itself (as in the Unicode editions): Latin
  // text then needs no look into `write`.
  bool latinAsIs = true;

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
    for (std::size_t v = 0xA0; v < kMappedValues; ++v) latinAsIs = latinAsIs && write[v] == static_cast<std::int32_t>(v);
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

// Stores one unit, low byte first.
inline void PutUnit(char*& d, unsigned unit) {
  if constexpr (std::endian::native == std::endian::little) {
    const auto u = static_cast<std::uint16_t>(unit);
    std::memcpy(d, &u, 2);
  } else {
    d[0] = static_cast<char>(unit & 0xFF);
    d[1] = static_cast<char>(unit >> 8);
  }
  d += 2;
}

// Writes the character at `k` of the text as its unit and steps past it; false when the edition
// cannot store it. The one-, two- and three-byte forms of UTF-8 are read in line; a four-byte
// form is beyond a unit anyway. Always in line: the block walks keep their place in registers.
[[gnu::always_inline]] inline bool PutCharacter(const unsigned char* s, std::size_t size, std::size_t& k, const UnitTables& t, char*& d) {
  const unsigned b = s[k];
  if (b < 0x80) {
    const std::int32_t value = t.write[b];
    if (value <= 0) return false;
    PutUnit(d, value > 32 ? static_cast<unsigned>(value) + 1 : static_cast<unsigned>(value));
    ++k;
    return true;
  }
  if (b >= 0xE0) {
    // Chinese, Korean and the rest of the plane from 0x800 on: the code point itself, unless
    // overlong, a surrogate or 0xFFFF (whose unit would not fit). The three bytes are read as
    // one word and tested in one mask (lead 1110xxxx, then 10xxxxxx twice).
    std::uint32_t x = 0;
    if (std::endian::native == std::endian::little && size - k >= 4) {
      std::memcpy(&x, s + k, 4);
    } else {
      for (std::size_t n = std::min<std::size_t>(size - k, 3); n-- > 0;) x = (x << 8) | s[k + n];
    }
    if ((x & 0xC0C0F0u) != 0x8080E0u) return false;  // malformed, or a four-byte form beyond a unit
    const unsigned cp = ((x & 0x0Fu) << 12) | ((x >> 2) & 0xFC0u) | ((x >> 16) & 0x3Fu);
    if (!((cp - 0x800u) < (0xD800u - 0x800u) || (cp - 0xE000u) < (0xFFFFu - 0xE000u))) return false;
    PutUnit(d, cp + 1);
    k += 3;
    return true;
  }
  if (b >= 0xC2 && k + 1 < size && (s[k + 1] & 0xC0) == 0x80) {
    const unsigned cp = ((b & 0x1Fu) << 6) | (s[k + 1] & 0x3Fu);
    const std::int32_t value = cp < kMappedValues ? t.write[cp] : static_cast<std::int32_t>(cp);
    if (value <= 0) return false;
    PutUnit(d, static_cast<unsigned>(value) + 1);  // every value here is above 32
    k += 2;
    return true;
  }
  return false;  // malformed, or a four-byte form beyond a unit
}

// Writes the phrase's units to `d`, at most `maxUnits`, one character at a time; false when it
// does not fit or holds a character the edition cannot store.
bool EncodeUnitsPlain(std::string_view text, const UnitTables& t, char* d, std::size_t maxUnits) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  char* const end = d + 2 * maxUnits;
  std::size_t k = 0;
  while (k < size) {
    if (d == end) return false;  // more characters than the entry holds
    // Every character takes at least one byte of the text, so the next `budget` bytes give no
    // more characters than the entry has room for: no room test inside.
    const std::size_t stop = k + std::min(size - k, static_cast<std::size_t>(end - d) / 2);
    while (k < stop) {
      if (!PutCharacter(s, size, k, t, d)) return false;
    }
  }
  return true;
}

#if ZELKOR_BLOCK_ENCODER
// Blocks of four characters with byte shuffles, two blocks a step. A character starts at every
// byte that is no continuation byte (10xxxxxx); which of the twelve bytes after a block's
// first start one picks the block's shape from a table: where each of its characters lies and
// how long it is. The shape only proposes; every character is then checked against the form
// of its length, so malformed text and characters no unit holds fall back to the
// one-character step, which decides as it always does. Runs of ASCII and of three-byte forms
// (Chinese) have shapes of their own.

// A block's characters go to 16-bit lanes: its last two bytes (last lowest) to lane j of the low
// half, the lead of a three-byte form to lane j of the high half. `check` has, at the same
// place, the bits of each byte that tell its role (lead of its length, or 10xxxxxx): the byte
// is right when those bits equal the check doubled, and the other bits carry the code point.
struct alignas(16) BlockShape {
  std::uint8_t shuffle[16];  // the text's byte of each lane byte (0x80: zero)
  std::uint8_t check[16];
  std::uint16_t least[4];    // the least code point of each lane's length (overlong below)
};

struct BlockShapes {
  std::array<BlockShape, 4096> shape{};
  // The bytes the block takes, and whether it has four characters (fewer: one of them is too
  // long) and a two-byte one (which may need the edition's table).
  std::array<std::uint16_t, 4096> info{};
  static constexpr unsigned kBytes = 0xFF, kFour = 0x100, kTwoByte = 0x200;

  BlockShapes() {
    for (unsigned starts = 0; starts < 4096; ++starts) {
      BlockShape& s = shape[starts];
      std::memset(s.shuffle, 0x80, sizeof s.shuffle);
      unsigned at = 0;
      unsigned lane = 0;
      unsigned twoByte = 0;
      for (; lane < 4; ++lane) {
        unsigned next = at + 1;
        while (next <= 12 && !(starts >> (next - 1) & 1)) ++next;
        const unsigned length = next - at;
        if (next > 12 || length > 3) break;
        static constexpr std::uint8_t kLead[4] = {0, 0x80, 0xE0, 0xF0};
        static constexpr std::uint16_t kLeast[4] = {0, 1, 0x80, 0x800};
        std::uint8_t* places[3] = {&s.shuffle[2 * lane], &s.shuffle[2 * lane + 1], &s.shuffle[8 + 2 * lane]};
        std::uint8_t* checks[3] = {&s.check[2 * lane], &s.check[2 * lane + 1], &s.check[8 + 2 * lane]};
        for (unsigned b = 0; b < length; ++b) {
          *places[b] = static_cast<std::uint8_t>(next - 1 - b);
          *checks[b] = b + 1 == length ? kLead[length] : 0xC0;
        }
        s.least[lane] = kLeast[length];
        if (length == 2) twoByte = kTwoByte;
        at = next;
      }
      info[starts] = static_cast<std::uint16_t>(at | (lane == 4 ? kFour : 0) | twoByte);
    }
  }
};

const BlockShapes& Shapes() {
  static const auto* shapes = new BlockShapes;
  return *shapes;
}

// Texts up to this size go in blocks (a phrase the entry holds is at most 3 bytes a character);
// a longer one is refused anyway and goes the plain way.
constexpr std::size_t kBlockText = 1024;
// The start bits of four three-byte characters in a row (bytes 3, 6, 9 and 12).
constexpr unsigned kFourWide = 0x924;
constexpr unsigned kEightWide = 0x924924;

#define ZELKOR_BLOCKS __attribute__((target("ssse3,popcnt")))

// The text being written, copied with zeros after it so that every load of 16 bytes stays
// inside, and where its characters start, one bit a byte (any byte that is no 10xxxxxx).
struct BlockText {
  alignas(16) unsigned char bytes[kBlockText + 32];
  alignas(16) std::uint16_t startBits[kBlockText / 16 + 6];

  std::uint64_t BitsFrom(std::size_t byte8) const {
    std::uint64_t bits;
    std::memcpy(&bits, reinterpret_cast<const unsigned char*>(startBits) + byte8, 8);
    return bits;
  }
  // The characters that start before `to`.
  ZELKOR_BLOCKS std::size_t StartsBefore(std::size_t to) const {
    std::size_t count = 0;
    std::size_t at = 0;
    for (; at + 64 <= to; at += 64) count += static_cast<std::size_t>(__builtin_popcountll(BitsFrom(at / 8)));
    if (at < to) count += static_cast<std::size_t>(__builtin_popcountll(BitsFrom(at / 8) & ((std::uint64_t{1} << (to - at)) - 1)));
    return count;
  }
};

// One walk through a piece of the text, from `k` to `end`, writing at `d`.
struct BlockWalk {
  std::size_t k;
  std::size_t end;
  char* d;
  // The start bits from byte `base` on, kept in a register: the walk from block to block then
  // waits only on a shift and the table of block lengths.
  std::size_t base;
  std::uint64_t bits;
};

// The code point of each lane (last byte lowest) with only its payload bits left.
ZELKOR_BLOCKS inline __attribute__((always_inline)) __m128i LaneCodePoints(__m128i m) {
  return _mm_or_si128(
      _mm_or_si128(_mm_and_si128(m, _mm_set1_epi32(0xFF)), _mm_and_si128(_mm_srli_epi32(m, 2), _mm_set1_epi32(0xFC0))),
      _mm_and_si128(_mm_srli_epi32(m, 4), _mm_set1_epi32(0xF000)));
}

// Three-byte forms in a row, as Chinese and Korean text mostly is: the code points of the four
// in the first twelve bytes of `v`, in the low four 16-bit lanes.
ZELKOR_BLOCKS inline __attribute__((always_inline)) __m128i WideCodePoints(__m128i v) {
  const __m128i x = _mm_shuffle_epi8(v, _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1));
  return _mm_shuffle_epi8(LaneCodePoints(_mm_and_si128(x, _mm_set1_epi32(0x0F3F3F))),
                          _mm_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1));
}

// 0xFF on each byte of `v` that is where the four three-byte forms want it (1110xxxx, then
// 10xxxxxx twice); the last four bytes always are.
ZELKOR_BLOCKS inline __attribute__((always_inline)) __m128i WideFormOk(__m128i v) {
  const __m128i mask = _mm_setr_epi8(-16, -64, -64, -16, -64, -64, -16, -64, -64, -16, -64, -64, 0, 0, 0, 0);
  const __m128i form = _mm_setr_epi8(-32, -128, -128, -32, -128, -128, -32, -128, -128, -32, -128, -128, 0, 0, 0, 0);
  return _mm_cmpeq_epi8(_mm_and_si128(v, mask), form);
}

// 0xFFFF on each 16-bit code point from 0x800 on that has a unit: no surrogate, not 0xFFFF.
ZELKOR_BLOCKS inline __attribute__((always_inline)) __m128i WideStorable(__m128i cp) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i refused =
      _mm_or_si128(_mm_or_si128(_mm_subs_epu16(_mm_set1_epi16(0x800), cp),
                                _mm_cmpeq_epi16(_mm_and_si128(cp, _mm_set1_epi16(static_cast<short>(0xF800))),
                                                _mm_set1_epi16(static_cast<short>(0xD800)))),
                   _mm_cmpeq_epi16(cp, _mm_set1_epi16(-1)));
  return _mm_cmpeq_epi16(refused, zero);
}

// Writes the next block of the walk, or its next character alone when the block does not go
// as a whole; false when the edition cannot store the text. The walk has twelve bytes left.
ZELKOR_BLOCKS inline __attribute__((always_inline)) bool BlockStep(BlockWalk& w, const BlockText& text,
                                                                   const unsigned char* s, std::size_t size,
                                                                   const UnitTables& t, const BlockShapes& shapes) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i all = _mm_set1_epi32(-1);

  if (w.k - w.base > 39) {
    w.base = w.k & ~std::size_t{7};
    w.bits = text.BitsFrom(w.base / 8);
  }
  const std::uint64_t window = w.bits >> (w.k - w.base + 1);  // 24 bytes after k at least
  const unsigned starts = static_cast<unsigned>(window) & 0xFFFu;
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.bytes + w.k));
  if (starts == kFourWide) {
    if ((window & 0xFFFFFF) == kEightWide && w.k + 24 <= w.end) {
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.bytes + w.k + 12));
      const __m128i cp = _mm_unpacklo_epi64(WideCodePoints(v), WideCodePoints(next));
      const __m128i ok = _mm_and_si128(_mm_and_si128(WideFormOk(v), WideFormOk(next)), WideStorable(cp));
      if (_mm_movemask_epi8(ok) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(w.d), _mm_sub_epi16(cp, all));
        w.d += 16;
        w.k += 24;
        return true;
      }
    } else {
      const __m128i cp = WideCodePoints(v);
      const __m128i ok = _mm_and_si128(WideFormOk(v), _mm_or_si128(WideStorable(cp), _mm_setr_epi32(0, 0, -1, -1)));
      if (_mm_movemask_epi8(ok) == 0xFFFF) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(w.d), _mm_sub_epi16(cp, all));
        w.d += 8;
        w.k += 12;
        return true;
      }
    }
    return PutCharacter(s, size, w.k, t, w.d);
  }
  if ((starts & 0xFF) == 0xFF) {
    // Plain ASCII (no zero among it), eight or twelve characters at once.
    const unsigned ascii = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(v, _mm_cmpeq_epi8(v, zero))));
    if ((ascii & 0xFF) == 0) {
      const __m128i one = _mm_sub_epi8(zero, _mm_cmpgt_epi8(v, _mm_set1_epi8(32)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(w.d),
                       _mm_add_epi16(_mm_unpacklo_epi8(v, zero), _mm_unpacklo_epi8(one, zero)));
      if ((ascii & 0xFFF) == 0) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(w.d + 16),
                         _mm_add_epi16(_mm_unpackhi_epi8(v, zero), _mm_unpackhi_epi8(one, zero)));
        w.d += 24;
        w.k += 12;
        return true;
      }
      w.d += 16;
      w.k += 8;
      return true;
    }
  }
  // Two blocks, the second where the first ends, their eight characters side by side.
  const unsigned info = shapes.info[starts];
  const std::size_t k2 = w.k + (info & BlockShapes::kBytes);
  const unsigned starts2 = static_cast<unsigned>(w.bits >> (k2 - w.base + 1)) & 0xFFFu;
  const unsigned info2 = shapes.info[starts2];
  const bool second = k2 + 12 <= w.end && (info2 & BlockShapes::kFour);
  const BlockShape& shape = shapes.shape[starts];
  const BlockShape& shape2 = shapes.shape[second ? starts2 : 0];
  const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.bytes + k2));
  const __m128i x1 = _mm_shuffle_epi8(v, _mm_load_si128(reinterpret_cast<const __m128i*>(shape.shuffle)));
  const __m128i x2 = _mm_shuffle_epi8(v2, _mm_load_si128(reinterpret_cast<const __m128i*>(shape2.shuffle)));
  const __m128i check1 = _mm_load_si128(reinterpret_cast<const __m128i*>(shape.check));
  const __m128i check2 = _mm_load_si128(reinterpret_cast<const __m128i*>(shape2.check));
  const __m128i form1 = _mm_cmpeq_epi8(_mm_and_si128(x1, check1), _mm_add_epi8(check1, check1));
  const __m128i form2 = _mm_cmpeq_epi8(_mm_and_si128(x2, check2), _mm_add_epi8(check2, check2));
  const __m128i data1 = _mm_andnot_si128(check1, x1);
  const __m128i data2 = _mm_andnot_si128(check2, x2);
  const __m128i low = _mm_unpacklo_epi64(data1, data2);
  const __m128i lead = _mm_unpackhi_epi64(data1, data2);
  const __m128i cp = _mm_or_si128(_mm_or_si128(_mm_and_si128(low, _mm_set1_epi16(0xFF)),
                                               _mm_and_si128(_mm_srli_epi16(low, 2), _mm_set1_epi16(0xFC0))),
                                  _mm_slli_epi16(lead, 12));
  const __m128i least = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(shape.least)),
                                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(shape2.least)));
  const __m128i refused = _mm_or_si128(
      _mm_or_si128(_mm_subs_epu16(least, cp), _mm_cmpeq_epi16(_mm_and_si128(cp, _mm_set1_epi16(static_cast<short>(0xF800))),
                                                              _mm_set1_epi16(static_cast<short>(0xD800)))),
      _mm_cmpeq_epi16(cp, _mm_set1_epi16(-1)));
  const unsigned ok = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(
      _mm_and_si128(_mm_unpacklo_epi64(form1, form2), _mm_unpackhi_epi64(form1, form2)), _mm_cmpeq_epi16(refused, zero))));
  if ((ok & 0xFF) != 0xFF || !(info & BlockShapes::kFour)) return PutCharacter(s, size, w.k, t, w.d);
  const bool both = second && ok == 0xFFFF;
  // Units above 32 are stored plus one.
  const __m128i units = _mm_add_epi16(_mm_sub_epi16(cp, all), _mm_cmpeq_epi16(_mm_subs_epu16(cp, _mm_set1_epi16(32)), zero));
  if (both) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(w.d), units);
  } else {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(w.d), units);
  }
  // The low values (Latin letters among them) may stand for another character: those lanes
  // take their value from the edition's table; where Latin letters write as themselves only
  // the controls 0x80-0x9F do, in the one-character step.
  const bool twoBytes = ((info | (both ? info2 : 0)) & BlockShapes::kTwoByte) != 0;
  if (twoBytes && t.latinAsIs) {
    const unsigned controls = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_srli_epi16(cp, 5), _mm_set1_epi16(4))));
    if (controls & (both ? 0xFFFFu : 0xFFu)) return PutCharacter(s, size, w.k, t, w.d);
  }
  const unsigned mapped =
      twoBytes && !t.latinAsIs
          ? static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(
                _mm_srli_epi16(_mm_add_epi16(cp, _mm_set1_epi16(0x80)), 8), _mm_set1_epi16(1)))) &
                (both ? 0xFFFFu : 0xFFu)
          : 0;
  if (mapped) {
    alignas(16) std::uint16_t code[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(code), cp);
    for (unsigned lanes = mapped & 0x5555u; lanes != 0; lanes &= lanes - 1) {
      const unsigned lane = static_cast<unsigned>(__builtin_ctz(lanes)) / 2;
      const std::int32_t value = t.write[code[lane]];
      if (value <= 0) return false;
      char* at = w.d + 2 * lane;
      PutUnit(at, static_cast<unsigned>(value) + 1);  // every value here is above 32
    }
  }
  if (both) {
    w.d += 16;
    w.k = k2 + (info2 & BlockShapes::kBytes);
  } else {
    w.d += 8;
    w.k = k2;
  }
  return true;
}

// The rest of a walk: blocks while twelve bytes are left, then character by character.
ZELKOR_BLOCKS bool FinishWalk(BlockWalk w, const BlockText& text, const unsigned char* s, std::size_t size,
                              const UnitTables& t, const BlockShapes& shapes) {
  while (w.k + 12 <= w.end) {
    if (!BlockStep(w, text, s, size, t, shapes)) return false;
  }
  while (w.k < w.end) {
    if (!PutCharacter(s, size, w.k, t, w.d)) return false;
  }
  return true;
}

// The text in blocks of characters. Its characters are counted first from their start bits:
// more than the entry holds is refused at once (a text that many starts is too long or
// malformed either way), and otherwise every store stays inside the entry. The text is then
// written as two walks, each half from its own place in the entry: the walks do not wait on
// each other, so the processor runs them side by side.
ZELKOR_BLOCKS bool EncodeUnitsInBlocks(std::string_view in, const UnitTables& t, char* d, std::size_t maxUnits) {
  const std::size_t n = in.size();
  BlockText text;
  std::memcpy(text.bytes, in.data(), n);
  std::memset(text.bytes + n, 0, 32);
  std::memset(text.startBits, 0, sizeof text.startBits);
  const __m128i continuationBelow = _mm_set1_epi8(static_cast<char>(0xC0));
  for (std::size_t c = 0; c * 16 < n + 16; ++c) {
    const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(text.bytes + 16 * c));
    text.startBits[c] = static_cast<std::uint16_t>(~_mm_movemask_epi8(_mm_cmplt_epi8(v, continuationBelow)));
  }
  if (text.StartsBefore(n) > maxUnits) return false;

  // The second walk starts at the first character from the middle on.
  std::size_t mid = n / 2;
  while (mid < n && !(text.startBits[mid / 16] >> (mid % 16) & 1)) ++mid;
  const auto* s = reinterpret_cast<const unsigned char*>(in.data());
  const BlockShapes& shapes = Shapes();
  auto walk = [&](std::size_t from, std::size_t to, char* at) {
    const std::size_t base = from & ~std::size_t{7};
    return BlockWalk{from, to, at, base, text.BitsFrom(base / 8)};
  };
  // The first walk may run past the middle by a block: it then writes the second walk's first
  // characters as that walk does, the same units in the same place, and has no tail of its own.
  BlockWalk a = walk(0, n, d);
  BlockWalk b = walk(mid, n, d + 2 * text.StartsBefore(mid));
  while (a.k < mid && b.k + 12 <= n) {
    if (!BlockStep(a, text, s, n, t, shapes) || !BlockStep(b, text, s, n, t, shapes)) return false;
  }
  while (a.k < mid) {
    if (!(a.k + 12 <= n ? BlockStep(a, text, s, n, t, shapes) : PutCharacter(s, n, a.k, t, a.d))) return false;
  }
  return FinishWalk(b, text, s, n, t, shapes);
}

bool BlocksSupported() {
  static const bool supported = __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
  return supported;
}
#else
bool BlocksSupported() { return false; }
#endif

bool EncodeUnits(std::string_view text, const UnitTables& t, char* d, std::size_t maxUnits,
                 detail::EncodeWay way = detail::EncodeWay::Best) {
#if ZELKOR_BLOCK_ENCODER
  if (way == detail::EncodeWay::Best && text.size() >= 16 && text.size() <= kBlockText && BlocksSupported()) {
    return EncodeUnitsInBlocks(text, t, d, maxUnits);
  }
#else
  (void)way;
#endif
  return EncodeUnitsPlain(text, t, d, maxUnits);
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
  return detail::EncodeEntry(phrase, kind, edition, detail::EncodeWay::Best);
}

bool detail::BlockEncoding() { return BlocksSupported(); }

std::optional<std::string> detail::EncodeEntry(std::string_view phrase, DialogueKind kind, TextEdition edition,
                                               EncodeWay way) {
  const auto& info = KindInfo(kind);
  if (phrase.empty()) return std::string(static_cast<std::size_t>(info.entrySize), '\0');
  if (edition == TextEdition::Russian) return dialogue::EncodeFile({std::string(phrase)}, kind);
  std::string out(static_cast<std::size_t>(info.entrySize), '\0');
  if (!EncodeUnits(phrase, TablesOf(edition), out.data(), static_cast<std::size_t>(info.phraseLimit), way)) {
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
