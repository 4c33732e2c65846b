// One dry-run conversation on the English game's own folder after indexing: Skyrider's friendly
// talk with fact 43 true fires record 16, which hands over to his record 21. Skipped when there
// are no real files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "modindex/ModIndex.h"
#include "semantics/CodeListFile.h"
#include "simulate/Simulator.h"

namespace {

using namespace zelkor;

std::string Vanilla() {
  const char* env = std::getenv("ZELKOR_REALDATA");
  return std::string(env != nullptr && *env != '\0' ? env : ZELKOR_REALDATA) + "/ja2-en-vanilla-slf";
}

void BM_ConverseWithChain(benchmark::State& st) {
  const std::string folder = Vanilla();
  if (!std::filesystem::exists(folder + "/097.NPC")) {
    st.SkipWithError("no real game files");
    return;
  }
  const semantics::CodeListFolder lists(folder, semantics::ListPresence::Snapshot);
  const modindex::ModIndex index = modindex::ModIndex::Build(folder, lists);
  const simulate::CodeNames names(lists);
  simulate::GameState state;
  state.SetFact(43, true);
  std::size_t chained = 0;
  for (auto _ : st) {
    const simulate::Conversation c = simulate::Converse(index, names, 97, state);
    chained += c.trace.chain.size();
    benchmark::DoNotOptimize(c);
  }
  if (chained == 0) st.SkipWithError("the conversation did not chain");
}
BENCHMARK(BM_ConverseWithChain)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
