// The value editor driven by keys and clicks offscreen: field selection, typing and encoding,
// Replace and Apply with the record handed back byte for byte, limit labels, code lists and
// closing.
#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "ui/mainwindow/CodeListPane.h"
#include "ui/ScriptedUserDialogs.h"
#include "ui/valueeditor/ValueEditor.h"

using namespace zelkor::ui;
using zelkor::semantics::CodeKind;

namespace {

// A record whose 32 bytes all differ, so a write into the wrong byte shows.
QString BaseRecord() {
  // 37 is odd, so multiplying by it modulo 256 gives no repeats over the 32 indexes. The record
  // starts 0B 30 55, and byte 13 is 492 & 0xFF = 236, or EC.
  QString hex;
  for (int i = 0; i < 32; ++i) hex += QStringLiteral("%1").arg((i * 37 + 11) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
  return hex;
}

// The base record with the bytes from `first` on replaced by `bytes` ("2C01").
QString WithBytes(const QString& record, int first, const QString& bytes) {
  // The replaced stretch is as long as the new text, so the record keeps its 64 characters. For
  // first = 2 and "2C01", characters 4 to 7 change.
  QString out = record;
  out.replace(2 * first, bytes.size(), bytes);
  return out;
}

// Records the sizes a window is resized to.
class SizeRecorder : public QObject {
 public:
  QList<QSize> seen;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) seen << static_cast<QResizeEvent*>(event)->size();
    // Returning false lets the resize go on to the window, so recording does not alter what is
    // being observed.
    return false;
  }
};

}  // namespace

// Drives one ValueEditor per Open call through its child widgets, found by object name, and reads
// the outcome from labels, signals and WorkingHex. Around each test init and cleanup rebuild the
// collaborators the editor is given: a code list pane and scripted dialogs. Byte indexes and list
// rows count from 0, while the captions on screen count bytes from 1.
class ValueEditorTest : public QObject {
  Q_OBJECT

 public:
  std::unique_ptr<QTemporaryDir> folder;
  std::unique_ptr<testing::ScriptedUserDialogs> dialogs;
  std::unique_ptr<CodeListPane> pane;
  std::unique_ptr<ValueEditor> editor;

  // Builds the editor without showing it, so a test can attach a spy before show(). The returned
  // pointer belongs to the editor member and dies with the next Open or with cleanup. A
  // recordIndex of -1 stands for having no record.
  ValueEditor* Open(int byteIndex, int recordIndex = 4, bool noAnimation = true,
                    bool hovered = false, bool showHints = false, const QString& hex = BaseRecord()) {
    // The previous editor goes first, so two editors never share the pane and the dialogs.
    editor.reset();
    ValueEditorContext context;
    context.recordIndex = recordIndex;
    context.recordHex = hex;
    context.byteIndex = byteIndex;
    context.openedFromHover = hovered;
    context.showHints = showHints;
    context.noCloseAnimation = noAnimation;
    context.codeList = pane.get();
    context.dialogs = dialogs.get();
    editor = std::make_unique<ValueEditor>(context);
    return editor.get();
  }
  template <typename T>
  T* Child(const char* name) {
    T* widget = editor->findChild<T*>(QString::fromLatin1(name));
    // Aborts the whole run with the missing name, since the callers use the result without a null
    // check.
    if (!widget) qFatal("no child %s", name);
    return widget;
  }
  QLineEdit* Txt() { return Child<QLineEdit>("Txt"); }
  QString Text(const char* name) { return Child<QLabel>(name)->text(); }
  bool Enabled(const char* name) { return Child<QWidget>(name)->isEnabled(); }
  bool TxtIsRed() { return Txt()->palette().color(QPalette::Text) == QColor(255, 0, 0); }
  // Sends real key presses after clearing, so the editor's key filtering applies. Tests that want
  // to get past that filtering call setText instead.
  void Type(const QString& text) {
    Txt()->clear();
    QTest::keyClicks(Txt(), text);
  }
  void Click(const char* name) { QTest::mouseClick(Child<QWidget>(name), Qt::LeftButton); }
  // A key press as the keyboard sends it, also for keys QTest cannot spell (Cyrillic).
  static void Press(QWidget* target, int key) {
    // Builds the text a key would produce: Key_B gives "b", while 0x0418 stays a capital Cyrillic
    // letter. This works for character keys whose code fits one QChar, not for Return or the
    // function keys.
    const QString text = key < 0x80 ? QString(QChar(key)).toLower() : QString(QChar(key));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
  }

 private slots:
  void init() {
    folder = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<testing::ScriptedUserDialogs>();
    pane = std::make_unique<CodeListPane>(dialogs.get());
    pane->SetListFolder(folder->path().toStdString());
    // The clipboard belongs to the application, not to the test, so text left by an earlier test
    // would otherwise carry over.
    QGuiApplication::clipboard()->clear();
  }
  void cleanup() {
    // The editor goes before the pane because its context was given a raw pointer to it. The pane
    // in turn goes before the next init replaces the dialogs it was built with.
    editor.reset();
    pane.reset();
  }

  void opensOnTheFieldOfTheByte_data() {
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("firstByte");
    QTest::addColumn<bool>("word");
    // Bytes 0-7 are four words at positions 0-3, bytes 8-19 are single at 4-15, bytes 20-27 are
    // four words at 16-19, and bytes 28-31 are single at 20-23. Byte 13 is thus 4 + (13 - 8) = 9,
    // and byte 25 is 16 + (25 - 20) / 2 = 18.
    QTest::newRow("byte 14") << 13 << 9 << "Запись 05 : Байт 14" << 13 << false;
    QTest::newRow("byte 1") << 0 << 0 << "Запись 05 : Байты 01-02" << 0 << true;
    QTest::newRow("byte 2") << 1 << 0 << "Запись 05 : Байты 01-02" << 0 << true;
    QTest::newRow("byte 8") << 7 << 3 << "Запись 05 : Байты 07-08" << 6 << true;
    QTest::newRow("byte 9") << 8 << 4 << "Запись 05 : Байт 09" << 8 << false;
    QTest::newRow("byte 20") << 19 << 15 << "Запись 05 : Байт 20" << 19 << false;
    QTest::newRow("byte 21") << 20 << 16 << "Запись 05 : Байты 21-22" << 20 << true;
    QTest::newRow("byte 25") << 24 << 18 << "Запись 05 : Байты 25-26" << 24 << true;
    QTest::newRow("byte 26") << 25 << 18 << "Запись 05 : Байты 25-26" << 24 << true;
    QTest::newRow("byte 28") << 27 << 19 << "Запись 05 : Байты 27-28" << 26 << true;
    QTest::newRow("byte 29") << 28 << 20 << "Запись 05 : Байт 29" << 28 << false;
    QTest::newRow("byte 32") << 31 << 23 << "Запись 05 : Байт 32" << 31 << false;
  }
  void opensOnTheFieldOfTheByte() {
    QFETCH(int, byteIndex);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(int, firstByte);
    QFETCH(bool, word);
    Open(byteIndex)->show();
    QCOMPARE(editor->objectName(), QStringLiteral("Edit"));
    QCOMPARE(editor->SelectedFieldPosition(), position);
    QCOMPARE(editor->windowTitle(), caption);
    const QString base = BaseRecord();
    const int low = base.mid(2 * firstByte, 2).toInt(nullptr, 16);
    if (word) {
      const int high = base.mid(2 * firstByte + 2, 2).toInt(nullptr, 16);
      QCOMPARE(Text("L_H"), base.mid(2 * firstByte, 2) + " " + base.mid(2 * firstByte + 2, 2));
      // A word is stored low byte first. Bytes 0 and 1 are 0B 30, giving 11 + 256 * 48 = 12299.
      QCOMPARE(Text("L_D"), QString::number(low + 256 * high));
    } else {
      QCOMPARE(Text("L_H"), base.mid(2 * firstByte, 2));
      QCOMPARE(Text("L_D"), QString::number(low));
    }
    QCOMPARE(Enabled("OptByte"), !word);
    QCOMPARE(Enabled("OptWord"), word);
    // Both buttons start off: nothing has been encoded for Replace, and the working record has no
    // change for Apply.
    QVERIFY(!Enabled("Com1"));
    QVERIFY(!Enabled("Com2"));
  }

  void fieldListHasTheTwentyFourEntries() {
    Open(0);
    auto* list = Child<QListWidget>("List");
    // Four words, twelve bytes, four words and four bytes make 24 entries covering 8 + 12 + 8 + 4
    // = 32 bytes.
    QCOMPARE(list->count(), 24);
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    QCOMPARE(texts.mid(0, 5), QStringList({"Байты 01-02", "Байты 03-04", "Байты 05-06", "Байты 07-08", "Байт 09"}));
    QCOMPARE(texts.at(15), QStringLiteral("Байт 20"));
    QCOMPARE(texts.mid(16, 4), QStringList({"Байты 21-22", "Байты 23-24", "Байты 25-26", "Байты 27-28"}));
    QCOMPARE(texts.mid(20), QStringList({"Байт 29", "Байт 30", "Байт 31", "Байт 32"}));
  }

  // Typing, Enter, Replace and Apply: what comes back is the record with exactly the field's
  // bytes changed, a word low byte first.
  void replaceAndApplyWriteTheFieldBack_data() {
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<int>("firstByte");
    QTest::addColumn<QString>("dec");
    // 300 is 0x012C, so the low byte 2C comes first and 01 second.
    QTest::newRow("word 300") << 2 << "300" << "2C 01" << 2 << "300";
    // Opening on byte 21, the second half of a word, must still write from byte 20.
    QTest::newRow("word 12") << 21 << "12" << "0C 00" << 20 << "12";
    QTest::newRow("word 0") << 6 << "0" << "00 00" << 6 << "0";
    QTest::newRow("word 65535") << 27 << "65535" << "FF FF" << 26 << "65535";
    // Leading zeros are accepted up to the five digits of a word, and the decimal label shows the
    // plain number afterwards.
    QTest::newRow("word 256 leading zeros") << 24 << "00256" << "00 01" << 24 << "256";
    QTest::newRow("byte 12") << 13 << "12" << "0C" << 13 << "12";
    QTest::newRow("byte 255") << 8 << "255" << "FF" << 8 << "255";
    QTest::newRow("byte 0 spare") << 30 << "0" << "00" << 30 << "0";
  }
  void replaceAndApplyWriteTheFieldBack() {
    QFETCH(int, byteIndex);
    QFETCH(QString, typed);
    QFETCH(QString, encoded);
    QFETCH(int, firstByte);
    QFETCH(QString, dec);
    Open(byteIndex, 6)->show();
    QSignalSpy applied(editor.get(), &ValueEditor::recordApplied);
    Type(typed);
    QVERIFY(!TxtIsRed());
    QTest::keyClick(Txt(), Qt::Key_Return);
    QCOMPARE(Text("Lbl3"), encoded);
    QCOMPARE(Txt()->text(), typed);  // Enter types nothing
    QVERIFY(Enabled("Com1"));
    Click("Com1");
    QCOMPARE(Text("L_H"), encoded);
    QCOMPARE(Text("L_D"), dec);
    // The labels separate bytes with a space and the record does not, so the space is removed
    // before building the expected record.
    const QString expected = WithBytes(BaseRecord(), firstByte, QString(encoded).remove(' '));
    QCOMPARE(editor->WorkingHex(), expected);
    QVERIFY(Enabled("Com2"));
    QCOMPARE(applied.count(), 0);  // Replace alone writes nothing back
    Click("Com2");
    QCOMPARE(applied.count(), 1);
    QCOMPARE(applied.at(0).at(0).toInt(), 6);
    QCOMPARE(applied.at(0).at(1).toString(), expected);
    QVERIFY(!Enabled("Com2"));
  }

  void outOfRangeIsRedAndCannotBeEncoded_data() {
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("red");
    QTest::newRow("byte 300") << 13 << "300" << true;
    QTest::newRow("byte 256") << 13 << "256" << true;
    QTest::newRow("byte 255") << 13 << "255" << false;
    // The number of digits is limited as well as the value: 0012 is 12 but has four digits where a
    // byte takes three. A word takes five, so 000012 is red too.
    QTest::newRow("byte four digits") << 13 << "0012" << true;
    QTest::newRow("word 65536") << 0 << "65536" << true;
    QTest::newRow("word six digits") << 0 << "000012" << true;
    QTest::newRow("word 65535") << 0 << "65535" << false;
    // Too long for any integer type, so a failed conversion has to count as out of range.
    QTest::newRow("word huge") << 0 << "99999999999999999999999" << true;
  }
  void outOfRangeIsRedAndCannotBeEncoded() {
    QFETCH(int, byteIndex);
    QFETCH(QString, typed);
    QFETCH(bool, red);
    Open(byteIndex)->show();
    QSignalSpy beeps(editor.get(), &ValueEditor::beeped);
    Type(typed);
    QCOMPARE(TxtIsRed(), red);
    QTest::keyClick(Txt(), Qt::Key_Return);
    // Typing a red value makes no sound by itself. The single beep comes from Enter refusing to
    // encode it.
    QCOMPARE(beeps.count(), red ? 1 : 0);
    QCOMPARE(Text("Lbl3").isEmpty(), red);
    QCOMPARE(Enabled("Com1"), !red);
  }

  void redClearsWhenTheValueFitsAgain() {
    Open(13)->show();
    Type("300");
    QVERIFY(TxtIsRed());
    QTest::keyClick(Txt(), Qt::Key_Backspace);
    QCOMPARE(Txt()->text(), QStringLiteral("30"));
    QVERIFY(!TxtIsRed());
    // The same text is red or not by the field it is checked for.
    Type("300");
    // Row 0 is a word, where 300 fits. Row 5 below is the single byte 10, where it does not, so a
    // change of row has to check the unchanged text again.
    Child<QListWidget>("List")->setCurrentRow(0);
    QVERIFY(!TxtIsRed());
    Child<QListWidget>("List")->setCurrentRow(5);
    QVERIFY(TxtIsRed());
  }

  void onlyDigitsReachTheValue() {
    Open(0)->show();
    QSignalSpy beeps(editor.get(), &ValueEditor::beeped);
    QTest::keyClicks(Txt(), "1a2 -3.x");
    QCOMPARE(Txt()->text(), QStringLiteral("123"));
    QCOMPARE(beeps.count(), 0);
    // Text that arrives otherwise (pasted) and is not a number is removed with a beep.
    Txt()->setText(QStringLiteral("12abc"));
    // The whole text goes, not just the letters; the digits 12 are not kept.
    QCOMPARE(Txt()->text(), QString());
    QCOMPARE(beeps.count(), 1);
  }

  void encodingEmptyBeeps() {
    Open(13)->show();
    QSignalSpy beeps(editor.get(), &ValueEditor::beeped);
    QTest::keyClick(Txt(), Qt::Key_Return);
    Click("OptByte");
    // One beep from Enter and one from the option button, as both routes refuse an empty value.
    QCOMPARE(beeps.count(), 2);
    QVERIFY(Text("Lbl3").isEmpty());
    QVERIFY(!Child<QRadioButton>("OptByte")->isChecked());
  }

  void optionButtonsEncodeAndStayUnchecked() {
    Open(0)->show();
    Type("300");
    Click("OptWord");
    QCOMPARE(Text("Lbl3"), QStringLiteral("2C 01"));
    // The option acts as a push button: it must not stay checked, or it would look like a lasting
    // choice of form.
    QVERIFY(!Child<QRadioButton>("OptWord")->isChecked());
    // A disabled option does nothing.
    Click("OptByte");
    QCOMPARE(Text("Lbl3"), QStringLiteral("2C 01"));
  }

  void keysBAndWEncodeOnlyForTheirField_data() {
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("B on a byte") << 13 << int(Qt::Key_B) << "0C";
    QTest::newRow("W on a byte") << 13 << int(Qt::Key_W) << "";
    QTest::newRow("W on a word") << 0 << int(Qt::Key_W) << "0C 00";
    QTest::newRow("B on a word") << 0 << int(Qt::Key_B) << "";
    // U+0418 sits on the same physical key as B in the Russian layout, so the shortcut works
    // without switching layouts.
    QTest::newRow("Cyrillic I on a byte") << 13 << 0x0418 << "0C";
  }
  void keysBAndWEncodeOnlyForTheirField() {
    QFETCH(int, byteIndex);
    QFETCH(int, key);
    QFETCH(QString, encoded);
    Open(byteIndex)->show();
    Type("12");
    Press(Txt(), key);
    QCOMPARE(Text("Lbl3"), encoded);
    QCOMPARE(Txt()->text(), QStringLiteral("12"));  // the letter itself is not typed
    // The keys work wherever the focus is.
    Txt()->setText("7");
    Press(Child<QListWidget>("List"), key);
    // The wrong letter for the field has an empty expectation and is skipped here. Otherwise two
    // characters mean a byte code, and anything longer a word.
    if (!encoded.isEmpty()) QCOMPARE(Text("Lbl3"), QString(encoded.size() == 2 ? "07" : "07 00"));
  }

  void replaceNeedsTheFormOfTheSelectedField() {
    Open(13)->show();
    Type("12");
    QTest::keyClick(Txt(), Qt::Key_Return);
    QVERIFY(Enabled("Com1"));
    auto* list = Child<QListWidget>("List");
    list->setCurrentRow(0);  // a word field: the byte code does not fit
    QVERIFY(!Enabled("Com1"));
    // Row 10 is byte index 14, again a single byte. The earlier code 0C was kept through the
    // change of row, so Replace comes back without encoding again and writes to the new field.
    list->setCurrentRow(10);
    QVERIFY(Enabled("Com1"));
    Click("Com1");
    QCOMPARE(editor->WorkingHex(), WithBytes(BaseRecord(), 14, "0C"));
  }

  void replacingWithTheSameValueLeavesApplyOff() {
    const QString base = BaseRecord();
    Open(13)->show();
    // Types the number already stored in byte 13: characters 26-27 are EC, which is 236. Replace
    // then changes nothing, and Apply follows the difference from the record, not the click.
    Type(QString::number(base.mid(26, 2).toInt(nullptr, 16)));
    QTest::keyClick(Txt(), Qt::Key_Return);
    Click("Com1");
    QVERIFY(!Enabled("Com2"));
    // Lower-case cells compare equal too.
    Open(13, 4, true, false, false, base.toLower())->show();
    Type(QString::number(base.mid(26, 2).toInt(nullptr, 16)));
    QTest::keyClick(Txt(), Qt::Key_Return);
    Click("Com1");
    QVERIFY(!Enabled("Com2"));
  }

  void severalReplacesApplyAsOneRecord() {
    Open(0, 0)->show();
    QSignalSpy applied(editor.get(), &ValueEditor::recordApplied);
    auto* list = Child<QListWidget>("List");
    Type("4");
    QTest::keyClick(Txt(), Qt::Key_Return);
    Click("Com1");
    list->setCurrentRow(9);  // byte 14
    Type("255");
    QTest::keyClick(Txt(), Qt::Key_Return);
    Click("Com1");
    Click("Com2");
    // Both replacements gather in the working copy, so a single signal carries the word at byte 0
    // and the byte at 13 together.
    QCOMPARE(applied.count(), 1);
    QCOMPARE(applied.at(0).at(1).toString(), WithBytes(WithBytes(BaseRecord(), 0, "0400"), 13, "FF"));
    // After Apply the working copy is the baseline: replacing the same value again changes nothing.
    Click("Com1");
    QVERIFY(!Enabled("Com2"));
  }

  void applyWithoutARecordReportsAndCloses() {
    // With index -1 the field can still be edited and replaced. The missing record is noticed at
    // Apply, which shows one critical message, emits nothing and closes.
    Open(13, -1)->show();
    QSignalSpy applied(editor.get(), &ValueEditor::recordApplied);
    Type("1");
    QTest::keyClick(Txt(), Qt::Key_Return);
    Click("Com1");
    Click("Com2");
    QCOMPARE(applied.count(), 0);
    QCOMPARE(dialogs->messageTexts(), QStringList{"Ошибка при обновлении записи"});
    QCOMPARE(dialogs->last()->icon, MessageIcon::Critical);
    QCOMPARE(dialogs->last()->title, QStringLiteral("Zelkor"));
    QVERIFY(!editor->isVisible());
  }

  void fieldShownTellsTheMainWindowWhatToMark() {
    Open(13, 4, true, /*hovered=*/true);
    // The spy goes on between Open and show(), because the first fieldShown is emitted on showing.
    QSignalSpy shown(editor.get(), &ValueEditor::fieldShown);
    editor->show();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0), (QList<QVariant>{13, 13, true}));
    Child<QListWidget>("List")->setCurrentRow(21);  // byte 30: the spare bytes' help
    // The first number is the selected field's first byte, 29 for row 21. The second can differ
    // from it, as here with 28. The last is the hover flag the editor was opened with, and it
    // stays the same as rows change.
    QCOMPARE(shown.last(), (QList<QVariant>{29, 28, true}));
    Child<QListWidget>("List")->setCurrentRow(17);
    QCOMPARE(shown.last(), (QList<QVariant>{22, 22, true}));

    Open(0, 4, true, /*hovered=*/false);
    QSignalSpy again(editor.get(), &ValueEditor::fieldShown);
    editor->show();
    QCOMPARE(again.last(), (QList<QVariant>{0, 0, false}));
  }

  void limitLabelsWorkOnlyForTheirField_data() {
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("255 on a byte") << 13 << "Lbl5" << true << "255" << "FF";
    QTest::newRow("65535 on a word") << 0 << "Lbl4" << true << "65535" << "FF FF";
    // For a label that does not belong to the field, the empty limit and code mean that the value
    // box and the code label stay empty.
    QTest::newRow("255 on a word") << 0 << "Lbl5" << false << "" << "";
    QTest::newRow("65535 on a byte") << 13 << "Lbl4" << false << "" << "";
  }
  void limitLabelsWorkOnlyForTheirField() {
    QFETCH(int, byteIndex);
    QFETCH(QString, label);
    QFETCH(bool, active);
    QFETCH(QString, limit);
    QFETCH(QString, encoded);
    Open(byteIndex)->show();
    auto* target = Child<QLabel>(label.toLatin1().constData());
    QClipboard* clipboard = QGuiApplication::clipboard();

    // Enter and leave events are sent straight to the label, so the highlight can be checked
    // without moving a real pointer.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(target, &enter);
    QCOMPARE(target->palette().color(QPalette::WindowText) == QColor(0, 0, 192), active);
    QCOMPARE(target->toolTip(),
             active ? QStringLiteral("Л. Клик-вставить; П. Клик-копировать в буфер") : QString());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(target, &leave);
    QVERIFY(target->palette().color(QPalette::WindowText) != QColor(0, 0, 192));

    // The marker text tells an untouched clipboard from an emptied one. A right click on an active
    // label replaces it with the limit, a left click empties it, and an inactive label leaves it
    // alone.
    clipboard->setText("before");
    QTest::mouseClick(target, Qt::RightButton);
    QCOMPARE(clipboard->text(), active ? limit : QStringLiteral("before"));

    clipboard->setText("before");
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(clipboard->text(), active ? QString() : QStringLiteral("before"));
    // A left click on an active label both fills the value box and encodes, so the code label is
    // filled without pressing Enter.
    QCOMPARE(Txt()->text(), limit);
    QCOMPARE(Text("Lbl3"), encoded);
  }

  void closingEmptiesTheClipboardAndDropsTheWork() {
    Open(13)->show();
    QSignalSpy applied(editor.get(), &ValueEditor::recordApplied);
    Type("1");
    QTest::keyClick(Txt(), Qt::Key_Return);
    Click("Com1");
    QGuiApplication::clipboard()->setText("something");
    Click("Com3");
    QVERIFY(!editor->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QCOMPARE(applied.count(), 0);
    // Closing hides the dialog but the object lives on, so its cleared state can still be read.
    // The replaced but unapplied byte is gone with the working copy.
    QCOMPARE(editor->WorkingHex(), QString());
    QCOMPARE(Child<QListWidget>("List")->count(), 0);
    QCOMPARE(Child<QLabel>("Lbl5")->toolTip(), QString());
  }

  void escapeClosesLikeClose() {
    Open(13)->show();
    QGuiApplication::clipboard()->setText("something");
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  }

  void closeAnimationShrinksThenCloses() {
    Open(13, 4, /*noAnimation=*/false)->show();
    // The window has to be really on screen first, so that the geometry taken below is the settled
    // one the animation starts from.
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QSignalSpy applied(editor.get(), &ValueEditor::recordApplied);
    Type("1");
    QTest::keyClick(Txt(), Qt::Key_Return);
    Click("Com1");
    const QRect before = editor->geometry();
    SizeRecorder sizes;
    editor->installEventFilter(&sizes);
    Click("Com3");
    // The clipboard is emptied as soon as Close is clicked, not when the animation ends.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QVERIFY(editor->isVisible());  // still shrinking
    Click("Com2");                  // too late: the work is dropped
    // Keeps running the event loop so the animation can advance, and gives up after three seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!editor->isVisible(), 3000);
    QCOMPARE(applied.count(), 0);
    QCOMPARE(editor->result(), int(QDialog::Rejected));
    QVERIFY(!sizes.seen.isEmpty());
    QVERIFY(sizes.seen.last().width() < before.width() / 4);
    // The window shrinks about its centre. Two pixels of tolerance allow for rounding when odd
    // sizes are halved.
    QVERIFY((editor->geometry().center() - before.center()).manhattanLength() <= 2);
  }

  void modalRunEndsOnceTheAnimationEnds() {
    Open(13, 4, /*noAnimation=*/false);
    QSignalSpy applied(editor.get(), &ValueEditor::recordApplied);
    // exec() blocks, so the steps are queued first and run inside its event loop. Apply is clicked
    // before Close, since work not yet applied is dropped once closing begins.
    QTimer::singleShot(0, editor.get(), [this] {
      Type("7");
      QTest::keyClick(Txt(), Qt::Key_Return);
      Click("Com1");
      Click("Com2");
      Click("Com3");
    });
    // The result is Rejected even though a record was applied: Apply reports through its signal,
    // so callers cannot learn of a change from the return value.
    QCOMPARE(editor->exec(), int(QDialog::Rejected));
    QCOMPARE(applied.count(), 1);
    QCOMPARE(applied.at(0).at(1).toString(), WithBytes(BaseRecord(), 13, "07"));
  }

  void closeWithoutAnimationIsImmediate() {
    Open(13, 4, /*noAnimation=*/true)->show();
    SizeRecorder sizes;
    editor->installEventFilter(&sizes);
    Click("Com3");
    QVERIFY(!editor->isVisible());
    // The recorder was installed after show(), so the sizing of the opening is not counted, and an
    // empty list means that no shrinking step took place.
    QVERIFY(sizes.seen.isEmpty());
  }

  void functionKeysShowTheCodeLists_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::newRow("F3 reactions") << int(Qt::Key_F3) << int(CodeKind::R) << 14;
    QTest::newRow("F4 actions") << int(Qt::Key_F4) << int(CodeKind::A) << 15;
    QTest::newRow("F5 triggers") << int(Qt::Key_F5) << int(CodeKind::T) << 500;
    QTest::newRow("F6 names") << int(Qt::Key_F6) << int(CodeKind::N) << 170;
    QTest::newRow("F7 items") << int(Qt::Key_F7) << int(CodeKind::I) << 351;
    QTest::newRow("F8 accepted quests") << int(Qt::Key_F8) << int(CodeKind::Qi) << 30;
    QTest::newRow("F9 completed quests") << int(Qt::Key_F9) << int(CodeKind::Qo) << 30;
  }
  void functionKeysShowTheCodeLists() {
    QFETCH(int, key);
    QFETCH(int, kind);
    QFETCH(int, count);
    Open(13)->show();
    auto* vs = Child<QScrollBar>("VS");
    QVERIFY(!vs->isEnabled());  // the pane was empty when the dialog opened
    QTest::keyClick(Txt(), static_cast<Qt::Key>(key));
    QVERIFY(pane->ShownKind().has_value());
    QCOMPARE(int(*pane->ShownKind()), kind);
    QCOMPARE(pane->count(), count);
    QVERIFY(vs->isEnabled());
    QCOMPARE(vs->minimum(), 0);
    // The bar's value is the row in the list, so it ends at count - 1; with 14 reactions the range
    // is 0 to 13.
    QCOMPARE(vs->maximum(), count - 1);
    QCOMPARE(vs->value(), 0);
    QCOMPARE(pane->FirstSelectedRow(), 0);
    QVERIFY(Txt()->text().isEmpty());
  }

  void scrollBarMovesTheCodeListSelection() {
    Open(4)->show();
    QTest::keyClick(editor.get(), Qt::Key_F5);
    auto* vs = Child<QScrollBar>("VS");
    vs->setValue(10);
    QCOMPARE(pane->FirstSelectedRow(), 10);
    // In the trigger list the row equals the code. Row 10 shows the code as a word, low byte
    // first, in its opening 13 characters.
    QCOMPARE(pane->currentItem()->text().left(13), QStringLiteral("№_10 (0A 00) "));
    vs->setValue(499);
    QCOMPARE(pane->FirstSelectedRow(), 499);
  }

  void scrollBarStartsAtTheSelectedCode() {
    // The list and its selection are set before Open because the editor takes the bar's range and
    // value from the pane as it finds it. With 170 names the maximum is 169, and the selected row
    // must not jump back to 0.
    pane->ShowList(CodeKind::N);
    pane->SelectRow(7);
    Open(17)->show();
    auto* vs = Child<QScrollBar>("VS");
    QVERIFY(vs->isEnabled());
    QCOMPARE(vs->maximum(), 169);
    QCOMPARE(vs->value(), 7);
    QCOMPARE(pane->FirstSelectedRow(), 7);
  }

  void pictureMenuOffersTheSevenLists() {
    Open(13, 4, true, false, /*showHints=*/true)->show();
    auto* img = Child<QToolButton>("Img");
    QCOMPARE(img->toolTip(), QStringLiteral("Смотреть коды"));
    QMenu* popup = img->menu();
    QVERIFY(popup);
    QCOMPARE(popup->objectName(), QStringLiteral("nPopUp"));
    QStringList captions;
    // Keeps the caption and drops anything after a tab, which is where Qt menus put shortcut text.
    for (QAction* action : popup->actions()) captions << action->text().section('\t', 0, 0);
    QCOMPARE(captions, QStringList({"Коды &Реакций", "Коды &Воздействий", "Коды &Триггеров", "Список &Имен",
                                    "Коды &Предметов", "Коды При&немаемых квестов",
                                    "Коды Завершенных &квестов"}));
    popup->actions().at(4)->trigger();
    QCOMPARE(*pane->ShownKind(), CodeKind::I);
    QCOMPARE(Child<QScrollBar>("VS")->maximum(), 350);

    Open(13, 4, true, false, /*showHints=*/false);
    QCOMPARE(Child<QToolButton>("Img")->toolTip(), QString());
  }

  void placementKeepsTheDialogOnTheScreen_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("expected");
    const QSize size(400, 300);
    // 96 dpi: 100 twips are 7 pixels, 1100 twips 73.
    QTest::newRow("centred") << QRect(100, 100, 800, 600) << QRect(QPoint(300, 250), size);
    QTest::newRow("off the right") << QRect(1200, 100, 800, 600) << QRect(QPoint(1280 - 7 - 400, 250), size);
    QTest::newRow("off the left") << QRect(-700, 100, 800, 600) << QRect(QPoint(7, 250), size);
    QTest::newRow("off the bottom") << QRect(100, 700, 800, 600) << QRect(QPoint(300, 800 - 73 - 300), size);
    QTest::newRow("off the top") << QRect(100, -600, 800, 600) << QRect(QPoint(300, 7), size);
  }
  void placementKeepsTheDialogOnTheScreen() {
    QFETCH(QRect, main);
    QFETCH(QRect, expected);
    // Placement takes the screen and the resolution as arguments, so the result does not depend on
    // the display the test runs on.
    QCOMPARE(ValueEditor::Placement(main, QSize(400, 300), QRect(0, 0, 1280, 800), 96.0), expected);
  }
};

// Supplies a main() with a QApplication, which the widgets need. The moc include follows because
// the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(ValueEditorTest)
#include "ValueEditorTest.moc"
