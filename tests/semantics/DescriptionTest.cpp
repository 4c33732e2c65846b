/*
 * Checks the sentences that explain each field of a 32-byte record. DescribeField takes the record
 * as hex text or as bytes, reads the value at a byte offset and words it, getting names from a
 * list file if one is present and from the built-in tables otherwise. HelpShow adds the position
 * of the record in the file and may ask for a phrase to be shown, and PhraseRequestApplies decides
 * whether that request is followed. Most tests are tables of small records that sit on the edges
 * of the allowed ranges.
 */
#include "semantics/Description.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "semantics/RecordField.h"
#include "SemanticsTestSupport.h"

namespace zelkor::semantics {
namespace description_test {

using testing::RecordWith;
using testing::TempFolder;

// The record is hex text, two digits to a byte. The field is a byte offset, which may also point
// into the middle of a longer field. The defaults fit the common row: no suffix, no warning, file
// type "ub".
struct DescribeCase {
  std::string record;
  int field;
  std::string_view text;
  std::string_view suffix = {};
  bool warning = false;
  std::string_view fileType = "ub";
};

// Sets a two-byte field, low byte first: Word(26, 65494) puts D6 at offset 26 and FF at 27. Meant
// for values from 0 to 65535, since the high part is not masked.
std::string Word(int offset, int value) { return RecordWith({{offset, value & 0xFF}, {offset + 1, value >> 8}}); }

// Text, suffix and warning are compared one by one, so that a failure shows which part differs and
// for which record.
void ExpectDescriptions(const std::vector<DescribeCase>& cases, const CodeListFolder& lists) {
  for (const DescribeCase& c : cases) {
    const FieldDescription d = DescribeField(c.record, c.field, c.fileType, lists);
    EXPECT_EQ(d.text, c.text) << "field " << c.field << " of " << c.record;
    EXPECT_EQ(d.suffix, c.suffix) << "field " << c.field << " of " << c.record;
    EXPECT_EQ(d.warning, c.warning) << "field " << c.field << " of " << c.record;
  }
}

class DescribeFieldTest : public ::testing::Test {
 protected:
  // Must stay declared before lists: members are initialised in the order of declaration, and
  // lists takes its path from folder.
  TempFolder folder;  // no list files: the built-in tables name the codes
  CodeListFolder lists{folder.Path()};
};

TEST_F(DescribeFieldTest, EmptyAndMissingRecordsAndUnreadableText) {
  // 64 zero digits are a record of 32 zero bytes. It counts as empty whichever field is asked for,
  // while RecordWith({}) does not and gets ordinary descriptions.
  const std::string empty(64, '0');
  for (const RecordField& f : RecordFields()) {
    EXPECT_EQ(DescribeField(empty, f.start, "ub", lists), (FieldDescription{"Запись пустая", "", true}));
    EXPECT_EQ(DescribeField(RecordWith({}), kNoRecordField, "ja", lists).text, "Запись не существует");
  }
  // With no field chosen the answer is "does not exist", even for an empty record, so that check
  // wins over the one for emptiness.
  EXPECT_EQ(DescribeField(empty, kNoRecordField, "ub", lists), (FieldDescription{"Запись не существует", "", true}));
  const FieldDescription bad = DescribeField("XYZ", 0, "ub", lists);
  EXPECT_EQ(bad, (FieldDescription{"Ошибка во время перевода Hex => Dec", "", true}));
  // An offset beyond the record gives a blank description without a warning, unlike
  // kNoRecordField, which gives a message.
  EXPECT_EQ(DescribeField(RecordWith({}), 55, "ub", lists), FieldDescription{});
}

// These fields are two bytes long, and either offset describes the whole value. For items 0 means
// none; for triggers 0 is a real trigger and 65535 means none, while 500 to 65534 are out of
// range. A known code without a name shows <>, an unknown one <?>: items 350 and 351 show the
// difference. The value 0x0200 has its 2 in the high byte, so it reads as 512 and not as the
// allowed 2.
TEST_F(DescribeFieldTest, FireModeItemsAndTriggers) {
  ExpectDescriptions(
      {
          {Word(0, 0), 0, "Эта запись будет срабатывать всегда, без передачи на стандартные записи"},
          {Word(0, 2), 1,
           "Эта запись сработает только один раз (во всей игре) и управление перейдет к стандартной записи"},
          {Word(0, 4), 0,
           "Эта запись сработает только один раз в день и до начала следующего дня управление перейдет к "
           "стандартной записи"},
          {Word(0, 3), 0, "№_3 ", "(возможны только три значения: 0, 2 или 4)"},
          {Word(0, 0x0200), 0, "№_512 ", "(возможны только три значения: 0, 2 или 4)"},
          {Word(2, 0), 2, "Запись не проверяет наличия предметов у НПЦ"},
          {Word(2, 201), 3, "Предмет №_201 <Аптечка> должен быть у НПЦ"},
          {Word(2, 350), 2, "Предмет №_350 <> должен быть у НПЦ"},
          {Word(2, 351), 2, "№_351 <?>"},
          {Word(2, 65535), 2, "№_65535 <?>"},
          {Word(22, 0), 22, "НПЦ не передает игроку никаких предметов"},
          {Word(22, 219), 22, "При соблюдении всех условий НПЦ передает игроку предмет №_219 <Деньги>"},
          {Word(22, 400), 23, "№_400 <?>"},
          {Word(4, 0), 4, "Триггер №_0 <Омерта освобождена> должен иметь значение TRUE"},
          {Word(4, 499), 4, "Триггер №_499 <> должен иметь значение TRUE"},
          {Word(4, 500), 4, "№_500 ", "(всего существует 500 триггеров [0-499])"},
          {Word(4, 65535), 5, "Запись не проверяет триггеры на логическое условие TRUE"},
          {Word(6, 31), 6, "Триггер №_31 <Данный сектор безопасен> должен иметь значение FALSE"},
          {Word(6, 65535), 6, "Запись не проверяет триггеры на логическое условие FALSE"},
          {Word(6, 65534), 7, "№_65534 ", "(всего существует 500 триггеров [0-499])"},
          {Word(20, 65535), 20, "Запись не переводит трииггеры в логическое значение TRUE"},
          {Word(20, 170), 21, "Триггер №_170 <Дейдрана УБИТА!> будет переведен в значение TRUE"},
          {Word(20, 1000), 20, "№_1000 ", "(всего существует 500 триггеров [0-499])"},
      },
      lists);
}

// For quests 255 means none and 0 is a real quest. The two day bytes are judged together: the
// start must be smaller than the end, so 5 with 6 passes and 5 with 5 does not. The first byte
// reports a bad pair as a suffix, the second as a warning. The texts count bytes from 1, so their
// byte 11 is offset 10. Leadership runs from 1 to 100, with 0 for no check.
TEST_F(DescribeFieldTest, QuestsDaysActionAndLeadership) {
  ExpectDescriptions(
      {
          {RecordWith({{8, 0xFF}}), 8, "Запись не проверяет получение квестов игроком"},
          {RecordWith({{8, 0}}), 8, "Квест №_0 <Доставить письмо Мигелю> уже должен быть получен игроком"},
          {RecordWith({{8, 40}}), 8, "Квест №_40 <?> уже должен быть получен игроком"},
          {RecordWith({{15, 0xFF}}), 15, "Запись не дает квестов"},
          {RecordWith({{15, 5}}), 15, "Игрок получает квест №_5 <Найти мальчишку Джои>"},
          {RecordWith({{16, 0xFF}}), 16, "Запись не закрывает квестов"},
          {RecordWith({{16, 5}}), 16, "Квест №_5 <Джои вернулся домой> будет считаться выполненым"},
          {RecordWith({{16, 27}}), 16, "Квест №_27 <> будет считаться выполненым"},
          {RecordWith({{9, 0}, {10, 0}}), 9, "Запись сработает с начала игры", ", но значение байта 11 не верно!"},
          {RecordWith({{9, 0}, {10, 0xFF}}), 9, "Запись сработает с начала игры"},
          {RecordWith({{9, 0xFF}, {10, 0xFF}}), 9, "Эта запись не сработает никогда!", "", true},
          {RecordWith({{9, 5}, {10, 3}}), 9, "Запись сработает только с 5 дня", ", но значение байта 11 не верно!"},
          {RecordWith({{9, 5}, {10, 5}}), 9, "Запись сработает только с 5 дня", ", но значение байта 11 не верно!"},
          {RecordWith({{9, 5}, {10, 6}}), 9, "Запись сработает только с 5 дня"},
          {RecordWith({{9, 0xFF}, {10, 7}}), 10,
           "Байт 10 не может иметь значение \"FF\". Эта запись не сработает никогда!", "", true},
          {RecordWith({{9, 5}, {10, 3}}), 10, "Запись не может сработать с 5 и до 3 дня!", "", true},
          {RecordWith({{9, 5}, {10, 5}}), 10, "Запись не может сработать с 5 и до 5 дня!", "", true},
          {RecordWith({{9, 0}, {10, 0}}), 10, "Запись не может сработать с начала игры и до 0 дня!", "", true},
          {RecordWith({{9, 5}, {10, 0xFF}}), 10, "Ограничения на срабатывание данной записи нет"},
          {RecordWith({{9, 0}, {10, 0xFF}}), 10, "Ограничения на срабатывание данной записи нет"},
          {RecordWith({{9, 2}, {10, 9}}), 10, "Запись сработает начиная с 2 и до 9 дня"},
          {RecordWith({{11, 0}}), 11, "№_0 <Игрок говорит или дружески или прямо>"},
          {RecordWith({{11, 5}}), 11, "№_5 <?>"},
          {RecordWith({{12, 0}}), 12, "Запись сработает независимо от уровня лидерства говорящего с НПЦ наемника"},
          {RecordWith({{12, 100}}), 12,
           "Запись сработает только если уровень лидерства говорящего с НПЦ наемника будет не меньше чем 100"},
          {RecordWith({{12, 1}}), 12,
           "Запись сработает только если уровень лидерства говорящего с НПЦ наемника будет не меньше чем 1"},
          {RecordWith({{12, 101}}), 12, "Уровень лидерства не может быть 101!", "", true},
          {RecordWith({{12, 255}}), 12, "Уровень лидерства не может быть 255!", "", true},
      },
      lists);
}

// Number and count must fit together: the number plus the count may not exceed 143. So 142 with 1
// and 0 with 143 pass, while 142 with 2 and 0 with 144 do not. The number 255 means silence and
// goes only with a count of 1. A count of 200 is too large by itself and gets the range text
// instead of the sentence about the phrases that do not fit.
TEST_F(DescribeFieldTest, PhraseNumberAndCount) {
  constexpr std::string_view kSpeech = "В файле (speech).edt максимум может быть 143 фразы (0-142)!";
  // Byte 15 in the text is the count at offset 14, since the texts count from 1.
  constexpr std::string_view kBadCount = ", но значение байта 15 не верно!";
  ExpectDescriptions(
      {
          {RecordWith({{13, 142}, {14, 1}}), 13, "НПЦ скажет фразу №_142"},
          {RecordWith({{13, 142}, {14, 2}}), 13, "НПЦ скажет фразу №_142", kBadCount},
          {RecordWith({{13, 10}, {14, 0}}), 13, "НПЦ скажет фразу №_10", kBadCount},
          {RecordWith({{13, 0}, {14, 143}}), 13, "НПЦ скажет фразу №_0"},
          {RecordWith({{13, 0}, {14, 144}}), 13, "НПЦ скажет фразу №_0", kBadCount},
          {RecordWith({{13, 143}, {14, 1}}), 13, "№_143 ", kSpeech},
          {RecordWith({{13, 254}, {14, 1}}), 13, "№_254 ", kSpeech},
          {RecordWith({{13, 255}, {14, 1}}), 13, "НПЦ ничего не скажет"},
          {RecordWith({{13, 255}, {14, 2}}), 13, "Значение байта 15 не верно!", "", true},
          {RecordWith({{13, 140}, {14, 5}}), 14,
           "НПЦ не сможет сказать 5 фраз после фразы №_140, т. к. в файле (speech).edt может быть максимум 143 "
           "фразы (0-142)!",
           "", true},
          {RecordWith({{13, 141}, {14, 3}}), 14,
           "НПЦ не сможет сказать 3 фразы после фразы №_141, т. к. в файле (speech).edt может быть максимум 143 "
           "фразы (0-142)!",
           "", true},
          {RecordWith({{13, 1}, {14, 200}}), 14, "№_200 ", kSpeech},
          {RecordWith({{13, 10}, {14, 3}}), 14, "НПЦ скажет 3 фразы после фразы №_10 (включительно)"},
          {RecordWith({{13, 10}, {14, 21}}), 14, "НПЦ скажет 21 фразу после фразы №_10 (включительно)"},
          {RecordWith({{13, 10}, {14, 12}}), 14, "НПЦ скажет 12 фраз после фразы №_10 (включительно)"},
          {RecordWith({{13, 10}, {14, 22}}), 14, "НПЦ скажет 22 фразы после фразы №_10 (включительно)"},
          {RecordWith({{13, 10}, {14, 29}}), 14, "НПЦ скажет 29 фраз после фразы №_10 (включительно)"},
          {RecordWith({{13, 0}, {14, 143}}), 14, "НПЦ скажет 143 фразы после фразы №_0 (включительно)"},
          {RecordWith({{13, 10}, {14, 1}}), 14, "НПЦ скажет только фразу №_10"},
          {RecordWith({{13, 142}, {14, 1}}), 14, "НПЦ скажет только фразу №_142"},
          {RecordWith({{13, 10}, {14, 0}}), 14, "По умолчанию этот байт должен быть равен \"01\"!", "", true},
          {RecordWith({{13, 255}, {14, 1}}), 14, "НПЦ ничего не скажет"},
          {RecordWith({{13, 255}, {14, 0}}), 14,
           "Байт 14 = \"FF\" <НПЦ ничего не скажет>, байт 15 должен быть равен \"01\"!", "", true},
          {RecordWith({{13, 143}, {14, 1}}), 14, "Значение байта 14 не верно!", "", true},
      },
      lists);
}

// The jump target is stored from 0 but shown from 1: the value 49 reads as record 50. It is the
// last valid one for "ub", while "ja" ends at 48. Offsets 28 to 31 form one field: a nonzero byte
// anywhere in it raises the warning whichever of its offsets is asked for.
TEST_F(DescribeFieldTest, ControlMoveReactionAndSpareBytes) {
  ExpectDescriptions(
      {
          {RecordWith({{17, 0xFF}}), 17, "Запись не передает управление"},
          {RecordWith({{17, 0}}), 17, "Управление переходит к №_0 <Барри>"},
          {RecordWith({{17, 169}}), 17, "Управление переходит к №_169 <>"},
          {RecordWith({{17, 170}}), 17, "№_170 ", "В игре всего 170 (0-169) персонажей!"},
          {RecordWith({{18, 0xFF}}), 18, "Запись не передает управление"},
          {RecordWith({{18, 0}}), 18, "Управление передается на запись №_1"},
          {RecordWith({{18, 49}}), 18, "Управление передается на запись №_50"},
          {RecordWith({{18, 50}}), 18, "№_50 ", "Может быть не более 50 (0-49) записей по 32 байта!"},
          {RecordWith({{18, 48}}), 18, "Управление передается на запись №_49", "", false, "ja"},
          {RecordWith({{18, 49}}), 18, "№_49 ",
           "Файл формата \"Агонии власти\" может иметь максимум 49 (0-48) записей!", false, "ja"},
          {RecordWith({{19, 0}}), 19, "Данный байт у всех существующих НПЦ равен \"00\""},
          {RecordWith({{19, 1}}), 19, "Данный байт у всех существующих НПЦ равен \"00\"!", "", true},
          {Word(24, 65535), 24, "Запись не перемещает НПЦ"},
          {Word(24, 12345), 25, "НПЦ переместиться на координаты 12345"},
          {Word(24, 0), 24, "НПЦ переместиться на координаты 0"},
          {Word(26, 65494), 26, "№_65494 <НПЦ встает с инвалидного кресла>"},
          {Word(26, 0), 27, "№_0 <Реакция отсутствует и диалоговое окно не закрывается (если оно было открыто)>"},
          {Word(26, 2), 26, "№_2 <?>"},
          {RecordWith({}), 28, "Данные байты у всех существующих НПЦ равны \"00\""},
          {RecordWith({{31, 1}}), 28, "Данные байты у всех существующих НПЦ равны \"00\"!", "", true},
          {RecordWith({{28, 0x10}}), 30, "Данные байты у всех существующих НПЦ равны \"00\"!", "", true},
      },
      lists);
}

// The values AB and 0A are chosen because their hex text contains letters; digits alone would look
// the same in both cases.
TEST_F(DescribeFieldTest, LowercaseRecordTextDescribesAsUppercase) {
  std::string lower = RecordWith({{17, 0xAB}, {13, 0x0A}, {14, 0x03}});
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const RecordField& f : RecordFields()) {
    EXPECT_EQ(DescribeField(lower, f.start, "ub", lists),
              DescribeField(RecordWith({{17, 0xAB}, {13, 0x0A}, {14, 0x03}}), f.start, "ub", lists));
  }
}

// A property check on random records: some text comes back for each field, and a remark about a
// bad value is either the suffix or a warning, never both at once.
TEST_F(DescribeFieldTest, EveryFieldOfAnyRecordGetsATextAndNeverBothWarningAndSuffix) {
  // The fixed seed makes a failure repeatable with the same library. The distribution may give
  // other numbers with another one, so the checks may not depend on particular records.
  std::mt19937 random(20031217);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int n = 0; n < 3000; ++n) {
    std::string record = RecordWith({});
    // Mostly the interesting edges of each byte, sometimes anything.
    for (int offset = 0; offset < 32; ++offset) {
      const int pick = byte(random);
      // A quarter of the picks give 0, a quarter 255, an eighth 142 to 144 around the phrase
      // limit, and the rest any byte. For example, a pick of 130 leaves 1 when divided by 3 and
      // gives 143.
      const int value = pick < 64 ? 0 : pick < 128 ? 255 : pick < 160 ? 142 + pick % 3 : byte(random);
      // Passes the record so far as the base, so that the bytes set in earlier rounds are kept.
      record = RecordWith({{offset, value}}, record);
    }
    for (std::string_view fileType : {"ub", "ja"}) {
      for (const RecordField& f : RecordFields()) {
        const FieldDescription d = DescribeField(record, f.start, fileType, lists);
        EXPECT_FALSE(d.text.empty()) << record << " field " << f.start;
        EXPECT_FALSE(d.warning && !d.suffix.empty()) << record << " field " << f.start;
      }
    }
  }
}

// The ending follows the last digit, with an exception for numbers such as 11, 12 and 19. The
// exception does not extend to 112, which goes by its 2. The word carries its own blanks, so it
// can be put directly between two pieces of text.
TEST(PhraseWord, FollowsTheLastDigitRule) {
  const std::pair<int, std::string_view> cases[] = {
      {1, " фразу "},  {2, " фразы "},  {4, " фразы "}, {5, " фраз "},   {10, " фраз "},
      {11, " фраз "},  {12, " фраз "},  {19, " фраз "}, {20, " фраз "},  {21, " фразу "},
      {22, " фразы "}, {29, " фраз "},  {101, " фразу "}, {112, " фразы "}, {0, " фраз "},
  };
  for (auto [n, word] : cases) EXPECT_EQ(PhraseWord(n), word) << n;
}

// A present list replaces its table as a whole: a code that is not in the file gives "?" even if
// the table knows it. The steps share one folder and one lists object, so each relies on the files
// left by those before.
TEST(ListNames, APresentListReplacesTheBuiltInTableOfItsKindOnly) {
  TempFolder folder;
  CodeListFolder lists(folder.Path());
  folder.Write("Npc.txt", "; comment\r\n\r\n7=\xcd\xee\xe2\xee\xe5 \xe8\xec\xff\r\n");  // 7=Новое имя
  EXPECT_EQ(FieldValueName(17, 7, lists), "Новое имя");
  EXPECT_EQ(FieldValueName(17, 8, lists), "?");
  EXPECT_EQ(FieldValueName(17, 0, lists), "?");  // the built-in "Барри" is not consulted
  EXPECT_EQ(DescribeField(RecordWith({{17, 7}}), 17, "ub", lists).text, "Управление переходит к №_7 <Новое имя>");
  EXPECT_EQ(DescribeField(RecordWith({{17, 8}}), 17, "ub", lists).text, "Управление переходит к №_8 <?>");
  EXPECT_EQ(FieldValueName(4, 0, lists), "Омерта освобождена");  // other kinds keep their tables

  // The fields at 4, 6 and 20 all hold triggers, so this one file changes the names for all three,
  // and trigger 0 is now unknown.
  folder.Write("Trigg.txt", "31=X\r\n");
  EXPECT_EQ(FieldValueName(4, 31, lists), "X");
  EXPECT_EQ(FieldValueName(6, 31, lists), "X");
  EXPECT_EQ(FieldValueName(20, 0, lists), "?");

  std::filesystem::remove(folder.File("Npc.txt"));
  EXPECT_EQ(FieldValueName(17, 0, lists), "Барри");  // the table is back at the next lookup

  std::filesystem::create_directory(folder.File("Items.txt"));  // a folder is not a list file
  EXPECT_EQ(FieldValueName(2, 201, lists), "Аптечка");
  EXPECT_EQ(FieldValueName(13, 5, lists), "?");  // the phrase field has no code table
}

// Each list names code 3 after its own file, so a field that reads the wrong list shows in the
// failure which one it took.
TEST(ListNames, EachFieldReadsTheListOfItsKind) {
  TempFolder folder;
  CodeListFolder lists(folder.Path());
  const std::pair<int, std::string_view> fieldFiles[] = {
      {2, "Items.txt"}, {22, "Items.txt"}, {4, "Trigg.txt"}, {6, "Trigg.txt"}, {20, "Trigg.txt"},
      {8, "Q_Input.txt"}, {15, "Q_Input.txt"}, {16, "Q_Output.txt"}, {11, "Action.txt"},
      {17, "Npc.txt"}, {26, "React.txt"},
  };
  // Several fields share a file, which is then simply written again with the same content.
  for (auto [field, file] : fieldFiles) folder.Write(file, "3=" + std::string(file) + "\r\n");
  for (auto [field, file] : fieldFiles) EXPECT_EQ(FieldValueName(field, 3, lists), file) << field;
}

// The record index counts from 0, so 49 is the fiftieth record: it exists in a "ub" file but not
// in a "ja" file, which ends at 48. A record reported as nonexistent asks for no phrase.
TEST(HelpShow, DescribesRecordFiftyOfABukaFileAsMissingAndAsksForThePhrase) {
  TempFolder folder;
  CodeListFolder lists(folder.Path());
  const std::string record = RecordWith({{13, 7}, {14, 1}});
  EXPECT_EQ(HelpShow(record, "ja", 49, 13, lists).description,
            (FieldDescription{"Запись не существует", "", true}));
  EXPECT_FALSE(HelpShow(record, "ja", 49, 13, lists).phraseRequest);
  EXPECT_EQ(HelpShow(record, "ub", 49, 13, lists).description.text, "НПЦ скажет фразу №_7");
  EXPECT_EQ(HelpShow(record, "ub", 50, 0, lists).description.text, "Запись не существует");
  EXPECT_EQ(HelpShow(record, "ub", 3, kNoRecordField, lists).description.text, "Запись не существует");

  EXPECT_EQ(HelpShow(record, "ub", 0, 13, lists).phraseRequest, 7);
  // The request carries the raw byte, even above the last phrase 142. Whether it can be followed
  // is left to PhraseRequestApplies.
  EXPECT_EQ(HelpShow(RecordWith({{13, 200}}), "ub", 0, 13, lists).phraseRequest, 200);
  EXPECT_FALSE(HelpShow(record, "ub", 0, 14, lists).phraseRequest);
  // The phrase byte of an empty record is 0, which would be a valid phrase, but an empty record
  // must not ask for one.
  EXPECT_FALSE(HelpShow(std::string(64, '0'), "ub", 0, 13, lists).phraseRequest);
  EXPECT_TRUE(HelpShow(record, "ub", 0, 13, lists).listError.empty());
}

// The last argument is an inclusive bound: with 142, phrase 142 applies and 143 does not. Three
// things refuse regardless: the value 255, which means that nothing is said, even under a bound of
// 300; a false flag; and a bound of 0, even for phrase 0.
TEST(HelpShow, APhraseRequestIsFollowedOnlyWithinTheLoadedFile) {
  EXPECT_TRUE(PhraseRequestApplies(7, true, 142));
  EXPECT_TRUE(PhraseRequestApplies(142, true, 142));
  EXPECT_FALSE(PhraseRequestApplies(143, true, 142));
  EXPECT_FALSE(PhraseRequestApplies(200, true, 142));
  EXPECT_FALSE(PhraseRequestApplies(255, true, 300));
  EXPECT_FALSE(PhraseRequestApplies(7, false, 142));
  EXPECT_FALSE(PhraseRequestApplies(0, true, 0));
}

}  // namespace description_test
}  // namespace zelkor::semantics

namespace zelkor::semantics {
namespace description_test {

// Both objects must be made before the files change: the snapshot keeps what it found then, the
// live one looks again at each call.
TEST(ListNames, ASnapshotFolderKeepsThePresenceItFoundWhenOpened) {
  testing::TempFolder folder;
  folder.Write("Npc.txt", "0=Snapshot\r\n");
  const CodeListFolder snapshot(folder.Path(), ListPresence::Snapshot);
  const CodeListFolder live(folder.Path());
  std::filesystem::remove(folder.File("Npc.txt"));
  folder.Write("Trigg.txt", "0=Late\r\n");
  // Still reported as present although the file is gone, so a caller using a snapshot has to be
  // ready for a read that fails.
  EXPECT_TRUE(snapshot.Present(CodeKind::N));
  EXPECT_FALSE(snapshot.Present(CodeKind::T));  // added after the snapshot: not seen
  EXPECT_FALSE(live.Present(CodeKind::N));
  EXPECT_EQ(FieldValueName(4, 0, live), "Late");
  // The snapshot does not know the new file and so takes the name from the built-in table.
  EXPECT_EQ(FieldValueName(4, 0, snapshot), "Омерта освобождена");
}

// DescribeField accepts a record as hex text or as parsed bytes, and both forms must agree in
// text, suffix and warning.
TEST(DescribeField, AParsedRecordDescribesLikeItsHexText) {
  testing::TempFolder folder;
  const CodeListFolder lists(folder.Path());
  std::mt19937 rng(7);
  for (int round = 0; round < 400; ++round) {
    RecordBytes bytes{};
    // Every fourth round uses only the bytes 00 and FF, which many fields treat specially; the
    // other rounds take any byte.
    for (auto& b : bytes) b = static_cast<std::uint8_t>(round % 4 == 0 ? (rng() % 2) * 0xFF : rng() % 256);
    std::string hex;
    for (auto b : bytes) {
      static constexpr char kDigits[] = "0123456789ABCDEF";
      // The high half comes first, as in the record text: D6 becomes "D" and then "6".
      hex += kDigits[b >> 4];
      hex += kDigits[b & 15];
    }
    for (const std::string_view fileType : {"ub", "ja"}) {
      // Goes through all byte offsets and not only the field starts, so the second bytes of longer
      // fields are compared too.
      for (int field = 0; field < kRecordByteCount; ++field) {
        const FieldDescription a = DescribeField(hex, field, fileType, lists);
        const FieldDescription b = DescribeField(bytes, field, fileType, lists);
        // ASSERT ends the test at the first difference; a fault common to many records would
        // otherwise flood the output.
        ASSERT_EQ(a.text, b.text) << hex << " field " << field;
        ASSERT_EQ(a.suffix, b.suffix) << hex << " field " << field;
        ASSERT_EQ(a.warning, b.warning) << hex << " field " << field;
      }
    }
  }
}

}  // namespace description_test
}  // namespace zelkor::semantics
