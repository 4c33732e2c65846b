// The dry-run window over a folder written for the test: the menu command, the trace of the open
// file's character, the state controls, "Почему не срабатывает?" for the shown record, the state
// file, and a double click that shows a chained record in the main window.
#include <QtTest>

#include <QComboBox>
#include <QHeaderView>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "UiTestSupport.h"
#include "simulate/ScriptFixture.h"
#include "ui/diff/CompareWindow.h"
#include "ui/simulate/DryRunCommand.h"
#include "ui/simulate/DryRunWindow.h"
#include "ui/simulate/StatePanel.h"
#include "ui/simulate/TraceTree.h"
#include "ui/xref/XrefCommand.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;
using zelkor::simulate::test::Rec;
using zelkor::ui::simulate::DryRunWindow;

namespace {

// 057: record 1 needs fact 40 and hands over to 058 record 2; record 2 fires otherwise.
struct DryRunFixture : WindowFixture {
  // The three files are on disk before a test opens anything, since the constructor ends before
  // OpenAndPress can run. Phrases 10 and 11 of 057.EDT are the quotes of 057's two records, so the
  // trace text tells which one fired; 058 gets no dialogue file.
  DryRunFixture() {
    // As the editor connects them: cross-references, compare, dry run.
    ConnectCrossReferences(*window, dialogs);
    // The order matters: the menu test expects nCompare, a separator and nDryRun as the last three
    // entries of nTools, so the dry run has to be connected last.
    ConnectCompare(*window, dialogs);
    ConnectDryRun(*window, dialogs);
    Rec needsFact;
    needsFact.factTrue = 40;
    needsFact.quote = 10;
    needsFact.count = 1;
    needsFact.triggerNpc = 58;
    // Counted from zero, unlike the numbers handed to WriteScript below: 1 means record №_2 of
    // 058, which is where the answer is written.
    needsFact.triggerRecord = 1;
    Rec plain;
    plain.quote = 11;
    plain.count = 1;
    Rec answer;
    answer.quote = 3;
    answer.count = 1;
    // 10 is the approach of a trigger, the same code the replay rows use.
    answer.approach = 10;
    const std::string folder = dir.path().toStdString();
    const bool written = zelkor::simulate::test::WriteScript(folder + "/057.npc", {{1, needsFact}, {2, plain}}) &&
                         zelkor::simulate::test::WriteScript(folder + "/058.npc", {{2, answer}}) &&
                         zelkor::simulate::test::WriteDialogue(folder + "/057.EDT", {{10, "С фактом"}, {11, "Без факта"}});
    // qFatal ends the whole run. A QVERIFY in a constructor would merely return from it, and the
    // test would go on with a half-written folder.
    if (!written) qFatal("fixture not written");
  }
  QString File(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // findChild gives null while no such window exists. in() and top() dereference the result
  // unchecked, so call them after OpenAndPress.
  DryRunWindow* dryRun() const { return window->findChild<DryRunWindow*>(QStringLiteral("DryRunWindow")); }
  template <typename T>
  T* in(const char* name) const { return dryRun()->findChild<T*>(QString::fromLatin1(name)); }
  // Looked up afresh at each call, so a test that changes the state gets the present first item,
  // not a pointer from before the change.
  QTreeWidgetItem* top() const { return in<QTreeWidget>("DryRunTrace")->topLevelItem(0); }
  // The file has to be open first: the dry run takes its folder and character from what the main
  // window shows.
  void OpenAndPress() {
    Open(File("057.npc"));
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
  }
  // Row number and fact number are the same, so item(40) is fact 40. Setting the state an item
  // already has signals nothing.
  void SetFact(int fact, bool on) {
    auto* facts = in<QListWidget>("DryRunFacts");
    facts->item(fact)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
};

// Column 0 of the direct children; anything nested deeper is left out.
QStringList Children(QTreeWidgetItem* item) {
  QStringList texts;
  for (int i = 0; i < item->childCount(); ++i) texts << item->child(i)->text(0);
  return texts;
}

}  // namespace

// The test slots each build their own fixture, so folder, window and scripted answers start fresh
// and no slot depends on another. The _data slot is paired by name with the test it feeds.
class DryRunWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void theCommandEndsTheToolsMenuAfterCrossReferencesAndCompare();
  void ctrlTShowsTheOpenCharactersConversation();
  void aFactTickedChangesTheTraceAndItsChain();
  void whyNotAnswersForTheShownRecord();
  void stateSavesAndLoads();
  void aSavedStateReplaysInTheTool_data();
  void aSavedStateReplaysInTheTool();
  void doubleClickShowsAChainedRecordInTheMainWindow();
  void factFilterAndComputedFactsMarked();
  void followsTheMainWindowsFolderAndKeepsTheState();
  void theAnswerFollowsTheState();
  void effectsAndCharactersAreNamed();
  void folderButtonPicksAFolder();
  void longLinesWrapInANarrowWindow();
};

// Positions are counted from the end, so entries added ahead of Compare do not disturb the test.
// The size check comes first because the indexes below reach back three places.
void DryRunWindowTest::theCommandEndsTheToolsMenuAfterCrossReferencesAndCompare() {
  DryRunFixture f;
  const auto actions = f.window->findChild<QMenu*>(QStringLiteral("nTools"))->actions();
  QVERIFY(actions.size() >= 4);
  QCOMPARE(actions.last()->objectName(), QStringLiteral("nDryRun"));
  QCOMPARE(actions.last()->text(), QStringLiteral("Пробный ра&зговор..."));
  QCOMPARE(actions.last()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  QVERIFY(actions[actions.size() - 2]->isSeparator());
  QCOMPARE(actions[actions.size() - 3]->objectName(), QStringLiteral("nCompare"));
  QVERIFY(actions.indexOf(f.action(QStringLiteral("nXref"))) < actions.size() - 3);
}

void DryRunWindowTest::ctrlTShowsTheOpenCharactersConversation() {
  DryRunFixture f;
  f.OpenAndPress();
  QVERIFY(f.dryRun());
  QVERIFY(f.dryRun()->isVisible());
  QCOMPARE(f.dryRun()->folder(), QFileInfo(f.dir.path()).absoluteFilePath());
  QVERIFY(f.in<QComboBox>("DryRunNpc")->currentText().startsWith(QStringLiteral("057.npc")));
  QVERIFY(f.top());
  // No fact is ticked, so record 1 fails on fact 40 and record 2 fires; its quote 11 gives the
  // phrase checked below.
  QVERIFY2(f.top()->text(0).startsWith(QStringLiteral("057.npc: запись №_2")), qPrintable(f.top()->text(0)));
  QVERIFY(Children(f.top()).contains(QStringLiteral("Фраза №_11: «Без факта»")));
}

void DryRunWindowTest::aFactTickedChangesTheTraceAndItsChain() {
  DryRunFixture f;
  f.OpenAndPress();
  // No button is pressed after this: the tick alone has to recompute the trace. Record 1 now
  // passes and comes before record 2, so phrase 10 replaces phrase 11.
  f.SetFact(40, true);
  QVERIFY2(f.top()->text(0).startsWith(QStringLiteral("057.npc: запись №_1")), qPrintable(f.top()->text(0)));
  QVERIFY(Children(f.top()).contains(QStringLiteral("Фраза №_10: «С фактом»")));
  // The conversation a record hands over to is the last child, behind the record's own lines.
  QTreeWidgetItem* chained = f.top()->child(f.top()->childCount() - 1);
  QVERIFY2(chained->text(0).startsWith(QStringLiteral("058.npc: запись №_2")), qPrintable(chained->text(0)));
  // The record box only counts for a trigger: 058's record 2 alone.
  f.in<QComboBox>("DryRunApproach")->setCurrentIndex(f.in<QComboBox>("DryRunApproach")->findData(3));
  // Approach 3 fires no record here; the top line names a standard phrase instead.
  QVERIFY(f.top()->text(0).contains(QStringLiteral("стандартная фраза №_6")));
}

void DryRunWindowTest::whyNotAnswersForTheShownRecord() {
  DryRunFixture f;
  f.OpenAndPress();
  // The question is about the record the main window shows, not the one that fired: the trace says
  // record 2, while the answer has to be about record 1.
  f.window->SetRecordNumber(1);
  QTest::mouseClick(f.in<QPushButton>("DryRunWhy"), Qt::LeftButton);
  const QString no = f.in<QLabel>("DryRunWhyAnswer")->text();
  QVERIFY2(no.contains(QStringLiteral("запись №_1: Триггер №_40 <")), qPrintable(no));
  QVERIFY2(no.contains(QStringLiteral("должен быть TRUE, а он FALSE")), qPrintable(no));
  f.SetFact(40, true);
  QTest::mouseClick(f.in<QPushButton>("DryRunWhy"), Qt::LeftButton);
  QVERIFY2(f.in<QLabel>("DryRunWhyAnswer")->text().endsWith(QStringLiteral("запись №_1: сработает")),
           qPrintable(f.in<QLabel>("DryRunWhyAnswer")->text()));
}

void DryRunWindowTest::stateSavesAndLoads() {
  DryRunFixture f;
  f.OpenAndPress();
  // A number and a tick go into the file. Both are changed again before the load, so a load that
  // did nothing would leave day 2 and an unticked fact, and fail below.
  f.in<QSpinBox>("DryRunDay")->setValue(7);
  f.SetFact(40, true);
  const QString path = f.File("state.json");
  // Answers are queued before the click because the dialog is asked for while the click is being
  // handled.
  f.dialogs.QueueSavePath(path);
  QTest::mouseClick(f.in<QPushButton>("DryRunSave"), Qt::LeftButton);
  QVERIFY(QFileInfo::exists(path));
  f.in<QSpinBox>("DryRunDay")->setValue(2);
  f.SetFact(40, false);
  f.dialogs.QueueOpenPath(path);
  QTest::mouseClick(f.in<QPushButton>("DryRunLoad"), Qt::LeftButton);
  QCOMPARE(f.in<QSpinBox>("DryRunDay")->value(), 7);
  QCOMPARE(f.in<QListWidget>("DryRunFacts")->item(40)->checkState(), Qt::Checked);
  // Loading also reruns the conversation: unticking fact 40 had taken record 1 out of the trace,
  // and it must be back.
  QVERIFY(f.top()->text(0).startsWith(QStringLiteral("057.npc: запись №_1")));
  // A file that is not a state is refused with a message, and the state stays.
  QFile bad(f.File("bad.json"));
  QVERIFY(bad.open(QIODevice::WriteOnly));
  // Valid JSON, but with nothing of a state except a day. Its 3 differs from the 7 on screen, so a
  // file applied in part before the refusal would show in the next comparison.
  bad.write("{\"day\": 3}");
  bad.close();
  f.dialogs.QueueOpenPath(f.File("bad.json"));
  QTest::mouseClick(f.in<QPushButton>("DryRunLoad"), Qt::LeftButton);
  QCOMPARE(f.in<QSpinBox>("DryRunDay")->value(), 7);
  // One message in the whole test: the save and the first load went through without any.
  QCOMPARE(f.dialogs.messageTexts().size(), 1);
  QVERIFY2(f.dialogs.messageTexts().first().contains(QStringLiteral("не файл состояния")), qPrintable(f.dialogs.messageTexts().first()));
}

// Record 1 with its fact reaches the chain into 058, record 5 is not written by the fixture and so
// is empty, and approach 3 leads to a standard phrase instead of a record.
void DryRunWindowTest::aSavedStateReplaysInTheTool_data() {
  QTest::addColumn<int>("approach");
  QTest::addColumn<int>("record");
  QTest::addColumn<bool>("fact40");
  QTest::addRow("trigger, record 2") << 10 << 2 << false;
  QTest::addRow("trigger, record 1 with its fact") << 10 << 1 << true;
  QTest::addRow("trigger, an empty record") << 10 << 5 << false;
  QTest::addRow("friendly with the fact") << 1 << 1 << true;
  QTest::addRow("threaten") << 3 << 1 << false;
}

// The tool run on the state file the window saved answers as the window does.
void DryRunWindowTest::aSavedStateReplaysInTheTool() {
  QFETCH(int, approach);
  QFETCH(int, record);
  QFETCH(bool, fact40);
  DryRunFixture f;
  f.OpenAndPress();
  auto* approaches = f.in<QComboBox>("DryRunApproach");
  // The row is found by the approach code stored as item data, so the order of the box may change.
  approaches->setCurrentIndex(approaches->findData(approach));
  f.in<QSpinBox>("DryRunRecord")->setValue(record);
  f.SetFact(40, fact40);
  const QString path = f.File("state.json");
  // Saved after the three controls are set, so the file and the conversation compared below
  // describe one state.
  QVERIFY(f.dryRun()->SaveState(path));
  const auto& shown = f.dryRun()->conversation();
  QVERIFY(shown);
  QProcess tool;
  // Approach, record and fact are not on the command line; the state file alone carries them to
  // the tool.
  tool.start(QStringLiteral(ZELKOR_TOOL), {QStringLiteral("simulate"), f.dir.path(), QStringLiteral("--npc"),
                                           QStringLiteral("57"), QStringLiteral("--state"), path,
                                           QStringLiteral("--lists"), f.dir.path(), QStringLiteral("--json")});
  // False on a timeout and also when the tool did not start, so the exit code below comes from a
  // process that has ended.
  QVERIFY(tool.waitForFinished(30000));
  QCOMPARE(tool.exitCode(), 0);
  const QJsonObject j = QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
  // Output that is not JSON parses to an empty object, whose approach reads as 0. No row uses 0,
  // so this line catches it.
  QCOMPARE(j.value("approach").toInt(), approach);
  QCOMPARE(shown->trace.approach, approach);
  const QJsonValue fired = j.value("fired");
  // A missing key gives an undefined value, which is not null: when no record fires, the tool has
  // to write an explicit null. The same goes for standardQuote below.
  QCOMPARE(fired.isNull(), !shown->trace.record.has_value());
  if (shown->trace.record) QCOMPARE(fired.toObject().value("record").toInt(), *shown->trace.record);
  QCOMPARE(j.value("standardQuote").isNull(), !shown->trace.standardQuote.has_value());
  if (shown->trace.standardQuote) QCOMPARE(j.value("standardQuote").toInt(), *shown->trace.standardQuote);
  QCOMPARE(j.value("chain").toArray().size(), static_cast<qsizetype>(shown->trace.chain.size()));
}

void DryRunWindowTest::doubleClickShowsAChainedRecordInTheMainWindow() {
  DryRunFixture f;
  f.OpenAndPress();
  f.SetFact(40, true);
  QTreeWidgetItem* chained = f.top()->child(f.top()->childCount() - 1);
  // The signal is emitted directly, so no item position or focus is involved, and the main window
  // is checked right after it without waiting.
  emit f.in<QTreeWidget>("DryRunTrace")->itemDoubleClicked(chained, 0);
  QCOMPARE(QFileInfo(QString::fromStdString(f.window->store().path)).fileName(), QStringLiteral("058.npc"));
  QCOMPARE(f.window->CurrentRecordNumber(), 2);
}

void DryRunWindowTest::factFilterAndComputedFactsMarked() {
  DryRunFixture f;
  f.OpenAndPress();
  auto* facts = f.in<QListWidget>("DryRunFacts");
  QCOMPARE(facts->count(), 500);
  QVERIFY(facts->item(31)->text().contains(QStringLiteral("[вычисляет игра]")));
  QVERIFY(!facts->item(40)->text().contains(QStringLiteral("[вычисляет игра]")));
  QCOMPARE(facts->item(31)->checkState(), Qt::Checked);  // the sector is safe to start with
  // The trailing space ends the number: without it the filter would also match №_400 to №_409,
  // which are among the 500 facts.
  f.in<QLineEdit>("DryRunFactFilter")->setText(QStringLiteral("№_40 "));
  int shown = 0;
  // Rows are hidden, not removed, so row numbers still equal fact numbers while a filter is set.
  for (int i = 0; i < facts->count(); ++i) shown += facts->item(i)->isHidden() ? 0 : 1;
  QVERIFY2(shown == 1, qPrintable(QString::number(shown)));
  QVERIFY(!facts->item(40)->isHidden());
}

// A file of another folder opened in the main window: the window goes there, with the state as
// the user set it, and "Почему..." then answers for that folder.
void DryRunWindowTest::followsTheMainWindowsFolderAndKeepsTheState() {
  DryRunFixture f;
  f.OpenAndPress();
  f.SetFact(40, true);
  f.in<QSpinBox>("DryRunDay")->setValue(7);
  f.in<QSpinBox>("DryRunGrid")->setValue(33);
  const QString other = f.dir.filePath(QStringLiteral("other"));
  QVERIFY(QDir().mkpath(other));
  QVERIFY(QFile::copy(f.File("057.npc"), other + "/057.npc"));
  // Ctrl+T is not pressed again: opening the file in the main window is enough to move the dry
  // run.
  f.Open(other + "/057.npc");
  QCOMPARE(f.dryRun()->folder(), QFileInfo(other).absoluteFilePath());
  QCOMPARE(f.in<QSpinBox>("DryRunDay")->value(), 7);
  QCOMPARE(f.in<QSpinBox>("DryRunGrid")->value(), 33);
  QCOMPARE(f.in<QListWidget>("DryRunFacts")->item(40)->checkState(), Qt::Checked);
  QVERIFY2(f.top()->text(0).startsWith(QStringLiteral("057.npc: запись №_1")), qPrintable(f.top()->text(0)));
  f.window->SetRecordNumber(2);
  QTest::mouseClick(f.in<QPushButton>("DryRunWhy"), Qt::LeftButton);
  QVERIFY2(f.in<QLabel>("DryRunWhyAnswer")->text().startsWith(QStringLiteral("057.npc, запись №_2: ")),
           qPrintable(f.in<QLabel>("DryRunWhyAnswer")->text()));
  // Another character chosen and back: what was set for the first one is still there.
  auto* npc = f.in<QComboBox>("DryRunNpc");
  // From row 0 to row 1, from any other row to row 0, so this is a real change wherever 057.npc
  // stands.
  npc->setCurrentIndex(npc->currentIndex() == 0 ? 1 : 0);
  // Matched by its start because a row may carry more after the file name, as 000.npc does in
  // effectsAndCharactersAreNamed.
  npc->setCurrentIndex(npc->findText(QStringLiteral("057.npc"), Qt::MatchStartsWith));
  QCOMPARE(f.in<QSpinBox>("DryRunGrid")->value(), 33);
  // Read again ("Обновить"): nothing set is lost either.
  QTest::mouseClick(f.in<QPushButton>("DryRunReindex"), Qt::LeftButton);
  QCOMPARE(f.in<QSpinBox>("DryRunDay")->value(), 7);
  QCOMPARE(f.in<QListWidget>("DryRunFacts")->item(40)->checkState(), Qt::Checked);
}

void DryRunWindowTest::theAnswerFollowsTheState() {
  DryRunFixture f;
  f.OpenAndPress();
  f.window->SetRecordNumber(1);
  QTest::mouseClick(f.in<QPushButton>("DryRunWhy"), Qt::LeftButton);
  auto* answer = f.in<QLabel>("DryRunWhyAnswer");
  QVERIFY2(answer->text().contains(QStringLiteral("должен быть TRUE, а он FALSE")), qPrintable(answer->text()));
  // The fact starts unset, so both steps are real changes: true turns the reason into the verdict,
  // false turns it back.
  const struct {
    bool fact;
    const char* ends;
  } steps[] = {{true, "запись №_1: сработает"}, {false, "а он FALSE"}};
  for (const auto& step : steps) {
    f.SetFact(40, step.fact);  // no new question asked
    QVERIFY2(answer->text().endsWith(QString::fromUtf8(step.ends)), qPrintable(answer->text()));
  }
}

void DryRunWindowTest::effectsAndCharactersAreNamed() {
  DryRunFixture f;
  Rec joins;
  joins.quote = 11;
  joins.count = 1;
  joins.action = 4;
  // Written before the window reads the folder. Record 2 of 057 now carries action 4 and has no
  // condition, so it fires without any fact set.
  QVERIFY(zelkor::simulate::test::WriteScript(f.File("057.npc").toStdString(), {{2, joins}}));
  QVERIFY(zelkor::simulate::test::WriteScript(f.File("000.npc").toStdString(), {{1, joins}}));
  QVERIFY(zelkor::simulate::test::WriteScript(f.File("h1.npc").toStdString(), {{1, joins}}));
  f.OpenAndPress();
  const QStringList effects = Children(f.top()).filter(QStringLiteral("Действие"));
  QCOMPARE(effects.size(), 1);
  QVERIFY2(effects.first().contains(QStringLiteral("Действие №_4 <")), qPrintable(effects.first()));
  QStringList characters;
  auto* npc = f.in<QComboBox>("DryRunNpc");
  for (int i = 0; i < npc->count(); ++i) characters << npc->itemText(i);
  // contains on a list compares whole strings, so 000.npc must carry exactly this note, and h1.npc
  // below nothing after its name.
  QVERIFY2(characters.contains(QStringLiteral("000.npc  (сценарий наёмников игрока)")), qPrintable(characters.join('|')));
  QVERIFY2(characters.contains(QStringLiteral("h1.npc")), qPrintable(characters.join('|')));
}

void DryRunWindowTest::folderButtonPicksAFolder() {
  DryRunFixture f;
  f.OpenAndPress();
  const QString other = f.dir.filePath(QStringLiteral("picked"));
  QVERIFY(QDir().mkpath(other));
  f.dialogs.QueueOpenPath(other);
  QTest::mouseClick(f.in<QPushButton>("DryRunFolderButton"), Qt::LeftButton);
  QVERIFY(f.dialogs.last()->request.folder);
  // The picked folder holds no scripts and is taken over all the same.
  QCOMPARE(f.dryRun()->folder(), QFileInfo(other).absoluteFilePath());
}

void DryRunWindowTest::longLinesWrapInANarrowWindow() {
  DryRunFixture f;
  const std::string longPhrase =
      "Без факта, но с очень длинной фразой, которая никак не поместится в одну строку узкого окна пробного разговора";
  // Phrase 11 is the one to lengthen: record 2 fires with no fact set, so the long text is in the
  // trace from the start.
  QVERIFY(zelkor::simulate::test::WriteDialogue(f.File("057.EDT").toStdString(), {{10, "С фактом"}, {11, longPhrase}}));
  f.OpenAndPress();
  f.dryRun()->resize(640, 600);
  // Runs the event loop, so that the resize and the layout it causes are done before the cells are
  // measured.
  QTest::qWait(50);
  auto* trace = f.in<QTreeWidget>("DryRunTrace");
  // The item keeps the whole phrase: it has to be wrapped on screen, not shortened in the text.
  QVERIFY(Children(f.top()).contains(QStringLiteral("Фраза №_11: «%1»").arg(QString::fromStdString(longPhrase))));
  const QStringList cut = CutCells(*trace);
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
  QVERIFY(trace->header()->sectionSize(0) <= trace->viewport()->width());  // no line runs out of sight
}

// Creates the QApplication that widgets need. The moc include after it is required because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(DryRunWindowTest)
#include "DryRunWindowTest.moc"
