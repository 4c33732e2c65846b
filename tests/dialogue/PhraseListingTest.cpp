/*
 * Checks how a phrase is broken into at most three lines and how those lines end up in the phrase
 * listing, first as a UTF-8 string and then as a Windows-1251 file. The wrap tests vary the
 * WrapWidth, which holds a measuring function, a line width and an optional width per character.
 * The listing tests pass 143 phrases through BuildPhraseListing or WriteListing and compare the
 * text, or the bytes left in a TempDir.
 */
#include "dialogue/PhraseListing.h"

#include <gtest/gtest.h>

#include "DialogueTestFiles.h"
#include "npcfile/Cp1251.h"

using namespace zelkor::dialogue;
using zelkor::dialogue::testing::ReadBytes;
using zelkor::dialogue::testing::TempDir;

namespace phrase_listing_test {

TEST(WrapPhrase, BreaksBetweenWordsAndInsideLongWords) {
  struct Case {
    const char* name;
    std::string text;
    int width;
    std::array<std::string, 3> lines;
  };
  // Blanks around a break are dropped, and a word longer than the line starts on a fresh line
  // before it is cut: "ab cdefghijk" at width 5 gives ab, cdefg, hijk, not "ab cd" first. "привет"
  // is 12 bytes in UTF-8 but 6 characters, so it fits width 6 only if characters are counted.
  const Case cases[] = {
      {"empty", "", 10, {"", "", ""}},
      {"only spaces", "     ", 3, {"", "", ""}},
      {"fits", "one two", 10, {"one two", "", ""}},
      {"exactly fits", "0123456789", 10, {"0123456789", "", ""}},
      {"breaks after a space", "one two three", 8, {"one two", "three", ""}},
      {"break at the space itself", "abcd efgh", 4, {"abcd", "efgh", ""}},
      {"spaces at the break are trimmed", "abc     def", 5, {"abc", "def", ""}},
      {"leading and trailing spaces trimmed", "  ab  ", 10, {"ab", "", ""}},
      {"long word broken inside", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"long word after a short one", "ab cdefghijk", 5, {"ab", "cdefg", "hijk"}},
      {"fourth line left out", "aa bb cc dd ee", 2, {"aa", "bb", "cc"}},
      {"Cyrillic counts characters", "привет мир", 6, {"привет", "мир", ""}},
      {"line breaks start lines", "ab\r\ncd\nef", 10, {"ab", "cd", "ef"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WrapPhrase(c.text, FixedCharacterWrap(c.width)), c.lines) << c.name;
    WrapWidth measuredOnly = FixedCharacterWrap(c.width);
    // Without charWidth the wrap has only measure to go by, and both ways must break a phrase at
    // the same places.
    measuredOnly.charWidth = nullptr;
    EXPECT_EQ(WrapPhrase(c.text, measuredOnly), c.lines) << c.name << " (measured)";
  }
}

TEST(WrapPhrase, UsesTheGivenWidthFunction) {
  // A proportional font in miniature: 'i' is narrow, 'W' wide, everything else 2 units.
  auto charWidth = [](char32_t c) { return c == 'i' ? 1 : c == 'W' ? 4 : 2; };
  // The lambda holds charWidth by reference, and copies of this WrapWidth still refer to that
  // local, so it must outlive them.
  WrapWidth measured{[&](std::string_view s) {
                       int w = 0;
                       for (char c : s) w += charWidth(static_cast<unsigned char>(c));
                       return w;
                     },
                     8, nullptr};
  WrapWidth added = measured;
  added.charWidth = charWidth;
  for (const auto& width : {measured, added}) {
    EXPECT_EQ(WrapPhrase("iiiiiiii WW", width), (std::array<std::string, 3>{"iiiiiiii", "WW", ""}));
    EXPECT_EQ(WrapPhrase("WWW", width), (std::array<std::string, 3>{"WW", "W", ""}));
    // iW is 1 + 4 = 5 units and iiii is 4; with the blank of 2 they make 11, over the limit of 8.
    // WWi is 9 and breaks inside the word; its i would be a fourth line and is lost.
    EXPECT_EQ(WrapPhrase("iW iiii WWi", width), (std::array<std::string, 3>{"iW", "iiii", "WW"}));
    EXPECT_EQ(WrapLines(std::string(240, 'W'), width).size(), 120u);
  }
  // No width function at all counts characters; a zero width still makes progress.
  EXPECT_EQ(WrapPhrase("ab cd", WrapWidth{nullptr, 3, nullptr}), (std::array<std::string, 3>{"ab", "cd", ""}));
  // No character fits a width of 0, so each line takes one anyway; otherwise the wrap could not
  // get past the first character.
  EXPECT_EQ(WrapPhrase("abc", WrapWidth{nullptr, 0, nullptr}), (std::array<std::string, 3>{"a", "b", "c"}));
}

TEST(ListingFontWrap, WidthsOfTheEightPointSansSerifOnTheBoxesTextWidth) {
  struct Case {
    char32_t c;
    int pixels;
  };
  // Small letters about 5 pixels, capitals wider, i, l and punctuation narrow.
  const Case cases[] = {{U'a', 5}, {U'e', 5}, {U'i', 2}, {U'l', 2}, {U'm', 7}, {U'A', 7}, {U'M', 9},  {U'I', 2},
                        {U'.', 2}, {U' ', 2}, {U'-', 3}, {U'7', 5}, {U'д', 5}, {U'ж', 7}, {U'Д', 7}, {U'Ж', 9},
                        {U'é', 6}, {U'中', 12}, {U'한', 12}};
  for (const Case& c : cases) EXPECT_EQ(ListingCharWidth(c.c), c.pixels) << static_cast<unsigned>(c.c);
  const WrapWidth w = ListingFontWrap();
  EXPECT_EQ(w.lineWidth, kListingTextWidth);
  EXPECT_EQ(w.measure("Mia дж."), 9 + 2 + 5 + 2 + 5 + 7 + 2);
  // 84 letters of 5 pixels fill a line of 420; the 85th goes to the next.
  EXPECT_EQ(WrapLines(std::string(84, 'a'), w), std::vector<std::string>{std::string(84, 'a')});
  EXPECT_EQ(WrapLines(std::string(85, 'a'), w), (std::vector<std::string>{std::string(84, 'a'), "a"}));
  // A full phrase of 240 ordinary letters and blanks keeps all of its text in three lines.
  std::string phrase;
  while (phrase.size() < 240) phrase += "word ";
  phrase.resize(240);
  // WrapLines is used here because WrapPhrase would drop a fourth line unseen, and the test could
  // not tell that text was lost.
  EXPECT_LE(WrapLines(phrase, w).size(), 3u);
}

TEST(PhraseListing, LastListedPhrase) {
  struct Case {
    std::vector<int> filled;
    int last;
  };
  // With nothing filled beyond phrase 0 the whole file is listed, up to 142. Otherwise the list
  // ends at the last filled phrase but not before 11: phrase 3 alone gives 11, phrase 57 gives 57.
  const Case cases[] = {{{}, 142}, {{0}, 142}, {{0, 1, 2, 3, 4, 5}, 11}, {{3}, 11}, {{10}, 11},
                        {{11}, 11}, {{57}, 57},  {{2, 57}, 57},         {{142}, 142}};
  for (const auto& c : cases) {
    std::vector<std::string> phrases(143);
    for (int i : c.filled) phrases[i] = "x";
    EXPECT_EQ(LastListedPhrase(phrases), c.last);
  }
}

TEST(PhraseListing, SmallFileGivesTheExactText) {
  std::vector<std::string> phrases(143);
  phrases[0] = "Hello there.";
  phrases[1] = "  one two three four five  ";
  phrases[4] = "Abcdefghijklmnopqrstuvwxyz";
  phrases[5] = "aa bb cc dd ee ff gg hh ii jj kk ll";
  // The last filled phrase is 5, so the listing runs on to 11. The three numbered lines are
  // written even when empty, and phrases 10 and 11 have a blank second line. At width 16 "one two
  // three four" would need 18 characters, so the first line of phrase 1 stops after three words.
  const std::string expected =
      "Фраза 000. Начало диалога и НПЦ ничего реально не говорит\r\n"
      "Запись сработает: только один раз во всей игре!\r\n"
      "1.Hello there.\r\n2.\r\n3.\r\n" + std::string(80, '*') + "\r\n"
      "Фраза 001. Начало диалога и НПЦ ничего реально не говорит (альтернатива #1)\r\n"
      "Запись сработает: только один раз в день!\r\n"
      "1.one two three\r\n2.four five\r\n3.\r\n" + std::string(80, '*') + "\r\n"
      "Фраза 002. Игрок говорит дружески и НПЦ ничего реально не говорит (альтернатива #1)\r\n"
      "Запись сработает: только один раз в день!\r\n"
      "1.\r\n2.\r\n3.\r\n" + std::string(80, '*') + "\r\n"
      "Фраза 003. Игрок говорит дружески и НПЦ ничего реально не говорит\r\n"
      "Запись сработает: только один раз во всей игре!\r\n"
      "1.\r\n2.\r\n3.\r\n" + std::string(80, '*') + "\r\n"
      "Фраза 004. Игрок передает предмет НПЦ  и НПЦ возвращает его\r\n"
      "Запись сработает: всегда!\r\n"
      "1.Abcdefghijklmnop\r\n2.qrstuvwxyz\r\n3.\r\n" + std::string(80, '*') + "\r\n"
      "Фраза 005. Игрок говорит прямо с НПЦ и НПЦ ничего реально не говорит\r\n"
      "Запись сработает: только один раз в день!\r\n"
      "1.aa bb cc dd ee\r\n2.ff gg hh ii jj\r\n3.kk ll\r\n" + std::string(80, '*') + "\r\n"
      "Фраза 006. Игрок угрожает НПЦ и НПЦ ничего реально не говорит\r\n"
      "Запись сработает: только один раз в день!\r\n"
      "1.\r\n2.\r\n3.\r\n" + std::string(80, '*') + "\r\n"
      "Фраза 007. Игрок хочет нанять НПЦ и НПЦ не соглашается\r\n"
      "Запись сработает: только один раз в день!\r\n"
      "1.\r\n2.\r\n3.\r\n" + std::string(80, '*') + "\r\n"
      "Фраза 008. Игрок начинает диалог с НПЦ и НПЦ в этот момент ранен и просит помощь\r\n"
      "Запись сработает: только один раз в день!\r\n"
      "1.\r\n2.\r\n3.\r\n" + std::string(80, '*') + "\r\n"
      "Фраза 009. Конец разговора с закрытием диалогового окна (# общая альтернатива)\r\n"
      "Запись сработает: всегда!\r\n"
      "1.\r\n2.\r\n3.\r\n" + std::string(80, '*') + "\r\n"
      "Фраза 010. (Здесь и далее можно вставлять свои комментарии)\r\n"
      "\r\n"
      "1.\r\n2.\r\n3.\r\n" + std::string(80, '*') + "\r\n"
      "Фраза 011.\r\n"
      "\r\n"
      "1.\r\n2.\r\n3.\r\n" + std::string(80, '*') + "\r\n";
  EXPECT_EQ(BuildPhraseListing(phrases, FixedCharacterWrap(16)), expected);

  TempDir dir;
  const std::string path = dir.File("Quotes.txt");
  // An old file is put there first so that the byte comparison below also shows it is replaced,
  // not added to.
  zelkor::dialogue::testing::WriteBytes(path, "old listing");
  ASSERT_TRUE(WriteListing(path, phrases, FixedCharacterWrap(16)).ok());
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes, zelkor::npcfile::Utf8ToCp1251(expected));
  // The comparison above takes its bytes from Utf8ToCp1251; these six are written out by hand, so
  // a mistake in that conversion would show here.
  EXPECT_EQ(bytes.substr(0, 6), "\xD4\xF0\xE0\xE7\xE0 ") << "Фраза in Windows-1251";
}

TEST(PhraseListing, OnlyPhraseZeroListsAllAndLongPhrasesLoseTheirFourthLine) {
  std::vector<std::string> phrases(143);
  phrases[0] = std::string(240, 'x');
  const std::string text = BuildPhraseListing(phrases, FixedCharacterWrap(70));
  EXPECT_NE(text.find("Фраза 142.\r\n"), std::string::npos);
  EXPECT_EQ(text.find("Фраза 143."), std::string::npos);
  const std::string x70(70, 'x');
  // 240 letters at width 70 fill three lines with 210, and the last 30 are dropped. The asterisk
  // right after the third line shows that no fourth line follows.
  EXPECT_NE(text.find("1." + x70 + "\r\n2." + x70 + "\r\n3." + x70 + "\r\n*"), std::string::npos);
  EXPECT_EQ(text.find(std::string(71, 'x')), std::string::npos);

  phrases[57] = "last";
  const std::string shorter = BuildPhraseListing(phrases, FixedCharacterWrap(70));
  EXPECT_NE(shorter.find("Фраза 057.\r\n\r\n1.last\r\n2.\r\n3.\r\n"), std::string::npos);
  EXPECT_EQ(shorter.find("Фраза 058."), std::string::npos);
  EXPECT_EQ(shorter.substr(shorter.size() - 82), std::string(80, '*') + "\r\n");
}

TEST(PhraseListing, WriteFailureLeavesTheOldListing) {
  TempDir dir;
  const std::string path = dir.File("Quotes.txt");
  zelkor::dialogue::testing::WriteBytes(path, "old listing");
  zelkor::platform::SetWriteFaultsForTesting({100, false});
  const auto r = WriteListing(path, std::vector<std::string>(143), FixedCharacterWrap());
  // The faults stay set until they are reset, so this comes right after the call, before any other
  // file work.
  zelkor::platform::ResetWriteFaultsForTesting();
  EXPECT_FALSE(r.ok());
  // A write that fails must neither empty the file nor leave part of the new text in it.
  EXPECT_EQ(ReadBytes(path), "old listing");
}

}  // namespace phrase_listing_test
