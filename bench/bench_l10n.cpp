// Looking a text up: in Russian the text itself comes back; in English a binary search of the
// compiled-in catalog; in the pseudo language a cached transform. lint and describe ask for
// hundreds of texts per file, so each lookup must stay a small fraction of a description.
#include <benchmark/benchmark.h>

#include <vector>

#include "l10n/Catalog.h"
#include "l10n/Tr.h"

using namespace zelkor::l10n;

namespace {

// Every text of the English catalog, as the program asks for them.
std::vector<const CatalogEntry*> AllTexts() {
  std::vector<const CatalogEntry*> out;
  if (const Catalog* en = FindCatalog("en"))
    for (std::size_t i = 0; i < en->size; ++i) out.push_back(en->entries + i);
  return out;
}

void Lookups(benchmark::State& state, const char* language) {
  const std::vector<const CatalogEntry*> texts = AllTexts();
  UseLanguage(language);
  std::size_t i = 0;
  for (auto _ : state) {
    const CatalogEntry* e = texts[i++ % texts.size()];
    benchmark::DoNotOptimize(*e->disambiguation ? TrCode(e->context, e->source, e->disambiguation)
                                                : Tr(e->context, e->source));
  }
  UseLanguage("ru");
  state.counters["texts"] = static_cast<double>(texts.size());
}

void BM_TrRussian(benchmark::State& state) { Lookups(state, "ru"); }
void BM_TrEnglish(benchmark::State& state) { Lookups(state, "en"); }
void BM_TrPseudo(benchmark::State& state) { Lookups(state, "pseudo"); }
BENCHMARK(BM_TrRussian);
BENCHMARK(BM_TrEnglish);
BENCHMARK(BM_TrPseudo);

void BM_FormatTemplate(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Format("Запись %1, байты %2-%3: %4 → %5", {"07", "05", "06", "40", "41"}));
}
BENCHMARK(BM_FormatTemplate);

}  // namespace

BENCHMARK_MAIN();
