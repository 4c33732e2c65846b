// The cross-reference, dry run and comparison windows on a script read from the game's archive:
// each indexes (or compares with) the archive as a folder, and each takes an archive picked by
// the user.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "ScriptedUserDialogs.h"
#include "SlfWriter.h"
#include "UiTestSupport.h"
#include "ui/diff/CompareWindow.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/simulate/DryRunCommand.h"
#include "ui/simulate/DryRunWindow.h"
#include "ui/xref/XrefCommand.h"
#include "ui/xref/XrefWindow.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;
using zelkor::ui::simulate::DryRunWindow;
using zelkor::ui::xref::XrefWindow;

namespace {

// Packs the fixture game folder into an archive in a temporary directory, then drives the main
// window against it with key presses, button clicks and queued dialog answers. The tests either
// open a script by its path inside the archive or open a loose file first and pick the archive
// afterwards. Either way they read back which folder, index, trace or title the tool window ended
// up with. Dialog answers have to be queued before the click or trigger that asks for them.
const QString kGame = QStringLiteral(ZELKOR_FIXTURES "/game");

// Connects the three tools to the main window with the scripted dialogs, then writes the archive
// from the items of the fixture folder. The empty "mod" folder is made here so that tests can
// write a loose script into it, apart from the archive that lies beside it.
struct ArchiveFixture : WindowFixture {
  QString archive;
  ArchiveFixture() {
    ConnectCrossReferences(*window, dialogs);
    ConnectCompare(*window, dialogs);
    ConnectDryRun(*window, dialogs);
    zelkor::test::SlfBuild b;
    b.items = zelkor::test::ItemsOfFolder(kGame.toStdString());
    archive = QFileInfo(dir.filePath(QStringLiteral("NPCData.slf"))).absoluteFilePath();
    QDir(dir.path()).mkpath(QStringLiteral("mod"));
    zelkor::test::WriteBytes(archive.toStdString(), zelkor::test::SlfBytes(b));
  }
  // A script inside the archive is addressed as the archive's path, a colon and the item name, for
  // example ".../NPCData.slf:057.NPC".
  QString Entry(const char* name) const { return archive + ":" + QString::fromLatin1(name); }
  // Null until the window has been opened, so tests check the result before using it.
  XrefWindow* xref() const { return window->findChild<XrefWindow*>(QStringLiteral("XrefWindow")); }
  DryRunWindow* dryRun() const { return window->findChild<DryRunWindow*>(QStringLiteral("DryRunWindow")); }
};

// Joins name and path as "name=path", so one comparison of lists covers both values and the order
// of the files.
QStringList FileNames(const zelkor::modindex::ModIndex& index) {
  QStringList names;
  for (const auto& f : index.NpcFiles()) names << QString::fromStdString(f.name) + "=" + QString::fromStdString(f.path);
  return names;
}

}  // namespace

class ArchiveWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void crossReferencesIndexTheArchiveOfTheOpenScript();
  void crossReferencesAndDryRunTakeAPickedArchive();
  void dryRunRunsTheScriptOfTheArchive();
  void comparisonTakesAFileOfAnArchive();
};

void ArchiveWindowsTest::crossReferencesIndexTheArchiveOfTheOpenScript() {
  ArchiveFixture f;
  QVERIFY(f.window->OpenFileAt(f.Entry("057.NPC")));
  QTest::keyClick(f.window.get(), Qt::Key_R, Qt::ControlModifier);
  QVERIFY(f.xref());
  QCOMPARE(f.xref()->folder(), f.archive);
  QVERIFY(f.xref()->index());
  // The archive holds seven items, but the index lists just the three scripts. Their paths keep
  // the archive prefix.
  QCOMPARE(FileNames(*f.xref()->index()), QStringList({"057.NPC=" + f.Entry("057.NPC"), "058.NPC=" + f.Entry("058.NPC"),
                                                       "075.NPC=" + f.Entry("075.NPC")}));
  // Another script of the same archive keeps the window on it.
  QVERIFY(f.window->OpenFileAt(f.Entry("058.NPC")));
  QTest::keyClick(f.window.get(), Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(f.xref()->folder(), f.archive);
}

void ArchiveWindowsTest::crossReferencesAndDryRunTakeAPickedArchive() {
  ArchiveFixture f;
  f.Open(WriteFile(f.dir, QStringLiteral("mod/057.npc"), ReadFile(kGame + "/057.NPC")));
  QTest::keyClick(f.window.get(), Qt::Key_R, Qt::ControlModifier);
  QTest::keyClick(f.window.get(), Qt::Key_T, Qt::ControlModifier);
  QVERIFY(f.xref() && f.dryRun());
  QCOMPARE(f.xref()->folder(), QFileInfo(f.dir.filePath(QStringLiteral("mod"))).absoluteFilePath());
  for (const char* button : {"XrefArchiveButton", "DryRunArchiveButton"}) {
    auto* b = f.window->findChild<QPushButton*>(QString::fromLatin1(button));
    QVERIFY2(b, button);
    f.dialogs.QueueOpenCancel();
    b->click();  // cancelled: the window stays on its folder
    // The two queued answers are used in turn: the first click gets the cancel, the second gets
    // the archive.
    f.dialogs.QueueOpenPath(f.archive);
    b->click();
    QCOMPARE(f.dialogs.last()->request.filters.first(), QStringLiteral("Архивы игры (*.slf)"));
  }
  QCOMPARE(f.xref()->folder(), f.archive);
  QCOMPARE(f.dryRun()->folder(), f.archive);
  // The "mod" folder holds a single script, so three files show that the index was rebuilt from
  // the archive.
  QCOMPARE(f.xref()->index()->NpcFiles().size(), std::size_t{3});
}

void ArchiveWindowsTest::dryRunRunsTheScriptOfTheArchive() {
  ArchiveFixture f;
  QVERIFY(f.window->OpenFileAt(f.Entry("057.NPC")));
  QTest::keyClick(f.window.get(), Qt::Key_T, Qt::ControlModifier);
  QVERIFY(f.dryRun());
  QCOMPARE(f.dryRun()->folder(), f.archive);
  auto* trace = f.dryRun()->findChild<QTreeWidget*>(QStringLiteral("DryRunTrace"));
  QVERIFY(trace);
  // Checked first because topLevelItem(0) is null for an empty tree.
  QVERIFY(trace->topLevelItemCount() > 0);
  QVERIFY2(trace->topLevelItem(0)->text(0).contains(QStringLiteral("057")), qPrintable(trace->topLevelItem(0)->text(0)));
  // "Почему не срабатывает?" knows the shown record belongs to this archive.
  auto* why = f.dryRun()->findChild<QPushButton*>(QStringLiteral("DryRunWhy"));
  auto* answerLabel = f.dryRun()->findChild<QLabel*>(QStringLiteral("DryRunWhyAnswer"));
  QVERIFY(why && answerLabel);
  why->click();
  const QString answer = answerLabel->text();
  QVERIFY2(answer.startsWith(QStringLiteral("057.NPC, запись №_1")), qPrintable(answer));
  QVERIFY2(!answer.contains(QStringLiteral("не из этой папки")), qPrintable(answer));
}

void ArchiveWindowsTest::comparisonTakesAFileOfAnArchive() {
  ArchiveFixture f;
  QByteArray changed = ReadFile(kGame + "/057.NPC");
  // XOR with 1 changes the byte whatever its value, so the two copies are sure to differ.
  changed[40] = static_cast<char>(changed[40] ^ 0x01);
  f.Open(WriteFile(f.dir, QStringLiteral("mod/057.npc"), changed));
  // Filter 2 is the third one in the comparison's file dialog, "Все файлы (*)".
  f.dialogs.QueueOpenPath(f.archive, 2);
  f.dialogs.QueueChoice(1);  // 057.NPC
  f.action(QStringLiteral("nCompare"))->trigger();
  const AskedQuestion* choice = nullptr;
  // No break here: the latest choice question is the one kept.
  for (const AskedQuestion& q : f.dialogs.asked())
    if (q.kind == AskedQuestion::Kind::Choice) choice = &q;
  QVERIFY(choice);
  QCOMPARE(choice->items, QStringList({"057.EDT", "057.NPC", "058.NPC", "075.EDT", "075.NPC", "CIV01.EDT", "D_057.EDT"}));
  // The open file is "057.npc" and the item "057.NPC", so the preselection ignores case.
  QCOMPARE(choice->current, 1);  // the open script's own name
  auto* w = f.window->findChild<CompareWindow*>(QStringLiteral("CompareWindow"));
  QVERIFY(w);
  QCOMPARE(w->mode(), CompareWindow::Mode::Records);
  QVERIFY2(w->windowTitle().endsWith(QStringLiteral("057.NPC")), qPrintable(w->windowTitle()));
}

QTEST_MAIN(ArchiveWindowsTest)
#include "ArchiveWindowsTest.moc"
