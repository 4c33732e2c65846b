// The keys of the editor's tool windows: each menu item that opens or feeds one has an access
// letter of its own in its menu, and Escape closes each window.
#include <QtTest>

#include <QMenu>
#include <QPointer>
#include <QSet>

#include "UiTestSupport.h"
#include "simulate/ScriptFixture.h"
#include "ui/diff/CompareWindow.h"
#include "ui/simulate/DryRunCommand.h"
#include "ui/simulate/DryRunWindow.h"
#include "ui/xref/XrefCommand.h"
#include "ui/xref/XrefWindow.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;

namespace {

struct KeysFixture : WindowFixture {
  KeysFixture() {
    ConnectCrossReferences(*window, dialogs);
    ConnectCompare(*window, dialogs);
    ConnectDryRun(*window, dialogs);
    zelkor::simulate::test::Rec plain;
    plain.quote = 1;
    plain.count = 1;
    if (!zelkor::simulate::test::WriteScript(dir.filePath("057.npc").toStdString(), {{1, plain}}) ||
        !zelkor::simulate::test::WriteScript(dir.filePath("058.npc").toStdString(), {{2, plain}}))
      qFatal("fixture not written");
    Open(dir.filePath("057.npc"));
  }
};

// The access letter of a menu text ("Сравнить с &файлом..." has "ф"), lower case; empty without one.
QString AccessLetter(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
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
};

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
    const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
    if (name == item) action = a;
    else if (!a->isSeparator()) others << AccessLetter(a->text());
  }
  QVERIFY2(action, qPrintable(item));
  QCOMPARE(AccessLetter(action->text()), letter);
  QVERIFY2(!others.contains(letter), qPrintable(others.join(',')));
}

void ToolWindowKeysTest::escapeClosesEachToolWindow_data() {
  QTest::addColumn<QString>("window");
  QTest::addRow("cross-references") << "XrefWindow";
  QTest::addRow("dry run") << "DryRunWindow";
  QTest::addRow("compare") << "CompareWindow";
}

void ToolWindowKeysTest::escapeClosesEachToolWindow() {
  QFETCH(QString, window);
  KeysFixture f;
  if (window == QStringLiteral("XrefWindow")) f.action(QStringLiteral("nXref"))->trigger();
  if (window == QStringLiteral("DryRunWindow")) f.action(QStringLiteral("nDryRun"))->trigger();
  if (window == QStringLiteral("CompareWindow")) {
    f.dialogs.QueueOpenPath(f.dir.filePath("058.npc"));
    f.action(QStringLiteral("nCompare"))->trigger();
  }
  auto* w = f.window->findChild<QWidget*>(window);
  QVERIFY(w);
  QVERIFY(QTest::qWaitForWindowExposed(w));
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w));
  const QPointer<QWidget> closing = w;  // the comparison window deletes itself as it closes
  QTest::keyClick(w, Qt::Key_Escape);
  QTRY_VERIFY(!closing || !closing->isVisible());
  QVERIFY(f.window->isVisible());  // the main window stays
}

QTEST_MAIN(ToolWindowKeysTest)
#include "ToolWindowKeysTest.moc"
