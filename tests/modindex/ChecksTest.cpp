/*
 * Builds an index over a fixture folder, runs CheckIndex on it and compares every finding with a
 * table written out by hand. Findings and expectations pass through the two Show overloads, so
 * both sides become plain strings and a mismatch prints as readable lines. The remaining tests pin
 * down when HasProblems answers true and how texts::Fill puts arguments into message templates.
 * The index is built with the built-in names, which is where quest titles in the expected messages
 * come from.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "modindex/CheckTexts.h"
#include "modindex/Checks.h"
#include "ModIndexTestSupport.h"

namespace zelkor::modindex {
namespace checks_test {

// One finding as it should read. Record 0 with an empty field stands for a finding about the file
// as a whole, as when 057.npc is too short to be read.
struct Expected {
  const char* file;
  int record;
  const char* field;
  Severity severity;
  const char* message;  // the whole message
};

std::string Show(const Finding& f) {
  std::ostringstream s;
  s << f.file << ":" << f.record << ":" << f.field << " " << SeverityName(f.severity) << " " << f.message;
  return s.str();
}

// Must keep the same format as the overload for Finding, since the two results are compared as
// text. A difference in one separator would fail every case that expects findings.
std::string Show(const Expected& e) {
  std::ostringstream s;
  s << e.file << ":" << e.record << ":" << e.field << " " << SeverityName(e.severity) << " " << e.message;
  return s.str();
}

// Each fixture folder shows one kind of check; the whole list of findings is compared, in the
// order the checks give it (by file, record, field).
struct FolderCase {
  const char* folder;
  std::vector<Expected> findings;
};

class FolderChecks : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderChecks, FindsExactlyTheseProblems) {
  const FolderCase& c = GetParam();
  // The index is a temporary that is gone after this statement, so whatever the findings refer to
  // must outlive it: their fields and messages are read below.
  const auto findings = CheckIndex(test::IndexOf(c.folder), test::BuiltInNames());
  std::vector<std::string> got, want;
  for (const Finding& f : findings) got.push_back(Show(f));
  for (const Expected& e : c.findings) want.push_back(Show(e));
  EXPECT_EQ(got, want);
}

// The lists are exact: an extra finding fails as surely as a missing one, so a changed fixture
// needs its list changed too. In "phrases" the last phrase of 057.EDT is 9: a start at 12 is
// reported on phraseNumber, while 8-11 starts inside the file and runs past its end, so it is
// reported on phraseCount.
const FolderCase kCases[] = {
    {"chains",
     {
         {"057.npc", 2, "targetNpc", Severity::Error, "Управление передаётся НПЦ №_99, а его файла в папке нет"},
         {"057.npc", 3, "targetRecord", Severity::Error, "Управление передаётся на запись №_10 файла 058.NPC: Запись пустая"},
         {"057.npc", 6, "targetRecord", Severity::Error,
          "Управление передаётся на запись №_50, а в файле 058.NPC последняя запись №_49"},
     }},
    {"meanwhile",
     {
         {"057.npc", 2, "targetRecord", Severity::Error, "Управление передаётся на запись №_5 файла 075.npc: Запись пустая"},
         {"075.npc", 3, "phraseNumber", Severity::Error, "НПЦ говорит фразы (записей: 1), а файла диалогов 075.EDT в папке нет"},
         {"181.npc", 2, "targetRecord", Severity::Error, "Управление передаётся на запись №_3 файла 161.npc: Запись пустая"},
         {"182.npc", 1, "targetNpc", Severity::Error,
          "Управление передаётся НПЦ №_75, а в этой сцене его записи берутся из файла 162.npc, которого в папке нет"},
     }},
    {"phrases",
     {
         {"057.npc", 2, "phraseNumber", Severity::Warning, "Пустые фразы в файле 057.EDT: №_3"},
         {"057.npc", 3, "phraseNumber", Severity::Error, "Фразы №_12 нет в файле 057.EDT (последняя фраза №_9)"},
         {"057.npc", 4, "phraseCount", Severity::Error, "Фразы №_8-11 выходят за конец файла 057.EDT (последняя фраза №_9)"},
         {"058.npc", 1, "phraseNumber", Severity::Error, "НПЦ говорит фразы (записей: 2), а файла диалогов 058.EDT в папке нет"},
         {"152.npc", 2, "phraseNumber", Severity::Error, "Фразы №_30 нет в файле 151.edt (последняя фраза №_1)"},
         {"162.npc", 1, "phraseNumber", Severity::Error, "НПЦ говорит фразы (записей: 1), а файла диалогов 075.EDT в папке нет"},
     }},
    {"questsfacts",
     {
         // Quest 4 is one the game starts itself: worth knowing, no problem.
         {"057.npc", 3, "questReceived", Severity::Info,
          "Квест №_4 <Босс хочет свои деньги назад> должен быть получен; ни одна запись папки его не даёт, но игра "
          "начинает его сама"},
         {"057.npc", 4, "questCompleted", Severity::Warning, "Квест №_5 <Найти мальчишку Джои> закрывается, но ни одна запись папки его не даёт"},
     }},
    {"facts",
     {
         {"057.npc", 1, "triggerTrue", Severity::Info,
          "Триггер №_300 <> должен быть TRUE, но ни одна запись папки его не устанавливает "
          "(многие триггеры игра устанавливает сама)"},
     }},
    {"lint",
     {
         {"057.npc", 1, "fireMode", Severity::Warning, "№_3 (возможны только три значения: 0, 2 или 4)"},
         {"057.npc", 3, "leadership", Severity::Warning, "Уровень лидерства не может быть 101!"},
         {"057.npc", 3, "spareByte", Severity::Warning, "Данный байт у всех существующих НПЦ равен \"00\"!"},
     }},
    {"unreadable",
     {
         {"057.npc", 0, "", Severity::Error, "Файл не прочитан: Размер файла 057.npc меньше чем 1600 байт"},
         {"058.npc", 1, "targetNpc", Severity::Error, "Управление передаётся НПЦ №_57, а его файл 057.npc не прочитан"},
     }},
};

// The folder name becomes part of the test name, and GoogleTest accepts only letters, digits and
// underscores there, without repeats.
INSTANTIATE_TEST_SUITE_P(Fixtures, FolderChecks, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.folder); });

TEST(Checks, InformationAloneIsNoProblem) {
  const auto facts = CheckIndex(test::IndexOf("facts"), test::BuiltInNames());
  // Without this, an empty list would also give no problems and the next line would prove nothing
  // about Info findings.
  ASSERT_FALSE(facts.empty());
  EXPECT_FALSE(HasProblems(facts));
  EXPECT_TRUE(HasProblems(CheckIndex(test::IndexOf("chains"), test::BuiltInNames())));
}

// Marks are %1 to %9 in any order and any number of times; a mark without its argument is
// dropped, and a % that is no mark stays as it is.
TEST(CheckTextsFill, PutsEachArgumentWhereItsMarkStands) {
  // In "%%1 %0 %" the first % is followed by another %, so it stays and %1 becomes q; %0 is
  // outside 1 to 9 and stays too. An empty argument still holds its place: x, "" and z give "xz".
  const struct {
    const char* text;
    std::initializer_list<std::string> args;
    const char* want;
  } cases[] = {
      {"Фразы №_%1-%2 файла %3", {"4", "7", "057.EDT"}, "Фразы №_4-7 файла 057.EDT"},
      {"%2 до %1, снова %2", {"a", "b"}, "b до a, снова b"},
      {"%1%2%3", {"x", "", "z"}, "xz"},
      {"100% и %1%", {"5"}, "100% и 5%"},
      {"%%1 %0 %", {"q"}, "%q %0 %"},
      {"нет %3", {"a"}, "нет "},
      {"без меток", {"a"}, "без меток"},
      {"", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(texts::Fill(c.text, c.args), c.want) << c.text;
}

}  // namespace checks_test
}  // namespace zelkor::modindex
