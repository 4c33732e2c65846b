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
//   ZTR_N(context, text, n)        QT_TRANSLATE_N_NOOP a counted text with %n (see TrN)
// Every argument of a mark must be a string literal but n, or lupdate cannot see the text.
#include <initializer_list>
#include <string>
#include <string_view>

namespace zelkor::l10n {

enum class Language { Russian, English, Pseudo };

// The language every Tr call answers in; Russian until SetLanguage says otherwise.
Language CurrentLanguage();
void SetLanguage(Language language);
inline bool IsRussian() { return CurrentLanguage() == Language::Russian; }

// The text in the current language: source itself in Russian or where no translation exists.
// The pointer stays valid for the life of the program.
const char* Tr(const char* context, const char* source);

// A name of a code table: the translation whose disambiguation is the code (as written in the
// mark), so that two codes with the same Russian name keep their own translations.
const char* TrCode(const char* context, const char* source, const char* code);

// A counted text: %n becomes n, and the form follows the current language's plural rule. In
// Russian the source is returned with %n replaced, so callers keep their own Russian forms.
std::string TrN(const char* context, const char* source, long long n);

// %1..%9 of a template replaced by the arguments in one pass (an argument's own "%1" stays).
std::string Format(std::string_view templ, std::initializer_list<std::string_view> args);

}  // namespace zelkor::l10n

#define ZTR(context, text) ::zelkor::l10n::Tr(context, text)
#define ZTR_NOOP(context, text) text
#define ZTR_CODE(context, text, code) ::zelkor::l10n::TrCode(context, text, code)
#define ZTR_CODE_NOOP(context, text, code) text
#define ZTR_N(context, text, n) ::zelkor::l10n::TrN(context, text, n)
