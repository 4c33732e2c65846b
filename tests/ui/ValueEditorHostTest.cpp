// The main window as host of the value editor: what opens it, what it is told, and how its
// Apply reaches the store as one undoable change.
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/valueeditor/ValueEditor.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;

// Most tests here queue a check with WhenEditorOpens and then make the mouse click or menu command
// that brings the editor up. The editor runs modally, so the queued check executes inside that
// call, sets the seen flag and closes the editor before the call returns. The test then verifies
// the flag and inspects the window's store. Record numbers given to the window count from 1, while
// indexes into the store's records count from 0.
class ValueEditorHostTest : public QObject {
  Q_OBJECT

 private slots:
  void doubleClickOpensTheEditorAndApplyIsUndoable();
  void editCommandUsesThePositionPanel();
  void nothingOpensWithoutARecord();
  void aCodeIsTakenFromTheCodeListInTwoClicks_data();
  void aCodeIsTakenFromTheCodeListInTwoClicks();
};

namespace {
// Runs check on the value editor once it is up, then closes it.
void WhenEditorOpens(const std::function<void(ValueEditor*)>& check, bool* seen) {
  // The timer has to be queued before the opening click, because that click does not return until
  // the editor closes. check is copied into the lambda, but what it captured by reference must
  // still exist when the timer fires.
  QTimer::singleShot(0, [=] {
    auto* editor = qobject_cast<ValueEditor*>(QApplication::activeModalWidget());
    // With no editor up the flag stays false, so a missing editor fails the caller's QVERIFY, and
    // the test for nothing opening can rely on it.
    if (!editor) return;
    *seen = true;
    check(editor);
    // Ends the modal run so that the click can return. A failed QCOMPARE inside check leaves just
    // that lambda, so this line is still reached.
    editor->reject();
  });
}
}  // namespace

void ValueEditorHostTest::doubleClickOpensTheEditorAndApplyIsUndoable() {
  WindowFixture f;
  const QByteArray file = DistinctRecords();
  f.Open(WriteFile(f.dir, "a.npc", file));
  f.window->SetRecordNumber(5);
  f.Hover(13);
  bool seen = false;
  // The hex text has two characters per byte, so byte 13 starts at character 26.
  const QString changed = QString::fromStdString(RecordHex(file, 4)).replace(26, 2, "07");
  WhenEditorOpens(
      [&](ValueEditor* editor) {
        QCOMPARE(editor->SelectedFirstByte(), 13);
        QCOMPARE(editor->WorkingHex(), QString::fromStdString(RecordHex(file, 4)));
        // The signals are emitted by hand to exercise the window's handling of them without
        // depending on the editor's own buttons.
        emit editor->recordApplied(4, changed);
        emit editor->fieldShown(13, 13, true);
      },
      &seen);
  QTest::mouseDClick(f.cell(13), Qt::LeftButton);
  QVERIFY(seen);
  QCOMPARE(QString::fromStdString(f.window->store().records[4]), changed);
  QCOMPARE(f.cell(13)->text(), QStringLiteral("07"));
  QVERIFY(f.info().contains(QStringLiteral("№_7")));
  f.window->undoStack()->undo();
  QCOMPARE(f.window->store().records[4], RecordHex(file, 4));
  QVERIFY(!zelkor::npcfile::IsNpcModified(f.window->store()));
}

void ValueEditorHostTest::aCodeIsTakenFromTheCodeListInTwoClicks_data() {
  QTest::addColumn<int>("cell");   // the field in the position panel
  QTest::addColumn<int>("kind");   // the list shown
  QTest::addColumn<int>("row");    // the item double-clicked
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("red");   // beyond the field's limits, as typed input would be
  QTest::newRow("a trigger into a word") << 2 << int(zelkor::semantics::CodeKind::T) << 31 << "31" << false;
  QTest::newRow("a reaction into a word") << 0 << int(zelkor::semantics::CodeKind::R) << 13 << "65494" << false;
  QTest::newRow("an item too large for a byte") << 13 << int(zelkor::semantics::CodeKind::I) << 300 << "300" << true;
  QTest::newRow("a name into a byte") << 13 << int(zelkor::semantics::CodeKind::N) << 57 << "57" << false;
}

void ValueEditorHostTest::aCodeIsTakenFromTheCodeListInTwoClicks() {
  QFETCH(int, cell);
  QFETCH(int, kind);
  QFETCH(int, row);
  QFETCH(QString, typed);
  QFETCH(bool, red);
  WindowFixture f;
  const QByteArray file = DistinctRecords();
  f.Open(WriteFile(f.dir, "a.npc", file));
  f.window->SetRecordNumber(3);
  f.Hover(cell);
  f.window->ShowCodeList(static_cast<zelkor::semantics::CodeKind>(kind));
  auto* list = f.find<QListWidget>(QStringLiteral("List"));
  // visualItemRect gives viewport coordinates, so the row must be scrolled into view before its
  // centre can be clicked.
  list->scrollToItem(list->item(row));
  bool seen = false;
  QString box;
  QColor colour;
  int field = -1;
  QString working;
  // Values are copied out and compared after the editor has closed, where a failed comparison ends
  // the test itself.
  const auto check = [&](ValueEditor* editor) {
    auto* txt = editor->findChild<QLineEdit*>(QStringLiteral("Txt"));
    box = txt->text();
    colour = txt->palette().color(QPalette::Text);
    field = editor->SelectedFirstByte();
    working = editor->WorkingHex();
  };
  const QPoint at = list->visualItemRect(list->item(row)).center();
  // The first click of the two, then the second as the double click.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  // Queued between the two clicks, so that event handling during the first one cannot use up the
  // timer before the editor exists.
  WhenEditorOpens(check, &seen);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  QVERIFY(seen);
  QCOMPARE(box, typed);
  QCOMPARE(colour == QColor(255, 0, 0), red);
  QCOMPARE(field, cell);  // the field of the position panel (each cell here starts its field)
  QCOMPARE(working, QString::fromStdString(RecordHex(file, 2)));
  // Nothing is written until Apply.
  QCOMPARE(f.window->store().records[2], RecordHex(file, 2));
  QVERIFY(!zelkor::npcfile::IsNpcModified(f.window->store()));
}

void ValueEditorHostTest::editCommandUsesThePositionPanel() {
  WindowFixture f;
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  f.Hover(21);
  bool seen = false;
  // Byte 21 is the second half of the word at bytes 20-21, so the editor selects from 20.
  WhenEditorOpens([&](ValueEditor* editor) { QCOMPARE(editor->SelectedFirstByte(), 20); }, &seen);
  f.action("nEdit")->trigger();
  QVERIFY(seen);
}

void ValueEditorHostTest::nothingOpensWithoutARecord() {
  WindowFixture f;
  bool seen = false;
  WhenEditorOpens([](ValueEditor*) {}, &seen);
  QTest::mouseDClick(f.cell(3), Qt::LeftButton);
  // No modal loop ran, so the timer is still pending. Without this call seen would be false
  // whether or not an editor had opened.
  QApplication::processEvents();
  QVERIFY(!seen);
  f.Open(WriteFile(f.dir, "b.npc", BukaFile(DistinctRecords())));
  f.window->SetRecordNumber(50);
  WhenEditorOpens([](ValueEditor*) {}, &seen);
  QTest::mouseDClick(f.cell(3), Qt::LeftButton);
  QApplication::processEvents();
  QVERIFY(!seen);
}

QTEST_MAIN(ValueEditorHostTest)
#include "ValueEditorHostTest.moc"
