#include "npcfile/Cp1251.h"

#include <gtest/gtest.h>

using namespace zelkor::npcfile;

TEST(Cp1251, EveryDefinedByteRoundTripsThroughUtf8) {
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;  // the one byte the code page leaves undefined
    const std::string one(1, static_cast<char>(b));
    bool lossless = false;
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(one), '?', &lossless), one) << "byte " << b;
    EXPECT_TRUE(lossless) << "byte " << b;
  }
}

TEST(Cp1251, RussianTextMapsToItsCodePage) {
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
    bool lossless = !c.lossless;
    EXPECT_EQ(Utf8ToCp1251(c.utf8, '?', &lossless), c.expected) << c.utf8;
    EXPECT_EQ(lossless, c.lossless) << c.utf8;
    EXPECT_EQ(FitsCp1251(c.utf8), c.lossless) << c.utf8;
  }
}
