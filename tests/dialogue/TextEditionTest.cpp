// The units of each edition: the shift, the unshifted low units, the repaired letters and what
// an edition refuses.
#include "dialogue/TextEdition.h"

#include <gtest/gtest.h>

#include <random>

#include "dialogue/PhraseCodec.h"
#include "npcfile/Cp1251.h"

using namespace zelkor::dialogue;
namespace text_edition_test {

// The span points into the string and owns nothing, so the string must outlive it; a temporary
// lasts to the end of the full expression, which is enough for the calls here. The length comes
// from size(), so zero units inside the text stay part of the view.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Little-endian units.
std::string Units(std::initializer_list<unsigned> units) {
  std::string s;
  for (unsigned u : units) {
    // Low byte first: 0x5F89 becomes 89 5F. No terminator is added, so a caller that wants one
    // lists 0 as the last unit, and the rows without it test reading to the end of the bytes.
    s += static_cast<char>(u & 0xFF);
    s += static_cast<char>(u >> 8);
  }
  return s;
}

// Builds expected text from a code point number, for characters that are invisible or hard to tell
// apart in a source literal, such as U+0080 or U+FFFE.
std::string Utf8(char32_t cp) {
  std::string s;
  zelkor::npcfile::AppendUtf8(s, cp);
  return s;
}

constexpr auto kRu = TextEdition::Russian;
constexpr auto kUni = TextEdition::Unicode;
constexpr auto kPl = TextEdition::Polish;

// Units up to 33 stand for themselves and larger ones for their value minus one, so 0x21 and 0x22
// both read as '!'. The repaired letters are looked up after that subtraction: unit 180 gives 179,
// which is ł in Polish but the plain ³ (U+00B3) in Unicode.
TEST(TextEdition, EntriesDecodeUnitByUnit) {
  struct Case {
    const char* name;
    TextEdition edition;
    std::string bytes;
    std::string phrase;
  };
  // Expected strings such as "\xC3\xBF" "a" are split in two because a hex escape takes in every
  // hex digit that follows it, and the letter a is one.
  const Case cases[] = {
      {"shift: a is 0x62", kUni, Units({0x62, 0}), "a"},
      {"space is 0x20, not shifted", kUni, Units({0x62, 0x20, 0x63, 0}), "a b"},
      {"unit 0x21 is '!' itself", kUni, Units({0x21, 0}), "!"},
      {"unit 0x22 is '!' shifted", kUni, Units({0x22, 0}), "!"},
      {"units up to 33 are themselves", kUni, Units({0x05, 0x1F, 0}), "\x05\x1F"},
      {"a zero unit ends the phrase", kUni, Units({0x62, 0, 0x63, 0}), "a"},
      {"zero high byte is no end", kUni, Units({0x100, 0x62, 0}), "\xC3\xBF" "a"},
      {"first unit zero: empty", kUni, Units({0, 0x62}), ""},
      {"Cyrillic code points", kUni, Units({0x411, 0x431, 0}), "Аа"},
      {"Chinese", kUni, Units({0x5F89, 0x9AD9, 0}), "很高"},
      {"Korean", kUni, Units({0xB9CD, 0xB099, 0}), "만나"},
      {"English repair 128", kUni, Units({129, 0}), "Ç"},
      {"English repair 130", kUni, Units({131, 0}), "é"},
      {"English repair 135", kUni, Units({136, 0}), "ç"},
      {"plain é stays", kUni, Units({0xEA, 0}), "é"},
      {"Polish values are Western in Unicode", kUni, Units({180, 186, 0}), "³¹"},
      {"Polish has no English repair", kPl, Units({129, 0}), Utf8(0x80)},
      {"Polish ł", kPl, Units({180, 0}), "ł"},
      {"Polish centring mark", kPl, Units({183, 0}), "³"},
      {"Polish Ś ś ź", kPl, Units({339, 340, 377, 0}), "Śśź"},
      {"Polish ó is plain", kPl, Units({0xF4, 0}), "ó"},
      {"a surrogate reads as the replacement", kUni, Units({0xD801, 0x62, 0}), "\xEF\xBF\xBD" "a"},
      {"unit 0xFFFF", kUni, Units({0xFFFF, 0}), Utf8(0xFFFE)},
      {"a lone last byte is no unit", kUni, Units({0x62}) + "\x63", "a"},
      {"no terminator: to the end", kUni, Units({0x62, 0x63}), "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeEntry(Bytes(c.bytes), c.edition), c.phrase) << c.name;
}

// Every unit value, alone and inside runs of its kind, reads as its code point (surrogates as
// the replacement character), whatever path of the decoder it takes.
TEST(TextEdition, EveryUnitValueDecodesAsItsCodePoint) {
  for (TextEdition e : {kUni, kPl}) {
    // Unit 0x900 minus one is U+08FF, a character that needs no repair and is no surrogate.
    // Checking it first stops the test early if the plain shift itself is broken.
    const std::string alone = DecodeEntry(Bytes(Units({0x900, 0})), e);
    ASSERT_EQ(alone, Utf8(0x8FF));
    // Starts at unit 0x801, which is U+0800, the first code point that takes three bytes in UTF-8.
    // The counter is wider than 16 bits so that it can pass 0xFFFF and end the loop.
    for (unsigned u = 0x801; u <= 0xFFFF; ++u) {
      const unsigned v = u - 1;
      // The surrogate test is made on the shifted value, so the units that read as U+FFFD are
      // 0xD801 to 0xE000, not 0xD800 to 0xDFFF.
      const std::string want = Utf8(v >= 0xD800 && v <= 0xDFFF ? 0xFFFD : v);
      // Two equal units, an ASCII letter, then the unit again: one phrase holds the value both in
      // a run and alone between units of another kind.
      ASSERT_EQ(DecodeEntry(Bytes(Units({u, u, 0x62, u, 0})), e), want + want + "a" + want) << std::hex << u;
    }
  }
}

TEST(TextEdition, EveryPolishLetterReadsAndWritesAsTheGameStoresIt) {
  struct Letter {
    // The value before the shift: the stored unit is one more, so 163 for Ł lies in the file as
    // 164.
    unsigned value;
    char32_t letter;
  };
  const Letter letters[] = {{143, 0x179}, {163, 0x141}, {165, 0x104}, {175, 0x17B}, {179, 0x142}, {182, 0xB3},
                            {185, 0x105}, {191, 0x17C}, {198, 0x106}, {202, 0x118}, {209, 0x143}, {230, 0x107},
                            {234, 0x119}, {241, 0x144}, {338, 0x15A}, {339, 0x15B}, {376, 0x17A}};
  for (const auto& l : letters) {
    // Kept without a terminator because it serves twice: with a zero unit added it is the input to
    // decode, and then the expected first four bytes of the encoded entry.
    const std::string bytes = Units({l.value + 1});
    EXPECT_EQ(DecodeEntry(Bytes(bytes + Units({0})), kPl), Utf8(l.letter)) << l.value;
    const auto entry = EncodeEntry(Utf8(l.letter), DialogueKind::NpcDialogue, kPl);
    ASSERT_TRUE(entry.has_value()) << l.value;
    EXPECT_EQ(entry->substr(0, 4), bytes + Units({0})) << "written back damaged: " << l.value;
    // The character that the damaged value stands for elsewhere cannot be stored: it would read
    // back as the Polish letter.
    if (l.value != 179) {
      // 179 is left out because U+00B3 can be stored in Polish: the letters table gives it a value
      // of its own, 182. The others have no such way round: £ is 163, would be stored as 164 and
      // would read back as Ł.
      EXPECT_FALSE(IsStorable(l.value, kPl)) << l.value;
    }
  }
}

TEST(TextEdition, EntriesEncodeAndRefuse) {
  struct Case {
    const char* name;
    TextEdition edition;
    std::string phrase;
    std::optional<std::string> start;  // first bytes of the entry; nothing: refused
  };
  // An NPC dialogue entry has 480 bytes, or 240 units, so a phrase of this length fills it
  // completely and leaves no room for a zero unit. Reading it back relies on the decoder stopping
  // at the end of the entry.
  const std::string limit(240, 'x');
  // Refusals come from three sides: text that is not well-formed UTF-8, characters whose shifted
  // value passes 0xFFFF (U+FFFF would need 0x10000), and characters that would read back as
  // another letter. The NUL row gives its length explicitly, since the literal alone would end at
  // the zero.
  const Case cases[] = {
      {"a space b", kUni, "a b", Units({0x62, 0x20, 0x63, 0})},
      {"'!' is stored shifted", kUni, "!", Units({0x22, 0})},
      {"controls stay", kUni, "\x05", Units({0x05, 0})},
      {"Chinese", kUni, "很", Units({0x5F89, 0})},
      {"Ç is plain 0xC7 + 1", kUni, "Ç", Units({0xC8, 0})},
      {"Cyrillic as code points", kUni, "Жя", Units({0x417, 0x450, 0})},
      {"Polish Ź as 143 + 1", kPl, "Ź", Units({144, 0})},
      {"Polish ł as 179 + 1", kPl, "ł", Units({180, 0})},
      {"Polish ó plain", kPl, "ó", Units({0xF4, 0})},
      {"the last BMP character", kUni, Utf8(0xFFFE), Units({0xFFFF, 0})},
      {"U+FFFF does not fit", kUni, Utf8(0xFFFF), std::nullopt},
      {"beyond the BMP", kUni, "😀", std::nullopt},
      {"beyond the BMP, Polish", kPl, "😀", std::nullopt},
      {"U+0080 would read as Ç", kUni, Utf8(0x80), std::nullopt},
      {"U+0087 would read as ç", kUni, Utf8(0x87), std::nullopt},
      {"£ would read as Ł in Polish", kPl, "£", std::nullopt},
      {"NUL", kUni, std::string("a\0b", 3), std::nullopt},
      {"malformed UTF-8", kUni, "a\xC3", std::nullopt},
      {"a three-byte form cut at the end", kUni, "a\xE5\xBE", std::nullopt},
      {"a three-byte form cut by a letter", kUni, "\xE5\xBE" "a", std::nullopt},
      {"an overlong three-byte form", kUni, "\xE0\x81\x81", std::nullopt},
      {"an encoded surrogate", kUni, "\xED\xA0\x80", std::nullopt},
      {"a four-byte lead", kUni, "\xF0\x9F\x98", std::nullopt},
      {"exactly the limit", kUni, limit, Units({0x79, 0x79})},
      {"one past the limit", kUni, limit + "x", std::nullopt},
      {"Chinese in Russian", kRu, "很", std::nullopt},
      {"Russian keeps its form", kRu, "Жa", std::string("\xC7\x00\x62\x00", 4)},
  };
  for (const auto& c : cases) {
    const auto entry = EncodeEntry(c.phrase, DialogueKind::NpcDialogue, c.edition);
    // Must be an ASSERT: once both sides agree and the refused rows are skipped, the dereferences
    // of c.start below are known to have a value.
    ASSERT_EQ(entry.has_value(), c.start.has_value()) << c.name;
    if (!entry) continue;
    EXPECT_EQ(entry->size(), 480u) << c.name;
    EXPECT_EQ(entry->substr(0, c.start->size()), *c.start) << c.name;
    // The phrase size is in UTF-8 bytes, which is never less than its number of units, so the
    // search starts at or after the end of the terminator. For "a b" that is byte 8. For the full
    // phrase it is 482, past the end, where the search finds nothing.
    EXPECT_EQ(entry->find_first_not_of('\0', c.phrase.size() * 2 + 2), std::string::npos) << "zero padded: " << c.name;
    EXPECT_EQ(DecodeEntry(Bytes(*entry), c.edition), c.phrase) << "reads back: " << c.name;
  }
}

TEST(TextEdition, StorableCharactersAreExactlyThoseThatSurviveAWrite) {
  for (TextEdition e : {kUni, kPl}) {
    // Each code point below 0x3000 is tried, where the repairs lie, then one in 97 up to just past
    // U+FFFF, which keeps the run short and still reaches characters too large for a unit.
    for (char32_t cp = 1; cp < 0x10400; cp += (cp < 0x3000 ? 1 : 97)) {
      // One encoded surrogate, U+D800, stands in for the whole range, since each of them has to be
      // refused.
      const std::string phrase = (cp >= 0xD800 && cp <= 0xDFFF) ? std::string("\xED\xA0\x80") : Utf8(cp);
      const auto entry = EncodeEntry(phrase, DialogueKind::CivilianDialogue, e);
      ASSERT_EQ(entry.has_value(), IsStorable(cp, e)) << std::hex << static_cast<unsigned>(cp);
      if (entry) {
        ASSERT_EQ(DecodeEntry(Bytes(*entry), e), phrase) << std::hex << static_cast<unsigned>(cp);
      }
    }
  }
}

// The block writer against the one-character walk: the same bytes, or the same refusal, for
// every character in every place of a block and for random text of every kind of piece.
// Random text of `characters` pieces; only pieces the edition stores when `storableOnly`.
std::string Pieces(std::mt19937& rng, std::size_t characters, TextEdition e, bool storableOnly = false) {
  // Holds both good characters and broken byte sequences. The zero byte is built with a count
  // because a "\0" literal would convert to an empty string.
  static const std::vector<std::string> all = {
      "a", "Z", " ", "!", "~", "\x01", "\x1F", std::string(1, '\0'), "é", "Ç", "ó", "ß", "ł", "ż", "Ź", "£",
      Utf8(0x80), Utf8(0x87), Utf8(0x17F), Utf8(0x180), "Ж", "я", "ё", Utf8(0x7FF), Utf8(0x800), "很", "。",
      "，", "만", "돈", Utf8(0xD7FF), Utf8(0xE000), Utf8(0xFFFE), Utf8(0xFFFF), "\xED\xA0\x80", "\xED\xBF\xBF",
      "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xE0\x9F\xBF", "\x80", "\xBF", "\xC3", "\xE5\xBE", "\xF0\x9F\x98\x80",
      "\xF8", "\xFF", "\xE5\xBE" "a", "\xC3" "a"};
  std::vector<std::string> pieces;
  for (const auto& p : all) {
    // Each piece is tried alone with the plain walk, so the choice of pieces does not depend on
    // the block writer under test.
    if (!storableOnly || detail::EncodeEntry(p, DialogueKind::NpcDialogue, e, detail::EncodeWay::Plain)) {
      pieces.push_back(p);
    }
  }
  // Mostly one kind of text, as a phrase is, with any other now and then.
  const std::size_t main = rng() % pieces.size();
  std::string s;
  // About seven pieces in ten are the main one, which gives long runs of one kind broken by
  // others. With storable pieces only, each piece is one character, so the result has exactly the
  // requested length.
  for (std::size_t i = 0; i < characters; ++i) s += pieces[rng() % 100 < 70 ? main : rng() % pieces.size()];
  return s;
}

TEST(TextEdition, BlockWritingMatchesTheOneCharacterWalk) {
  // Without a block writer both ways would run the same walk, and the comparison would prove
  // nothing.
  if (!detail::BlockEncoding()) GTEST_SKIP() << "this processor has no block writer; the one-character walk writes";
  using detail::EncodeWay;
  auto expectSame = [](const std::string& phrase, DialogueKind kind, TextEdition e) {
    const auto best = detail::EncodeEntry(phrase, kind, e, EncodeWay::Best);
    const auto plain = detail::EncodeEntry(phrase, kind, e, EncodeWay::Plain);
    // Compares the optionals themselves, so a phrase refused by one way and written by the other
    // fails as well as differing bytes.
    ASSERT_EQ(best, plain) << ::testing::PrintToString(phrase);
    if (best) {
      ASSERT_EQ(DecodeEntry(Bytes(*best), e), phrase) << ::testing::PrintToString(phrase);
    }
  };
  // Every character from U+0001 to U+FFFF (and the encoded surrogates) in each lane of a block:
  // after 0-3 Chinese characters, an ASCII letter or a Cyrillic one, and within runs of itself.
  for (TextEdition e : {kUni, kPl}) {
    for (char32_t cp = 1; cp <= 0xFFFF; ++cp) {
      // Surrogates are put together by hand as three bytes: U+D800 gives ED A0 80 and U+DFFF gives
      // ED BF BF.
      const std::string c = (cp >= 0xD800 && cp <= 0xDFFF)
                                ? std::string{'\xED', static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                                              static_cast<char>(0x80 | (cp & 0x3F))}
                                : Utf8(cp);
      // The leads move the character by 0, 3, 6, 9, 1, 2 and 8 bytes, so it meets block borders at
      // different places and after different kinds of text.
      const std::string lead[] = {"", "很", "很很", "很很很", "a", "Ж", "abcdefgh"};
      for (const std::string& l : lead) {
        ASSERT_NO_FATAL_FAILURE(expectSame(l + c + "很很很很很很很很ab", DialogueKind::NpcDialogue, e));
      }
      ASSERT_NO_FATAL_FAILURE(expectSame(c + c + c + c + c + c + c + c + c + "x", DialogueKind::NpcDialogue, e));
      ASSERT_NO_FATAL_FAILURE(expectSame("abcdefghijklmnopqrstuvw" + c + "xyz", DialogueKind::NpcDialogue, e));
    }
  }
  // Every lead byte before two bytes of each kind, as each of four three-byte characters and
  // among ASCII: only well-formed characters may go in a block.
  const char seconds[] = {'\x80', '\x9F', '\xA0', '\xBF', 'a', '\xC3', '\xE5'};
  for (TextEdition e : {kUni, kPl}) {
    for (unsigned lead = 0; lead < 256; ++lead) {
      for (char b1 : seconds) {
        for (char b2 : seconds) {
          // Built from a list of chars, so lead byte 0 stays in the string as a real byte.
          const std::string c{static_cast<char>(lead), b1, b2};
          for (int at = 0; at < 4; ++at) {
            std::string phrase;
            for (int i = 0; i < 4; ++i) phrase += i == at ? c : "很";
            ASSERT_NO_FATAL_FAILURE(expectSame(phrase + "abcdefgh", DialogueKind::NpcDialogue, e));
            ASSERT_NO_FATAL_FAILURE(expectSame(phrase + phrase + "ab", DialogueKind::NpcDialogue, e));
            // Each of the four pieces is three bytes long, so the cut falls right after the tested
            // one: for at = 1 it keeps 6 bytes, one 很 and then c.
            ASSERT_NO_FATAL_FAILURE(expectSame("abcdefghijk" + phrase.substr(0, 3 * at + 3) + "만 돈 x", DialogueKind::NpcDialogue, e));
          }
        }
      }
    }
  }
  // Random phrases of every kind of piece, from a few characters to past the limit.
  std::mt19937 rng(24);
  for (int round = 0; round < 20000; ++round) {
    const TextEdition e = round % 2 ? kUni : kPl;
    const DialogueKind kind = round % 3 ? DialogueKind::NpcDialogue : DialogueKind::CivilianDialogue;
    const std::size_t limit = static_cast<std::size_t>(KindInfo(kind).phraseLimit);
    // Every fourth round lands within two characters of the limit, from limit - 2 to limit + 2;
    // the others range from empty to limit + 7.
    const std::size_t characters = round % 4 == 0 ? limit - 2 + rng() % 5 : rng() % (limit + 8);
    ASSERT_NO_FATAL_FAILURE(expectSame(Pieces(rng, characters, e, round % 5 != 0), kind, e));
  }
}

// A whole file: the entries lie side by side, and one written in blocks leaves the next as the
// one-character walk would.
TEST(TextEdition, BlockWrittenFilesMatchTheOneCharacterWalk) {
  std::mt19937 rng(2024);
  for (int round = 0; round < 40; ++round) {
    const TextEdition e = round % 2 ? kUni : kPl;
    const auto& info = KindInfo(DialogueKind::NpcDialogue);
    std::vector<std::string> phrases(static_cast<std::size_t>(info.entryCount));
    for (auto& p : phrases) {
      const unsigned roll = rng() % 4;
      // A quarter of the phrases are empty and a quarter fill the entry to the limit, so full
      // entries often touch their neighbours with no spare bytes between them.
      const std::size_t n = roll == 0 ? 0 : roll == 1 ? static_cast<std::size_t>(info.phraseLimit) : rng() % 240;
      p = Pieces(rng, n, e, true);
    }
    const auto file = EncodeFile(phrases, DialogueKind::NpcDialogue, e);
    ASSERT_TRUE(file.has_value());
    std::string plain;
    // Asks EntriesToWrite for the count because a file may hold fewer entries than there are
    // phrases. The dereference is sound because the pieces were filtered to storable ones and no
    // phrase exceeds the limit.
    for (int i = 0; i < EntriesToWrite(phrases, DialogueKind::NpcDialogue); ++i) {
      plain += *detail::EncodeEntry(phrases[static_cast<std::size_t>(i)], DialogueKind::NpcDialogue, e,
                                    detail::EncodeWay::Plain);
    }
    ASSERT_EQ(*file, plain) << round;
  }
}

TEST(TextEdition, FilterAndFirstUnstorableFollowTheEdition) {
  struct Case {
    TextEdition edition;
    std::string in;
    std::string filtered;
    std::optional<std::size_t> firstBad;
  };
  // The position counts characters, not bytes: in "aЖ很" the Chinese character is at 2, although it
  // starts at byte 3.
  const Case cases[] = {
      {kRu, "aЖ很", "aЖ", 2},
      {kUni, "aЖ很", "aЖ很", std::nullopt},
      {kUni, "a😀b", "ab", 1},
      {kPl, "zł£", "zł", 2},
      {kUni, "zł£", "zł£", std::nullopt},
      {kUni, "a\xFF" "b", "ab", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilterStorable(c.in, c.edition), c.filtered) << c.in;
    EXPECT_EQ(FirstUnstorable(c.in, c.edition), c.firstBad) << c.in;
  }
}

TEST(TextEdition, RussianIsTheWindows1251FormUnchanged) {
  std::mt19937 rng(1251);
  for (int round = 0; round < 200; ++round) {
    // Lengths are random up to 4999 bytes, so most files end in the middle of an entry; the extra
    // zero bytes below make terminators and empty phrases common.
    std::string bytes(rng() % 5000, '\0');
    for (auto& b : bytes) b = static_cast<char>(rng() % 4 == 0 ? 0 : rng());
    for (DialogueKind kind : {DialogueKind::NpcDialogue, DialogueKind::CivilianDialogue}) {
      const auto phrases = DecodeFile(Bytes(bytes), kind, kRu);
      ASSERT_EQ(phrases, DecodeFile(Bytes(bytes), kind));
      auto cut = phrases;
      // Brings each phrase within the kind's limit before writing, on a copy, so that length alone
      // is no reason for a refusal.
      for (auto& p : cut) p = CutToLimit(p, KindInfo(kind).phraseLimit);
      ASSERT_EQ(EncodeFile(cut, kind, kRu), EncodeFile(cut, kind));
    }
  }
}

TEST(TextEdition, WholeFilesInEveryEdition) {
  const std::vector<std::string> phrases = {"Hello", "", "很高兴认识你。", "Zażółć gęślą jaźń"};
  for (TextEdition e : {kUni, kPl}) {
    // Starts at 0 so that the later check for -1 shows that a successful write sets it.
    int bad = 0;
    const auto bytes = EncodeFile(phrases, DialogueKind::NpcComments, e, &bad);
    ASSERT_TRUE(bytes.has_value()) << bad;
    EXPECT_EQ(bad, -1);
    EXPECT_EQ(bytes->size(), 4u * 480u);
    const auto back = DecodeFile(Bytes(*bytes), DialogueKind::NpcComments, e);
    // Only four entries are in the file, yet reading returns all 35 that the kind holds.
    ASSERT_EQ(back.size(), 35u);
    for (std::size_t i = 0; i < phrases.size(); ++i) EXPECT_EQ(back[i], phrases[i]);
    // A file cut right after the last terminator still gives its last phrase.
    const auto cut = DecodeFile(Bytes(bytes->substr(0, 3 * 480 + 36)), DialogueKind::NpcComments, e);
    // The last phrase has 17 characters, so it takes 34 bytes plus 2 for the terminator: the 36
    // bytes kept after three whole entries.
    EXPECT_EQ(cut[3], phrases[3]);
  }
  // Nothing filled: one entry fewer than the kind holds, as the Russian form.
  const std::vector<std::string> empty(35);
  EXPECT_EQ(EncodeFile(empty, DialogueKind::NpcComments, kUni)->size(), 34u * 480u);
  int bad = 0;
  EXPECT_FALSE(EncodeFile({"ok", "😀"}, DialogueKind::NpcComments, kUni, &bad).has_value());
  EXPECT_EQ(bad, 1);
  EXPECT_FALSE(EncodeFile({"ok", "ł"}, DialogueKind::NpcComments, kRu, &bad).has_value());
  EXPECT_EQ(bad, 1);
}

TEST(TextEdition, NamesAndLabels) {
  EXPECT_EQ(EditionLabel(kRu), "RU 1251");
  EXPECT_EQ(EditionLabel(kUni), "Unicode");
  EXPECT_EQ(EditionLabel(kPl), "PL");
  // Each edition's option name must lead back to the same edition, so an edition added to the list
  // is checked here without a new line.
  for (TextEdition e : kTextEditions) EXPECT_EQ(EditionFromOptionName(EditionOptionName(e)), e);
  EXPECT_EQ(EditionFromOptionName("UniCode"), kUni);
  // "auto" names no edition: the result is empty, as for an empty name, and the caller has to deal
  // with it.
  EXPECT_EQ(EditionFromOptionName("auto"), std::nullopt);
  EXPECT_EQ(EditionFromOptionName(""), std::nullopt);
}

}  // namespace text_edition_test
