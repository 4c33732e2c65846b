// The dialogue pane: opening a full NPC dialogue file into it (the open dialog answered at once)
// and one step to the next phrase with its panels. Runs offscreen.
#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/dialogue/DialoguePane.h"
#include "ui/common/UserDialogs.h"

using namespace zelkor::ui;

namespace {

// Answers every open dialog with one path and asks nothing else.
class FixedDialogs : public UserDialogs {
 public:
  QString path;
  Answer Ask(QWidget*, const QString&, const QString&, MessageIcon, Buttons, Answer) override { return Answer::No; }
  FileDialogResult OpenFile(QWidget*, const FileDialogRequest&) override { return {true, path, 0}; }
  FileDialogResult SaveFile(QWidget*, const FileDialogRequest&) override { return {}; }
  std::optional<QColor> PickColor(QWidget*, const QColor&) override { return std::nullopt; }
  std::optional<QFont> PickFont(QWidget*, const QFont&) override { return std::nullopt; }
};

// A full NPC dialogue file: 143 phrases of 200 characters, Latin and Cyrillic.
QString MakeFullFile(const QTemporaryDir& dir) {
  QByteArray bytes;
  for (int i = 0; i < 143; ++i) {
    QByteArray entry;
    for (int c = 0; c < 200; ++c) {
      const int code = c % 7 == 6 ? 0x20 : (c % 2 ? 0x61 + c % 26 : 0xC0 + c % 32);
      const int unit = code == 0x20 ? 0x20 : code + 1;
      entry.append(static_cast<char>(unit));
      entry.append('\0');
    }
    entry.append(QByteArray(480 - entry.size(), '\0'));
    bytes += entry;
  }
  const QString path = dir.filePath(QStringLiteral("075.EDT"));
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

struct PaneSetup {
  QTemporaryDir dir;
  FixedDialogs dialogs;
  zelkor::settings::Settings settings;
  DialoguePane pane{dialogs, settings};
  PaneSetup() {
    dialogs.path = MakeFullFile(dir);
    pane.beepHook = [] {};
    pane.resize(600, 300);
    pane.show();
  }
};

void BM_OpenFullNpcDialogue(benchmark::State& state) {
  PaneSetup s;
  for (auto _ : state) {
    s.pane.OpenCommand();
    benchmark::DoNotOptimize(s.pane.file().phrases.data());
  }
  if (s.pane.file().phrases[142].empty()) state.SkipWithError("file not loaded");
}
BENCHMARK(BM_OpenFullNpcDialogue)->Unit(benchmark::kMicrosecond);

void BM_NextPhrase(benchmark::State& state) {
  PaneSetup s;
  s.pane.OpenCommand();
  for (auto _ : state) {
    if (s.pane.file().currentIndex == s.pane.file().lastIndex) s.pane.Home();
    else s.pane.Next();
    benchmark::DoNotOptimize(s.pane.positionPanelText());
  }
}
BENCHMARK(BM_NextPhrase)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zelkor::bench::RunQtBenchmarks(argc, argv); }
