// How long the record description takes for one hover over each of the 21 fields: without
// list files (built-in tables, one existence check per name) and with all seven list files,
// which are read from disk at every lookup.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "semantics/CodeListFile.h"
#include "semantics/CodeListPane.h"
#include "semantics/Description.h"
#include "semantics/RecordField.h"

namespace {

using namespace zelkor::semantics;

// Every named field holds a code its table names, so each description does a lookup.
constexpr std::string_view kRecord =
    "0000" "C900" "1F00" "AA00" "05" "00" "FF" "01" "00" "0A" "02" "06" "05" "39" "03" "00"
    "6400" "DB00" "3930" "1800" "00000000";

// A record as most scripts hold them: no trigger, quest, item or hand-over to check, so only
// the action and the reaction are named.
constexpr std::string_view kTypicalRecord =
    "0000" "0000" "FFFF" "FFFF" "FF" "00" "FF" "01" "00" "0A" "02" "FF" "FF" "FF" "FF" "00"
    "FFFF" "0000" "FFFF" "1800" "00000000";

class Folder {
 public:
  explicit Folder(bool withLists) {
    path_ = std::filesystem::temp_directory_path() / ("zelkor-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
    if (withLists) {
      for (CodeKind kind : kAllCodeKinds) {
        if (!ExtractList(kind, path_.string()).ok()) std::abort();
      }
    }
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void DescribeAllFields(benchmark::State& state, bool withLists, std::string_view record = kRecord) {
  Folder folder(withLists);
  const CodeListFolder lists(folder.Path());
  for (auto _ : state) {
    for (const RecordField& f : RecordFields()) {
      FieldDescription d = DescribeField(record, f.start, "ub", lists);
      benchmark::DoNotOptimize(d);
    }
  }
  state.counters["fields"] = benchmark::Counter(static_cast<double>(state.iterations()) * 21,
                                                benchmark::Counter::kIsRate);
}

void BM_DescribeAllFields_NoListFiles(benchmark::State& state) { DescribeAllFields(state, false); }
void BM_DescribeAllFields_AllListFiles(benchmark::State& state) { DescribeAllFields(state, true); }

void BM_DescribeAllFields_TypicalRecord_NoListFiles(benchmark::State& state) {
  DescribeAllFields(state, false, kTypicalRecord);
}

// The floor of a named lookup without list files: the one existence check.
void BM_ListFileExistenceCheck(benchmark::State& state) {
  Folder folder(false);
  const CodeListFolder lists(folder.Path());
  for (auto _ : state) benchmark::DoNotOptimize(lists.Present(CodeKind::N));
}

void BM_DescribeOneUnnamedField(benchmark::State& state) {
  Folder folder(false);
  const CodeListFolder lists(folder.Path());
  for (auto _ : state) {
    FieldDescription d = DescribeField(kRecord, 14, "ub", lists);
    benchmark::DoNotOptimize(d);
  }
}

void BM_FillTriggerPane_BuiltIn(benchmark::State& state) {
  Folder folder(false);
  const CodeListFolder lists(folder.Path());
  for (auto _ : state) {
    PaneFill fill = FillCodeList(CodeKind::T, lists);
    benchmark::DoNotOptimize(fill);
  }
}

void BM_FillTriggerPane_ListFile(benchmark::State& state) {
  Folder folder(true);
  const CodeListFolder lists(folder.Path());
  for (auto _ : state) {
    PaneFill fill = FillCodeList(CodeKind::T, lists);
    benchmark::DoNotOptimize(fill);
  }
}

}  // namespace

BENCHMARK(BM_DescribeAllFields_NoListFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DescribeAllFields_AllListFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DescribeAllFields_TypicalRecord_NoListFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListFileExistenceCheck);
BENCHMARK(BM_DescribeOneUnnamedField);
BENCHMARK(BM_FillTriggerPane_BuiltIn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillTriggerPane_ListFile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
