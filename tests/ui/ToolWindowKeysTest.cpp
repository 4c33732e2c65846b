// The editor's tool windows: each menu item that opens or feeds one has an access letter of its
// own in its menu, Escape closes each window, and each opens whole on the screen.
#include <QtTest>

#include <QMenu>
#include <QPointer>
#include <QSet>

#include "UiTestSupport.h"
#include "simulate/ScriptFixture.h"
#include "ui/common/ToolWindow.h"
#include "ui/diff/CompareWindow.h"
#include "ui/simulate/DryRunCommand.h"
#include "ui/simulate/DryRunWindow.h"
#include "ui/xref/XrefCommand.h"
#include "ui/xref/XrefWindow.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;

namespace {

// The main window with the three tool commands connected and a script open. The WindowFixture base
// is built first, so window, dialogs and dir are ready when the constructor body uses them.
// 057.npc is opened here; 058.npc only lies in the folder, for the compare command to pick.
struct KeysFixture : WindowFixture {
  KeysFixture() {
    ConnectCrossReferences(*window, dialogs);
    ConnectCompare(*window, dialogs);
    ConnectDryRun(*window, dialogs);
    zelkor::simulate::test::Rec plain;
    plain.quote = 1;
    plain.count = 1;
    // A QVERIFY in a constructor would return from the constructor alone and let the test run on,
    // so a failed write ends the whole run through qFatal.
    if (!zelkor::simulate::test::WriteScript(dir.filePath("057.npc").toStdString(), {{1, plain}}) ||
        !zelkor::simulate::test::WriteScript(dir.filePath("058.npc").toStdString(), {{2, plain}}))
      qFatal("fixture not written");
    Open(dir.filePath("057.npc"));
  }
};

// The access letter of a menu text ("Сравнить с &файлом..." has "ф"), lower case; empty without one.
QString AccessLetter(const QString& text) {
  // Stopping one short of the end keeps text[i + 1] in range: a lone "&" at the end, or an empty
  // text, gives no letter.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      // A doubled "&&" shows a plain ampersand. Skipping its second half keeps that from being
      // paired with what follows: in "A&&&B" the scan jumps from 1 to 3 and returns "b".
      ++i;
      continue;
    }
    return text.mid(i + 1, 1).toLower();
  }
  return {};
}

}  // namespace

class ToolWindowKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void newMenuItemsHaveAccessLettersOfTheirOwn_data();
  void newMenuItemsHaveAccessLettersOfTheirOwn();
  void escapeClosesEachToolWindow_data();
  void escapeClosesEachToolWindow();
  void eachToolWindowOpensWholeOnTheScreen_data();
  void eachToolWindowOpensWholeOnTheScreen();
  void placementFitsTheFreeAreaOfTheScreen_data();
  void placementFitsTheFreeAreaOfTheScreen();
};

// The letters are lower case to match AccessLetter, and Cyrillic even where they look Latin, as
// "с" and "р" do.
void ToolWindowKeysTest::newMenuItemsHaveAccessLettersOfTheirOwn_data() {
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("letter");
  QTest::newRow("open from archive") << "nFile" << "nOpenArchive" << QStringLiteral("р");
  QTest::newRow("export") << "nFile" << "nExportJson" << QStringLiteral("э");
  QTest::newRow("import") << "nFile" << "nImportJson" << QStringLiteral("и");
  QTest::newRow("cross-references") << "nTools" << "nXref" << QStringLiteral("с");
  QTest::newRow("compare") << "nTools" << "nCompare" << QStringLiteral("ф");
  QTest::newRow("dry run") << "nTools" << "nDryRun" << QStringLiteral("з");
  QTest::newRow("text edition") << "nPopUp" << "nEdition" << QStringLiteral("к");
}

void ToolWindowKeysTest::newMenuItemsHaveAccessLettersOfTheirOwn() {
  QFETCH(QString, menu);
  QFETCH(QString, item);
  QFETCH(QString, letter);
  KeysFixture f;
  auto* owner = f.window->findChild<QMenu*>(menu);
  QVERIFY(owner);
  QAction* action = nullptr;
  QStringList others;
  for (QAction* a : owner->actions()) {
    // An item that opens a submenu is known by the name of its QMenu, not by that of the action.
    const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
    if (name == item) action = a;
    else if (!a->isSeparator()) others << AccessLetter(a->text());
  }
  QVERIFY2(action, qPrintable(item));
  QCOMPARE(AccessLetter(action->text()), letter);
  // Only this item's letter is checked against the rest; two other items sharing a letter do not
  // fail the row. Items without a letter add an empty string, which matches no row.
  QVERIFY2(!others.contains(letter), qPrintable(others.join(',')));
}

// These rows also serve the screen test below. A new window needs a row here and a branch in
// OpenToolWindow, or nothing is triggered for it.
void ToolWindowKeysTest::escapeClosesEachToolWindow_data() {
  QTest::addColumn<QString>("window");
  QTest::addRow("cross-references") << "XrefWindow";
  QTest::addRow("dry run") << "DryRunWindow";
  QTest::addRow("compare") << "CompareWindow";
}

namespace {

// Opens the tool window of that object name through its menu item.
QWidget* OpenToolWindow(KeysFixture& f, const QString& window) {
  if (window == QStringLiteral("XrefWindow")) f.action(QStringLiteral("nXref"))->trigger();
  if (window == QStringLiteral("DryRunWindow")) f.action(QStringLiteral("nDryRun"))->trigger();
  if (window == QStringLiteral("CompareWindow")) {
    // The answer must be queued before the trigger, since the command asks for the other file
    // while it runs.
    f.dialogs.QueueOpenPath(f.dir.filePath("058.npc"));
    f.action(QStringLiteral("nCompare"))->trigger();
  }
  return f.window->findChild<QWidget*>(window);
}

}  // namespace

void ToolWindowKeysTest::escapeClosesEachToolWindow() {
  QFETCH(QString, window);
  KeysFixture f;
  auto* w = OpenToolWindow(f, window);
  QVERIFY(w);
  QVERIFY(QTest::qWaitForWindowExposed(w));
  w->activateWindow();
  // Escape may be handled as a shortcut, which Qt delivers only in the active window, so being
  // exposed is not enough.
  QVERIFY(QTest::qWaitForWindowActive(w));
  const QPointer<QWidget> closing = w;  // the comparison window deletes itself as it closes
  QTest::keyClick(w, Qt::Key_Escape);
  // Closing may hide the window or delete it. QPointer turns null on deletion, and testing it
  // first keeps isVisible() from being called on a dead window.
  QTRY_VERIFY(!closing || !closing->isVisible());
  QVERIFY(f.window->isVisible());  // the main window stays
}

void ToolWindowKeysTest::eachToolWindowOpensWholeOnTheScreen_data() { escapeClosesEachToolWindow_data(); }

// The windows ask for more room than the test's screen has (800 x 600 offscreen), as they do on
// a small or scaled display.
void ToolWindowKeysTest::eachToolWindowOpensWholeOnTheScreen() {
  QFETCH(QString, window);
  KeysFixture f;
  const QRect available = f.window->screen()->availableGeometry();
  auto* w = OpenToolWindow(f, window);
  QVERIFY(w);
  QVERIFY(QTest::qWaitForWindowExposed(w));
  // frameGeometry() counts the title bar and borders, so the window fits only if they are on the
  // screen too.
  QVERIFY2(available.contains(w->frameGeometry()),
           qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                          .arg(w->frameGeometry().x())
                          .arg(w->frameGeometry().y())
                          .arg(w->frameGeometry().width())
                          .arg(w->frameGeometry().height())
                          .arg(available.width())
                          .arg(available.height())));
  // Shown again after the user moved it, it stays where the user put it.
  w->hide();
  w->move(available.topLeft() + QPoint(7, 9));
  // The position is read back instead of taken from the request, as the window system may adjust a
  // move.
  const QPoint moved = w->pos();
  if (window != QStringLiteral("CompareWindow")) {
    OpenToolWindow(f, window);
    QCOMPARE(w->pos(), moved);
  }
}

// "over" is the main window's rectangle, "frame" the outer size wanted, and "available" the screen
// area free for windows.
void ToolWindowKeysTest::placementFitsTheFreeAreaOfTheScreen_data() {
  QTest::addColumn<QRect>("over");
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QRect>("expected");
  const QRect screen(0, 0, 1366, 728);
  // Centring gives x = 100 + (1000 - 800) / 2 = 200 and y = 50 + (600 - 400) / 2 = 150.
  QTest::newRow("fits: centred over the main window")
      << QRect(100, 50, 1000, 600) << QSize(800, 400) << screen << QRect(200, 150, 800, 400);
  QTest::newRow("too tall and too wide: the whole free area")
      << QRect(0, 0, 1366, 728) << QSize(1400, 760) << screen << screen;
  // Centring gives x = 900 + (400 - 600) / 2 = 800, whose right end at 1400 passes 1366, so x
  // becomes 1366 - 600 = 766.
  QTest::newRow("main window near the right edge: pulled in")
      << QRect(900, 100, 400, 300) << QSize(600, 300) << screen << QRect(766, 100, 600, 300);
  // Centring gives -90, -300; both are raised to 0.
  QTest::newRow("main window above the top: pulled down")
      << QRect(10, -200, 300, 200) << QSize(500, 400) << screen << QRect(0, 0, 500, 400);
  // The limit is the area's own left edge, not 0: centring gives x = 1350, which is raised to
  // 1440, while y = 50 already fits.
  QTest::newRow("second screen with a task bar on its left")
      << QRect(1500, 100, 800, 600) << QSize(1100, 700) << QRect(1440, 0, 1880, 1040)
      << QRect(1440, 50, 1100, 700);
}

void ToolWindowKeysTest::placementFitsTheFreeAreaOfTheScreen() {
  QFETCH(QRect, over);
  QFETCH(QSize, frame);
  QFETCH(QRect, available);
  QFETCH(QRect, expected);
  QCOMPARE(FitWindowOnScreen(over, frame, available), expected);
}

// QTEST_MAIN creates the QApplication that the widgets need before any slot runs. The .moc include
// after it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ToolWindowKeysTest)
#include "ToolWindowKeysTest.moc"
