// The main window as host of the value editor: what opens it, what it is told, and how its
// Apply reaches the store as one undoable change.
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/ValueEditor.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;

class ValueEditorHostTest : public QObject {
  Q_OBJECT

 private slots:
  void doubleClickOpensTheEditorAndApplyIsUndoable();
  void editCommandUsesThePositionPanel();
  void nothingOpensWithoutARecord();
};

namespace {
// Runs check on the value editor once it is up, then closes it.
void WhenEditorOpens(const std::function<void(ValueEditor*)>& check, bool* seen) {
  QTimer::singleShot(0, [=] {
    auto* editor = qobject_cast<ValueEditor*>(QApplication::activeModalWidget());
    if (!editor) return;
    *seen = true;
    check(editor);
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
  const QString changed = QString::fromStdString(RecordHex(file, 4)).replace(26, 2, "07");
  WhenEditorOpens(
      [&](ValueEditor* editor) {
        QCOMPARE(editor->SelectedFirstByte(), 13);
        QCOMPARE(editor->WorkingHex(), QString::fromStdString(RecordHex(file, 4)));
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

void ValueEditorHostTest::editCommandUsesThePositionPanel() {
  WindowFixture f;
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  f.Hover(21);
  bool seen = false;
  WhenEditorOpens([&](ValueEditor* editor) { QCOMPARE(editor->SelectedFirstByte(), 20); }, &seen);
  f.action("nEdit")->trigger();
  QVERIFY(seen);
}

void ValueEditorHostTest::nothingOpensWithoutARecord() {
  WindowFixture f;
  bool seen = false;
  WhenEditorOpens([](ValueEditor*) {}, &seen);
  QTest::mouseDClick(f.cell(3), Qt::LeftButton);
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
