// Reading and writing the settings file, and one pass of the window layout.
#include <benchmark/benchmark.h>

#include "settings/SettingsCorrections.h"
#include "settings/SettingsFile.h"
#include "settings/WindowLayout.h"

using namespace zelkor::settings;

namespace {

Settings Typical() {
  Settings s;
  s.windowTop = 1200;
  // This value and the 8.25 font size have fractions, so formatting and parsing meet more than
  // whole numbers; both are exact in a float.
  s.windowLeft = 2400.5f;
  s.windowWidth = 12000;
  s.windowHeight = 9000;
  s.splitterTop = 3300;
  s.splitterLeft = 4200;
  s.helpFontSize = 10;
  s.dialogueFontSize = 8.25f;
  s.npcPath = "C:\\Игры\\Jagged Alliance 2\\Data\\NPCData\\Дерек.npc";
  s.dialoguePath = "C:\\Игры\\Jagged Alliance 2\\Data\\NPCData\\Дерек.EDT";
  return s;
}

void BM_ParseSettings(benchmark::State& state) {
  // Formatted once outside the loop, so only the parsing is timed.
  const std::string text = FormatSettingsText(Typical(), "zelkor", ',');
  for (auto _ : state) benchmark::DoNotOptimize(ParseSettingsText(text));
}
BENCHMARK(BM_ParseSettings);

void BM_FormatSettings(benchmark::State& state) {
  const Settings s = Typical();
  for (auto _ : state) benchmark::DoNotOptimize(FormatSettingsText(s, "zelkor", ','));
}
BENCHMARK(BM_FormatSettings);

// What start-up and exit do with the text: parse, apply with the corrections, format again.
void BM_ParseApplyFormat(benchmark::State& state) {
  const std::string text = FormatSettingsText(Typical(), "zelkor", ',');
  for (auto _ : state) {
    // The same ',' is given to the formatter and to this call, so the text is read by the
    // convention it was written with. The sample window ends at 2400.5 + 12000 = 14400.5 across
    // and 1200 + 9000 = 10200 down, inside the 28800 by 16200 screen.
    const Settings s = SettingsFromFile(ParseSettingsText(text), Settings{}, ScreenSize{28800, 16200}, FrameSize{}, ',');
    benchmark::DoNotOptimize(FormatSettingsText(s, "zelkor", ','));
  }
}
BENCHMARK(BM_ParseApplyFormat);

void BM_LayoutPass(benchmark::State& state) {
  const LayoutControls controls;
  int w = 8880;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LayOutWindow(controls, w, 6315));
    // The width goes 8880, 12000, 8880 and so on, so no pass repeats the size of the one before
    // it.
    w = w == 8880 ? 12000 : 8880;
  }
}
BENCHMARK(BM_LayoutPass);

void BM_LayoutPassWithNames(benchmark::State& state) {
  const LayoutControls controls;
  // The width stays at 8880 here, so this differs from BM_LayoutPass in two ways: the fixed size
  // and the added Placed() call.
  for (auto _ : state) benchmark::DoNotOptimize(LayOutWindow(controls, 8880, 6315).Placed());
}
BENCHMARK(BM_LayoutPassWithNames);

}  // namespace

BENCHMARK_MAIN();
