/*
 * Checks how the program's language is settled from an explicit choice, the ZELKOR_LANG variable
 * and the system, in that order. Each table row carries its environment as a map, which Lookup
 * turns into the function that ChooseLanguage reads variables through, so a row does not have to
 * change the process's own environment. The system's answer comes from a callback: the first test
 * passes the locale rules, the second a counter. The last tests take the pieces singly: the
 * system's language on Linux, names of languages and Windows language numbers.
 */
#include "l10n/LanguageChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace zelkor::l10n;

namespace language_choice_test {

using Environment = std::map<std::string, std::string>;

// Captures the map by value, so the function stays good after the argument is gone. An unset
// variable gives nullopt and an empty one gives an empty string; callers must treat both as not
// chosen, as the rows with an empty LC_ALL or ZELKOR_LANG show.
EnvironmentLookup Lookup(const Environment& env) {
  return [env](const char* name) -> std::optional<std::string> {
    const auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
  };
}

// In explicitChoice both "" and "auto" leave the decision to the environment.
struct ChoiceCase {
  const char* explicitChoice;
  Environment env;
  const char* expected;
};

// The test catalogs are en, pl and zh_CN.
TEST(LanguageChoiceTest, ExplicitThenZelkorLangThenTheLocale) {
  // C is an answer, not a gap: with LC_ALL=C the result is ru and LANG=en_US is not reached, and
  // ZELKOR_LANG=C acts alike. In LANGUAGE, entries without a catalog are passed over, so "de:ru"
  // gives ru, while "de:fr" runs out and gives en. The region counts where the catalog has one:
  // zh_TW does not fall to zh_CN but to en, whereas pl_PL finds pl.
  const ChoiceCase cases[] = {
      // Nothing chosen and no locale: the specified Russian program.
      {"", {}, "ru"},
      {"auto", {}, "ru"},
      {"", {{"LANG", "C"}}, "ru"},
      {"", {{"LANG", "C.UTF-8"}}, "ru"},
      {"", {{"LC_ALL", "POSIX"}}, "ru"},
      {"", {{"LANG", ""}}, "ru"},
      {"", {{"LANG", "ru_RU.UTF-8"}}, "ru"},
      {"", {{"LANG", "ru_UA.KOI8-U"}}, "ru"},
      {"", {{"LANG", "en_US.UTF-8"}}, "en"},
      {"", {{"LANG", "en_GB"}}, "en"},
      {"", {{"LANG", "de_DE.UTF-8@euro"}}, "en"},  // no translation of its own yet
      {"", {{"LANG", "pl_PL.UTF-8"}}, "pl"},
      {"", {{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
      {"", {{"LANG", "zh_TW.UTF-8"}}, "en"},
      // LC_ALL before LC_MESSAGES before LANG.
      {"", {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
      {"", {{"LC_ALL", ""}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
      {"", {{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ru"},
      {"", {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "ru"},
      // LANGUAGE is a list, read unless the locale is C or unset.
      {"", {{"LANGUAGE", "en_US:en"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
      {"", {{"LANGUAGE", "de:ru"}, {"LANG", "de_DE.UTF-8"}}, "ru"},
      {"", {{"LANGUAGE", "de:fr"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {"", {{"LANGUAGE", "::pl"}, {"LANG", "en_US.UTF-8"}}, "pl"},
      {"", {{"LANGUAGE", "en"}, {"LC_ALL", "C"}}, "ru"},
      {"", {{"LANGUAGE", "en"}}, "ru"},
      {"", {{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, "en"},
      // ZELKOR_LANG before the locale, the explicit choice before both.
      {"", {{"ZELKOR_LANG", "en"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
      {"", {{"ZELKOR_LANG", "ru"}, {"LANG", "en_US.UTF-8"}}, "ru"},
      {"", {{"ZELKOR_LANG", "pseudo"}}, "pseudo"},
      {"", {{"ZELKOR_LANG", "C"}, {"LANG", "en_US.UTF-8"}}, "ru"},
      {"", {{"ZELKOR_LANG", "de_DE"}}, "en"},
      {"", {{"ZELKOR_LANG", "auto"}, {"LANG", "en_US.UTF-8"}}, "en"},
      {"", {{"ZELKOR_LANG", ""}, {"LANG", "en_US.UTF-8"}}, "en"},
      {"ru", {{"ZELKOR_LANG", "en"}, {"LANG", "en_US.UTF-8"}}, "ru"},
      {"en", {{"ZELKOR_LANG", "ru"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
      {"auto", {{"ZELKOR_LANG", "en"}}, "en"},
      {"pl", {}, "pl"},
      {"zh-CN", {}, "zh_CN"},
  };
  for (const ChoiceCase& c : cases) {
    std::string env;
    // Used just for the failure message, to show which row went wrong.
    for (const auto& [k, v] : c.env) env += k + "=" + v + " ";
    // The locale variables as the system's language, as on Linux, on every platform.
    const EnvironmentLookup lookup = Lookup(c.env);
    EXPECT_EQ(ChooseLanguage(c.explicitChoice, lookup, [&] { return LanguageOfLocaleEnvironment(lookup); }), c.expected)
        << "explicit '" << c.explicitChoice << "', " << env;
  }
}

// The callback must run once when neither choice nor variable decides, and not at all otherwise.
// "system" is no language code, so getting it back also shows that the callback's answer is handed
// on unchanged.
TEST(LanguageChoiceTest, TheSystemIsAskedOnlyWhenNothingWasChosen) {
  const ChoiceCase cases[] = {
      {"", {}, "system"},
      {"", {{"ZELKOR_LANG", ""}}, "system"},
      {"auto", {{"ZELKOR_LANG", "auto"}}, "system"},
      {"", {{"ZELKOR_LANG", "en"}}, "en"},
      {"ru", {}, "ru"},
  };
  for (const ChoiceCase& c : cases) {
    int asked = 0;
    const std::string got = ChooseLanguage(c.explicitChoice, Lookup(c.env), [&] {
      ++asked;
      return std::string("system");
    });
    EXPECT_EQ(got, c.expected) << c.explicitChoice;
    EXPECT_EQ(asked, got == "system" ? 1 : 0) << c.explicitChoice;
  }
}

#ifndef _WIN32
// Left out on Windows, where the system's language does not come from these variables.
TEST(LanguageChoiceTest, OnLinuxTheSystemIsTheLocale) {
  const std::pair<Environment, const char*> cases[] = {
      {{}, "ru"}, {{{"LANG", "en_US.UTF-8"}}, "en"}, {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "ru"}};
  for (const auto& [env, expected] : cases) EXPECT_EQ(SystemLanguage(Lookup(env)), expected);
}
#endif

// No value means that nothing was chosen, so the search goes on; an unknown name such as "xx" is
// still a choice and gives en. Case matters, hence "RU" is unknown, while "ru-RU" and "ru_RU" are
// the same and an encoding after the dot is dropped.
TEST(LanguageChoiceTest, NamesOfAChoice) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"", std::nullopt}, {"auto", std::nullopt}, {"ru", "ru"},     {"RU", "en"},       {"en", "en"},
      {"pseudo", "pseudo"}, {"C", "ru"},          {"POSIX", "ru"},  {"ru_RU", "ru"},    {"ru-RU", "ru"},
      {"pl_PL", "pl"},    {"xx", "en"},           {"zh_CN.GB2312", "zh_CN"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(LanguageOfName(name), expected) << name;
}

// The low ten bits of the number are the primary language and the rest is the region: 0x0419 and
// 0x0819 both hold 0x19, so both are Russian.
TEST(LanguageChoiceTest, WindowsInterfaceLanguageIds) {
  const std::pair<unsigned, const char*> cases[] = {
      {0x0419, "ru"},  // Russian (Russia)
      {0x0819, "ru"},  // Russian (Moldova)
      {0x0409, "en"},  // English (United States)
      {0x0809, "en"},  // English (United Kingdom)
      {0x0407, "en"},  // German: English until it has a translation
      {0x0422, "en"},  // Ukrainian
  };
  for (const auto& [id, expected] : cases) EXPECT_EQ(LanguageOfWindowsLangId(id), expected) << std::hex << id;
}

}  // namespace language_choice_test
