/*
 * Checks the conversion between UTF-8 and Windows-1251 in both directions, and the helpers that
 * validate, measure and cut UTF-8 text. The conversion tests compare bytes and also the flag that
 * tells whether anything was lost. The validator is an object fed piece by piece, so its cases
 * give the text as a list of pieces and ask for the verdict after the last one.
 */
#include "npcfile/Cp1251.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zelkor::npcfile;

TEST(Cp1251, EveryDefinedByteRoundTripsThroughUtf8) {
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;  // the one byte the code page leaves undefined
    const std::string one(1, static_cast<char>(b));
    // Starts as false, so the check below passes only if the call itself sets it to true.
    bool lossless = false;
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(one), '?', &lossless), one) << "byte " << b;
    EXPECT_TRUE(lossless) << "byte " << b;
  }
}

TEST(Cp1251, RussianTextMapsToItsCodePage) {
  // One byte per character, the blank included: Ё is A8, ж is E6, я is FF, м is EC, а is E0.
  EXPECT_EQ(Utf8ToCp1251("Ёж яма"), "\xA8\xE6\x20\xFF\xEC\xE0");
  EXPECT_EQ(Cp1251ToUtf8("\xB9_31"), "№_31");
}

TEST(Cp1251, CharactersOutsideTheCodePageAreReplacedAndReported) {
  struct Case { const char* utf8; const char* expected; bool lossless; };
  const Case cases[] = {
      {"abc", "abc", true},
      {"漢字", "??", false},
      {"a\xFF" "b", "a?b", false},        // malformed UTF-8
      {"\xC0\xAF", "??", false},          // overlong slash
      {"\xED\xA0\x80", "???", false},     // surrogate
  };
  for (const auto& c : cases) {
    // Preset to the opposite of the expected value, so a call that leaves the flag alone fails in
    // both kinds of case.
    bool lossless = !c.lossless;
    EXPECT_EQ(Utf8ToCp1251(c.utf8, '?', &lossless), c.expected) << c.utf8;
    EXPECT_EQ(lossless, c.lossless) << c.utf8;
    EXPECT_EQ(FitsCp1251(c.utf8), c.lossless) << c.utf8;
  }
}

TEST(Utf8Check, TellsWellFormedUtf8FromOtherBytes) {
  struct Case {
    std::string_view what;
    std::vector<std::string> pieces;
    bool valid;
    bool beyondAscii;
  };
  // A sequence left open by one piece may be finished by the next: D0 then 9F is one letter and
  // valid, D0 alone is not. Bytes above 7F count as beyond ASCII even where they are malformed.
  const Case cases[] = {
      {"plain ASCII", {"5=Five\r\n"}, true, false},
      {"nothing", {}, true, false},
      {"Cyrillic", {"5=Пять"}, true, true},
      {"a letter split between pieces", {"5=\xD0", "\x9F"}, true, true},
      {"a four-byte character", {"\xF0\x9F\x98", "\x80"}, true, true},
      {"Windows-1251 Russian", {"31=\xc4\xe0\xed\xed\xfb\xe9"}, false, true},
      {"cut short at the end", {"\xD0"}, false, true},
      {"an overlong form", {"\xC0\xAF"}, false, true},
      {"an overlong three-byte form", {"\xE0\x80\xAF"}, false, true},
      {"a surrogate", {"\xED\xA0\x80"}, false, true},
      {"beyond U+10FFFF", {"\xF4\x90\x80\x80"}, false, true},
      {"a stray continuation byte", {"a\x80"}, false, true},
  };
  for (const Case& c : cases) {
    Utf8Check check;
    for (const std::string& piece : c.pieces) check.Feed(piece);
    EXPECT_EQ(check.Valid(), c.valid) << c.what;
    EXPECT_EQ(check.BeyondAscii(), c.beyondAscii) << c.what;
  }
  EXPECT_EQ(Utf8Length("жa中"), 3u);
  // Lengths are in characters, not bytes: this prefix of three characters takes 2 + 1 + 3 = 6
  // bytes. A limit beyond the end gives the whole text.
  EXPECT_EQ(Utf8Prefix("жa中x", 3), "жa中");
  EXPECT_EQ(Utf8Prefix("жa", 5), "жa");
  EXPECT_EQ(Utf8Prefix("жa", 0), "");
}
