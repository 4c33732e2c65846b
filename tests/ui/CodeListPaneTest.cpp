// The code list pane filled from the built-in tables and from list files in a temporary
// folder, with the busy pointer, the item limit and a failed read.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <memory>
#include <string>

#include "npcfile/Cp1251.h"
#include "semantics/CodeListFile.h"
#include "ui/mainwindow/CodeListPane.h"
#include "ui/ScriptedUserDialogs.h"

using namespace zelkor::ui;
using zelkor::semantics::CodeKind;

// Fills a code list pane and checks its items, tool tips, selection, scrolling and messages.
// Fill() takes a kind and a folder: a list file for that kind in the folder replaces the built-in
// table, and without one the table is shown. Before each test init() makes a new temporary folder,
// scripted dialogs and pane, so a test starts with no list files and no questions asked. A list
// file therefore has to be written before the Fill() that should see it.
class CodeListPaneTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> folder;
  // The pane is given a plain pointer to these dialogs and does not own them. Members are
  // destroyed in reverse order, so when the test object goes, the pane declared below goes first.
  std::unique_ptr<testing::ScriptedUserDialogs> dialogs;
  std::unique_ptr<CodeListPane> pane;

  std::string Folder() const { return folder->path().toStdString(); }
  // Writes a list file as the program does: Windows-1251 with CR LF line ends.
  void WriteList(const QString& name, const std::string& utf8Text) {
    // The file object is local, so it is flushed and closed on return and a following Fill() reads
    // the complete text. A failed QVERIFY here leaves only this helper, not the calling test.
    QFile file(QDir(folder->path()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string bytes = zelkor::npcfile::Utf8ToCp1251(utf8Text);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

 private slots:
  void aCutNameShowsWholeInItsToolTip() {
    pane->resize(260, 300);
    pane->show();
    // Item rectangles and the viewport width are relied on below, so the window has to be laid out
    // on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    pane->Fill(CodeKind::T, Folder());
    const int room = pane->viewport()->width();
    int cut = -1, whole = -1;
    // Looks for the first row wider than the viewport and the first that clearly fits, and stops
    // once it has both.
    for (int row = 0; row < 15 && (cut < 0 || whole < 0); ++row) {
      const int w = pane->fontMetrics().horizontalAdvance(pane->item(row)->text());
      if (w > room && cut < 0) cut = row;
      // The 20 pixels keep borderline rows out of both groups: with a room of 240, a text 230 wide
      // is neither cut nor counted as whole.
      if (w + 20 < room && whole < 0) whole = row;
    }
    QVERIFY(cut >= 0 && whole >= 0);
    // Sends the tool tip event straight to the viewport instead of hovering and waiting.
    // sendEvent() returns after the event is handled, so the tip can be read at once. An empty
    // string means that no tip is showing.
    auto ask = [&](int row) {
      const QPoint at = pane->visualItemRect(pane->item(row)).center();
      QHelpEvent help(QEvent::ToolTip, at, pane->viewport()->mapToGlobal(at));
      QApplication::sendEvent(pane->viewport(), &help);
      return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // A whole name needs no tip of its own: the pane's names the list instead.
    QCOMPARE(ask(whole), QStringLiteral("Список: Триггеры — встроенный"));
    QCOMPARE(ask(cut), pane->item(cut)->text());
  }

  void theToolTipNamesTheListAndItsSource() {
    pane->Fill(CodeKind::T, Folder());
    QCOMPARE(pane->toolTip(), QStringLiteral("Список: Триггеры — встроенный"));
    // The same kind is filled again after the file appears, so the source named in the tip has to
    // change from built-in to the file's path.
    WriteList("Trigg.txt", "5=X\r\n");
    pane->Fill(CodeKind::T, Folder());
    QCOMPARE(pane->toolTip(), QStringLiteral("Список: Триггеры — файл ") +
                                  QString::fromStdString(zelkor::semantics::CodeListPath(Folder(), CodeKind::T)));
    pane->Fill(CodeKind::Qo, Folder());
    QCOMPARE(pane->ListToolTip(), QStringLiteral("Список: Завершенные квесты — встроенный"));
  }

  void aDoubleClickedItemOffersItsCode() {
    pane->resize(260, 300);
    pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    WriteList("Items.txt", "5=X\r\n300=Y\r\n");
    pane->Fill(CodeKind::I, Folder());
    QSignalSpy chosen(pane.get(), &CodeListPane::codeChosen);
    // Row 1 holds code 300, so a signal carrying the row instead of the code would be noticed.
    const QPoint at = pane->visualItemRect(pane->item(1)).center();
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(pane->viewport(), Qt::LeftButton, {}, at);
    // The plain click before the double click must not choose anything, hence exactly one signal.
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 300);
    QCOMPARE(pane->CodeAt(0), std::optional<int>(5));
    // Row 2 is just past the end of the two-item list and has no code.
    QCOMPARE(pane->CodeAt(2), std::nullopt);
  }

  // Qt Test calls this before each test function and each data row. Tests can therefore compare
  // the number of questions asked with an exact value.
  void init() {
    folder = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<testing::ScriptedUserDialogs>();
    pane = std::make_unique<CodeListPane>(dialogs.get());
  }

  // The expected texts are beginnings of items, compared with startsWith(). Codes appear in
  // decimal and then as hex bytes, low byte first: 499 is 0x01F3, shown as "F3 01", and 65494 is
  // 0xFFD6, shown as "D6 FF". Some kinds show one byte only.
  void fillsFromTheBuiltInTables_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("triggers") << int(CodeKind::T) << 500 << "№_0 (00 00) Омерта освобождена" << "№_499 (F3 01) ";
    // Fifteen items end at code 29, so the codes have gaps and a row number is not a code.
    QTest::newRow("actions") << int(CodeKind::A) << 15 << "№_0 (00) Игрок говорит или дружески или прямо"
                             << "№_29 (1D) ";
    QTest::newRow("reactions") << int(CodeKind::R) << 14 << "№_0 (00 00) "
                               << "№_65494 (D6 FF) НПЦ встает с инвалидного кресла";
    QTest::newRow("names") << int(CodeKind::N) << 170 << "№_0 (00) Барри" << "№_169 (A9) ";
    QTest::newRow("items") << int(CodeKind::I) << 351 << "№_0 (00 00) Игнорируется" << "№_350 (5E 01) ";
    QTest::newRow("accepted quests") << int(CodeKind::Qi) << 30 << "№_0 (00) " << "№_29 (1D) ";
    QTest::newRow("completed quests") << int(CodeKind::Qo) << 30 << "№_0 (00) " << "№_29 (1D) ";
  }
  void fillsFromTheBuiltInTables() {
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    pane->Fill(static_cast<CodeKind>(kind), Folder());
    QCOMPARE(pane->objectName(), QStringLiteral("List"));
    // Has to come before the item lookups: item(count - 1) is null if the pane holds fewer items.
    QCOMPARE(pane->count(), count);
    QVERIFY2(pane->item(0)->text().startsWith(first), qPrintable(pane->item(0)->text()));
    QVERIFY2(pane->item(count - 1)->text().startsWith(last), qPrintable(pane->item(count - 1)->text()));
    QCOMPARE(int(*pane->ShownKind()), kind);
    QVERIFY(dialogs->asked().empty());
  }

  void builtInItemsShowTheirBytesAndNames() {
    pane->Fill(CodeKind::T, Folder());
    QVERIFY(pane->item(31)->text().startsWith(QStringLiteral("№_31 (1F 00) ")));
    QCOMPARE(pane->item(499)->text(), QStringLiteral("№_499 (F3 01) "));  // empty name, blank kept
    pane->Fill(CodeKind::N, Folder());
    QCOMPARE(pane->item(57)->text(), QStringLiteral("№_57 (39) Мигель\\PGMale 4"));
  }

  void aPresentListFileReplacesTheTable() {
    // The comment line and the blank line give no items. Code 300 is 0x012C, so its bytes read "2C
    // 01".
    WriteList("Items.txt", "; header\r\n\r\n5=X\r\n300=Y\r\n");
    pane->Fill(CodeKind::I, Folder());
    QCOMPARE(pane->ItemTexts(), QStringList({"№_5 (05 00) X", "№_300 (2C 01) Y"}));
    // Other kinds still come from their tables.
    pane->Fill(CodeKind::N, Folder());
    QCOMPARE(pane->count(), 170);
  }

  void listFileNamesAreReadAsCyrillic() {
    // The code ends at the first "=", so "12=A=B" gives code 12 and the name "A=B". Code 300 is
    // 0x012C, of which only 2C is shown.
    WriteList("Npc.txt", "7=Иван Грозный\r\n7=Дубль\r\n300=Большой\r\n12=A=B\r\nabc=skipped\r\n");
    pane->Fill(CodeKind::N, Folder());
    // Byte kinds show the low byte only, duplicates stay, bad codes are skipped.
    QCOMPARE(pane->ItemTexts(), QStringList({"№_7 (07) Иван Грозный", "№_7 (07) Дубль",
                                             "№_300 (2C) Большой", "№_12 (0C) A=B"}));
  }

  void listFilesSavedAsUtf8ShowTheirNames() {
    // As a Linux editor saves them, with and without a byte-order mark.
    for (const QByteArray& start : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
      // Both passes write the same file name, so the second must truncate what the first left. In
      // that pass the mark stands right before the "5" and must not spoil the first code.
      QFile file(QDir(folder->path()).filePath("Trigg.txt"));
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(start + QStringLiteral("5=Сектор освобождён\n6=Второй\n").toUtf8());
      file.close();
      pane->Fill(CodeKind::T, Folder());
      QCOMPARE(pane->ItemTexts(), QStringList({"№_5 (05 00) Сектор освобождён", "№_6 (06 00) Второй"}));
    }
  }

  void aLongLineIsCutInTheItem() {
    // With "1=" the line is 152 characters long. After the cut it is 117 characters and three
    // dots, 120 in all.
    const std::string name(150, 'n');
    WriteList("Trigg.txt", "1=" + name + "\r\n");
    pane->Fill(CodeKind::T, Folder());
    QCOMPARE(pane->count(), 1);
    // The line is cut to its first 117 characters ("1=" and 115 of the name) and "...".
    QCOMPARE(pane->item(0)->text(), QStringLiteral("№_1 (01 00) ") + QString(115, 'n') + "...");
  }

  void aSecondFillLeavesOnlyItsKind() {
    pane->Fill(CodeKind::T, Folder());
    // Row 42 does not exist in the 15-item list that follows, so the selection must be dropped and
    // not carried over.
    pane->SelectRow(42);
    pane->Fill(CodeKind::A, Folder());
    QCOMPARE(pane->count(), 15);
    QCOMPARE(*pane->ShownKind(), CodeKind::A);
    QCOMPARE(pane->FirstSelectedRow(), -1);
    QVERIFY(pane->item(0)->text().startsWith(QStringLiteral("№_0 (00) ")));
    QVERIFY(pane->item(14)->text().startsWith(QStringLiteral("№_29 (1D) ")));
  }

  void aRefillShowsTheListFromItsFirstItem() {
    pane->resize(260, 200);
    pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    // Each pass scrolls to the far end before filling, so from the second pass on the previous
    // list's scroll position is there to be reset. The lists differ in length.
    const CodeKind kinds[] = {CodeKind::T, CodeKind::N, CodeKind::I, CodeKind::T};
    for (const CodeKind kind : kinds) {
      pane->scrollToBottom();
      pane->horizontalScrollBar()->setValue(pane->horizontalScrollBar()->maximum());
      pane->Fill(kind, Folder());
      // Lets pending layout and scrolling take place, so the scroll bars are read in their final
      // state.
      QCoreApplication::processEvents();
      QCOMPARE(pane->verticalScrollBar()->value(), 0);
      QCOMPARE(pane->horizontalScrollBar()->value(), 0);
      QCOMPARE(pane->indexAt(QPoint(2, 2)).row(), 0);
    }
  }

  void showListUsesTheListFolder() {
    WriteList("Q_Input.txt", "3=Квест\r\n");
    // ShowList() takes only the kind, so the folder has to be set beforehand.
    pane->SetListFolder(Folder());
    pane->ShowList(CodeKind::Qi);
    QCOMPARE(pane->ItemTexts(), QStringList{"№_3 (03) Квест"});
  }

  void theBusyPointerShowsOnlyWhileFilling() {
    QList<Qt::CursorShape> seen;
    // rowsInserted fires while Fill() is still adding items, which is the moment to sample the
    // pointer. No override cursor is recorded as an arrow, so a missing busy pointer fails the
    // comparison below.
    connect(pane->model(), &QAbstractItemModel::rowsInserted, this, [&seen] {
      seen << (QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor);
    });
    pane->Fill(CodeKind::T, Folder());
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.first(), Qt::WaitCursor);
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  void theItemLimitStopsReadingWithAMessage() {
    std::string text = "; many lines\r\n";
    // Writes five lines more than the 32735 items that the pane accepts. Codes 0 to 32734 fit, and
    // the line with code 32735 is the one refused.
    for (int i = 0; i < 32740; ++i) text += std::to_string(i % 65536) + "=Имя\r\n";
    WriteList("Trigg.txt", text);
    QSignalSpy filled(pane.get(), &CodeListPane::filled);
    // The abort item comes after the message.
    int itemsWhileAsked = -1;
    // Counts the items at the moment the message is asked. The initial -1 would remain if no
    // message came.
    dialogs->onAsk = [&](const testing::AskedQuestion&) { itemsWhileAsked = pane->count(); };
    pane->Fill(CodeKind::T, Folder());
    QCOMPARE(itemsWhileAsked, 32735);
    QCOMPARE(dialogs->asked().size(), size_t(1));
    const auto& message = *dialogs->last();
    QCOMPARE(message.icon, MessageIcon::Exclamation);
    QCOMPARE(message.buttons, Buttons::Ok);
    QCOMPARE(message.title, QStringLiteral("Zelkor"));
    const QStringList lines = message.text.split('\n');
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), QStringLiteral("Достигнут предел потребления ресурсов памяти."));
    QCOMPARE(lines.at(3), QStringLiteral("Строка: 32735=Имя"));
    // This number equals the count of items already read. It is not the line's place in the file,
    // which is 32737 counted from one with the comment line included.
    QCOMPARE(lines.at(4), QStringLiteral("Номер стороки: 32735"));
    // What was read stays, with the abort item at the end.
    QCOMPARE(pane->count(), 32736);
    // 32734 is 0x7FDE, so the low byte DE comes first.
    QCOMPARE(pane->item(32734)->text(), QStringLiteral("№_32734 (DE 7F) Имя"));
    QCOMPARE(pane->item(32735)->text(), QStringLiteral("Error - аварийное прерывание"));
    QCOMPARE(pane->CodeAt(32735), std::nullopt);  // the abort item offers no code
    QCOMPARE(filled.count(), 1);
    // The signal's count includes the abort item: 32735 + 1.
    QCOMPARE(filled.at(0).at(0).toInt(), 32736);
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  void aFailedReadEmptiesThePaneAndReports() {
#ifdef Q_OS_WIN
    QSKIP("the file that fails half-way through is Linux's /proc/self/mem, which Windows has no counterpart of");
#endif
    // Fills the pane from the table first, so that the count of 0 below shows the old items were
    // removed.
    pane->Fill(CodeKind::T, Folder());
    // A list file whose reading fails half-way: the process's own memory map refuses reads.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), QDir(folder->path()).filePath("Trigg.txt")));
    pane->Fill(CodeKind::T, Folder());
    QCOMPARE(pane->count(), 0);
    QCOMPARE(dialogs->asked().size(), size_t(1));
    QCOMPARE(dialogs->last()->icon, MessageIcon::Critical);
    QVERIFY2(dialogs->last()->text.startsWith(QStringLiteral("Error ")), qPrintable(dialogs->last()->text));
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  void selectRowSelectsOneItemAndIgnoresOthers() {
    pane->Fill(CodeKind::I, Folder());
    pane->SelectRow(300);
    QCOMPARE(pane->FirstSelectedRow(), 300);
    QCOMPARE(pane->selectedItems().size(), 1);
    pane->SelectRow(5);
    QCOMPARE(pane->FirstSelectedRow(), 5);
    QCOMPARE(pane->selectedItems().size(), 1);
    // The list has rows 0 to 350, so 351 is the first row past the end. Neither it nor -1 may
    // clear the selection.
    pane->SelectRow(351);
    pane->SelectRow(-1);
    QCOMPARE(pane->FirstSelectedRow(), 5);
  }
};

QTEST_MAIN(CodeListPaneTest)
#include "CodeListPaneTest.moc"
