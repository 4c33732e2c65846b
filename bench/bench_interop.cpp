// The engine's JSON form: export of one NPC script file (50 records, every field set, with the
// comments) and import of a file of 100 records (two profiles). The name tables are built once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "interop/ScriptJson.h"

namespace {

using namespace zelkor::interop;

// A record with every field set to a value the form names, so each key is written or read.
constexpr std::string_view kRecord =
    "0200" "0100" "5100" "1900" "05" "02" "09" "04" "28" "0D" "02" "01" "00" "3A" "04" "00"
    "F500" "0300" "3034" "2E82" "00000000";

std::vector<std::string> FullFile() { return std::vector<std::string>(50, std::string(kRecord)); }

void BM_ExportOneFile(benchmark::State& state) {
  const EngineNames& names = DefaultEngineNames();
  const std::vector<std::string> phrases(143, "A phrase of about the length the game's phrases have.");
  const std::vector<ScriptToExport> scripts = {{57, FullFile(), &phrases}};
  for (auto _ : state) {
    ExportResult out = ExportScripts(scripts, names, state.range(0) != 0);
    benchmark::DoNotOptimize(out.text.data());
  }
}
BENCHMARK(BM_ExportOneFile)->Arg(0)->Arg(1)->ArgName("comments")->Unit(benchmark::kMicrosecond);

void BM_ImportHundredRecords(benchmark::State& state) {
  const EngineNames& names = DefaultEngineNames();
  const std::string text = ExportScripts({{57, FullFile(), nullptr}, {58, FullFile(), nullptr}}, names, true).text;
  for (auto _ : state) {
    ParsedScripts parsed = ParseScripts(text, names);
    if (!parsed.ok() || parsed.scripts[1].records.size() != 50) state.SkipWithError("not read");
    benchmark::DoNotOptimize(parsed.scripts.data());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ImportHundredRecords)->Unit(benchmark::kMicrosecond);

// Import as far as the records of one file: the parse and the layout into 50 record texts.
void BM_ImportAndApplyHundredRecords(benchmark::State& state) {
  const EngineNames& names = DefaultEngineNames();
  const std::string text = ExportScripts({{57, FullFile(), nullptr}, {58, FullFile(), nullptr}}, names, false).text;
  for (auto _ : state) {
    ParsedScripts parsed = ParseScripts(text, names);
    for (const ImportedScript& s : parsed.scripts) {
      auto records = ApplyScript(s, nullptr, zelkor::npcfile::NpcLayout::Standard);
      benchmark::DoNotOptimize(records.data());
    }
  }
}
BENCHMARK(BM_ImportAndApplyHundredRecords)->Unit(benchmark::kMicrosecond);

// A record of many keys the form does not know, as a hostile file has them: every one is read,
// looked up among the keys before it and refused.
void BM_ParseManyUnknownKeys(benchmark::State& state) {
  const EngineNames& names = DefaultEngineNames();
  std::string text = "[{\"profile\": \"MIGUEL\", \"records\": [{\"index\": 0";
  for (std::int64_t i = 0; i < state.range(0); ++i) text += ", \"x" + std::to_string(i) + "\": 1";
  text += "}]}]";
  for (auto _ : state) {
    ParsedScripts parsed = ParseScripts(text, names);
    if (parsed.errors.size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("not refused");
    benchmark::DoNotOptimize(parsed.errors.data());
  }
}
BENCHMARK(BM_ParseManyUnknownKeys)->Arg(80000)->Arg(300000)->ArgName("keys")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
