#pragma once
// Which language the program speaks, chosen once at start by the editor and the tool alike.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zelkor::l10n {

// The value of an environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
EnvironmentLookup ProcessEnvironment();

// The language code ("ru", "pseudo" or a compiled-in catalog's code) of a choice given by name:
// "ru", "en", "pseudo", a catalog's code or a locale name ("de_DE.UTF-8"). "auto" and "" are no
// choice (nullopt). Russian for ru, C and POSIX; a language without a catalog of its own gets "en".
std::optional<std::string> LanguageOfName(std::string_view name);

// The language of the system locale on Linux: the LANGUAGE list (its first entry that has a
// translation, else "en"), unless LC_ALL, LC_MESSAGES or LANG (the first one set) is C, POSIX
// or unset, which give Russian, as gettext has it.
std::string LanguageOfLocaleEnvironment(const EnvironmentLookup& env);

// The language of a Windows interface language id (GetUserDefaultUILanguage).
std::string LanguageOfWindowsLangId(unsigned langId);

// The system's language: the locale variables on Linux, the user's interface language on Windows.
std::string SystemLanguage(const EnvironmentLookup& env);

// The choice of the program: explicit (the --lang option, the editor's preference) if it names
// one, else ZELKOR_LANG, else the system's language.
std::string ChooseLanguage(std::string_view explicitChoice, const EnvironmentLookup& env,
                           const std::function<std::string()>& systemLanguage);
// The same in the running program's environment.
std::string ChooseLanguage(std::string_view explicitChoice);

}  // namespace zelkor::l10n
