/*
 * Checks the conversion between UTF-8 phrases and the two-byte units of an entry, in both
 * directions. A code a is stored as a + 1, low byte first, with a space kept at 0x20, and decoding
 * walks single bytes until three zeros in a row. Tables pin down the single rules; random tests
 * then compare DecodeEntry with LiteralWalk, and EncodeFile, through Encode1, with LiteralUnits.
 * Fixed seeds make a failing round come up again in the next run.
 */
#include "dialogue/PhraseCodec.h"

#include <gtest/gtest.h>

#include <random>

#include "npcfile/Cp1251.h"

using namespace zelkor::dialogue;
namespace phrase_codec_test {

// The span points into the string and does not own it, so the string must live as long as the span
// is used.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// An empty phrase makes EncodeFile write lastIndex entries instead of one, so the first entry is
// cut out to give the same length either way. A failed encoding is reported here and gives an
// empty string.
std::string Encode1(const std::string& phrase, DialogueKind kind = DialogueKind::NpcDialogue) {
  const auto bytes = EncodeFile({phrase}, kind);
  EXPECT_TRUE(bytes.has_value()) << phrase;
  return bytes ? bytes->substr(0, KindInfo(kind).entrySize) : std::string();
}

// Two zeros must not end a phrase, because ordinary text contains them: 'a' followed by я is 0x62
// 0x00 0x00 0x01. After a character below 255, a zero unit adds two zeros to the one in the high
// byte, which makes three. A first unit of zero is a rule of its own, so 0x00 0x00 0x62 0x00 is
// empty and not "a".
TEST(PhraseCodec, EntriesDecodeByTheByteWalk) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string phrase;  // UTF-8
  };
  const Case cases[] = {
      {"empty entry", std::string(480, '\0'), ""},
      {"a space b", std::string("\x62\x00\x20\x00\x63\x00", 6) + std::string(474, '\0'), "a b"},
      {"0x21 reads as a space", std::string("\x62\x00\x21\x00\x63\x00", 6), "a b"},
      {"code 255 first", std::string("\x00\x01\x62\x00", 4) + std::string(4, '\0'), "я" "a"},
      {"code 255 last", std::string("\x62\x00\x00\x01", 4) + std::string(4, '\0'), "aя"},
      {"two zeros do not end it", std::string("\x62\x00\x00\x63", 4), "ab"},
      {"three zeros end it", std::string("\x62\x00\x00\x00\x63\x00", 6), "a"},
      {"first unit zero: empty", std::string("\x00\x00\x62\x00", 4), ""},
      {"Cyrillic", std::string("\xC1\x00\xE1\x00", 4), "Аа"},
      {"undefined 0x98 kept", std::string("\x99\x00", 2), "\xC2\x98"},
      {"one byte piece", std::string("\x62", 1), "a"},
      {"one zero byte", std::string("\x00", 1), ""},
      {"no terminator", std::string(480, '\x62'), std::string(480, 'a')},
      {"high bytes read as characters", std::string("\x62\x63", 2), "ab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeEntry(Bytes(c.bytes)), c.phrase) << c.name;
  }
}

// '!' is code 33 and becomes 0x22, so 0x21 does not arise from encoding a space or its neighbour,
// although decoding reads it as a space. Everything behind the phrase has to be zero.
TEST(PhraseCodec, PhrasesEncodeAsShiftedUnits) {
  struct Case {
    std::string phrase;
    std::string start;
  };
  const Case cases[] = {
      {"a b", std::string("\x62\x00\x20\x00\x63\x00\x00\x00", 8)},
      {"я", std::string("\x00\x01\x00\x00", 4)},
      {"Ёж", std::string("\xA9\x00\xE7\x00", 4)},
      {"\xC2\x98", std::string("\x99\x00", 2)},
      {"!", std::string("\x22\x00", 2)},
  };
  for (const auto& c : cases) {
    const std::string e = Encode1(c.phrase);
    ASSERT_EQ(e.size(), 480u);
    EXPECT_EQ(e.substr(0, c.start.size()), c.start) << c.phrase;
    EXPECT_EQ(e.find_first_not_of('\0', c.start.size()), std::string::npos) << c.phrase;
  }
}

// Each character is tried alone, beside an x on either side, and doubled, since the meaning of a
// zero byte depends on its neighbours: я after x gives 0x79 0x00 0x00 0x01.
TEST(PhraseCodec, EveryStorableCharacterRoundTripsAlone) {
  for (int code = 0; code < 256; ++code) {
    const char32_t cp = CodeToUnicode(static_cast<std::uint8_t>(code));
    std::string phrase;
    zelkor::npcfile::AppendUtf8(phrase, cp);
    // These two would come back as something else: code 0 becomes 0x01, which reads as 255, and
    // code 31 becomes 0x20, which reads as a space. Encoding therefore has to refuse them.
    if (code == 0 || code == 31) {
      EXPECT_FALSE(IsStorable(cp)) << code;
      EXPECT_FALSE(EncodeFile({phrase}, DialogueKind::NpcDialogue).has_value()) << code;
      continue;
    }
    ASSERT_TRUE(IsStorable(cp)) << code;
    for (const std::string& p : {phrase, phrase + "x", "x" + phrase, phrase + phrase}) {
      EXPECT_EQ(DecodeEntry(Bytes(Encode1(p))), p) << code;
    }
  }
}

// A full phrase leaves no room for a terminator, so the end of the entry has to end it.
TEST(PhraseCodec, FullLengthPhraseFillsItsEntryAndReadsBack) {
  for (auto kind : {DialogueKind::NpcDialogue, DialogueKind::CivilianDialogue}) {
    const auto& info = KindInfo(kind);
    std::string phrase;
    // Both limits are even, so the last character stands at an odd index and is я, whose high byte
    // is not zero. As я takes two bytes in UTF-8, a limit counted in bytes would fail here.
    for (int i = 0; i < info.phraseLimit; ++i) phrase += (i % 2) ? "я" : "z";
    const std::string e = Encode1(phrase, kind);
    EXPECT_EQ(e.size(), static_cast<std::size_t>(info.entrySize));
    EXPECT_NE(e.back(), '\0') << "the last unit of a full phrase is 0x00 0x01";
    EXPECT_EQ(DecodeEntry(Bytes(e)), phrase);
    // One character more does not fit and is refused by the encoder.
    EXPECT_FALSE(EncodeFile({phrase + "z"}, kind).has_value());
  }
}

// Writing runs up to the last filled phrase, gaps included, so 3 and 57 need 58 entries. With none
// filled the count is one less than the kind holds; an empty dialogue thus still makes a file
// large enough to be opened again.
TEST(PhraseCodec, EntryCountFollowsTheLastFilledPhrase) {
  struct Case {
    DialogueKind kind;
    std::vector<int> filled;
    int entries;
  };
  const Case cases[] = {
      {DialogueKind::NpcDialogue, {}, 142},     {DialogueKind::NpcDialogue, {0}, 1},
      {DialogueKind::NpcDialogue, {142}, 143},  {DialogueKind::NpcDialogue, {3, 57}, 58},
      {DialogueKind::NpcComments, {}, 34},      {DialogueKind::NpcComments, {34}, 35},
      {DialogueKind::CivilianDialogue, {}, 14}, {DialogueKind::CivilianDialogue, {14}, 15},
  };
  for (const auto& c : cases) {
    std::vector<std::string> phrases(KindInfo(c.kind).entryCount);
    for (int i : c.filled) phrases[i] = "x";
    EXPECT_EQ(EntriesToWrite(phrases, c.kind), c.entries);
    const auto bytes = EncodeFile(phrases, c.kind);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), static_cast<std::size_t>(c.entries * KindInfo(c.kind).entrySize));
  }
}

// The last entry may be cut anywhere, even in the middle of a unit, and what is there still
// decodes. The result has a phrase for each slot of the kind, empty where the file ends early. The
// same 500 bytes split into 480 + 20 as NPC dialogue and 320 + 180 as civilian.
TEST(PhraseCodec, FileDecodingReadsWholeAndPartialEntries) {
  const std::string a = std::string("\x62\x00", 2) + std::string(478, '\0');
  struct Case {
    const char* name;
    std::string bytes;
    DialogueKind kind;
    std::vector<std::string> firstPhrases;
  };
  const Case cases[] = {
      {"500 bytes as NPC: the zero tail is ignored", a + std::string(20, '\0'), DialogueKind::NpcDialogue, {"a", ""}},
      {"500 bytes as civilian", a + std::string(20, '\0'), DialogueKind::CivilianDialogue, {"a", ""}},
      {"cut after the last terminator", a + std::string("\x63\x00\x64\x00\x00\x00", 6), DialogueKind::NpcDialogue,
       {"a", "bc"}},
      {"cut inside the last phrase", a + std::string("\x63\x00\x64", 3), DialogueKind::NpcDialogue, {"a", "bc"}},
      {"beyond the kind's slots ignored", std::string(4800, '\0') + "\x62", DialogueKind::CivilianDialogue, {""}},
  };
  for (const auto& c : cases) {
    const auto phrases = DecodeFile(Bytes(c.bytes), c.kind);
    ASSERT_EQ(phrases.size(), static_cast<std::size_t>(KindInfo(c.kind).entryCount)) << c.name;
    for (std::size_t i = 0; i < c.firstPhrases.size(); ++i) EXPECT_EQ(phrases[i], c.firstPhrases[i]) << c.name;
    for (std::size_t i = c.firstPhrases.size(); i < phrases.size(); ++i) EXPECT_EQ(phrases[i], "") << c.name;
  }
}

TEST(PhraseCodec, RandomBytesDecodeToStorablePhrasesThatSurviveASave) {
  std::mt19937 rng(1251);
  for (int round = 0; round < 300; ++round) {
    // Relies on the three kinds having the values 0 to 2.
    const auto kind = static_cast<DialogueKind>(round % 3);
    const auto& info = KindInfo(kind);
    // Lengths run from 0 to 699 bytes past the largest size, so partial entries and bytes beyond
    // the last slot both come up.
    std::string bytes(rng() % (info.largestSize + 700), '\0');
    const int zeroBias = round % 4;  // some files mostly zeros, some none at all
    for (auto& b : bytes) b = static_cast<char>((rng() % 4 < static_cast<unsigned>(zeroBias)) ? 0 : rng() % 256);
    auto phrases = DecodeFile(Bytes(bytes), kind);
    for (auto& p : phrases) {
      ASSERT_FALSE(FirstUnstorable(p).has_value());
      // An entry without zeros decodes to one character a byte, up to 480 where the encoder takes
      // 240, so the phrases are cut before they are saved and compared.
      p = CutToLimit(p, info.phraseLimit);
    }
    const auto saved = EncodeFile(phrases, kind);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(DecodeFile(Bytes(*saved), kind), phrases);
  }
}

// The byte walk word for word: a zero byte adds one to the count and three in a row end the
// phrase; any other byte appends code b - 1 (0x01 is 255, 0x20 and 0x21 are a space) and
// sets the count back; the end of the entry ends the walk too.
std::string LiteralWalk(const std::string& entry) {
  // The count below would miss this case: in 0x00 0x00 0x62 only two zeros come before the 0x62,
  // and the walk would go on to read an 'a'. A first unit of 0x00 0x01 passes, as it is я.
  if (entry.empty() || (entry[0] == '\0' && (entry.size() < 2 || entry[1] == '\0'))) return {};
  std::string phrase;
  int z = 0;
  for (unsigned char b : entry) {
    if (b == 0) {
      if (++z == 3) break;
      continue;
    }
    z = 0;
    // 0x01 is the high byte of unit 256, so it has to give code 255; b - 1 would make it 0.
    const std::uint8_t code = b == 0x01 ? 255 : (b == 0x20 || b == 0x21) ? 32 : static_cast<std::uint8_t>(b - 1);
    zelkor::npcfile::AppendUtf8(phrase, CodeToUnicode(code));
  }
  return phrase;
}

// The encoding word for word: a space is 0x20 0x00, any other code a is a + 1, low byte first.
std::string LiteralUnits(const std::u32string& text) {
  std::string out;
  for (char32_t cp : text) {
    // 0x98 is handled here because the code page leaves it undefined. The other results are
    // dereferenced without a check, so the text may hold storable characters only.
    const unsigned a = cp == 0x98 ? 0x98u : *zelkor::npcfile::UnicodeToCp1251(cp);
    const unsigned unit = a == 32 ? 32u : a + 1u;
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
  }
  return out;
}

TEST(PhraseCodec, DecodingAgreesWithTheByteWalkOnAnyBytes) {
  std::mt19937 rng(480);
  // Sizes lie on and next to the entry sizes, with odd ones that end inside a unit. 1000 shows
  // that DecodeEntry goes by the span it is given and not by the entry size of a kind.
  const std::size_t sizes[] = {1, 2, 3, 4, 5, 6, 7, 31, 159, 320, 321, 479, 480, 481, 1000};
  for (int round = 0; round < 4000; ++round) {
    std::string entry(sizes[round % std::size(sizes)], '\0');
    const unsigned zeroShare = rng() % 5;  // from no zeros at all to mostly zeros
    for (auto& b : entry) {
      const unsigned pick = rng() % 8;
      // One pick in eight gives a byte from 0x01 to 0x03, because plain random bytes would seldom
      // hit the 0x01 that stands for я. zeroShare is at most 4, so a pick of 7 is not swallowed by
      // the zeros.
      b = pick < zeroShare ? '\0' : pick == 7 ? static_cast<char>(rng() % 3 + 1) : static_cast<char>(rng() % 256);
    }
    ASSERT_EQ(DecodeEntry(Bytes(entry)), LiteralWalk(entry)) << "round " << round;
  }
}

TEST(PhraseCodec, EncodingAgreesWithTheShiftedUnitsOnAnyStorableText) {
  std::vector<char32_t> storable;
  for (int code = 0; code < 256; ++code) {
    const char32_t cp = CodeToUnicode(static_cast<std::uint8_t>(code));
    // Leaves out codes 0 and 31, so 254 characters remain.
    if (IsStorable(cp)) storable.push_back(cp);
  }
  std::mt19937 rng(240);
  for (int round = 0; round < 2000; ++round) {
    const auto kind = round % 2 ? DialogueKind::NpcDialogue : DialogueKind::CivilianDialogue;
    const auto& info = KindInfo(kind);
    // Lengths run from 0 to the full limit. The spaces only set the size and are overwritten by
    // the next loop.
    std::u32string text(rng() % (info.phraseLimit + 1), U' ');
    for (auto& c : text) c = storable[rng() % storable.size()];
    const std::string utf8 = zelkor::npcfile::CodePointsToUtf8(text);
    std::string expected = LiteralUnits(text);
    expected.resize(static_cast<std::size_t>(info.entrySize), '\0');
    ASSERT_EQ(Encode1(utf8, kind), expected) << "round " << round;
  }
}

TEST(PhraseCodec, TwoByteFormsOutsideTheCodePageAreRefused) {
  // Every character UTF-8 writes in two bytes, the code page's own among them, plus the
  // overlong forms of ASCII, which no correct UTF-8 holds.
  for (char32_t cp = 0x80; cp < 0x800; ++cp) {
    std::string phrase;
    zelkor::npcfile::AppendUtf8(phrase, cp);
    // IsStorable is the measure here, so the encoder and the filter rule have to agree on each of
    // these characters.
    const bool storable = IsStorable(cp);
    EXPECT_EQ(EncodeFile({phrase}, DialogueKind::NpcDialogue).has_value(), storable) << std::hex << static_cast<unsigned>(cp);
  }
  // The three spell a space, an A and a null character in two bytes instead of one. A decoder that
  // merely joined the bits would take the first two for ordinary text.
  for (const std::string overlong : {"\xC0\xA0", "\xC1\x81", "\xC0\x80"}) {
    EXPECT_FALSE(EncodeFile({"a" + overlong}, DialogueKind::NpcDialogue).has_value());
  }
}

// FilterStorable drops each bad character and keeps its neighbours; FirstUnstorable gives the
// position of the first one, or nothing when the whole text can be stored. A tab passes as a code
// like others, while U+001F and a null do not, and a malformed byte is dropped like a bad
// character.
TEST(PhraseCodec, FilteringKeepsOnlyWhatTheFileCanHold) {
  struct Case {
    std::string in;
    std::string filtered;
    std::optional<std::size_t> firstBad;
  };
  const Case cases[] = {
      {"Привет, world!", "Привет, world!", std::nullopt},
      {"a漢b", "ab", 1},
      {"€№ё", "€№ё", std::nullopt},
      {std::string("a\0b", 3), "ab", 1},
      {"a\x1F" "b", "ab", 1},
      {"a\xFF" "b", "ab", 1},       // malformed UTF-8
      {"😀x", "x", 0},
      {"tab\there", "tab\there", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilterStorable(c.in), c.filtered) << c.in;
    EXPECT_EQ(FirstUnstorable(c.in), c.firstBad) << c.in;
  }
}

// "абв d" counts 5 although it takes 8 bytes in UTF-8, and a cut at 3 keeps three whole letters. A
// limit beyond the length changes nothing.
TEST(PhraseCodec, LengthAndCutCountCharacters) {
  EXPECT_EQ(PhraseLength("абв d"), 5u);
  EXPECT_EQ(CutToLimit("абвгд", 3), "абв");
  EXPECT_EQ(CutToLimit("ab", 5), "ab");
  EXPECT_EQ(CutToLimit("", 0), "");
}

}  // namespace phrase_codec_test
