#pragma once
// The program's texts in the language chosen at start. Russian is the language the texts are
// written in: with Russian chosen every marked text comes back exactly as written, and no
// catalog is consulted. Other languages come from catalogs compiled from translations/*.ts.
//
// lupdate reads the marks below as Qt's own (-tr-function-alias):
//   ZTR(context, text)             QT_TRANSLATE_NOOP   the text translated now
//   ZTR_NOOP(context, text)        QT_TRANSLATE_NOOP   a mark only; translate later with Tr()
//   ZTR_CODE(context, text, code)  QT_TRANSLATE_NOOP3  a name of a code table, keyed by its code
//   ZTR_CODE_NOOP(context, text, code)  QT_TRANSLATE_NOOP3  the same as a mark only, for the rows
//                                  of constant tables; translate later with TrCode()
//   ZTR_N(context, text, disambiguation, n)
//                                  translate           a counted text with %n (see TrN)
//   ZTR_N_NOOP(context, text)      QT_TRANSLATE_N_NOOP a counted text marked only; count it later with TrN()
// Every argument of a mark must be a string literal but n, or lupdate cannot see the text; the
// disambiguation of ZTR_N is a literal or nullptr. ZTR_N takes four arguments, as Qt's own
// translate() does, because lupdate reads a counted text only in that form; and its count is
// given as it is, without a cast: lupdate cannot read "static_cast<long long>(n)" and would leave
// the text out (the test translations_marks_seen names such a mark).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor::l10n {

// Russian, a translation (English or any other catalog), or the pseudo language of the layout
// tests: English bracketed and lengthened by 40 %.
enum class Language { Russian, English, Pseudo };

// The language every Tr call answers in; Russian until SetLanguage or UseLanguage says otherwise.
Language CurrentLanguage();
void SetLanguage(Language language);  // English means the "en" catalog
inline bool IsRussian() { return CurrentLanguage() == Language::Russian; }

// By code: "ru", "pseudo", or a catalog's code ("en", ...); an unknown code means "en".
void UseLanguage(std::string_view code);
// "ru", "pseudo" or the catalog's code.
std::string CurrentLanguageCode();

// The codes of the translations compiled in ("en", ...), in the order of their names.
std::vector<std::string> TranslationCodes();
// A language's name in that language ("Русский", "English"): what its translator wrote for the
// mark below; the code itself where a catalog has none.
std::string LanguageName(std::string_view code);

// The pseudo language's form of a text: "[" text "~~~]", 40 % longer; an HTML text keeps its
// first tag in front. Empty stays empty.
std::string PseudoText(std::string_view text);

// The text in the current language: source itself in Russian or where no translation exists.
// The pointer stays valid for the life of the program.
const char* Tr(const char* context, const char* source);

// A name of a code table: the translation whose disambiguation is the code (as written in the
// mark), so that two codes with the same Russian name keep their own translations.
const char* TrCode(const char* context, const char* source, const char* code);

// A counted text: %n becomes n, and the form follows the current language's plural rule. In
// Russian the source is returned with %n replaced, so callers keep their own Russian forms.
std::string TrN(const char* context, const char* source, long long n);
std::string TrN(const char* context, const char* source, const char* disambiguation, long long n);

// %1..%9 of a template replaced by the arguments in one pass (an argument's own "%1" stays).
std::string Format(std::string_view templ, std::initializer_list<std::string_view> args);

}  // namespace zelkor::l10n

#define ZTR(context, text) ::zelkor::l10n::Tr(context, text)
#define ZTR_NOOP(context, text) text
#define ZTR_N_NOOP(context, text) text
#define ZTR_CODE(context, text, code) ::zelkor::l10n::TrCode(context, text, code)
#define ZTR_CODE_NOOP(context, text, code) text
#define ZTR_N(context, text, disambiguation, n) ::zelkor::l10n::TrN(context, text, disambiguation, n)
