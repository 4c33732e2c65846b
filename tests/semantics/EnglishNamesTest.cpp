// The code tables in English: every name translated by its code, the list files unchanged, and
// a list file's entry shown in English only while the user has not renamed it.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "Speaking.h"
#include "l10n/Tr.h"
#include "npcfile/Cp1251.h"
#include "semantics/BuiltIn.h"
#include "semantics/CodeListFile.h"
#include "semantics/CodeListPane.h"
#include "semantics/Description.h"
#include "SemanticsTestSupport.h"

namespace zelkor::semantics {
namespace english_names_test {

using testing::TempFolder;
using test::HasCyrillic;
using test::Speaking;

// Checks the names given to codes from two sources, the built-in tables and the user's list files,
// in Russian and in English. The language is shared state that a Speaking object changes for its
// own scope; outside one the tests expect Russian, so moving such a declaration changes what is
// compared. The list tests extract or write files into a TempFolder and reach them through
// CodeListFolder. They then compare the readers that show a name: FillCodeList for the pane,
// FieldValueName for descriptions and FindStatusBarName for the status bar. Name lookups take the
// number as text, so Code makes the decimal form used throughout.
std::string Code(int code) { return std::to_string(code); }

// The field whose code table is kind, for the description's lookups.
int FieldOf(CodeKind kind) {
  // The results are field starts within a record, as FieldValueName takes them. There is no
  // default case, so a compiler that warns about unhandled enumerators can point at a new kind;
  // until it gets a case here it yields -1.
  switch (kind) {
    case CodeKind::N: return 17;
    case CodeKind::T: return 4;
    case CodeKind::I: return 2;
    case CodeKind::Qi: return 15;
    case CodeKind::Qo: return 16;
    case CodeKind::A: return 11;
    case CodeKind::R: return 26;
  }
  return -1;
}

TEST(EnglishNames, EveryNamedCodeOfEveryTableHasAnEnglishNameAndTheUnnamedStayEmpty) {
  const Speaking english(l10n::Language::English);
  for (CodeKind kind : kAllCodeKinds) {
    for (int code : BuiltInCodes(kind)) {
      const std::string russian = BuiltInRussianName(kind, Code(code));
      const std::string name = BuiltInName(kind, Code(code));
      // The Russian name decides what is expected: a listed code that is nameless in Russian must
      // be nameless in English too, and the checks below, which need a name, are skipped for it.
      if (russian.empty()) {
        EXPECT_EQ(name, "") << CodeKindLetter(kind) << " " << code;
        continue;
      }
      EXPECT_FALSE(name.empty()) << CodeKindLetter(kind) << " " << code;
      EXPECT_FALSE(HasCyrillic(name)) << CodeKindLetter(kind) << " " << code << ": " << name;
      // The name keeps the table's marks: the UB suffix, and a JA2\UB split where the Russian has one.
      if (kind == CodeKind::T && code >= 400) EXPECT_TRUE(name.ends_with(" UB")) << code << ": " << name;
      // Only the presence of a backslash is compared, not its place or how many there are. For
      // kind R a backslash need not be a split: the name of code 65229 contains a file path.
      if (kind != CodeKind::T && kind != CodeKind::A && kind != CodeKind::R) {
        EXPECT_EQ(russian.find('\\') == std::string::npos, name.find('\\') == std::string::npos)
            << CodeKindLetter(kind) << " " << code << ": " << name;
      }
    }
  }
}

// The view points at a string literal in the case table, so it stays valid without a copy.
struct NameCase {
  CodeKind kind;
  int code;
  std::string_view english;
};

// The test above would accept any non-empty name without Cyrillic letters; this one pins the exact
// wording, with samples from each of the seven kinds that FieldOf handles.
TEST(EnglishNames, FollowTheGamesOwnNames) {
  const NameCase cases[] = {
      {CodeKind::N, 2, "Lynx"},
      {CodeKind::N, 6, "Grunty"},
      {CodeKind::N, 8, "Steroid"},
      {CodeKind::N, 57, "Miguel\\PGMale 4"},
      {CodeKind::N, 86, "Kingpin"},
      {CodeKind::N, 97, "Skyrider"},
      {CodeKind::N, 162, "Ice cream truck"},
      {CodeKind::T, 0, "Omerta liberated"},
      {CodeKind::T, 31, "Current sector is safe"},
      {CodeKind::T, 81, "NPC is an enemy"},
      {CodeKind::T, 170, "Deidranna is DEAD!"},
      {CodeKind::T, 430, "Player has already spoken to Manuel (#060) UB"},
      {CodeKind::I, 0, "Ignored"},
      {CodeKind::I, 7, "Desert Eagle"},
      {CodeKind::I, 66, "-\\Calico M950"},
      {CodeKind::I, 201, "First aid kit"},
      {CodeKind::I, 219, "Money"},
      {CodeKind::I, 229, "Chalice of Chance"},
      {CodeKind::Qi, 0, "Deliver the letter to Miguel"},
      {CodeKind::Qo, 25, "Deidranna killed\\No more bloodcats"},
      {CodeKind::A, 3, "Player threatens the NPC"},
      {CodeKind::R, 24, "NPC ends the conversation and the dialogue window closes"},
      {CodeKind::R, 65229, "Plays the file \"...\\Data\\Sounds.slf\\TOILETFLUSH.WAV\" (UB)"},
  };
  const Speaking english(l10n::Language::English);
  for (const NameCase& c : cases) {
    EXPECT_EQ(BuiltInName(c.kind, Code(c.code)), c.english) << CodeKindLetter(c.kind) << " " << c.code;
  }
}

TEST(EnglishNames, AreKeyedByCodeSoCodesSharingARussianNameKeepTheirOwn) {
  struct Pair {
    CodeKind kind;
    int first, second;
    std::string_view firstEnglish, secondEnglish;
  };
  const Pair pairs[] = {
      {CodeKind::N, 46, 47, "Larry", "Larry (drunk)"},
      {CodeKind::I, 224, 242, "Remote detonator", "Remote bomb trigger"},
  };
  for (const Pair& p : pairs) {
    // The pair proves something only while both codes share one Russian name. Codes 46 and 47 are
    // both "Ларри", so a translation looked up by the Russian text could not tell "Larry" from
    // "Larry (drunk)". ASSERT ends the test if that precondition is lost.
    ASSERT_EQ(BuiltInRussianName(p.kind, Code(p.first)), BuiltInRussianName(p.kind, Code(p.second)));
    const Speaking english(l10n::Language::English);
    EXPECT_EQ(BuiltInName(p.kind, Code(p.first)), p.firstEnglish);
    EXPECT_EQ(BuiltInName(p.kind, Code(p.second)), p.secondEnglish);
  }
}

TEST(EnglishNames, RussianStaysAsWrittenAndTheRussianNamesDoNotFollowTheLanguage) {
  for (CodeKind kind : kAllCodeKinds) {
    // Filled while the language is still Russian, as the reference for the second pass below.
    std::vector<std::string> written;
    for (int code : BuiltInCodes(kind)) {
      written.push_back(BuiltInName(kind, Code(code)));
      EXPECT_EQ(written.back(), BuiltInRussianName(kind, Code(code)));
    }
    // Lives until the end of this pass of the outer loop, so the next kind is again read in
    // Russian first. The index i pairs the two passes, which relies on BuiltInCodes giving the
    // same order each time.
    const Speaking english(l10n::Language::English);
    for (std::size_t i = 0; i < written.size(); ++i) {
      EXPECT_EQ(BuiltInRussianName(kind, Code(BuiltInCodes(kind)[i])), written[i]);
    }
  }
}

TEST(EnglishNames, TheListFilesAreTheSameBytesInEveryLanguage) {
  // One fixed moment goes into both calls, so the clock cannot make the two texts differ.
  const std::time_t when = 1700000000;
  for (CodeKind kind : kAllCodeKinds) {
    const std::string russian = CodeListFileText(kind, "/lists/x.txt", when);
    std::string english;
    {
      // The inner block ends English before the next kind's Russian text is made.
      const Speaking speaking(l10n::Language::English);
      english = CodeListFileText(kind, "/lists/x.txt", when);
    }
    EXPECT_EQ(english, russian) << CodeKindLetter(kind);
  }
  TempFolder folder;
  const Speaking english(l10n::Language::English);
  ASSERT_TRUE(ExtractList(CodeKind::N, folder.Path()).ok());
  // The extraction ran in English, yet the file must hold the Russian name in Windows-1251. The
  // line breaks on both sides make this match a whole line: "12=" or a longer name starting with
  // the same letters would not pass.
  EXPECT_NE(testing::ReadAll(folder.File("Npc.txt")).find("\r\n2=" + npcfile::Utf8ToCp1251("Рысь") + "\r\n"),
            std::string::npos);
}

TEST(EnglishNames, ListsExtractedInAnyLanguageShowTheBuiltInNamesOfTheCurrentOne) {
  TempFolder folder;
  for (CodeKind kind : kAllCodeKinds) ASSERT_TRUE(ExtractList(kind, folder.Path()).ok());
  const CodeListFolder lists(folder.Path());
  // This folder is never created, so the pane filled from it shows the built-in names to compare
  // with.
  const CodeListFolder none(folder.File("none"));
  for (l10n::Language language : {l10n::Language::Russian, l10n::Language::English}) {
    const Speaking speaking(language);
    for (CodeKind kind : kAllCodeKinds) {
      const PaneFill fromFile = FillCodeList(kind, lists);
      // Without this check a list that was not read would fall back to the built-in names, and the
      // comparison below would pass by comparing them with themselves.
      ASSERT_TRUE(fromFile.fromListFile);
      EXPECT_EQ(fromFile.items, FillCodeList(kind, none).items) << CodeKindLetter(kind);
      if (language == l10n::Language::Russian) continue;  // the Russian reader cuts long lines
      for (int code : BuiltInCodes(kind)) {
        EXPECT_EQ(FieldValueName(FieldOf(kind), code, lists), BuiltInName(kind, Code(code)))
            << CodeKindLetter(kind) << " " << code;
      }
    }
    for (int code : {0, 57, 163}) {
      EXPECT_EQ(FindStatusBarName(lists.Path(CodeKind::N), Code(code)).name, BuiltInName(CodeKind::N, Code(code)));
    }
  }
}

// The text in line is both what goes into the file and what must be shown in Russian. Where
// english differs from it, the entry counts as untouched and is translated; where they are equal,
// the entry must come through unchanged.
struct EntryCase {
  std::string_view what;
  int code;
  std::string line;        // after "code="
  std::string english;     // what every reader shows in English
};

// Both the code and the exact text have to match. "Барри" becomes "Barry" under code 0, but stays
// as written under 2, whose own name is another, and under 500, which the table lacks.
TEST(EnglishNames, AListEntryShowsInEnglishOnlyWhileItIsTheBuiltInRussianNameOfItsCode) {
  // One code per line, so that each reader finds the line meant for it.
  const EntryCase npcs[] = {
      {"unrenamed", 0, "Барри", "Barry"},
      {"renamed", 1, "Мой Блад", "Мой Блад"},
      {"the Russian name of another code", 2, "Барри", "Барри"},
      {"a trailing blank makes it the user's", 3, "Гризли ", "Гризли "},
      {"one letter changed", 4, "Вика", "Вика"},
      {"same Russian, own code: 46", 46, "Ларри", "Larry"},
      {"same Russian, own code: 47", 47, "Ларри", "Larry (drunk)"},
      {"written in English by the user", 5, "Trevor the Brit", "Trevor the Brit"},
      {"a listed code without a name", 163, "", ""},
      {"a code the table does not list", 500, "Барри", "Барри"},
  };
  const EntryCase facts[] = {
      {"a line longer than the description reader keeps", 107,
       "Клуб закрывается и Дэррен (#087) предупредил игрока (сбрасывается каждый день)",
       "The club is closing and Darren (#087) has warned the player (reset every day)"},
      {"a UB fact as the list files write it", 430, "Игрок уже говорил с Мануэлем (#060) UB",
       "Player has already spoken to Manuel (#060) UB"},
      {"a UB fact without its suffix is the user's", 401, "Джон Кульба (#062) предложил нанять себя",
       "Джон Кульба (#062) предложил нанять себя"},
  };
  // Windows-1251 as the program writes the lists, and UTF-8 as a Linux editor saves them.
  for (const bool utf8 : {false, true}) {
    // The checks run inside a lambda shared by both encodings, so the trace tells which one a
    // failure belongs to.
    SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-1251");
    TempFolder folder;
    const auto write = [&](std::string_view file, auto& cases) {
      // The comment line and the blank line must not become entries: the check below expects
      // exactly as many pane items as there are cases.
      std::string text = utf8 ? "\xEF\xBB\xBF; the user's list\r\n\r\n" : "; the user's list\r\n\r\n";
      for (const EntryCase& c : cases) text += Code(c.code) + "=" + (utf8 ? c.line : npcfile::Utf8ToCp1251(c.line)) + "\r\n";
      folder.Write(file, text);
    };
    write("Npc.txt", npcs);
    write("Trigg.txt", facts);
    const CodeListFolder lists(folder.Path());

    // The english flag only selects the expected text; the caller must have set the matching
    // language. Taking the cases as auto& keeps their array type, which std::size needs.
    const auto check = [&](CodeKind kind, auto& cases, bool english) {
      const PaneFill pane = FillCodeList(kind, lists);
      // Guards the indexing below. Being in a lambda, a failed ASSERT leaves only this call, and
      // the test goes on with the next one.
      ASSERT_EQ(pane.items.size(), std::size(cases));
      for (std::size_t i = 0; i < std::size(cases); ++i) {
        const EntryCase& c = cases[i];
        const std::string shown = english ? c.english : c.line;
        EXPECT_EQ(pane.items[i], PaneItemText(kind, c.code, shown)) << c.what;
        // The Russian description reader cuts lines over 80 characters, as it always has.
        const bool whole = Code(c.code).size() + 1 + npcfile::Utf8Length(c.line) <= 80;
        // For fact 107 the Russian text has 78 characters, and "107=" makes it 82, so this reader
        // is not compared in Russian. The pane check above still covers the entry.
        if (english || whole) EXPECT_EQ(FieldValueName(FieldOf(kind), c.code, lists), shown) << c.what;
        if (kind == CodeKind::N) EXPECT_EQ(FindStatusBarName(lists.Path(kind), Code(c.code)).name, shown) << c.what;
      }
    };
    // The Russian checks have to run before the Speaking object below exists. It ends with the
    // loop body, so the second encoding starts in Russian as well.
    check(CodeKind::N, npcs, false);
    check(CodeKind::T, facts, false);
    const Speaking english(l10n::Language::English);
    check(CodeKind::N, npcs, true);
    check(CodeKind::T, facts, true);
  }
}

TEST(EnglishNames, TheStatusBarReadsTheNumberTextAsTheBuiltInTableDoes) {
  struct StatusCase {
    std::string_view number, line, english;
  };
  // The number is written to the file and looked up in the same spelling. "0057" counts as code
  // 57, so its untouched Russian name is translated; the other two match no built-in code and keep
  // the text of the file.
  const StatusCase cases[] = {
      {"0057", "Мигель\\PGMale 4", "Miguel\\PGMale 4"},       // leading zeros: code 57
      {"58888888888", "Барри", "Барри"},                      // more digits than any code
      {"7a", "Иван", "Иван"},                                 // not a number
  };
  TempFolder folder;
  std::string text;
  for (const StatusCase& c : cases) text += std::string(c.number) + "=" + npcfile::Utf8ToCp1251(c.line) + "\r\n";
  const std::string path = folder.Write("Npc.txt", text);
  const Speaking english(l10n::Language::English);
  for (const StatusCase& c : cases) EXPECT_EQ(FindStatusBarName(path, c.number).name, c.english) << c.number;
}

TEST(EnglishNames, ThePaneNamesItsListInTheCurrentLanguage) {
  TempFolder folder;
  // The folder is empty, so the fills below take their names from the built-in table and the
  // source text has to say so.
  const CodeListFolder lists(folder.Path());
  EXPECT_EQ(PaneSourceText(CodeKind::T, FillCodeList(CodeKind::T, lists)), "Список: Триггеры — встроенный");
  const Speaking english(l10n::Language::English);
  EXPECT_EQ(PaneSourceText(CodeKind::T, FillCodeList(CodeKind::T, lists)), "List: Facts — built-in");
  EXPECT_EQ(PaneSourceText(CodeKind::Qo, FillCodeList(CodeKind::Qo, lists)), "List: Quests completed — built-in");
  // Filled by hand, since the source text needs only the flag and the path. The "%1" in the path
  // looks like a template placeholder and must come out as it went in.
  PaneFill file;
  file.fromListFile = true;
  file.sourcePath = "/mods/%1/Action.txt";
  EXPECT_EQ(PaneSourceText(CodeKind::A, file), "List: Approaches — file /mods/%1/Action.txt");
}

}  // namespace english_names_test
}  // namespace zelkor::semantics
