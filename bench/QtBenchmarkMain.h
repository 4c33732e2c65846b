#pragma once
// The body of main() for benchmarks of widgets: a QApplication (offscreen unless a platform is
// named) around Google Benchmark's own run.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace zelkor::bench {

// What a benchmark set up once and shared (a window, say) is torn down here, while the
// application still exists: widgets must not outlive it.
inline std::vector<std::function<void()>>& BeforeApplicationEnds() {
  static std::vector<std::function<void()>> steps;
  return steps;
}

inline int RunQtBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (auto& step : BeforeApplicationEnds()) step();
  BeforeApplicationEnds().clear();
  return 0;
}

}  // namespace zelkor::bench
