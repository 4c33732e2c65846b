// The record view under the mouse: one hover over a cell (position, highlight, help text and
// description), and a sweep over all 32 cells of all 50 records.
#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

#include "ui/mainwindow/MainWindow.h"
#include "ui/common/QtUserDialogs.h"

using zelkor::ui::MainWindow;

namespace {

// Members are destroyed in reverse order, so the window goes before the dialogs it was given and
// the folder holding its file.
struct Editor {
  QTemporaryDir dir;
  zelkor::ui::QtUserDialogs dialogs;
  MainWindow window{dialogs};
  std::array<QLabel*, 32> cells{};

  Editor() {
    QByteArray bytes(1600, '\0');
    // 50 records of 32 bytes. The pattern wraps at 256: bytes 0, 1 and 37 are 3, 10 and 6, and
    // record 9 repeats record 1.
    for (int i = 0; i < 1600; ++i) bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    const QString path = dir.filePath("057.npc");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    f.close();
    window.SetProgramFolder(dir.path());
    window.resize(1280, 800);
    window.LoadStep(path);
    window.show();
    QApplication::processEvents();
    for (int i = 0; i < 32; ++i) cells[i] = window.findChild<QLabel*>(QStringLiteral("Lbl%1").arg(i));
  }

  void Hover(int cell) {
    QLabel* c = cells[cell];
    const QPointF p(4, 4);
    // sendEvent runs the handlers before it returns, so their cost falls inside the timed loop and
    // the event can live on the stack.
    QMouseEvent move(QEvent::MouseMove, p, c->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(c, &move);
  }
};

Editor& TheEditor() {
  static std::unique_ptr<Editor> editor;
  if (!editor) {
    editor = std::make_unique<Editor>();
    // Left to static destruction, the window would outlive the QApplication, which is a local of
    // RunQtBenchmarks.
    zelkor::bench::BeforeApplicationEnds().push_back([] { editor.reset(); });
  }
  return *editor;
}

void BM_HoverOneCell(benchmark::State& state) {
  Editor& e = TheEditor();
  e.window.SetRecordNumber(5);
  int cell = 0;
  for (auto _ : state) {
    e.Hover(cell);
    // 5 and 32 share no factor, so all 32 cells are visited before one repeats: 0, 5, ... 30, then
    // 3.
    cell = (cell + 5) % 32;  // a different field every time, as a moving mouse gives
  }
}
BENCHMARK(BM_HoverOneCell);

// One iteration is the whole sweep, 50 record changes included.
void BM_Hover1600Cells(benchmark::State& state) {
  Editor& e = TheEditor();
  for (auto _ : state) {
    for (int r = 1; r <= 50; ++r) {
      e.window.SetRecordNumber(r);
      for (int c = 0; c < 32; ++c) e.Hover(c);
    }
  }
}
BENCHMARK(BM_Hover1600Cells)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return zelkor::bench::RunQtBenchmarks(argc, argv); }
