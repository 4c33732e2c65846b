#pragma once
// The body of main() for benchmarks of widgets: a QApplication (offscreen unless a platform is
// named) around Google Benchmark's own run.
#include <QApplication>
#include <benchmark/benchmark.h>

namespace zelkor::bench {

inline int RunQtBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace zelkor::bench
