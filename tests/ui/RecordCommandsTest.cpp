// The record commands and the undo stack over them.
#include <QUndoStack>
#include <QtTest>

#include "UiTestSupport.h"
#include "npcfile/RecordStore.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;
namespace npcfile = zelkor::npcfile;

namespace {
// Exercises deleting, copying and pasting records and the undo stack behind them, through a real
// main window on temporary files. Each change goes into the window's store and, if it altered
// anything, onto the undo stack; the tests compare the store, the cells on screen and the stack.
// Records are numbered from 1 in the window but indexed from 0 in the store, so record 3 is
// records[2]. Each record is 64 hex digits, two for each cell.
const std::string kStandard = "00000000FFFFFFFFFF00FF0000FF01FFFFFFFF00FFFF0000FFFF000000000000";
// Asks the store, not the undo stack, so a test can check the two independently.
bool Modified(const WindowFixture& f) { return npcfile::IsNpcModified(f.window->store()); }
}  // namespace

class RecordCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void deletesWriteTheirPatternAndRefreshTheView();
  void copyPasteWithinAndAcrossFiles();
  void pasteBeforeCopyDoesNothing();
  void pastingARecordOverItselfChangesNothing();
  void undoAndRedoEveryRecordChange();
  void undoBackToTheLoadedStateIsUnmodified();
  void undoKeys();
  void openingAnotherFileForgetsTheUndoSteps();
};

void RecordCommandsTest::deletesWriteTheirPatternAndRefreshTheView() {
  WindowFixture f;
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  f.window->SetRecordNumber(3);
  f.Hover(14);
  f.window->DeleteStandard();
  QCOMPARE(f.window->store().records[2], kStandard);
  // Cell 14 holds digits 28 and 29 of the pattern. The cells must follow the store without a
  // change of record or a mouse move.
  QCOMPARE(f.cell(14)->text(), QStringLiteral("01"));
  QCOMPARE(f.cell(15)->text(), QStringLiteral("FF"));
  QCOMPARE(f.position(), QStringLiteral("03:15 (15 as Byte)"));
  f.window->DeleteFully();
  QCOMPARE(f.window->store().records[2], std::string(64, '0'));
  QCOMPARE(f.info(), QStringLiteral("Запись пустая"));
  // Only the fully deleted record drops out of the count.
  QCOMPARE(npcfile::CountNonEmptyRecords(f.window->store()), std::size_t{49});
}

void RecordCommandsTest::copyPasteWithinAndAcrossFiles() {
  WindowFixture f;
  const QByteArray file = DistinctRecords();
  f.Open(WriteFile(f.dir, "a.npc", file));
  f.window->SetRecordNumber(3);
  f.Hover(0);
  f.window->CopyRecord();
  QVERIFY(f.action("nPaste")->isEnabled());
  f.window->SetRecordNumber(7);
  f.Hover(0);
  const QString infoBefore = f.info();
  f.window->PasteRecord();
  QCOMPARE(f.window->store().records[6], RecordHex(file, 2));
  QCOMPARE(f.window->RecordFromCells(), RecordHex(file, 2));
  // Paste leaves the description as it was until the mouse moves.
  QCOMPARE(f.info(), infoBefore);
  // The copied record survives opening another file.
  const QString other = WriteFile(f.dir, "b.npc", QByteArray(1600, '\0'));
  // The paste above left the file modified, so opening another one asks about saving first; the
  // answer must be queued before Open.
  f.dialogs.QueueAnswer(Answer::No);
  f.Open(other);
  QCOMPARE(f.window->store().path, other.toStdString());
  // The window is still on record 7 after the other file is opened, so the paste lands in
  // records[6] again.
  f.window->PasteRecord();
  QCOMPARE(f.window->store().records[6], RecordHex(file, 2));
}

void RecordCommandsTest::pasteBeforeCopyDoesNothing() {
  WindowFixture f;
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  QVERIFY(!f.action("nPaste")->isEnabled());
  // The direct call gets past the disabled action and the key goes the user's way; neither may
  // change the file or leave an undo step.
  f.window->PasteRecord();
  f.Key(Qt::Key_V, Qt::AltModifier);
  QVERIFY(!Modified(f));
  QVERIFY(!f.window->undoStack()->canUndo());
}

void RecordCommandsTest::pastingARecordOverItselfChangesNothing() {
  WindowFixture f;
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  f.window->CopyRecord();
  // The pasted text equals what the record already holds, so no undo step is made.
  f.window->PasteRecord();
  QVERIFY(!Modified(f));
  QVERIFY(!f.window->undoStack()->canUndo());
}

void RecordCommandsTest::undoAndRedoEveryRecordChange() {
  WindowFixture f;
  const QByteArray file = DistinctRecords();
  f.Open(WriteFile(f.dir, "a.npc", file));
  f.window->SetRecordNumber(2);
  f.window->DeleteFully();
  f.window->SetRecordNumber(5);
  f.window->DeleteStandard();
  f.window->CopyRecord();
  f.window->SetRecordNumber(9);
  f.window->PasteRecord();
  // Takes the store's index, not the record number: 9 here is the tenth record, while the paste
  // just above went to record 9, which is records[8].
  f.window->StoreRecord(9, std::string(64, 'A'), "edit", false);  // as the value editor's Apply does
  // Two deletes, the paste and the stored edit. Copying changes no record and adds no step.
  QCOMPARE(f.window->undoStack()->count(), 4);

  QUndoStack* stack = f.window->undoStack();
  stack->undo();
  QCOMPARE(f.window->store().records[9], RecordHex(file, 9));
  stack->undo();
  QCOMPARE(f.window->store().records[8], RecordHex(file, 8));
  // Undo shows the record it changed.
  QCOMPARE(f.window->CurrentRecordNumber(), 9);
  QCOMPARE(f.window->RecordFromCells(), RecordHex(file, 8));
  stack->undo();
  QCOMPARE(f.window->store().records[4], RecordHex(file, 4));
  stack->redo();
  QCOMPARE(f.window->store().records[4], kStandard);
  QCOMPARE(f.window->CurrentRecordNumber(), 5);
  QCOMPARE(f.window->RecordFromCells(), kStandard);
  stack->redo();
  stack->redo();
  // The paste brings back the standard pattern because record 5 was copied after its standard
  // delete.
  QCOMPARE(f.window->store().records[8], kStandard);
  QCOMPARE(f.window->store().records[9], std::string(64, 'A'));
  // The first delete was not undone, so record 2 has stayed empty throughout.
  QCOMPARE(f.window->store().records[1], std::string(64, '0'));
}

void RecordCommandsTest::undoBackToTheLoadedStateIsUnmodified() {
  WindowFixture f;
  const QString path = WriteFile(f.dir, "a.npc", DistinctRecords());
  f.Open(path);
  f.window->DeleteFully();
  f.window->SetRecordNumber(4);
  f.window->DeleteStandard();
  QVERIFY(Modified(f));
  f.window->undoStack()->undo();
  // One of the two changes is still in place, so the file counts as modified until the second
  // undo.
  QVERIFY(Modified(f));
  f.window->undoStack()->undo();
  QVERIFY(!Modified(f));
  // So closing asks nothing.
  QVERIFY(f.window->close());
  QVERIFY(f.dialogs.asked().size() == 1);  // only the open dialog
}

void RecordCommandsTest::undoKeys() {
  WindowFixture f;
  const QByteArray file = DistinctRecords();
  f.Open(WriteFile(f.dir, "a.npc", file));
  f.window->DeleteFully();
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(f.window->store().records[0], RecordHex(file, 0));
  f.Key(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(f.window->store().records[0], std::string(64, '0'));
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  // Ctrl+Shift+Z is a second key for redo, beside Ctrl+Y.
  f.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(f.window->store().records[0], std::string(64, '0'));
}

void RecordCommandsTest::openingAnotherFileForgetsTheUndoSteps() {
  WindowFixture f;
  const QByteArray file = DistinctRecords();
  f.Open(WriteFile(f.dir, "a.npc", file));
  f.window->DeleteFully();
  QVERIFY(f.window->SaveCommand());
  QVERIFY(!Modified(f));
  // Saving keeps the history: undoing past the save makes the file modified again.
  QVERIFY(f.window->undoStack()->canUndo());
  f.window->undoStack()->undo();
  QCOMPARE(f.window->store().records[0], RecordHex(file, 0));
  QVERIFY(Modified(f));
  f.window->undoStack()->redo();
  // Saving moved the unmodified state to the saved contents, so redo, not undo, leads back to it.
  QVERIFY(!Modified(f));
  f.window->NewCommand();  // unchanged since the save: no prompt
  QVERIFY(!f.window->undoStack()->canUndo());
  f.window->DeleteFully();
  QVERIFY(!f.window->undoStack()->canUndo());  // the new file is empty: nothing changed
  f.window->DeleteStandard();
  QVERIFY(f.window->undoStack()->canUndo());
  // The standard delete has modified the new file, so opening the next one asks about saving and
  // needs this answer.
  f.dialogs.QueueAnswer(Answer::No);
  f.Open(WriteFile(f.dir, "b.npc", file));
  QVERIFY(!f.window->undoStack()->canUndo());
}

QTEST_MAIN(RecordCommandsTest)
#include "RecordCommandsTest.moc"
