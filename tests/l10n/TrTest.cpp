/*
 * Checks the lookup of translated texts, from the catalogs up to the calls the program makes.
 * UseLanguage and SetLanguage set one current language for the whole process, and Tr, TrCode and
 * TrN answer according to it, so a test must choose its language before asking. Russian is the
 * source language and needs no catalog; the others search their catalog and fall back to the
 * source text, and pseudo reshapes the English result. The remaining tests cover the catalogs'
 * order and the filling in of numbered arguments, which do not depend on the current language.
 */
#include "l10n/Tr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "l10n/Catalog.h"

using namespace zelkor::l10n;

namespace tr_test {

// Every case starts in Russian and leaves the program there.
class TrTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT ended the test early, so a language set there does not leak into the
  // next test.
  void TearDown() override { UseLanguage("ru"); }
};

TEST_F(TrTest, RussianAnswersWithTheSourceItselfWithoutLookingUp) {
  UseLanguage("ru");
  const char* source = "Открыть";
  EXPECT_EQ(Tr("Messages", source), source);  // the very pointer: no catalog was consulted
  // The std::string makes this a comparison of text, unlike the pointer comparison above. TrN
  // below still has to put the number in place of %n.
  EXPECT_EQ(TrCode("Codes", "Нож", "12"), std::string("Нож"));
  EXPECT_EQ(TrN("Messages", "%n записей", nullptr, 5), "5 записей");
  EXPECT_EQ(CurrentLanguage(), Language::Russian);
  EXPECT_EQ(CurrentLanguageCode(), "ru");
}

// One text with its expected English, or the source again where no finished translation exists.
struct TextCase {
  const char* context;
  const char* source;
  const char* code;  // nullptr: looked up by Tr
  const char* english;
};

TEST_F(TrTest, EnglishFindsFinishedTranslationsAndFallsBackToTheSource) {
  const TextCase cases[] = {
      {"Messages", "Открыть", nullptr, "Open"},
      {"Messages", "Не переведено", nullptr, "Не переведено"},  // unfinished
      {"Messages", "Пусто", nullptr, "Пусто"},                  // empty translation
      {"Messages", "Исчезло", nullptr, "Исчезло"},              // vanished
      {"Messages", "Устарело", nullptr, "Устарело"},            // obsolete
      {"Messages", "Нет такого", nullptr, "Нет такого"},        // not in the catalog
      {"Other", "Открыть", nullptr, "Открыть"},                  // another context
      {"Messages", "Знаки \"%1\" \\ ?? <b>&", nullptr, "Signs \"%1\" \\ ?\?= <b>&"},
      {"Messages", "Строка\tс табуляцией\nи второй строкой", nullptr, "A line\twith a tab\nand a second line"},
      {"Messages", "Варианты", nullptr, "Long variant"},
      {"Codes", "Нож", "12", "Knife"},
      {"Codes", "Нож", "13", "Combat knife"},
      {"Codes", "Нож", "14", "Нож"},  // a code without its own translation
      {"Codes", "Нож", nullptr, "A knife"},
  };
  UseLanguage("en");
  for (const TextCase& c : cases) {
    const char* got = c.code ? TrCode(c.context, c.source, c.code) : Tr(c.context, c.source);
    EXPECT_STREQ(got, c.english) << c.context << " / " << c.source;
  }
}

// One counted text in one language; the disambiguation is nullptr where the text has none.
struct CountCase {
  const char* language;
  const char* source;
  const char* disambiguation;
  long long n;
  const char* expected;
};

TEST_F(TrTest, CountedTextsFollowEachLanguagesPluralRule) {
  // Polish has one form for 1, one for numbers ending in 2 to 4 except 12 to 14, and one for the
  // rest. So 22 gives "rekordy", while 12 and 112 give "rekordów". English takes the singular for
  // -1 as well as 1, and Chinese has a single form.
  const CountCase cases[] = {
      {"en", "%n записей", nullptr, 1, "1 record"},
      {"en", "%n записей", nullptr, 0, "0 records"},
      {"en", "%n записей", nullptr, 2, "2 records"},
      {"en", "%n записей", nullptr, 21, "21 records"},
      {"en", "%n записей", nullptr, -1, "-1 record"},
      {"en", "%n файлов", "found", 1, "1 file found"},
      {"en", "%n файлов", "found", 3, "3 file found"},  // an empty form answers with the first
      {"en", "%n файлов", nullptr, 3, "3 файлов"},      // the disambiguation is part of the key
      {"en", "%n фраз", nullptr, 2, "2 фраз"},          // unfinished
      {"pl", "%n записей", nullptr, 1, "1 rekord"},
      {"pl", "%n записей", nullptr, 3, "3 rekordy"},
      {"pl", "%n записей", nullptr, 5, "5 rekordów"},
      {"pl", "%n записей", nullptr, 12, "12 rekordów"},
      {"pl", "%n записей", nullptr, 22, "22 rekordy"},
      {"pl", "%n записей", nullptr, 112, "112 rekordów"},
      {"zh_CN", "%n записей", nullptr, 1, "1 条记录"},
      {"zh_CN", "%n записей", nullptr, 7, "7 条记录"},
      {"ru", "%n записей", nullptr, 1, "1 записей"},  // Russian callers keep their own forms
  };
  for (const CountCase& c : cases) {
    UseLanguage(c.language);
    EXPECT_EQ(TrN("Messages", c.source, c.disambiguation, c.n), c.expected) << c.language << " " << c.n;
  }
}

// An unknown code such as "xx" switches to English rather than leaving the former language in
// place. The enum has no value for Polish, so code that must tell translations apart has to ask
// CurrentLanguageCode.
TEST_F(TrTest, LanguageCodesNameTheCatalogInUse) {
  const std::pair<const char*, const char*> cases[] = {
      {"ru", "ru"}, {"en", "en"}, {"pl", "pl"}, {"zh_CN", "zh_CN"}, {"pseudo", "pseudo"}, {"xx", "en"}};
  for (const auto& [code, current] : cases) {
    UseLanguage(code);
    EXPECT_EQ(CurrentLanguageCode(), current) << code;
  }
  SetLanguage(Language::English);
  EXPECT_EQ(CurrentLanguageCode(), "en");
  SetLanguage(Language::Pseudo);
  EXPECT_EQ(CurrentLanguage(), Language::Pseudo);
  SetLanguage(Language::Russian);
  EXPECT_TRUE(IsRussian());
  UseLanguage("pl");
  EXPECT_STREQ(Tr("Messages", "Открыть"), "Otwórz");
  EXPECT_EQ(CurrentLanguage(), Language::English);  // a translation, whichever
}

// The list holds the catalogs alone, without ru, the source, or pseudo, which is made from
// English. A language whose catalog gives no name, or that has no catalog, is shown by its code.
TEST(TranslationsTest, EveryCatalogIsALanguageNamedByItsTranslator) {
  EXPECT_EQ(TranslationCodes(), (std::vector<std::string>{"en", "pl", "zh_CN"}));
  const std::pair<const char*, const char*> names[] = {
      {"ru", "Русский"}, {"pl", "Polski"}, {"en", "en"}, {"xx", "xx"}};  // en's fixture names no language
  for (const auto& [code, name] : names) EXPECT_EQ(LanguageName(code), name) << code;
}

TEST(PseudoTextTest, BracketsAndLengthensByFortyPercent) {
  // The padding is 40 percent of the length, rounded up: "Open" has 4 characters, 1.6 gives 2
  // tildes, and "Open file" has 9, 3.6 gives 4. Tags count towards the length, 16 characters
  // giving 7, but the bracket opens after a leading tag. An empty text stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"Open", "[Open~~]"},
      {"Open file", "[Open file~~~~]"},
      {"%1 records", "[%1 records~~~~]"},
      {"<b>Bold</b> text", "<b>[Bold</b> text~~~~~~~]"},
      {"Файл", "[Файл~~]"},  // counted in characters, not bytes
      {"&File", "[&File~~]"},
  };
  for (const auto& [text, pseudo] : cases) EXPECT_EQ(PseudoText(text), pseudo) << text;
}

TEST_F(TrTest, PseudoLanguageTransformsTheEnglishTextWithStablePointers) {
  UseLanguage("pseudo");
  const char* open = Tr("Messages", "Открыть");
  EXPECT_STREQ(open, "[Open~~]");
  // Asked again, and after many other texts were made, the same pointer answers.
  std::vector<std::string> others;
  // These texts are in no catalog, so each one makes a new pseudo text. If the store moved its
  // strings as it grew, the pointer taken above would no longer hold.
  for (int i = 0; i < 200; ++i) others.push_back(std::string("text ") + std::to_string(i));
  for (const std::string& o : others) (void)Tr("Messages", o.c_str());
  EXPECT_EQ(Tr("Messages", "Открыть"), open);
  EXPECT_STREQ(open, "[Open~~]");
  EXPECT_STREQ(Tr("Messages", "Не переведено"), "[Не переведено~~~~~~]");
  EXPECT_STREQ(TrCode("Codes", "Нож", "13"), "[Combat knife~~~~~]");
  EXPECT_EQ(TrN("Messages", "%n записей", nullptr, 1), "[1 record~~~~]");
  EXPECT_EQ(TrN("Messages", "%n записей", nullptr, 12), "[12 records~~~~]");
}

// Each entry is looked up by its own key and must be found at its own address. Two equal keys
// would fail for one of them, and a wrong order could send the search the wrong way.
TEST(CatalogTest, EntriesAreSortedAndUniqueSoThatBinarySearchFindsEveryOne) {
  for (const Catalog& catalog : Catalogs()) {
    ASSERT_NE(catalog.entries, nullptr) << catalog.language;
    for (std::size_t i = 0; i < catalog.size; ++i) {
      const CatalogEntry& e = catalog.entries[i];
      EXPECT_EQ(FindEntry(catalog, e.context, e.source, e.disambiguation), &e) << catalog.language << " " << e.source;
    }
  }
  EXPECT_EQ(FindCatalog("de"), nullptr);
  ASSERT_NE(FindCatalog("en"), nullptr);
  // One letter short and one character long: a match needs the whole source, not a common
  // beginning.
  EXPECT_EQ(FindEntry(*FindCatalog("en"), "Messages", "Открыт", ""), nullptr);
  EXPECT_EQ(FindEntry(*FindCatalog("en"), "Messages", "Открыть!", ""), nullptr);
}

// A template with its arguments, where %1 stands for the first.
struct FormatCase {
  const char* templ;
  std::vector<std::string> args;
  const char* expected;
};

TEST(FormatTest, ReplacesNumberedArgumentsInOnePass) {
  // Inserted text is not scanned again: in "%1 keeps %2" the first argument is itself "%2" and
  // stays so, where a second pass would give "y keeps y". Marks without an argument, %0, %n and a
  // lone % stay as written.
  const FormatCase cases[] = {
      {"Запись %1, байт %2", {"07", "05"}, "Запись 07, байт 05"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1%1", {"x"}, "xx"},
      {"%1 keeps %2", {"%2", "y"}, "%2 keeps y"},  // an argument's own %2 stays
      {"%3 missing", {"a"}, "%3 missing"},
      {"100% done %", {}, "100% done %"},
      {"%0 and %n", {"a"}, "%0 and %n"},
  };
  for (const FormatCase& c : cases) {
    std::string result;
    // A braced list has a fixed length in the source, so each number of arguments needs its own
    // call. The default passes two; a row with three would need a new case.
    switch (c.args.size()) {
      case 0: result = Format(c.templ, {}); break;
      case 1: result = Format(c.templ, {c.args[0]}); break;
      default: result = Format(c.templ, {c.args[0], c.args[1]}); break;
    }
    EXPECT_EQ(result, c.expected) << c.templ;
  }
}

}  // namespace tr_test
