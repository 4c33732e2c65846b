/*
 * Pins down the built-in code names: BuiltInName turns a kind and a code written as text into a
 * name, and BuiltInCodes gives the codes a kind lists. Three answers must stay distinct: a name,
 * the empty text for a listed code without one, and a question mark for anything else. Fixed
 * samples and odd spellings of numbers come first; later tests walk BuiltInCodes and hold each
 * code against tables of inclusive ranges, so a change to the names or lists may need a matching
 * change here. The tests share no state and can run in any order.
 */
#include "semantics/BuiltIn.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "npcfile/Cp1251.h"

namespace zelkor::semantics {
namespace built_in_test {

// One lookup and its answer. The code is text because BuiltInName does the parsing; the views
// point at string literals, which outlive the cases.
struct NameCase {
  CodeKind kind;
  std::string_view code;
  std::string_view name;
};

TEST(BuiltInName, GivesTheNamesOfListedCodes) {
  // Each doubled backslash below is one character in the name. The samples take first codes as
  // well as ones far out, such as 65494 in the sparse R list.
  const NameCase cases[] = {
      {CodeKind::T, "0", "Омерта освобождена"},
      {CodeKind::T, "1", "Драссен освобожден"},
      {CodeKind::T, "31", "Данный сектор безопасен"},
      {CodeKind::T, "170", "Дейдрана УБИТА!"},
      {CodeKind::I, "0", "Игнорируется"},
      {CodeKind::I, "1", "Глок 17"},
      {CodeKind::I, "66", "-\\Calico M950"},
      {CodeKind::I, "71", "Обойма 9мм"},
      {CodeKind::I, "201", "Аптечка"},
      {CodeKind::I, "219", "Деньги"},
      {CodeKind::I, "50", "Подствольный гранатомет \"Клык\""},
      {CodeKind::I, "244", "\"Утконос\""},
      {CodeKind::N, "0", "Барри"},
      {CodeKind::N, "51", "PGMale 1"},
      {CodeKind::N, "56", "PGLady 3"},
      {CodeKind::N, "57", "Мигель\\PGMale 4"},
      {CodeKind::N, "65", "RPC"},
      {CodeKind::N, "71", "RPC"},
      {CodeKind::N, "84", "Боб (травм. шахтер)"},
      {CodeKind::N, "162", "Трак"},
      {CodeKind::Qi, "0", "Доставить письмо Мигелю"},
      {CodeKind::Qo, "0", "Воссоединение с повстанцами"},
      {CodeKind::Qi, "25", "Убить Дейдрану\\Убрать Кошек-Убийц со склада Бетти"},
      {CodeKind::Qo, "26", "-\\Мушкет продан Раулю"},
      {CodeKind::A, "0", "Игрок говорит или дружески или прямо"},
      {CodeKind::A, "6", "НПЦ получает предмет от наемника\\НПЦ"},
      {CodeKind::A, "29", "Игрок пытается говорить с раненным НПЦ"},
      {CodeKind::R, "0", "Реакция отсутствует и диалоговое окно не закрывается (если оно было открыто)"},
      {CodeKind::R, "65229", "Проиграть файл \"...\\Data\\Sounds.slf\\TOILETFLUSH.WAV\" (UB)"},
      {CodeKind::R, "65494", "НПЦ встает с инвалидного кресла"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(BuiltInName(c.kind, c.code), c.name) << CodeKindLetter(c.kind) << " " << c.code;
  }
}

TEST(BuiltInName, TellsAListedCodeWithoutNameFromAnUnlistedCode) {
  // T runs to 499, so 499 gives the empty text and 500 the question mark. In the sparse A list, 5
  // falls in the gap between 4 and 6 and counts as unlisted.
  const NameCase cases[] = {
      {CodeKind::T, "157", ""},   {CodeKind::T, "399", ""},   {CodeKind::T, "431", ""},
      {CodeKind::T, "499", ""},   {CodeKind::T, "500", "?"},  {CodeKind::T, "65535", "?"},
      {CodeKind::I, "69", ""},    {CodeKind::I, "350", ""},   {CodeKind::I, "351", "?"},
      {CodeKind::N, "163", ""},   {CodeKind::N, "169", ""},   {CodeKind::N, "170", "?"},
      {CodeKind::N, "255", "?"},  {CodeKind::Qi, "29", ""},   {CodeKind::Qi, "30", "?"},
      {CodeKind::Qo, "27", ""},   {CodeKind::Qo, "255", "?"}, {CodeKind::A, "5", "?"},
      {CodeKind::A, "30", "?"},   {CodeKind::A, "255", "?"},  {CodeKind::R, "2", "?"},
      {CodeKind::R, "65495", "?"}, {CodeKind::R, "65535", "?"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(BuiltInName(c.kind, c.code), c.name) << CodeKindLetter(c.kind) << " " << c.code;
  }
}

TEST(BuiltInName, MarksNamedUbTriggersOnly) {
  EXPECT_EQ(BuiltInName(CodeKind::T, "400"),
            "Игрок импортировал сохраненную игру и Мэри (#119) погибла UB");
  EXPECT_EQ(BuiltInName(CodeKind::T, "430"), "Игрок уже говорил с Мануэлем (#060) UB");
  for (int code = 0; code < 500; ++code) {
    const std::string name = BuiltInName(CodeKind::T, std::to_string(code));
    const bool marked = name.size() >= 3 && name.ends_with(" UB");
    // Two flags are compared, so a missing mark fails as surely as a needless one. Code 409 lies
    // past 400 but has no name, so it must be unmarked.
    EXPECT_EQ(marked, code >= 400 && !name.empty()) << code << " " << name;
  }
}

TEST(BuiltInName, AnswersQuestionMarkForTextThatIsNotACode) {
  // The full-width and Arabic digits are not ASCII ones. A trailing line feed is refused although
  // the next test accepts blanks around a number: code 1 is listed for T, I, N, Qi, Qo, A and R,
  // so reading that text as 1 would not give a question mark.
  const std::string_view texts[] = {"",    " ",   "abc", "-",   "+",   "1.0", "1e2",  "0x10",
                                    "12a", "1 2", "--1", "+-1", "１",  "٣",   "1\n", "\t"};
  for (CodeKind kind : kAllCodeKinds) {
    for (std::string_view text : texts) {
      EXPECT_EQ(BuiltInName(kind, text), "?") << CodeKindLetter(kind) << " [" << text << "]";
    }
  }
}

TEST(BuiltInName, ReadsCodesWrittenWithBlanksSignsOrLeadingZeros) {
  // The value counts, not the length: a long run of zeros before 57 still means 57.
  // 18446744073709551616 is 2^64, which would wrap to 0 in 64 bits and give the name of code 0,
  // and -65494 must not lose its sign and match 65494.
  const NameCase cases[] = {
      {CodeKind::N, " 57 ", "Мигель\\PGMale 4"},
      {CodeKind::N, "\t57", "Мигель\\PGMale 4"},
      {CodeKind::N, "+57", "Мигель\\PGMale 4"},
      {CodeKind::N, "0057", "Мигель\\PGMale 4"},
      {CodeKind::N, "000000000000000000000000057", "Мигель\\PGMale 4"},
      {CodeKind::T, "-0", "Омерта освобождена"},
      {CodeKind::T, "-1", "?"},
      {CodeKind::R, "-65494", "?"},
      {CodeKind::I, "4294967297", "?"},  // 2^32 + 1 must not wrap round to 1
      {CodeKind::T, "18446744073709551616", "?"},
      {CodeKind::T, "-9223372036854775808", "?"},
      {CodeKind::T, "99999999999999999999999999999999", "?"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(BuiltInName(c.kind, c.code), c.name) << CodeKindLetter(c.kind) << " [" << c.code << "]";
  }
}

// Both bounds are included, 24 codes in all. The neighbours 278 and 303 are checked too, so the
// run cannot grow unnoticed.
TEST(BuiltInName, NamesEveryKeyCodeFrom279To302Alike) {
  for (int code = 279; code <= 302; ++code) {
    EXPECT_EQ(BuiltInName(CodeKind::I, std::to_string(code)), "Ключ") << code;
  }
  EXPECT_NE(BuiltInName(CodeKind::I, "278"), "Ключ");
  EXPECT_NE(BuiltInName(CodeKind::I, "303"), "Ключ");
}

std::vector<int> Range(int first, int last) {
  // Range(0, 169) gives 170 numbers. The lowest valid last is first - 1, which gives an empty
  // list; below that the size is negative and the cast makes it huge.
  std::vector<int> codes(static_cast<std::size_t>(last - first + 1));
  std::iota(codes.begin(), codes.end(), first);
  return codes;
}

TEST(BuiltInCodes, ListsWholeRangesAndTheTwoCodeLists) {
  struct Case {
    CodeKind kind;
    std::vector<int> codes;
  };
  // Vectors compare element by element, so order and repeats count too. The lists can go past the
  // last name: Qi reaches 29 while its names stop at 26.
  const Case cases[] = {
      {CodeKind::N, Range(0, 169)},
      {CodeKind::T, Range(0, 499)},
      {CodeKind::I, Range(0, 350)},
      {CodeKind::Qi, Range(0, 29)},
      {CodeKind::Qo, Range(0, 29)},
      {CodeKind::A, {0, 1, 2, 3, 4, 6, 10, 13, 14, 15, 16, 18, 19, 28, 29}},
      {CodeKind::R, {0, 1, 4, 21, 22, 23, 24, 41, 102, 168, 221, 262, 65229, 65494}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuiltInCodes(c.kind), c.codes) << CodeKindLetter(c.kind);
  }
}

// Every code a table lists has a name or the empty text, never "?"; and since the names end up
// in code list files, every one must fit the Cyrillic code page.
TEST(BuiltInCodes, EveryListedCodeHasAWritableName) {
  for (CodeKind kind : kAllCodeKinds) {
    for (int code : BuiltInCodes(kind)) {
      // The listed number goes back in as text, so the two functions must agree on which codes
      // exist.
      const std::string name = BuiltInName(kind, std::to_string(code));
      EXPECT_NE(name, "?") << CodeKindLetter(kind) << " " << code;
      EXPECT_TRUE(npcfile::FitsCp1251(name)) << CodeKindLetter(kind) << " " << code << " " << name;
    }
  }
}

TEST(BuiltInCodes, ActionsAndReactionsAreAllNamed) {
  // Unlike the other kinds, these two may not answer with the empty text for a listed code, so
  // they need no rows in the table of named ranges below.
  for (CodeKind kind : {CodeKind::A, CodeKind::R}) {
    for (int code : BuiltInCodes(kind)) {
      EXPECT_FALSE(BuiltInName(kind, std::to_string(code)).empty()) << CodeKindLetter(kind) << " " << code;
    }
  }
}

// Which codes carry a name and which are listed empty, range by range.
struct NamedRanges {
  CodeKind kind;
  std::vector<std::pair<int, int>> named;  // inclusive ranges; every other listed code is empty
};

// Both ends count, so {261, 261} holds the single code 261. With no ranges the answer is false,
// which the empty ubOnly list of N relies on.
bool InRanges(const std::vector<std::pair<int, int>>& ranges, int code) {
  for (const auto& [first, last] : ranges) {
    if (code >= first && code <= last) return true;
  }
  return false;
}

TEST(BuiltInName, NamesExactlyTheNamedCodes) {
  // The gaps are the codes expected to be empty: for I, 69 and 70 lie between {0, 68} and {71,
  // 120}, and 337 to 350 follow the last range.
  const NamedRanges cases[] = {
      {CodeKind::T, {{0, 156}, {158, 239}, {242, 245}, {248, 259}, {261, 261}, {264, 278},
                     {280, 280}, {282, 284}, {289, 296}, {298, 299}, {301, 302}, {304, 304},
                     {307, 307}, {321, 321}, {348, 348}, {351, 351}, {400, 408}, {412, 423},
                     {426, 430}}},
      {CodeKind::I, {{0, 68}, {71, 120}, {131, 159}, {161, 198}, {201, 269}, {271, 336}}},
      {CodeKind::N, {{0, 162}}},
      {CodeKind::Qi, {{0, 26}}},
      {CodeKind::Qo, {{0, 26}}},
  };
  for (const NamedRanges& c : cases) {
    for (int code : BuiltInCodes(c.kind)) {
      // Comparing two flags catches both a named code that lost its name and an empty one that
      // gained one.
      EXPECT_EQ(!BuiltInName(c.kind, std::to_string(code)).empty(), InRanges(c.named, code))
          << CodeKindLetter(c.kind) << " " << code;
    }
  }
}

// A backslash splits a name into its JA2 and UB meanings; "-\" marks a code unused in JA2.
TEST(BuiltInName, SplitsJa2AndUbNamesWhereTheGameDiffers) {
  struct Case {
    CodeKind kind;
    std::vector<std::pair<int, int>> bothGames;
    std::vector<std::pair<int, int>> ubOnly;
  };
  // R has no row here: the name of 65229 contains a file path, whose backslashes the search below
  // would take for a split.
  const Case cases[] = {
      {CodeKind::I, {{43, 48}, {57, 57}, {63, 63}, {154, 154}}, {{66, 68}, {115, 120}, {328, 336}}},
      {CodeKind::N, {{57, 64}, {73, 77}}, {}},
      {CodeKind::Qi, {{25, 25}}, {{23, 24}, {26, 26}}},
      {CodeKind::Qo, {{25, 25}}, {{23, 24}, {26, 26}}},
  };
  for (const Case& c : cases) {
    for (int code : BuiltInCodes(c.kind)) {
      const std::string name = BuiltInName(c.kind, std::to_string(code));
      // A name that starts with a minus and a backslash is split as well, so split must hold for
      // both lists and ubOnly for one. Code 57 of N, "Мигель\PGMale 4", is only split; code 66 of
      // I, "-\Calico M950", is both.
      const bool split = name.find('\\') != std::string::npos;
      const bool ubOnly = name.starts_with("-\\");
      EXPECT_EQ(split, InRanges(c.bothGames, code) || InRanges(c.ubOnly, code))
          << CodeKindLetter(c.kind) << " " << code << " " << name;
      EXPECT_EQ(ubOnly, InRanges(c.ubOnly, code)) << CodeKindLetter(c.kind) << " " << code << " " << name;
    }
  }
}

}  // namespace built_in_test
}  // namespace zelkor::semantics
