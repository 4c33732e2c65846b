/*
 * Turns names of languages and locales into one code that has a text in the program. Each source
 * of a choice is asked in turn, and nullopt means that it makes no choice and the next one
 * decides. A name that is given but not known does not pass the question on: it settles on
 * English. The environment comes in as a function, so the same rules can run over other values
 * than the process's own. The result is only a code; nothing here switches the language.
 */
#include "l10n/LanguageChoice.h"

#include <algorithm>
#include <cstdlib>

#include "l10n/Catalog.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zelkor::l10n {

namespace {

bool HasCatalog(const std::string& code) { return FindCatalog(code.c_str()) != nullptr; }

// "de_DE.UTF-8@euro" → "de_DE": the language and the region, without codeset and modifier.
std::string_view LocaleBase(std::string_view name) {
  // A sign that is not found gives npos, the largest value, so the minimum is the one that comes
  // first, or the whole name when there is neither.
  return name.substr(0, std::min(name.find('.'), name.find('@')));
}

// The language of one locale name that the program has a text of its own for: "ru", or a catalog
// code, by region first ("zh_CN") and then by language ("zh"); nullopt for others.
std::optional<std::string> KnownLanguage(std::string_view name) {
  const std::string_view base = LocaleBase(name);
  if (base == "C" || base == "POSIX") return "ru";
  // Both separators are accepted, so "zh-CN" and "zh_CN" give the language "zh". Russian is
  // answered before any catalog is asked, as it is the language of the source texts and needs
  // none.
  const std::string language(base.substr(0, base.find_first_of("_-")));
  if (language == "ru") return "ru";
  std::string region(base);
  // Catalog codes are written with an underscore, so a hyphenated name has to be changed before
  // the lookup: "zh-CN" finds "zh_CN".
  for (char& c : region) {
    if (c == '-') c = '_';
  }
  if (!region.empty() && HasCatalog(region)) return region;
  if (!language.empty() && HasCatalog(language)) return language;
  return std::nullopt;
}

std::optional<std::string> Set(const EnvironmentLookup& env, const char* name) {
  std::optional<std::string> value = env(name);
  // A variable set to an empty text counts as not set, so the next one in the order is asked.
  if (value && value->empty()) value.reset();
  return value;
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    // The text is copied at once, because the buffer getenv returns may change with later changes
    // to the environment.
    if (const char* value = std::getenv(name)) return std::string(value);
    return std::nullopt;
  };
}

std::optional<std::string> LanguageOfName(std::string_view name) {
  if (name.empty() || name == "auto") return std::nullopt;
  if (name == "pseudo") return "pseudo";
  if (std::optional<std::string> known = KnownLanguage(name)) return known;
  return "en";
}

std::string LanguageOfLocaleEnvironment(const EnvironmentLookup& env) {
  std::optional<std::string> locale = Set(env, "LC_ALL");
  if (!locale) locale = Set(env, "LC_MESSAGES");
  if (!locale) locale = Set(env, "LANG");
  if (!locale) return "ru";
  // This check comes before LANGUAGE is read: with LANG=C and LANGUAGE=de the answer is Russian,
  // not the list's language.
  const std::string_view base = LocaleBase(*locale);
  if (base == "C" || base == "POSIX") return "ru";
  if (const std::optional<std::string> list = Set(env, "LANGUAGE")) {
    std::string_view rest = *list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view entry = rest.substr(0, colon);
      // Empty entries, as in "de::zh_CN", are skipped, and so are languages without a text of
      // their own.
      if (!entry.empty()) {
        if (std::optional<std::string> known = KnownLanguage(entry)) return *known;
      }
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
    // A list with no known language ends in English without going back to the locale: LANGUAGE=xx
    // with LANG=ru_RU gives "en".
    return "en";
  }
  return *LanguageOfName(*locale);
}

// For 0x0419 the low ten bits are 0x19, so the answer is "ru"; 0x0409 leaves 0x09 and gives "en".
// The higher bits tell regional variants apart and do not matter here.
std::string LanguageOfWindowsLangId(unsigned langId) {
  // The primary language is the low ten bits; 0x19 is Russian.
  return (langId & 0x3FF) == 0x19 ? "ru" : "en";
}

std::string SystemLanguage([[maybe_unused]] const EnvironmentLookup& env) {
#ifdef _WIN32
  const LANGID langId = GetUserDefaultUILanguage();
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  // The locale name is preferred because it can lead to any catalog, while the id alone only
  // separates Russian from the rest. If the call fails it returns 0 and the id decides.
  if (LCIDToLocaleName(MAKELCID(langId, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) > 0) {
    std::string ascii;  // locale names are ASCII: "ru-RU", "zh-CN"
    for (const wchar_t* c = name; *c; ++c) ascii += static_cast<char>(*c < 0x80 ? *c : '?');
    if (std::optional<std::string> chosen = LanguageOfName(ascii)) return *chosen;
  }
  return LanguageOfWindowsLangId(langId);
#else
  return LanguageOfLocaleEnvironment(env);
#endif
}

std::string ChooseLanguage(std::string_view explicitChoice, const EnvironmentLookup& env,
                           const std::function<std::string()>& systemLanguage) {
  // An unknown name such as "xx" already yields "en" here, so only an empty choice or "auto" lets
  // the variable and then the system decide.
  if (std::optional<std::string> chosen = LanguageOfName(explicitChoice)) return *chosen;
  if (const std::optional<std::string> variable = Set(env, "ZELKOR_LANG")) {
    if (std::optional<std::string> chosen = LanguageOfName(*variable)) return *chosen;
  }
  return systemLanguage();
}

std::string ChooseLanguage(std::string_view explicitChoice) {
  const EnvironmentLookup env = ProcessEnvironment();
  // The lambda may hold the local by reference, since it is called only before this function
  // returns.
  return ChooseLanguage(explicitChoice, env, [&env] { return SystemLanguage(env); });
}

}  // namespace zelkor::l10n
