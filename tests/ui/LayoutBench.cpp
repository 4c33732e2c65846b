// Not a test: how long one layout pass of the main window takes (QBENCHMARK). Built as the
// target ui_LayoutBench; ctest does not run it.
#include <QTest>

#include "ScriptedUserDialogs.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/mainwindow/LayoutApplier.h"
#include "ui/mainwindow/MainWindow.h"

using namespace zelkor::ui;

class LayoutBench : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    window_ = std::make_unique<MainWindow>(dialogs_);
    window_->resize(1280, 800);
    window_->LoadStep(QStringLiteral(ZELKOR_FIXTURES "/game/057.NPC"));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    dialogs_.QueueOpenPath(QStringLiteral(ZELKOR_FIXTURES "/game/057.EDT"));
    window_->dialoguePane()->OpenCommand();
  }
  // The layout routine over the client area and every control moved to its place.
  void layoutPass() {
    WindowLayoutApplier& layout = *window_->windowLayout();
    int step = 0;
    QBENCHMARK {
      // A different bar position each time, so that every control really moves.
      layout.SetSplitters(4500 + (step & 1) * 300, 3000 + (step & 1) * 150);
      ++step;
    }
  }
  // What one resize of the window costs: the resize, the layout, the snap check and the path
  // re-fitting of both status bars.
  void windowResize() {
    int step = 0;
    QBENCHMARK {
      window_->resize(1200 + (step & 1) * 40, 760 + (step & 1) * 20);
      ++step;
    }
  }
  void cleanupTestCase() { window_.reset(); }

 private:
  testing::ScriptedUserDialogs dialogs_;
  std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(LayoutBench)
#include "LayoutBench.moc"
