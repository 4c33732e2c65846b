#pragma once
// The compiled-in translations, one catalog per translations/zelkor_<lang>.ts, generated at build
// time. Only finished translations are in; entries are sorted by (context, source,
// disambiguation) in strcmp order.
#include <cstddef>
#include <span>

namespace zelkor::l10n {

struct CatalogEntry {
  const char* context;
  const char* source;
  const char* disambiguation;  // "" when the mark has none
  const char* translation;     // the first form of a counted text
  const char* const* forms;    // a counted text's forms, in the language's plural order; else nullptr
  unsigned formCount;
};

struct Catalog {
  const char* language;  // "en", "zh_CN", ...: the part of the file name after "zelkor_"
  const CatalogEntry* entries;
  std::size_t size;
};

std::span<const Catalog> Catalogs();

// The catalog of a language code, or nullptr.
const Catalog* FindCatalog(const char* language);
// The entry of a text, or nullptr.
const CatalogEntry* FindEntry(const Catalog& catalog, const char* context, const char* source,
                              const char* disambiguation);

}  // namespace zelkor::l10n
