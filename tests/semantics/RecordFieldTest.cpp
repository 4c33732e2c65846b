/*
 * Checks the layout of the record and the texts built on it. A record is 64 hex digits for 32
 * bytes, and the tests address its fields by zero-based byte position, while the captions and help
 * texts count bytes from 1. The field table is checked first, since the caption, value and help
 * tests rely on the same start positions. Records come from RecordWith, which patches single bytes
 * into a typical record, so a case states just the bytes it depends on.
 */
#include "semantics/RecordField.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "semantics/HelpInfo.h"
#include "SemanticsTestSupport.h"

namespace zelkor::semantics {
namespace record_field_test {

// Keeps a running sum of widths and expects each field to start where the previous one ended. A
// gap or an overlap shifts the sum, so the fields after it fail too, and the closing total shows
// that the table ends exactly at the record length.
TEST(RecordFields, CoverEveryByteOnceInOrder) {
  int next = 0;
  for (const RecordField& f : RecordFields()) {
    EXPECT_EQ(f.start, next) << f.name;
    next += f.width;
  }
  EXPECT_EQ(next, kRecordByteCount);
  EXPECT_EQ(FieldAtStart(13)->name, "phraseNumber");
  // Position 1 is the second byte of the word at 0. The lookup takes exact starts, so a cell
  // inside a field gives null, and so does 32, one past the last byte.
  EXPECT_EQ(FieldAtStart(1), nullptr);
  EXPECT_EQ(FieldAtStart(32), nullptr);
  EXPECT_EQ(FieldAtStart(26)->codes, CodeKind::R);
}

TEST(FieldCaption, MapsEveryCellToItsFieldStartAndCaption) {
  struct Case {
    int position;
    int start;
    std::string_view caption;
  };
  const Case cases[] = {
      {0, 0, " (01-02 as Word)"},   {1, 0, " (01-02 as Word)"},   {2, 2, " (03-04 as Word)"},
      {5, 4, " (05-06 as Word)"},   {7, 6, " (07-08 as Word)"},   {8, 8, " (9 as Byte)"},
      {9, 9, " (10 as Byte)"},      {13, 13, " (14 as Byte)"},    {19, 19, " (20 as Byte)"},
      {21, 20, " (21-22 as Word)"}, {22, 22, " (23-24 as Word)"}, {25, 24, " (25-26 as Word)"},
      {27, 26, " (27-28 as Word)"}, {28, 28, " (29-32 as Bytes)"}, {30, 28, " (29-32 as Bytes)"},
      {31, 28, " (29-32 as Bytes)"}, {-1, -1, ""},                {32, -1, ""},
  };
  // Unlike FieldAtStart, this lookup accepts a cell inside a field: position 30 leads back to
  // start 28. Positions outside the record, -1 and 32, give start -1 and an empty caption. The
  // captions carry a leading space.
  for (const Case& c : cases) {
    const FieldCaptionInfo info = FieldCaption(c.position);
    EXPECT_EQ(info.start, c.start) << c.position;
    EXPECT_EQ(info.caption, c.caption) << c.position;
  }
}

TEST(FieldValue, ReadsBytesLittleEndianWordsAndTheSpareFlag) {
  using testing::RecordWith;
  struct Case {
    std::string record;
    int start;
    int value;
  };
  // The low byte of a word comes first: 0x2C + 0x01 * 256 = 44 + 256 = 300. The four bytes from 28
  // are not read as a number but as a flag, so 0x80 in byte 29 gives 1, not 128. Text that is no
  // record reads as 0.
  const Case cases[] = {
      {RecordWith({{2, 0x2C}, {3, 0x01}}), 2, 300},
      {RecordWith({{2, 0x2C}, {3, 0x01}}), 3, 300},  // a cell inside the word reads the word
      {RecordWith({{4, 0xFF}, {5, 0xFF}}), 4, 65535},
      {RecordWith({{13, 0x8E}}), 13, 142},
      {RecordWith({{31, 0x01}}), 28, 1},
      {RecordWith({{29, 0x80}}), 30, 1},
      {RecordWith({}), 28, 0},
      {"not a record", 13, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldValue(c.record, c.start), c.value) << c.record << " @" << c.start;
}

TEST(ParseRecordHex, AcceptsBothLetterCasesAndRejectsAnythingElse) {
  const std::string upper = testing::RecordWith({{0, 0xAB}});
  std::string lower = upper;
  // std::tolower is undefined for negative values other than EOF, and char may be signed, hence
  // the cast to unsigned char first.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // An assertion that ends the test on failure, because the result is dereferenced below.
  ASSERT_TRUE(ParseRecordHex(upper));
  EXPECT_EQ(ParseRecordHex(lower), ParseRecordHex(upper));
  EXPECT_EQ((*ParseRecordHex(upper))[0], 0xAB);
  // One digit short, 63, and on the next line one too many, 65: the length must be exactly 64.
  EXPECT_FALSE(ParseRecordHex(upper.substr(1)));
  EXPECT_FALSE(ParseRecordHex(upper + "0"));
  // This text and the next have the right length of 64, so the rejection can come just from the
  // character: a letter past F, then a space.
  EXPECT_FALSE(ParseRecordHex(std::string(63, '0') + "G"));
  EXPECT_FALSE(ParseRecordHex(std::string(62, '0') + " 0"));
}

TEST(PositionText, IsRecordColonByteAndCaption) {
  // The byte number is the position plus 1, padded to two digits, so position 2 shows as 03. The
  // record number is shown as given.
  EXPECT_EQ(PositionText(5, 2), "05:03 (03-04 as Word)");
  EXPECT_EQ(PositionText(5, 13), "05:14 (14 as Byte)");
  EXPECT_EQ(PositionText(50, 31), "50:32 (29-32 as Bytes)");
}

TEST(HelpInfo, EveryFieldHasHeaderBlankLineAndItsExplanationLines) {
  struct Case {
    int key;
    std::string_view header;
    int lines;
  };
  const Case cases[] = {
      {0, "Байты 01-02 (as Word) - Определяет как сработает запись.", 5},
      {2, "Байты 03-04 (as Word) - Код получаемого НПЦ предмета или код индивидуального условия.", 4},
      {4, "Байты 05-06 (as Word) - Номер триггера.", 2},
      {6, "Байты 07-08 (as Word) - Номер триггера.", 2},
      {8, "Байт 09 (as Byte) - Номер уже принятого игроком квеста.", 3},
      {9, "Байт 10 (as Byte) - Первый день.", 3},
      {10, "Байт 11 (as Byte) - Последний день.", 2},
      {11, "Байт 12 (as Byte) - Код воздействия.", 1},
      {12, "Байт 13 (as Byte) - Уровень лидерства.", 3},
      {13, "Байт 14 (as Byte) - Номер мессаги.", 3},
      {14, "Байт 15 (as Byte) - Кол-во мессаг.", 4},
      {15, "Байт 16 (as Byte) - Номер принимаемого игроком квеста.", 3},
      {16, "Байт 17 (as Byte) - Номер завершенного квеста.", 2},
      {17, "Байт 18 (as Byte) - Номер НПЦ.", 3},
      {18, "Байт 19 (as Byte) - Номер записи.", 2},
      {19, "Байт 20 (as Byte) - Не используется.", 1},
      {20, "Байты 21-22 (as Word) - Номер триггера.", 3},
      {22, "Байты 23-24 (as Word) - Код получаемого игроком предмета или код индивидуального условия НПЦ.", 4},
      {24, "Байты 25-26 (as Word) - Координаты", 2},
      {26, "Байты 27-28 (as Word) - Код реакции.", 1},
      {28, "Байты 29-32 (as Bytes) - Не используются.", 1},
  };
  for (const Case& c : cases) {
    const std::string text = HelpInfo(std::to_string(c.key));
    EXPECT_EQ(text, HelpInfo(c.key));
    // rfind with position 0 can match just at the start, so this is a prefix test. It has to stop
    // the test on failure, since the body is cut off by the header's length next.
    ASSERT_EQ(text.rfind(std::string(c.header) + "\r\n\r\n", 0), 0u) << c.key;
    // The 4 skips the two CRLF pairs that make the blank line after the header.
    const std::string body = text.substr(c.header.size() + 4);
    // Lines are counted as line breaks plus one, so a body of 5 lines holds 4 breaks.
    int lines = 1;
    for (std::size_t p = body.find("\r\n"); p != std::string::npos; p = body.find("\r\n", p + 2)) ++lines;
    EXPECT_EQ(lines, c.lines) << c.key;
    EXPECT_FALSE(body.empty());
    // A break at the end would add an empty last line to the count.
    EXPECT_NE(body.substr(body.size() - 2), "\r\n") << c.key;
    EXPECT_EQ(body.find("\r\n\r\n"), std::string::npos) << c.key;
  }
}

TEST(HelpInfo, GivesTheThreeFixedTextsWordForWord) {
  EXPECT_EQ(HelpInfo("18"),
            "Байт 19 (as Byte) - Номер записи.\r\n\r\n"
            "Этот байт определяет номер записи, на которую передается управление. (! первая запись в файле "
            "имеет номер 0, в этой программе записи считаются от 1). \r\n"
            "Если управление никуда не передается, то данный байт имеет значение \"FF\".");
  EXPECT_NE(HelpInfo("0").find("\r\n\"04 00\" - Запись сработает только один раз в день и до начала следующего "
                               "дня управление перейдет к стандартной записи. (Пример - игрок оказал мед. помощь "
                               "НПЦ)\r\nВ других случаях запись не сработает."),
            std::string::npos);
  EXPECT_NE(HelpInfo("13").find("\r\nЕсли байт имеет значение \"FF\", то НПЦ ничего не скажет при срабатывании "
                                "данной записи."),
            std::string::npos);
}

// A help text that sends the user to a code list names the menu entry as the menu shows it.
TEST(HelpInfo, NamesTheCodeMenusAsTheyAreCaptioned) {
  const std::set<std::string> menus = {"Коды Реакций",   "Коды Воздействий",         "Коды Триггеров",
                                       "Список Имен",    "Коды Предметов",           "Коды Принемаемых квестов",
                                       "Коды Завершенных квестов"};
  // Counts the menu names found, so that the test cannot pass merely because the search text no
  // longer matches anything.
  int named = 0;
  for (const RecordField& f : RecordFields()) {
    const std::string text = HelpInfo(f.start);
    for (std::size_t at = text.find("меню \""); at != std::string::npos; at = text.find("меню \"", at + 1)) {
      // Moves from the word before the name to just past its opening quote; the name then runs up
      // to the next quote. The comparison with the set is exact, spelling and letter case
      // included.
      const std::size_t open = text.find('"', at) + 1;
      const std::string menu = text.substr(open, text.find('"', open) - open);
      EXPECT_TRUE(menus.count(menu)) << f.start << ": " << menu;
      ++named;
    }
  }
  EXPECT_GT(named, 0);
}

TEST(HelpInfo, ReturnsAnyOtherKeyUnchanged) {
  // Keys are matched as text, not as numbers: "00" comes back unchanged although "0" has a help
  // text. 1, 3 and 29 lie inside fields and are no keys either.
  for (std::string_view key : {"1", "3", "29", "100", "", "abc", "00"}) EXPECT_EQ(HelpInfo(key), key);
}

}  // namespace record_field_test
}  // namespace zelkor::semantics
