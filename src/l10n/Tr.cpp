/*
 * Answers a Russian source text with its form in the current language, which two global variables
 * describe: the kind of language and the catalog in use. UseLanguage sets both, and the lookups
 * read them on each call, so a change shows the next time a text is read. A text goes from the
 * catalog search to the optional pseudo form, and falls back to the source when no entry is found.
 * Counted texts also pick a plural form and get their number filled in. The plain lookups return
 * pointers into the source, the catalog or a cache that is not emptied.
 */
#include "l10n/Tr.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "l10n/Catalog.h"

namespace zelkor::l10n {

namespace {
// Set once at start; atomics so that a worker thread reading texts never sees a torn value.
std::atomic<Language> g_language{Language::Russian};
// Null while the language is Russian, and also when another language is wanted but no catalog was
// found; texts then come out as the source.
std::atomic<const Catalog*> g_catalog{nullptr};

void ReplaceCount(std::string& text, long long n) {
  const std::string number = std::to_string(n);
  // The search goes on behind the inserted number, so each mark is replaced once and the loop
  // ends.
  for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
    text.replace(at, 2, number);
}

// Must order entries exactly as the catalogs are sorted, by context, source and disambiguation in
// strcmp order; otherwise the binary search misses entries that are there.
bool Less(const CatalogEntry& e, const char* context, const char* source, const char* disambiguation) {
  if (int c = std::strcmp(e.context, context)) return c < 0;
  if (int c = std::strcmp(e.source, source)) return c < 0;
  return std::strcmp(e.disambiguation, disambiguation) < 0;
}

// The form of a count in a language's plural order, as Qt Linguist numbers the forms.
unsigned PluralForm(std::string_view language, long long n) {
  const unsigned long long a = static_cast<unsigned long long>(n < 0 ? -n : n);
  const std::string_view base = language.substr(0, language.find('_'));
  if (base == "zh" || base == "ja" || base == "ko" || base == "vi" || base == "th" || base == "id") return 0;
  // French and Brazilian Portuguese use the first form for 0 as well as 1. The full code is
  // compared for pt_BR, so plain "pt" goes to the last line, where 0 takes the second form.
  if (base == "fr" || language == "pt_BR") return a <= 1 ? 0 : 1;
  if (base == "ru" || base == "uk" || base == "be") {
    // 21 gives form 0, 22 gives form 1 and 5 gives form 2. The teens are the exception: 11 and 12
    // both give form 2, as do 111 and 112.
    if (a % 10 == 1 && a % 100 != 11) return 0;
    return a % 10 >= 2 && a % 10 <= 4 && (a % 100 < 10 || a % 100 >= 20) ? 1 : 2;
  }
  if (base == "pl") {
    // Here only 1 itself takes the first form, so 21 gives form 2 and not 0 as in Russian.
    if (a == 1) return 0;
    return a % 10 >= 2 && a % 10 <= 4 && (a % 100 < 10 || a % 100 >= 20) ? 1 : 2;
  }
  return a == 1 ? 0 : 1;
}

// The translation of a text in the current catalog, or the source.
const char* Translated(const char* context, const char* source, const char* disambiguation) {
  const Catalog* catalog = g_catalog.load(std::memory_order_relaxed);
  if (!catalog) return source;
  const CatalogEntry* e = FindEntry(*catalog, context, source, disambiguation);
  return e ? e->translation : source;
}

// The pseudo form of a text, kept for the life of the program so that its pointer stays valid.
const char* Pseudo(const char* english) {
  static std::mutex mutex;
  static std::unordered_map<std::string, std::unique_ptr<std::string>> cache;
  // The lock guards the map, as texts may be read from several threads. The pointer can be used
  // after it is released, because a filled slot is not changed or removed.
  std::lock_guard lock(mutex);
  auto& slot = cache[english];
  if (!slot) slot = std::make_unique<std::string>(PseudoText(english));
  return slot->c_str();
}

const char* InLanguage(const char* context, const char* source, const char* disambiguation) {
  const Language language = g_language.load(std::memory_order_relaxed);
  if (language == Language::Russian) return source;
  // The pseudo language works on the catalog's text, so a text left in Russian between the
  // brackets shows that its translation was not found.
  const char* text = Translated(context, source, disambiguation);
  return language == Language::Pseudo ? Pseudo(text) : text;
}
}  // namespace

const Catalog* FindCatalog(const char* language) {
  for (const Catalog& c : Catalogs()) {
    if (std::strcmp(c.language, language) == 0) return &c;
  }
  return nullptr;
}

const CatalogEntry* FindEntry(const Catalog& catalog, const char* context, const char* source,
                              const char* disambiguation) {
  if (!catalog.entries) return nullptr;
  const CatalogEntry* end = catalog.entries + catalog.size;
  // The searched value 0 is a dummy: the comparison ignores it and uses the three captured
  // strings.
  const CatalogEntry* e = std::lower_bound(catalog.entries, end, 0, [&](const CatalogEntry& entry, int) {
    return Less(entry, context, source, disambiguation);
  });
  // The search stops at the first entry that is not less than the wanted one, which may be a
  // different text, so all three parts must be compared again.
  if (e == end || std::strcmp(e->context, context) || std::strcmp(e->source, source) ||
      std::strcmp(e->disambiguation, disambiguation))
    return nullptr;
  return e;
}

Language CurrentLanguage() { return g_language.load(std::memory_order_relaxed); }

void SetLanguage(Language language) {
  UseLanguage(language == Language::Russian ? "ru" : language == Language::Pseudo ? "pseudo" : "en");
}

// Language::English stands for every translated language, zh_CN included; the catalog tells which
// one it is. A code without a catalog gets the English one, and pseudo is built on English too.
// The two values are stored one after the other, not as a pair, so the language is to be set
// before other threads read texts.
void UseLanguage(std::string_view code) {
  if (code == "ru") {
    g_catalog.store(nullptr, std::memory_order_relaxed);
    g_language.store(Language::Russian, std::memory_order_relaxed);
    return;
  }
  const bool pseudo = code == "pseudo";
  // The view need not end in a zero, which the lookup's strcmp relies on, hence the copy.
  const Catalog* catalog = pseudo ? nullptr : FindCatalog(std::string(code).c_str());
  if (!catalog) catalog = FindCatalog("en");
  g_catalog.store(catalog, std::memory_order_relaxed);
  g_language.store(pseudo ? Language::Pseudo : Language::English, std::memory_order_relaxed);
}

std::string CurrentLanguageCode() {
  switch (CurrentLanguage()) {
    case Language::Russian: return "ru";
    case Language::Pseudo: return "pseudo";
    case Language::English: break;
  }
  // The enum value alone cannot tell English from the other translations, so the code is taken
  // from the catalog.
  const Catalog* catalog = g_catalog.load(std::memory_order_relaxed);
  return catalog ? catalog->language : "en";
}

std::vector<std::string> TranslationCodes() {
  std::vector<std::string> codes;
  for (const Catalog& c : Catalogs()) {
    if (*c.language) codes.emplace_back(c.language);
  }
  return codes;
}

std::string LanguageName(std::string_view code) {
  // The translator of each language writes its name here; the disambiguation says so.
  const char* russian = ZTR_CODE_NOOP("Language", "Русский", "the name of the language of this translation, in that language");
  if (code == "ru") return russian;
  const Catalog* catalog = FindCatalog(std::string(code).c_str());
  // The language's own name is an ordinary entry of its catalog, found by the same source and
  // disambiguation as in the mark above; both must stay equal. Without a catalog or an entry the
  // code itself is returned.
  const CatalogEntry* e =
      catalog ? FindEntry(*catalog, "Language", russian, "the name of the language of this translation, in that language")
              : nullptr;
  return e ? e->translation : std::string(code);
}

const char* Tr(const char* context, const char* source) { return InLanguage(context, source, ""); }

const char* TrCode(const char* context, const char* source, const char* code) {
  // Catalog entries without a disambiguation hold "", so null has to become "" before it can be
  // compared.
  return InLanguage(context, source, code ? code : "");
}

std::string TrN(const char* context, const char* source, long long n) { return TrN(context, source, nullptr, n); }

std::string TrN(const char* context, const char* source, const char* disambiguation, long long n) {
  // Starting from the source covers Russian and missing entries alike: no plural form is chosen
  // for them and only the number is filled in.
  std::string text = source;
  const Language language = g_language.load(std::memory_order_relaxed);
  if (language != Language::Russian) {
    const Catalog* catalog = g_catalog.load(std::memory_order_relaxed);
    const CatalogEntry* e = catalog ? FindEntry(*catalog, context, source, disambiguation ? disambiguation : "") : nullptr;
    if (e && e->forms) {
      // The limit keeps the index inside the table when the language's rule knows more forms than
      // the entry has: Polish with 5 asks for form 2, and an entry with two forms answers with
      // form 1.
      const unsigned form = std::min(PluralForm(catalog->language, n), e->formCount - 1);
      // A form left empty answers with the first one.
      text = *e->forms[form] ? e->forms[form] : e->translation;
    } else if (e) {
      text = e->translation;
    }
    if (language == Language::Pseudo) text = PseudoText(text);
  }
  // The number goes in last, so the pseudo padding is measured on the text with its mark and does
  // not change with the count.
  ReplaceCount(text, n);
  return text;
}

// "Save" has 4 characters and becomes "[Save~~]". The brackets show where a text is cut off or
// glued together from parts, and the padding imitates longer translations.
std::string PseudoText(std::string_view text) {
  if (text.empty()) return {};
  std::size_t characters = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a Cyrillic
  // letter of two bytes counts once.
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  // Four tenths of the length, rounded up: 1 character gets 1 sign, 5 get 2 and 10 get 4.
  const std::size_t padding = (characters * 4 + 9) / 10;
  // Rich text is told by its first tag: the bracket goes after it.
  std::size_t open = 0;
  if (text.front() == '<') {
    // If the tag is never closed, the position stays 0 and the bracket goes to the very front.
    const std::size_t close = text.find('>');
    if (close != std::string_view::npos) open = close + 1;
  }
  std::string out;
  out.reserve(text.size() + padding + 2);
  out.append(text.substr(0, open));
  out += '[';
  out.append(text.substr(open));
  out.append(padding, '~');
  out += ']';
  return out;
}

// Fills in the arguments in one pass over the template. Inserted text is not searched again, so an
// argument that itself contains "%1" comes out unchanged.
std::string Format(std::string_view templ, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(templ.size() + 16);
  for (std::size_t i = 0; i < templ.size(); ++i) {
    // Only one digit is read, so "%12" is the first argument followed by a 2. "%0" and a lone
    // percent sign are copied as they are.
    if (templ[i] == '%' && i + 1 < templ.size() && templ[i + 1] >= '1' && templ[i + 1] <= '9') {
      const std::size_t index = static_cast<std::size_t>(templ[i + 1] - '1');
      // A mark without an argument stays in the text: "%3" with two arguments is printed as "%3".
      if (index < args.size()) {
        out += *(args.begin() + index);
        ++i;
        continue;
      }
    }
    out += templ[i];
  }
  return out;
}

}  // namespace zelkor::l10n
