// The record view: hover and click on the cells, the panels they fill, the help pane, the
// selector and the navigation commands.
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include "UiTestSupport.h"
#include "settings/Settings.h"
#include "ui/mainwindow/LayoutApplier.h"
#include "ui/recordview/ViewColours.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;

// Drives the main window through WindowFixture: a test opens a generated file, selects a record,
// hovers or clicks cells and compares the panels, colours, commands and settings that result.
// Cells and bytes are indexed from 0 in the code, while the panels and SetRecordNumber count from
// 1. What is shown depends on the open file, the current record, the byte under the mouse and
// whether the field is fixed, so the tests set these up in that order. The help pane, tooltips,
// file report and phrase callback are checked on the same window.
class RecordViewTest : public QObject {
  Q_OBJECT

 private slots:
  void hoverHighlightsTheWholeFieldAndFillsThePanels_data();
  void hoverHighlightsTheWholeFieldAndFillsThePanels();
  void nothingHappensBeforeAFileIsOpen();
  void rightClickFixesLeftClickMovesRightClickReleases();
  void recordChangeKeepsTheBytePositionAndTheFixedField();
  void bukaRecord50ShowsNoRecordAndDisablesTheRecordCommands();
  void firstAndLastSkipEmptyRecordsAndBeepWhenAllAreEmpty();
  void helpPaneClicksCycleSizeAndAlignment();
  void helpPaneScrollsATallerText_data();
  void helpPaneScrollsATallerText();
  void toolTipsFollowTheHintsSwitch();
  void currentFileReportCountsRecords();
  void phraseNumberFieldAsksTheDialoguePane();
  void aDescriptionWiderThanTheWindowIsWholeInItsToolTip();
};

void RecordViewTest::aDescriptionWiderThanTheWindowIsWholeInItsToolTip() {
  WindowFixture f;
  f.window->resize(600, 466);
  // Lets the pending resize and layout events run before text widths are compared with the window.
  QTest::qWait(50);
  // 02 00 in bytes 1-2: the long "only once in the whole game" sentence; an empty record: a short one.
  QByteArray bytes(1600, '\0');
  bytes[0] = 2;
  bytes[4] = 1;
  f.Open(WriteFile(f.dir, "a.npc", bytes));
  auto* info = f.find<QLabel>(QStringLiteral("LblInfo"));
  // Record 1 holds the non-zero bytes set above; record 2, used further down, is all zero and
  // gives the short text.
  f.window->SetRecordNumber(1);
  f.Hover(0);
  // Guards the case itself: if the sentence fitted into the window, the tooltip check below would
  // prove nothing.
  QVERIFY(info->fontMetrics().horizontalAdvance(f.info() + f.suffix()) > f.window->centralWidget()->width());
  QCOMPARE(info->toolTip(), f.info() + f.suffix());
  f.window->SetRecordNumber(2);
  f.Hover(0);
  QVERIFY(!f.info().isEmpty());
  // The tooltip of the previous record must be cleared, not merely left unset, once the text fits
  // again.
  QVERIFY(info->toolTip().isEmpty());
}

// The cell under the mouse need not be the first of its field. Cell 29, for example, is byte 30
// and belongs to the four bytes 29-32, so the highlight starts at index 28 and is 4 wide.
void RecordViewTest::hoverHighlightsTheWholeFieldAndFillsThePanels_data() {
  QTest::addColumn<int>("cell");
  QTest::addColumn<int>("first");
  QTest::addColumn<int>("width");
  QTest::addColumn<QString>("position");
  QTest::newRow("second byte of a word") << 1 << 0 << 2 << "05:02 (01-02 as Word)";
  QTest::newRow("first byte of a word") << 2 << 2 << 2 << "05:03 (03-04 as Word)";
  QTest::newRow("byte field 9") << 8 << 8 << 1 << "05:09 (9 as Byte)";
  QTest::newRow("phrase number byte 14") << 13 << 13 << 1 << "05:14 (14 as Byte)";
  QTest::newRow("spare bytes") << 29 << 28 << 4 << "05:30 (29-32 as Bytes)";
}

void RecordViewTest::hoverHighlightsTheWholeFieldAndFillsThePanels() {
  QFETCH(int, cell);
  QFETCH(int, first);
  QFETCH(int, width);
  QFETCH(QString, position);
  WindowFixture f;
  f.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
  f.Open(WriteFile(f.dir, "057.npc", DistinctRecords()));
  f.window->SetRecordNumber(5);
  f.Hover(cell);
  QCOMPARE(f.position(), position);
  // All 32 cells are compared, so a highlight that spills over into a neighbouring field fails as
  // well as one that is too short.
  for (int i = 0; i < 32; ++i) {
    const bool inField = i >= first && i < first + width;
    QCOMPARE(f.cellColour(i) == kHoverColour, inField);
  }
  QVERIFY(!f.help().isEmpty());
  QVERIFY(!f.info().isEmpty());
  // The cells show record 5's bytes: (5 * 3 + k) in hexadecimal.
  QCOMPARE(f.cell(0)->text(), QStringLiteral("0F"));
  // Record 5 starts at 5 * 3 = 15, so the last cell holds 15 + 31 = 46, which is 2E.
  QCOMPARE(f.cell(31)->text(), QStringLiteral("2E"));
}

void RecordViewTest::nothingHappensBeforeAFileIsOpen() {
  WindowFixture f;
  f.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
  // Neither hovering nor a right click may select anything without a file, so the panels stay
  // empty and no field becomes fixed.
  f.Hover(3);
  f.Press(3, Qt::RightButton);
  QVERIFY(f.position().isEmpty());
  QVERIFY(f.info().isEmpty());
  QVERIFY(!f.window->selectionFixed());
  QVERIFY(!f.slider()->isEnabled());
  QVERIFY(!f.action("nSave")->isEnabled());
  QVERIFY(!f.action("nCopy")->isEnabled());
  QVERIFY(!f.action("nEdit")->isEnabled());
  QVERIFY(f.action("nOpen")->isEnabled());
}

void RecordViewTest::rightClickFixesLeftClickMovesRightClickReleases() {
  WindowFixture f;
  f.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  f.Hover(4);
  f.Press(4, Qt::RightButton);
  QVERIFY(f.window->selectionFixed());
  QCOMPARE(f.cellColour(4), kFixedColour);
  // Cells 4 and 5 form one word, so fixing either byte colours both.
  QCOMPARE(f.cellColour(5), kFixedColour);
  // Hovering elsewhere changes nothing while the field is fixed.
  f.Hover(20);
  QCOMPARE(f.position(), QStringLiteral("01:05 (05-06 as Word)"));
  QCOMPARE(f.cellColour(4), kFixedColour);
  // A left click moves the fixed field.
  f.Press(12, Qt::LeftButton);
  QCOMPARE(f.position(), QStringLiteral("01:13 (13 as Byte)"));
  QCOMPARE(f.cellColour(12), kFixedColour);
  // Moving the fixed field must also take the colour off the old one.
  QVERIFY(f.cellColour(4) != kFixedColour);
  // A right click releases it and the hover takes over again.
  f.Press(12, Qt::RightButton);
  QVERIFY(!f.window->selectionFixed());
  // The colour changes with the release itself, without waiting for another mouse move.
  QCOMPARE(f.cellColour(12), kHoverColour);
  f.Hover(0);
  QCOMPARE(f.position(), QStringLiteral("01:01 (01-02 as Word)"));
}

void RecordViewTest::recordChangeKeepsTheBytePositionAndTheFixedField() {
  WindowFixture f;
  f.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
  const QByteArray file = DistinctRecords();
  f.Open(WriteFile(f.dir, "a.npc", file));
  f.window->SetRecordNumber(3);
  f.Hover(13);
  f.Press(13, Qt::RightButton);
  f.window->SetRecordNumber(4);
  // Only the record part of the position changes, from 03 to 04; the byte part and the fixed state
  // are carried over.
  QCOMPARE(f.position(), QStringLiteral("04:14 (14 as Byte)"));
  QVERIFY(f.window->selectionFixed());
  QCOMPARE(f.cellColour(13), kFixedColour);
  // RecordHex counts records from 0, so index 3 is record number 4.
  QCOMPARE(f.window->RecordFromCells(), RecordHex(file, 3));
  // The negation binds tighter than the comparison, so this expects nPrev to be enabled at record
  // 4.
  QVERIFY(!f.action("nPrev")->isEnabled() == false);
  f.window->SetRecordNumber(1);
  // The two ends of the file, records 1 and 50, each disable the command that would lead beyond
  // them.
  QVERIFY(!f.action("nPrev")->isEnabled());
  QVERIFY(f.action("nNext")->isEnabled());
  f.window->SetRecordNumber(50);
  QVERIFY(!f.action("nNext")->isEnabled());
}

void RecordViewTest::bukaRecord50ShowsNoRecordAndDisablesTheRecordCommands() {
  WindowFixture f;
  f.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
  f.Open(WriteFile(f.dir, "b.npc", BukaFile(DistinctRecords())));
  QCOMPARE(f.window->store().fileType, std::string("ja"));
  // Copying a record first makes sure that nPaste is disabled at record 50 because of the record
  // and not for want of something to paste. The same copy lets it be enabled again at record 49.
  f.window->CopyRecord();
  f.window->SetRecordNumber(50);
  for (int i = 0; i < 32; ++i) QVERIFY(f.cell(i)->text().isEmpty());
  QCOMPARE(f.info(), QStringLiteral("Запись не существует"));
  for (const char* name : {"nEdit", "nCopy", "nPaste", "nDelFull", "nDelStand", "nNext"})
    QVERIFY2(!f.action(name)->isEnabled(), name);
  // This is a copy, not a reference, so it keeps the state from before the key presses. Disabled
  // menu commands alone would not prove that the keyboard leaves the records alone too.
  const auto before = f.window->store().records;
  f.Key(Qt::Key_Period, Qt::KeypadModifier);
  f.Key(Qt::Key_V, Qt::AltModifier);
  QCOMPARE(f.window->store().records, before);
  f.window->SetRecordNumber(49);
  QVERIFY(f.action("nPaste")->isEnabled());
}

void RecordViewTest::firstAndLastSkipEmptyRecordsAndBeepWhenAllAreEmpty() {
  WindowFixture f;
  // Records 1-4 and 31-50 empty.
  f.Open(WriteFile(f.dir, "a.npc", StandardFile([](int r, int k) { return r >= 4 && r < 30 ? k + 1 : 0; })));
  // The generator counts from 0, so r from 4 to 29 fills records 5 to 30. Starting at 20, in the
  // middle, makes both commands move.
  f.window->SetRecordNumber(20);
  f.window->FirstRecord();
  QCOMPARE(f.window->CurrentRecordNumber(), 5);
  f.window->LastRecord();
  QCOMPARE(f.window->CurrentRecordNumber(), 30);
  QCOMPARE(f.window->beepCount(), 0);

  f.Open(WriteFile(f.dir, "empty.npc", QByteArray(1600, '\0')));
  f.window->FirstRecord();
  f.window->LastRecord();
  // One beep for each command; the count was still 0 after the successful moves above.
  QCOMPARE(f.window->beepCount(), 2);
  // Opening the second file kept record 30, and a search that finds nothing leaves it there.
  QCOMPARE(f.window->CurrentRecordNumber(), 30);
}

void RecordViewTest::helpPaneClicksCycleSizeAndAlignment() {
  WindowFixture f;
  f.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
  auto* help = f.find<QLabel>("LblHelp");
  // Without a text the clicks do nothing.
  QTest::mouseClick(help, Qt::LeftButton);
  // No file is open yet, so the pane has no text and the size stays at its starting 8 points.
  QCOMPARE(f.window->settings().helpFontSize, 8.0f);
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  f.Hover(0);
  QList<float> sizes;
  for (int i = 0; i < 4; ++i) {
    QTest::mouseClick(help, Qt::LeftButton);
    sizes << f.window->settings().helpFontSize;
    // Both the stored setting and the font in use must follow the click; checking one alone would
    // miss a pane that was not updated.
    QCOMPARE(help->font().pointSizeF(), double(sizes.back()));
  }
  // The size goes up in steps of 2 and returns from 14 to 8 on the fourth click.
  QCOMPARE(sizes, (QList<float>{10, 12, 14, 8}));
  QList<Qt::Alignment> aligns;
  for (int i = 0; i < 3; ++i) {
    QTest::mouseClick(help, Qt::RightButton);
    // The mask removes the vertical flags, so only the horizontal part is compared.
    aligns << (help->alignment() & Qt::AlignHorizontal_Mask);
  }
  QCOMPARE(aligns, (QList<Qt::Alignment>{Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft}));
}

void RecordViewTest::helpPaneScrollsATallerText_data() {
  QTest::addColumn<int>("cell");
  QTest::addColumn<int>("clicks");  // left clicks on the pane: 8 points, then 10, 12, 14
  QTest::newRow("01-02 at 8 points") << 0 << 0;
  QTest::newRow("23-24 at 8 points") << 22 << 0;
  QTest::newRow("03-04 at 12 points") << 2 << 2;
  QTest::newRow("9 at 14 points") << 8 << 3;
  QTest::newRow("13 at 12 points") << 12 << 2;
}

void RecordViewTest::helpPaneScrollsATallerText() {
  QFETCH(int, cell);
  QFETCH(int, clicks);
  WindowFixture f;
  // The design size of the window.
  const WindowLayoutApplier& layout = *f.window->windowLayout();
  // The design height covers the client area only, so the height of the menu bar is added to it.
  f.window->resize(layout.ToPixels(zelkor::settings::kDesignClientWidth),
                   layout.ToPixels(zelkor::settings::kDesignClientHeight) + f.window->menuBar()->height());
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  f.Hover(cell);
  auto* help = f.find<QLabel>("LblHelp");
  for (int i = 0; i < clicks; ++i) QTest::mouseClick(help, Qt::LeftButton);
  // The new font size reaches the label's height and the scroll range through queued events, which
  // have to run before they are measured.
  QCoreApplication::processEvents();
  // A scroll area puts its widget inside a viewport, so the area is the label's grandparent.
  auto* area = qobject_cast<QScrollArea*>(help->parentWidget() ? help->parentWidget()->parentWidget() : nullptr);
  QVERIFY2(area, "the help pane has no scroll area");
  QWidget* view = area->viewport();
  const int needed = help->heightForWidth(view->width());
  // Checks the table row rather than the pane: a text that fits would make the scrolling checks
  // below meaningless.
  QVERIFY2(needed > view->height(), "the case should need more room than the pane has");
  QScrollBar* bar = area->verticalScrollBar();
  QVERIFY(bar->isVisible());
  QCOMPARE(bar->value(), 0);
  // The range must be exactly the part that does not fit; a smaller one would hide the last lines,
  // a larger one would scroll past the text.
  QCOMPARE(bar->maximum(), help->height() - view->height());
  QVERIFY(help->height() >= needed);
  // The wheel scrolls it, and so do the keys once the pane was clicked.
  QWheelEvent wheel(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  // The event goes to the viewport, where a real wheel turn over the text would arrive; -120 is
  // one notch downwards.
  QApplication::sendEvent(view, &wheel);
  QVERIFY(bar->value() > 0);
  // Twenty presses are meant to be more than the text needs: the check is that paging reaches the
  // end and stops there, and likewise at the top with Key_Up.
  for (int i = 0; i < 20; ++i) QTest::keyClick(area, Qt::Key_PageDown);
  QCOMPARE(bar->value(), bar->maximum());
  for (int i = 0; i < 20; ++i) QTest::keyClick(area, Qt::Key_Up);
  QCOMPARE(bar->value(), 0);
  // The clicks keep their meaning: the text, its size and alignment are the pane's own.
  QCOMPARE(help->font().pointSizeF(), 8.0 + 2 * clicks);
  // The left clicks changed only the size, so the first right click still starts the alignment
  // cycle with right.
  QTest::mouseClick(help, Qt::RightButton);
  QCOMPARE(help->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

void RecordViewTest::toolTipsFollowTheHintsSwitch() {
  WindowFixture f;
  f.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  f.Hover(2);
  QVERIFY(f.cell(2)->toolTip().isEmpty());
  QVERIFY(f.slider()->toolTip().isEmpty());
  // The switch is set directly in the settings, and the tooltips are then looked at after the next
  // hover, or for the slider after the next record change.
  f.window->settings().showHints = true;
  f.Hover(3);
  QCOMPARE(f.cell(3)->toolTip(), QStringLiteral("П. клик-выделить Дв. клик-редактировать"));
  QCOMPARE(f.find<QLabel>("LblHelp")->toolTip(), QStringLiteral("Л. клик-размер шрифта П. клик-положение"));
  f.window->SetRecordNumber(2);
  QCOMPARE(f.slider()->toolTip(), QStringLiteral("Выбор записи"));
}

void RecordViewTest::currentFileReportCountsRecords() {
  WindowFixture f;
  // A new file has no filled records, so the report gives 0.
  f.window->NewCommand();
  f.window->CurrentFileReport();
  QCOMPARE(f.dialogs.last()->title, QStringLiteral("Текущий файл..."));
  QCOMPARE(f.dialogs.last()->text, QStringLiteral("Тип файла:\nJA2-англ. JA2UB-любая версия\nЗаписей: 0"));
  QCOMPARE(f.dialogs.last()->icon, MessageIcon::Information);
  // Records with r from 0 to 6 are filled with ones and the rest with zeros, so 7 are counted: the
  // report leaves empty records out.
  f.Open(WriteFile(f.dir, "b.npc", BukaFile(StandardFile([](int r, int) { return r < 7 ? 1 : 0; }))));
  f.window->CurrentFileReport();
  QCOMPARE(f.dialogs.last()->text, QStringLiteral("Тип файла:\nАгония Власти\nЗаписей: 7"));
}

void RecordViewTest::phraseNumberFieldAsksTheDialoguePane() {
  WindowFixture f;
  f.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
  QList<int> asked;
  // The callback stands in for the dialogue pane and notes each phrase number it is asked for.
  f.window->phraseSync = [&](int phrase) { asked << phrase; };
  // Byte index 13 holds 7 and all other bytes hold 1, so a number read from the wrong cell would
  // show up as 1.
  f.Open(WriteFile(f.dir, "a.npc", StandardFile([](int, int k) { return k == 13 ? 7 : 1; })));
  f.Hover(12);
  // Cell 12 is next to the phrase number but is a field of its own, and hovering it must not ask
  // for a phrase.
  QVERIFY(asked.isEmpty());
  f.Hover(13);
  // Comparing the whole list also proves that a single hover asks exactly once.
  QCOMPARE(asked, QList<int>{7});
  QVERIFY(f.info().startsWith(QStringLiteral("НПЦ скажет фразу №_7")));
}

QTEST_MAIN(RecordViewTest)
#include "RecordViewTest.moc"
