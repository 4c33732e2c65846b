// The comparison window: the table of differing fields or phrases, its filter, the double click
// into the main window and the takes from the other file with their undo.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/diff/CompareWindow.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;

namespace {

// The standard record with phrase 5 said, as 32 bytes.
QByteArray Standard() { return QByteArray::fromHex("00000000FFFFFFFFFF00FF00000501FFFFFFFF00FFFF0000FFFF000000000000"); }

// Builds a script of 50 records of 32 bytes, 1600 in all. Record numbers count from 1, so record 7
// starts at byte 192, and records not listed stay zero. With buka set, the result is passed
// through BukaFile() to get the other format.
QByteArray Script(const QList<std::pair<int, QByteArray>>& records, bool buka = false) {
  QByteArray standard(1600, '\0');
  for (const auto& [n, r] : records) standard.replace((n - 1) * 32, 32, r);
  return buka ? BukaFile(standard) : standard;
}

// Works on its own copy, so the caller's record is unchanged. The offset counts from 0, while the
// table's byte numbers count from 1: offset 13 is shown as byte 14. A value with a zero byte has
// to come through fromHex(), because a plain literal would end at the zero.
QByteArray With(QByteArray r, int offset, const QByteArray& bytes) { return r.replace(offset, bytes.size(), bytes); }

// One dialogue entry of 480 bytes holding an ASCII phrase.
QByteArray Entry(const QByteArray& phrase) {
  QByteArray e(480, '\0');
  // Each character takes two bytes, and its code is stored one higher except for a space: "H" (48)
  // becomes 49 00. The second byte stays zero from the fill above.
  for (int i = 0; i < phrase.size(); ++i) e[2 * i] = phrase[i] == ' ' ? ' ' : static_cast<char>(phrase[i] + 1);
  return e;
}

}  // namespace

// Each test compares a file open in the main window with another written to the fixture's folder.
// Takes are checked in the main window's store or the dialogue pane, not only in the table.
class CompareWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void recordsTableFilterAndDoubleClick();
  void takesAreOneUndoableChange();
  void recordFiftyOfABukaFileIsNotTaken();
  void phrasesOfTheDialoguePane();
  void textsShowWholeAndSayWhatTheyDo();
};

namespace {

// Connects the command only if its action is not there yet, so a test can call this more than
// once. The file answer is queued before the trigger because the dialog is asked during it. Filter
// 0 picks script files and 1 dialogue files. Returns null if no comparison window was opened.
CompareWindow* Compare(WindowFixture& f, const QString& other, int filter = 0) {
  if (f.action(QStringLiteral("nCompare")) == nullptr) ConnectCompare(*f.window, f.dialogs);
  f.dialogs.QueueOpenPath(other, filter);
  f.action(QStringLiteral("nCompare"))->trigger();
  return f.window->findChild<CompareWindow*>(QStringLiteral("CompareWindow"));
}

QString Text(QTableWidget* t, int row, int column) { return t->item(row, column)->text(); }

}  // namespace

void CompareWindowTest::recordsTableFilterAndDoubleClick() {
  WindowFixture f;
  const QByteArray r = Standard();
  f.Open(WriteFile(f.dir, "057.npc", Script({{3, r}, {7, r}})));
  const QString other = WriteFile(f.dir, "other.npc", Script({{3, With(r, 4, QByteArray::fromHex("2800"))},
                                                              {7, With(With(r, 13, "\x09"), 28, "\x01")}}));
  CompareWindow* w = Compare(f, other);
  QVERIFY(w != nullptr);
  QCOMPARE(w->mode(), CompareWindow::Mode::Records);
  QTableWidget* t = w->table();
  // One row per differing field, not per record: record 3 differs in one field and record 7 in
  // two.
  QCOMPARE(t->rowCount(), 3);
  QCOMPARE(Text(t, 0, 0), QStringLiteral("03"));
  QCOMPARE(Text(t, 0, 1), QStringLiteral("байты 05-06 triggerTrue"));
  // The bytes FF FF read as 65535. The other file's 28 00, low byte first, is 40.
  QCOMPARE(Text(t, 0, 2), QStringLiteral("65535"));
  QCOMPARE(Text(t, 0, 3), QStringLiteral("Запись не проверяет триггеры на логическое условие TRUE"));
  QCOMPARE(Text(t, 0, 4), QStringLiteral("40"));
  QVERIFY(Text(t, 0, 5).startsWith(QStringLiteral("Триггер №_40 <")));
  QCOMPARE(Text(t, 1, 1), QStringLiteral("байт 14 phraseNumber"));
  QCOMPARE(Text(t, 2, 1), QStringLiteral("байты 29-32 spareBytes"));
  QCOMPARE(Text(t, 2, 4), QStringLiteral("1"));

  // The filter looks through every column.
  w->filter()->setText(QStringLiteral("фразу"));
  // Only the phrase row has this word, and it stands in the description columns, not in the field
  // name.
  QVERIFY(t->isRowHidden(0));
  QVERIFY(!t->isRowHidden(1));
  QVERIFY(t->isRowHidden(2));
  w->filter()->clear();
  QVERIFY(!t->isRowHidden(0));

  // A double click shows the record with its field fixed as the selection.
  w->ShowRow(1);
  QCOMPARE(f.slider()->value(), 7);
  QVERIFY(f.window->selectionFixed());
  // Record 7, byte 14: the place of the phrase number in row 1.
  QVERIFY(f.position().startsWith(QStringLiteral("07:14")));
  // The main window shows its own file's phrase 5, not the 9 of the other file.
  QCOMPARE(f.info(), QStringLiteral("НПЦ скажет фразу №_5"));
  w->close();
}

void CompareWindowTest::takesAreOneUndoableChange() {
  WindowFixture f;
  const QByteArray r = Standard();
  const QByteArray mine = Script({{3, r}, {7, r}});
  // Record 9 exists only in this file, so it adds several rows to the one each from records 3 and
  // 7.
  const QByteArray theirs = Script({{3, With(r, 4, QByteArray::fromHex("2800"))}, {7, With(r, 13, "\x09")}, {9, r}});
  f.Open(WriteFile(f.dir, "057.npc", mine));
  CompareWindow* w = Compare(f, WriteFile(f.dir, "other.npc", theirs));
  QVERIFY(w != nullptr);
  QTableWidget* t = w->table();
  const int fields = t->rowCount();
  QVERIFY(fields > 3);

  // One row: just that field changes, the rest of the record stays.
  t->selectRow(0);
  w->findChild<QPushButton*>(QStringLiteral("ComTake"))->click();
  // The store counts records from 0, so index 2 is record 3. That record differed in this one
  // field, so a single take makes it equal to the other file's.
  QCOMPARE(f.window->store().records[2], RecordHex(theirs, 2));
  QCOMPARE(f.window->store().records[6], RecordHex(mine, 6));
  QCOMPARE(t->rowCount(), fields - 1);
  f.window->undoStack()->undo();
  QCOMPARE(f.window->store().records[2], RecordHex(mine, 2));
  // Retries for a while, since the table may be refreshed only after undo() has returned.
  QTRY_COMPARE(t->rowCount(), fields);

  // All rows shown by the filter: record 9 is left out, the others taken at once.
  w->filter()->setText(QStringLiteral("фразу №_9"));
  w->findChild<QPushButton*>(QStringLiteral("ComTakeAll"))->click();
  QCOMPARE(f.window->store().records[6], RecordHex(theirs, 6));
  QCOMPARE(f.window->store().records[8], RecordHex(mine, 8));
  w->filter()->clear();
  // With the filter cleared, the rows left are those of records 3 and 9.
  w->TakeAll();
  for (int i = 0; i < 50; ++i) QCOMPARE(f.window->store().records[i], RecordHex(theirs, i));
  QCOMPARE(t->rowCount(), 0);
  // The take of all rows is undone in one step.
  f.window->undoStack()->undo();
  QCOMPARE(f.window->store().records[2], RecordHex(mine, 2));
  QCOMPARE(f.window->store().records[8], RecordHex(mine, 8));
  // Record 7 was taken in an earlier step, so this undo leaves it as it was.
  QCOMPARE(f.window->store().records[6], RecordHex(theirs, 6));
  w->close();
}

void CompareWindowTest::recordFiftyOfABukaFileIsNotTaken() {
  WindowFixture f;
  const QByteArray r = Standard();
  // Record 1 is the same in both files, so the differences come from record 50 alone.
  f.Open(WriteFile(f.dir, "057.npc", Script({{1, r}}, true)));
  CompareWindow* w = Compare(f, WriteFile(f.dir, "other.npc", Script({{1, r}, {50, r}})));
  QVERIFY(w != nullptr);
  QVERIFY(w->table()->rowCount() > 0);
  QCOMPARE(Text(w->table(), 0, 0), QStringLiteral("50"));
  QCOMPARE(Text(w->table(), 0, 3), QStringLiteral("Запись не существует"));
  w->TakeAll();
  QVERIFY(f.dialogs.messageTexts().last().startsWith(QStringLiteral("Запись 50 не существует")));
  QCOMPARE(f.window->store().records.size(), std::size_t{49});
  // A take that changes nothing must not leave an empty step to undo.
  QVERIFY(!f.window->undoStack()->canUndo());
  w->close();
}

// Long descriptions wrap in a narrow window; the take-all button and the filter's hint say what
// they act on; the file dialog names its file types.
void CompareWindowTest::textsShowWholeAndSayWhatTheyDo() {
  WindowFixture f;
  const QByteArray r = Standard();
  f.Open(WriteFile(f.dir, "057.npc", Script({{3, r}, {7, r}})));
  CompareWindow* w = Compare(f, WriteFile(f.dir, "other.npc", Script({{3, With(r, 4, QByteArray::fromHex("2800"))},
                                                                      {7, With(With(r, 13, "\x09"), 28, "\x01")}})));
  QVERIFY(w != nullptr);
  QCOMPARE(f.dialogs.last()->request.filters,
           QStringList({"Файлы NPC (*.npc *.NPC)", "Файлы диалогов (*.edt *.EDT)", "Все файлы (*)"}));
  w->resize(640, 500);
  w->show();
  // Gives the shown window time to lay out its rows at the narrow width before the cells are
  // measured.
  QTest::qWait(50);
  const QStringList cut = CutCells(*w->table());
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
  auto* takeAll = w->findChild<QPushButton*>(QStringLiteral("ComTakeAll"));
  const struct {
    const char* filter;
    const char* caption;
  } cases[] = {{"", "Взять из другого файла: все строки"}, {"фразу", "Взять из другого файла: все показанные строки"}};
  for (const auto& c : cases) {
    w->filter()->setText(QString::fromUtf8(c.filter));
    QCOMPARE(takeAll->text(), QString::fromUtf8(c.caption));
  }
  QCOMPARE(w->filter()->placeholderText(), QStringLiteral("запись, поле, значение или слово описания"));
  w->close();
  // Closing only schedules the deletion. Until it happens the old window is still a child with the
  // same name, and findChild() in the next Compare() could return it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the window deletes itself
  DialoguePane* pane = f.window->dialoguePane();
  f.dialogs.QueueOpenPath(WriteFile(f.dir, "057.EDT", Entry("Hello")), 0);
  pane->OpenCommand();
  CompareWindow* phrases = Compare(f, WriteFile(f.dir, "058.edt", Entry("Hallo")), 1);
  QVERIFY(phrases != nullptr);
  QCOMPARE(phrases->filter()->placeholderText(), QStringLiteral("номер или слово фразы"));
  phrases->close();
}

void CompareWindowTest::phrasesOfTheDialoguePane() {
  WindowFixture f;
  DialoguePane* pane = f.window->dialoguePane();
  const QString mine = WriteFile(f.dir, "057.EDT", Entry("Hello") + Entry("same") + Entry("keep"));
  f.dialogs.QueueOpenPath(mine, 0);
  pane->OpenCommand();
  QCOMPARE(pane->file().path, mine.toStdString());
  // Another name, which alone would make it a civilian file: it is read as the pane's kind.
  CompareWindow* w = Compare(f, WriteFile(f.dir, "other.edt", Entry("Hallo") + Entry("same") + Entry("") + Entry("new")), 1);
  QVERIFY(w != nullptr);
  QCOMPARE(w->mode(), CompareWindow::Mode::Phrases);
  QTableWidget* t = w->table();
  // Phrase 1 is the same in both. Phrases 0, 2 and 3 differ, the last because this pane's file
  // ends after three entries.
  QCOMPARE(t->rowCount(), 3);
  QCOMPARE(Text(t, 0, 0), QStringLiteral("000"));
  QCOMPARE(Text(t, 0, 1), QStringLiteral("Hello"));
  QCOMPARE(Text(t, 0, 2), QStringLiteral("Hallo"));
  QCOMPARE(Text(t, 2, 0), QStringLiteral("003"));

  w->ShowRow(2);
  // Row 2 leads to phrase 3: phrases are numbered from 0 and equal ones have no row.
  QCOMPARE(pane->file().currentIndex, 3);
  w->TakeAll();
  QCOMPARE(pane->file().phrases[0], std::string("Hallo"));
  // An empty phrase is taken like any other and replaces "keep".
  QCOMPARE(pane->file().phrases[2], std::string(""));
  QCOMPARE(pane->file().phrases[3], std::string("new"));
  QVERIFY(pane->button(QStringLiteral("SaveAs"))->isEnabled());
  QCOMPARE(t->rowCount(), 0);
  f.window->undoStack()->undo();
  QCOMPARE(pane->file().phrases[0], std::string("Hello"));
  QCOMPARE(pane->file().phrases[2], std::string("keep"));
  QCOMPARE(pane->file().phrases[3], std::string(""));
  // Undoing the take brings the file back to its opened state, so there is nothing left to save.
  QVERIFY(!pane->button(QStringLiteral("SaveAs"))->isEnabled());
  QTRY_COMPARE(t->rowCount(), 3);

  // Another file opened in the pane: a take first compares anew and changes nothing.
  const QString third = WriteFile(f.dir, "058.EDT", Entry("Hallo"));
  f.dialogs.QueueOpenPath(third, 0);
  pane->OpenCommand();
  QCOMPARE(pane->file().path, third.toStdString());
  w->TakeAll();
  QCOMPARE(pane->file().phrases[3], std::string(""));
  // Against the new file phrase 0 is now equal and phrase 2 is empty on both sides. That leaves
  // "same" and "new", phrases 1 and 3.
  QCOMPARE(t->rowCount(), 2);
  QCOMPARE(Text(t, 0, 0), QStringLiteral("001"));
  QCOMPARE(Text(t, 1, 0), QStringLiteral("003"));
  w->close();
}

QTEST_MAIN(CompareWindowTest)
#include "CompareWindowTest.moc"
