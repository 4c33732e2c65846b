/*
 * Checks how the list pane is filled and worded. FillCodeList takes the lines of a list file if
 * one is present and walks the built-in table if not, PaneItemText turns each code and name into a
 * line of text, and the fill carries the codes alongside the texts. PaneSourceText then names the
 * source of a fill. Two ways of going wrong are covered as well: more lines than the pane may
 * hold, and a list that cannot be read.
 */
#include "semantics/CodeListPane.h"

#include <gtest/gtest.h>

#include <string>

#include "semantics/BuiltIn.h"
#include "SemanticsTestSupport.h"

namespace zelkor::semantics {
namespace code_list_pane_test {

using testing::TempFolder;

TEST(PaneItemText, ShowsTheCodeItsBytesInTheFieldsFormAndTheName) {
  struct Case {
    CodeKind kind;
    int code;
    std::string_view name;
    std::string_view text;
  };
  const Case cases[] = {
      {CodeKind::T, 31, "Данный сектор безопасен", "№_31 (1F 00) Данный сектор безопасен"},
      {CodeKind::R, 65494, "НПЦ встает с инвалидного кресла", "№_65494 (D6 FF) НПЦ встает с инвалидного кресла"},
      {CodeKind::N, 0, "Барри", "№_0 (00) Барри"},
      {CodeKind::I, 300, "Y", "№_300 (2C 01) Y"},
      {CodeKind::I, 5, "X", "№_5 (05 00) X"},
      {CodeKind::A, 29, "a", "№_29 (1D) a"},
      {CodeKind::Qi, 10, "", "№_10 (0A) "},
      {CodeKind::Qo, 300, "big", "№_300 (2C) big"},  // a byte kind shows the low byte only
      {CodeKind::N, 65535, "", "№_65535 (FF) "},
      {CodeKind::T, 499, "", "№_499 (F3 01) "},
  };
  for (const Case& c : cases) EXPECT_EQ(PaneItemText(c.kind, c.code, c.name), c.text) << c.code;
}

TEST(FillCodeList, WithoutAListFileWalksTheBuiltInTable) {
  TempFolder folder;
  CodeListFolder lists(folder.Path());
  const PaneFill triggers = FillCodeList(CodeKind::T, lists);
  EXPECT_FALSE(triggers.fromListFile);
  ASSERT_EQ(triggers.items.size(), 500u);
  EXPECT_EQ(triggers.items.front(), "№_0 (00 00) Омерта освобождена");
  EXPECT_EQ(triggers.items[31], "№_31 (1F 00) Данный сектор безопасен");
  EXPECT_EQ(triggers.items.back(), "№_499 (F3 01) ");

  const PaneFill actions = FillCodeList(CodeKind::A, lists);
  ASSERT_EQ(actions.items.size(), 15u);
  EXPECT_EQ(actions.items.front(), "№_0 (00) Игрок говорит или дружески или прямо");
  // The action table has gaps: the sixth item is code 6 because there is no code 5, and 15 items
  // reach up to code 29. An item's position therefore does not give its code.
  EXPECT_EQ(actions.items[5].rfind("№_6 (06) ", 0), 0u);
  EXPECT_EQ(actions.items.back().rfind("№_29 (1D) ", 0), 0u);

  const std::pair<CodeKind, std::size_t> sizes[] = {
      {CodeKind::N, 170}, {CodeKind::I, 351}, {CodeKind::Qi, 30}, {CodeKind::Qo, 30}, {CodeKind::R, 14}};
  for (auto [kind, size] : sizes) {
    const PaneFill fill = FillCodeList(kind, lists);
    ASSERT_EQ(fill.items.size(), size) << CodeKindLetter(kind);
    for (std::size_t i = 0; i < size; ++i) {
      const int code = BuiltInCodes(kind)[i];
      EXPECT_EQ(fill.items[i], PaneItemText(kind, code, BuiltInName(kind, std::to_string(code))));
    }
    EXPECT_TRUE(fill.error.empty());
    EXPECT_TRUE(fill.limitMessage.empty());
  }
}

// The comment, the empty line and the line with a code that is no number leave no trace, not even
// a placeholder. A repeated code stays as two items.
TEST(FillCodeList, APresentListGivesExactlyItsAcceptedLines) {
  TempFolder folder;
  CodeListFolder lists(folder.Path());
  folder.Write("Items.txt", "; header\r\n\r\n5=X\r\nabc=skipped\r\n300=Y\r\n");
  const PaneFill items = FillCodeList(CodeKind::I, lists);
  EXPECT_TRUE(items.fromListFile);
  EXPECT_EQ(items.items, (std::vector<std::string>{"№_5 (05 00) X", "№_300 (2C 01) Y"}));

  folder.Write("Npc.txt", "7=\xc8\xe2\xe0\xed\r\n7=Dup\r\n");
  EXPECT_EQ(FillCodeList(CodeKind::N, lists).items, (std::vector<std::string>{"№_7 (07) Иван", "№_7 (07) Dup"}));

  folder.Write("Trigg.txt", "");
  EXPECT_TRUE(FillCodeList(CodeKind::T, lists).items.empty());  // the file replaces the table entirely
}

// The codes run parallel to the items, since a position cannot be turned back into a code: from
// the four lines below, x=b is dropped and 9 appears twice.
TEST(FillCodeList, EveryItemKeepsItsCodeAndTheFillNamesItsSource) {
  TempFolder folder;
  CodeListFolder lists(folder.Path());
  const PaneFill builtIn = FillCodeList(CodeKind::R, lists);
  EXPECT_EQ(builtIn.codes, BuiltInCodes(CodeKind::R));
  EXPECT_EQ(PaneSourceText(CodeKind::R, builtIn), "Список: Реакции — встроенный");
  folder.Write("Trigg.txt", "9=a\r\nx=b\r\n65535=c\r\n9=d\r\n");
  const PaneFill file = FillCodeList(CodeKind::T, lists);
  EXPECT_EQ(file.codes, (std::vector<int>{9, 65535, 9}));
  EXPECT_EQ(file.codes.size(), file.items.size());
  EXPECT_EQ(PaneSourceText(CodeKind::T, file), "Список: Триггеры — файл " + lists.Path(CodeKind::T));
  struct Case {
    CodeKind kind;
    std::string_view title;
  };
  // R and T were checked above; these are the other five kinds. None of them has a file in the
  // folder, so they all report the built-in source.
  for (const Case c : {Case{CodeKind::N, "Имена"}, Case{CodeKind::I, "Предметы"}, Case{CodeKind::Qi, "Принимаемые квесты"},
                       Case{CodeKind::Qo, "Завершенные квесты"}, Case{CodeKind::A, "Воздействия"}})
    EXPECT_EQ(PaneSourceText(c.kind, FillCodeList(c.kind, lists)), "Список: " + std::string(c.title) + " — встроенный");
}

// Fills the pane exactly to its limit and then offers two more lines. The first of them triggers
// the message and the abort item, and the last must not be reached.
TEST(FillCodeList, StopsAtTheItemLimitWithTheMessageAndTheAbortItem) {
  TempFolder folder;
  CodeListFolder lists(folder.Path());
  std::string content;
  for (int i = 0; i < kPaneItemLimit; ++i) content += std::to_string(i % 100) + "=n\r\n";
  // 63 characters, long enough to be cut in the message: 47 are kept, which is "42=" and 44 q's,
  // and then "..." follows.
  const std::string nextLine = "42=" + std::string(60, 'q');
  content += nextLine + "\r\n1=never\r\n";
  folder.Write("Trigg.txt", content);

  const PaneFill fill = FillCodeList(CodeKind::T, lists);
  ASSERT_EQ(fill.items.size(), static_cast<std::size_t>(kPaneItemLimit) + 1);
  // The last regular item comes from i = 32734, whose remainder by 100 is 34, or 22 in hex.
  EXPECT_EQ(fill.items[kPaneItemLimit - 1], "№_34 (22 00) n");
  EXPECT_EQ(fill.items.back(), kPaneAbortItem);
  EXPECT_EQ(fill.codes.back(), -1);  // the abort item names no code
  EXPECT_EQ(fill.limitMessage, PaneLimitMessage(nextLine, kPaneItemLimit));
  EXPECT_EQ(fill.limitMessage,
            "Достигнут предел потребления ресурсов памяти.\n"
            "Сейчас будет очищены все занимаемые этой программой\n"
            "ресурсы памяти. Остоновка на чтении.... \n"
            "Строка: 42=" + std::string(44, 'q') + "...\n"
            "Номер стороки: 32735");
}

// A line of exactly 50 characters stays whole. The Cyrillic line keeps more than 50 bytes after
// its cut, because the limit counts characters and each of these letters takes two bytes in UTF-8.
TEST(PaneLimitMessage, CutsLinesLongerThanFiftyCharacters) {
  const std::string fifty = "1=" + std::string(48, 'a');
  EXPECT_NE(PaneLimitMessage(fifty, 3).find("Строка: " + fifty + "\n"), std::string::npos);
  const std::string cyrillic = "1=" + std::string("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
  EXPECT_NE(PaneLimitMessage(cyrillic, 3).find("Строка: 1=" + std::string("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ") + "...\n"),
            std::string::npos);
  EXPECT_NE(PaneLimitMessage("x", 7).find("\nНомер стороки: 7"), std::string::npos);
}

TEST(FillCodeList, AnUnreadableListEmptiesThePaneWithTheError) {
  TempFolder folder;
  // Calls the file reader directly, because FillCodeList would use the built-in table when the
  // file does not exist.
  const PaneFill fill = ReadPaneItems(CodeKind::R, folder.File("React.txt"));
  EXPECT_TRUE(fill.items.empty());
  EXPECT_EQ(fill.error.rfind("Error ", 0), 0u);
}

}  // namespace code_list_pane_test
}  // namespace zelkor::semantics
