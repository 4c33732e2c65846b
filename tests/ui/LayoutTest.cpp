// The main window's twip layout on the real widgets: every placed control where the layout
// routine puts it, the two splitter drags up to their limits, the size snap and the re-fitting
// of the paths in the status bars after a resize.
#include <QBitmap>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <QTextEdit>
#include <cmath>

#include "UiTestSupport.h"
#include "dialogue/DialogueFile.h"
#include "settings/WindowLayout.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/mainwindow/LayoutApplier.h"
#include "ui/mainwindow/SplitterBar.h"

using namespace zelkor;
using namespace zelkor::ui;
using namespace zelkor::ui::testing;

namespace {

// The rectangle of a widget on the client area (the cells on their frame, as the layout has them).
QRect OnClient(QWidget* w, QWidget* central) {
  if (w->objectName().startsWith(QLatin1String("Lbl")) && w->parentWidget()->objectName() == QLatin1String("Frame"))
    return w->geometry();
  return QRect(w->parentWidget()->mapTo(central, w->pos()), w->size());
}

enum class Bar { Vertical, Horizontal };

// The geometry each watched widget had when it was shown.
class ShownGeometry : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* w = qobject_cast<QWidget*>(watched)) atShow.insert(w, w->geometry());
    return false;
  }
  QHash<QWidget*, QRect> atShow;
};

// Twips to pixels at 96 DPI, to the nearest pixel.
int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void placedControlsFollowTheLayoutRoutine_data();
  void placedControlsFollowTheLayoutRoutine();
  void dragStopsAtTheLimitsAndPanesMeetTheBar_data();
  void dragStopsAtTheLimitsAndPanesMeetTheBar();
  void ghostFollowsOnlyDuringTheDrag();
  void eachBarHasItsOwnCursor();
  void narrowingPushesTheVerticalBarLeft();
  void windowSnapsBackToTheSmallestLayoutSize();
  void snapKeepsTheBarsOfTheSnappedSize();
  void pathsAreFittedAgainAfterAResize();
  void controlsAreShownInTheirPlaces();
};

void LayoutTest::placedControlsFollowTheLayoutRoutine_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("smallest") << QSize(600, 467);
  QTest::newRow("ordinary") << QSize(1000, 600);
  QTest::newRow("screen") << QSize(1280, 800);
  QTest::newRow("odd") << QSize(777, 531);
}

void LayoutTest::placedControlsFollowTheLayoutRoutine() {
  QFETCH(QSize, size);
  WindowFixture f;
  f.window->resize(size);
  QTest::qWait(20);
  WindowLayoutApplier& layout = *f.window->windowLayout();
  QWidget* central = f.window->centralWidget();
  QCOMPARE(layout.dpi(), 96);
  const int W = central->width() * 15;
  const int H = central->height() * 15;
  QCOMPARE(layout.clientWidth(), W);
  QCOMPARE(layout.clientHeight(), H);

  // The same routine on its own, from the design geometry with SBar docked along the bottom.
  settings::LayoutControls input;
  input.sbar = {0, H - input.sbar.height, W, input.sbar.height};
  input.sbarInf.width = layout.lastLayout().controls.sbarInf.width;  // widened to its text
  input.sbarPanelWidths[0] = layout.lastLayout().controls.sbarPanelWidths[0];
  const settings::WindowLayout expected = settings::LayOutWindow(input, W, H);
  QCOMPARE(layout.lastLayout().cellPitch, (W - 240) / 32);

  for (const auto& placed : expected.Placed()) {
    QWidget* w = f.find(QString::fromStdString(placed.name));
    QVERIFY2(w, placed.name.c_str());
    // Edges are converted, so controls that meet in twips meet in pixels.
    QRect want(Px(placed.rect.left), Px(placed.rect.top),
               Px(placed.rect.left + placed.rect.width) - Px(placed.rect.left),
               Px(placed.rect.top + placed.rect.height) - Px(placed.rect.top));
    // The selector is cut to the client area, so that its handle shows whole at both ends.
    if (placed.name == "Slider") want = want.intersected(QRect(0, want.top(), central->width(), want.height()));
    // (LblInfo shrinks to its text only while a bold suffix follows it; no file, no suffix.)
    QVERIFY2(OnClient(w, central) == want,
             qPrintable(QStringLiteral("%1: %2,%3 %4x%5, expected %6,%7 %8x%9")
                            .arg(QString::fromStdString(placed.name))
                            .arg(OnClient(w, central).x()).arg(OnClient(w, central).y())
                            .arg(w->width()).arg(w->height())
                            .arg(want.x()).arg(want.y()).arg(want.width()).arg(want.height())));
  }
  // The status bar runs along the bottom; its panels 1 and 3 keep their widths, 2 takes the rest.
  QCOMPARE(f.find(QStringLiteral("SBar"))->geometry().bottom(), central->height() - 1);
  QCOMPARE(f.find(QStringLiteral("SBarName"))->width(), Px(expected.controls.sbarPanelWidths[2]));
}

void LayoutTest::dragStopsAtTheLimitsAndPanesMeetTheBar_data() {
  QTest::addColumn<int>("bar");
  QTest::addColumn<int>("move");      // the mouse along the bar's axis, pixels from the bar's edge
  QTest::addColumn<int>("expected");  // twips; negative: measured from the client's far edge
  QTest::newRow("vertical far left") << int(Bar::Vertical) << -3000 << 500;
  QTest::newRow("vertical far right") << int(Bar::Vertical) << 3000 << -3850;
  QTest::newRow("vertical a little") << int(Bar::Vertical) << 40 << 4500 + 40 * 15;  // the ghost's left is the bar's left + the mouse x
  QTest::newRow("horizontal to the top") << int(Bar::Horizontal) << -3000 << 1420;
  QTest::newRow("horizontal to the bottom") << int(Bar::Horizontal) << 3000 << -1450;
  QTest::newRow("horizontal a little") << int(Bar::Horizontal) << -30 << 3000 - 30 * 15;
}

void LayoutTest::dragStopsAtTheLimitsAndPanesMeetTheBar() {
  QFETCH(int, bar);
  QFETCH(int, move);
  QFETCH(int, expected);
  WindowFixture f;
  WindowLayoutApplier& layout = *f.window->windowLayout();
  const bool vertical = bar == int(Bar::Vertical);
  SplitterBar* pressed = vertical ? layout.verticalBar() : layout.horizontalBar();
  const int far = vertical ? layout.clientWidth() : layout.clientHeight();
  if (expected < 0) expected += far;

  const QPoint start(0, 0);
  const QPoint end = vertical ? QPoint(move, 0) : QPoint(0, move);
  QTest::mousePress(pressed, Qt::LeftButton, {}, start);
  QTest::mouseMove(pressed, end);
  QTest::mouseRelease(pressed, Qt::LeftButton, {}, end);
  QCOMPARE(vertical ? layout.splitterLeft() : layout.splitterTop(), expected);
  QVERIFY(!layout.isDraggingSplitter());

  QWidget* central = f.window->centralWidget();
  const QRect list = OnClient(f.find(QStringLiteral("List")), central);
  const QRect txt = OnClient(f.find(QStringLiteral("Txt")), central);
  const QRect pic1 = OnClient(layout.verticalBar(), central);
  const QRect pic3 = OnClient(layout.horizontalBar(), central);
  // The help pane is its scroll area: the label inside may be taller and scroll.
  const QRect help = OnClient(f.find(QStringLiteral("LblHelpScroll")), central);
  // The panes meet the bars exactly: List ends at Pic1's left, Txt starts at its right edge,
  // both start below Pic3, and the help pane ends at Pic3's top.
  QCOMPARE(list.x() + list.width(), pic1.x());
  QCOMPARE(txt.x(), pic1.x() + pic1.width());
  QCOMPARE(list.y(), pic3.y() + pic3.height());
  QCOMPARE(txt.y(), pic3.y() + pic3.height());
  QCOMPARE(help.y() + help.height(), pic3.y());
  QCOMPARE(vertical ? pic1.x() : pic3.y(), Px(expected));
  QCOMPARE(pic1.width(), 2);
  QCOMPARE(pic3.height(), 2);
  // The lower panes still reach the status bar.
  QCOMPARE(list.y() + list.height(), f.find(QStringLiteral("SBar"))->y());
}

void LayoutTest::ghostFollowsOnlyDuringTheDrag() {
  WindowFixture f;
  WindowLayoutApplier& layout = *f.window->windowLayout();
  SplitterBar* pic1 = layout.verticalBar();
  SplitterBar* pic2 = layout.verticalGhost();
  QVERIFY(!pic2->isVisible());
  const QRect listBefore = f.find(QStringLiteral("List"))->geometry();

  // Any button starts the drag; the ghost starts 20 twips lower and 20 shorter than the bar.
  QTest::mousePress(pic1, Qt::RightButton, {}, QPoint(0, 10));
  QVERIFY(layout.isDraggingSplitter());
  QVERIFY(pic2->isVisible());
  QVERIFY(pic1->isAway());
  const settings::Rect bar = layout.lastLayout().controls.pic1;
  QCOMPARE(layout.verticalGhostTwips(), (settings::Rect{bar.left, bar.top + 20, 45, bar.height - 20}));

  QTest::mouseMove(pic1, QPoint(60, 10));
  QCOMPARE(layout.verticalGhostTwips().left, 4500 + 60 * 15);
  QCOMPARE(pic2->x(), (4500 + 60 * 15) / 15);
  // Until the drop the panes stay where they were.
  QCOMPARE(f.find(QStringLiteral("List"))->geometry(), listBefore);
  QCOMPARE(layout.splitterLeft(), 4500);

  QTest::mouseRelease(pic1, Qt::RightButton, {}, QPoint(60, 10));
  QVERIFY(!pic2->isVisible());
  QVERIFY(!pic1->isAway());
  QCOMPARE(layout.splitterLeft(), 4500 + 60 * 15);
  QCOMPARE(f.find(QStringLiteral("List"))->width(), (4500 + 60 * 15) / 15);

  // The horizontal ghost: 30 right of the bar, 40 narrower, its own 45 high.
  SplitterBar* pic3 = layout.horizontalBar();
  QTest::mousePress(pic3, Qt::LeftButton, {}, QPoint(100, 1));
  const settings::Rect hbar = layout.lastLayout().controls.pic3;
  QCOMPARE(layout.horizontalGhostTwips(), (settings::Rect{hbar.left + 30, hbar.top, hbar.width - 40, 45}));
  QVERIFY(layout.horizontalGhost()->isVisible());
  QTest::mouseRelease(pic3, Qt::LeftButton, {}, QPoint(100, 1));
  QVERIFY(!layout.horizontalGhost()->isVisible());
  QCOMPARE(layout.splitterTop(), 3000);
}

void LayoutTest::narrowingPushesTheVerticalBarLeft() {
  WindowFixture f;
  f.window->resize(1280, 800);
  QTest::qWait(20);
  WindowLayoutApplier& layout = *f.window->windowLayout();
  layout.SetSplitters(14000, 9000);
  QCOMPARE(layout.splitterLeft(), 14000);
  QCOMPARE(layout.splitterTop(), 9000);
  f.window->resize(700, 500);
  QTest::qWait(20);
  QCOMPARE(layout.splitterLeft(), layout.clientWidth() - 3850);
  QCOMPARE(layout.splitterTop(), layout.clientHeight() - 1450);
  // Growing again leaves the bars where they were pushed.
  f.window->resize(1280, 800);
  QTest::qWait(20);
  QCOMPARE(layout.splitterLeft(), 700 * 15 - 3850);
}

void LayoutTest::windowSnapsBackToTheSmallestLayoutSize() {
  WindowFixture f;
  f.window->resize(300, 200);
  QTest::qWait(20);
  const QRect outer = f.window->windowLayout()->OuterGeometryTwips();
  // 7000 twips is not a whole number of pixels: the window takes the next whole pixel.
  QCOMPARE(outer.width(), 9000);
  QVERIFY(outer.height() >= 7000 && outer.height() < 7000 + 15);
  f.window->resize(650, 400);
  QTest::qWait(20);
  // Wide enough, too low: only the height grows back.
  QCOMPARE(f.window->width(), 650);
  QCOMPARE(f.window->windowLayout()->OuterGeometryTwips().size(),
           QSize(f.window->frameGeometry().width() * 15, 467 * 15));
}

void LayoutTest::pathsAreFittedAgainAfterAResize() {
  WindowFixture f;
  f.window->resize(1280, 800);
  QTest::qWait(20);
  // Both files deep in folders, so that a narrow window cannot show their whole paths.
  const QString deep = f.dir.filePath(QStringLiteral("Игры/Jagged Alliance 2 Gold/Data-1.13/NPCData/Оригинал"));
  QVERIFY(QDir().mkpath(deep));
  const QString npc = deep + QStringLiteral("/057.NPC");
  const QString edt = deep + QStringLiteral("/057.EDT");
  QVERIFY(QFile::copy(QStringLiteral(ZELKOR_FIXTURES "/game/057.NPC"), npc));
  QVERIFY(QFile::copy(QStringLiteral(ZELKOR_FIXTURES "/game/057.EDT"), edt));
  f.Open(npc);
  DialoguePane* pane = f.window->dialoguePane();
  f.dialogs.QueueOpenPath(edt);
  pane->OpenCommand();
  QCOMPARE(pane->file().path, edt.toStdString());

  QVERIFY(f.pathPanel().endsWith(QStringLiteral("057.NPC")));
  const QString wideNpc = f.pathPanel();
  const QString wideEdt = pane->filePanelText();
  QCOMPARE(wideEdt, edt);

  f.window->resize(600, 467);
  QTest::qWait(20);
  const QString narrowNpc = f.pathPanel();
  const QString narrowEdt = pane->filePanelText();
  QVERIFY2(narrowNpc.size() < wideNpc.size(), qPrintable(narrowNpc));
  QVERIFY2(narrowEdt.size() < wideEdt.size(), qPrintable(narrowEdt));
  QVERIFY(narrowNpc.endsWith(QStringLiteral("...") + QDir::separator() + QStringLiteral("057.NPC")) ||
          narrowNpc.endsWith(QStringLiteral(".../057.NPC")));
  QVERIFY(narrowEdt.endsWith(QStringLiteral(".../057.EDT")));
  // Each shortened text fits its panel.
  auto* pathLabel = f.find<QLabel>(QStringLiteral("SBarPath"));
  QVERIFY(pathLabel->fontMetrics().horizontalAdvance(narrowNpc) <= pathLabel->width());
  auto* edtLabel = f.find<QLabel>(QStringLiteral("SBarDPanel3"));
  QVERIFY(edtLabel->fontMetrics().horizontalAdvance(narrowEdt) <= edtLabel->width());

  // Wide again: the whole paths come back.
  f.window->resize(1280, 800);
  QTest::qWait(20);
  QCOMPARE(f.pathPanel(), wideNpc);
  QCOMPARE(pane->filePanelText(), wideEdt);
}

void LayoutTest::eachBarHasItsOwnCursor() {
  WindowFixture f;
  WindowLayoutApplier& layout = *f.window->windowLayout();
  const QCursor vertical = layout.verticalBar()->cursor();
  const QCursor horizontal = layout.horizontalBar()->cursor();
  for (const QCursor& c : {vertical, horizontal}) {
    QCOMPARE(c.shape(), Qt::BitmapCursor);
    QCOMPARE(c.bitmap().size(), QSize(32, 32));
    QCOMPARE(c.mask().size(), QSize(32, 32));
    QCOMPARE(c.hotSpot(), QPoint(16, 16));
  }
  // The same picture turned on its side: the bar's arrows point the way it moves, and every
  // black pixel has its white rim in the mask.
  const QImage v = vertical.bitmap().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage h = horizontal.bitmap().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage vm = vertical.mask().toImage().convertToFormat(QImage::Format_RGB32);
  int black = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool set = qGray(v.pixel(x, y)) < 128;
      QCOMPARE(set, qGray(h.pixel(y, x)) < 128);
      if (set) {
        ++black;
        QVERIFY(qGray(vm.pixel(x, y)) < 128);
      }
    }
  QVERIFY(black > 50);
  QVERIFY(qGray(v.pixel(3, 15)) < 128);   // the left arrow's head
  QVERIFY(qGray(v.pixel(15, 3)) >= 128);  // nothing above
  QVERIFY(qGray(vm.pixel(0, 0)) >= 128);  // the corners are clear
}

void LayoutTest::snapKeepsTheBarsOfTheSnappedSize() {
  // The window system shrinks the window below the smallest layout size (a window manager
  // that ignores the minimum, or none at all): the window grows back, and the bars end where
  // the grown window's layout puts them, not where the too small one would have pushed them.
  WindowFixture f;
  f.window->resize(1280, 800);
  QTest::qWait(20);
  WindowLayoutApplier& layout = *f.window->windowLayout();
  layout.SetSplitters(10500, 5715);
  f.window->windowHandle()->resize(400, 300);
  QTest::qWait(50);
  QCOMPARE(layout.OuterGeometryTwips().width(), 9000);
  const int W = layout.clientWidth();
  const int H = layout.clientHeight();
  QCOMPARE(layout.splitterLeft(), W - 3850);
  QCOMPARE(layout.splitterTop(), H - 1450);
}

void LayoutTest::controlsAreShownInTheirPlaces() {
  // The first show places the controls before they appear: none of them shows first at a size
  // of its own wish (the help pane would lay its text out for nothing) and moves afterwards.
  ScriptedUserDialogs dialogs;
  MainWindow window(dialogs);
  window.resize(1000, 600);
  ShownGeometry shown;
  const QList<QWidget*> controls = window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  QVERIFY(controls.size() > 5);
  for (QWidget* w : controls) w->installEventFilter(&shown);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(20);
  int compared = 0;
  for (QWidget* w : controls) {
    if (!w->isVisible()) continue;
    QVERIFY2(shown.atShow.contains(w), qPrintable(w->objectName()));
    QCOMPARE(shown.atShow.value(w), w->geometry());
    ++compared;
  }
  QVERIFY(shown.atShow.contains(window.findChild<QWidget*>(QStringLiteral("LblHelpScroll"))));
  QVERIFY(compared > 5);
}

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
