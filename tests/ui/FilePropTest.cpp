// The dialogue file information window: its caption and figures for each state of the file,
// the fixed columns, and closing by a typed key or a click, with and without the shrinking.
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "dialogue/DialogueFile.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/info/FileProp.h"
#include "ui/ScriptedUserDialogs.h"

using namespace zelkor::ui;
using zelkor::dialogue::DialogueFile;
using zelkor::dialogue::DialogueKind;

namespace {

// Labels 0 to 5 hold the figures: kind, filled lines with the total in brackets, first filled
// line, last filled line, size on disk and expected size when saved. The labels from 6 on name the
// keys.
QStringList Values(const FileProp& p) {
  QStringList out;
  for (int i = 0; i < 6; ++i) out << p.label(i)->text();
  return out;
}

// A file of the kind with the given phrases filled, saved to disk when path is given.
DialogueFile Make(DialogueKind kind, const QList<int>& filled, const QString& path = {}) {
  DialogueFile f;
  // Must run before the phrases are filled, since it sets the file up as an empty one of the given
  // kind.
  zelkor::dialogue::NewDialogue(f, kind);
  for (int i : filled) f.phrases[i] = "phrase " + std::to_string(i);
  if (!path.isEmpty()) {
    f.path = path.toStdString();
    f.fileName = QFileInfo(path).fileName().toStdString();
    // The path is set before this call because the file is written from the structure alone. A
    // failure stops the whole program: QVERIFY cannot be used in a function that returns a value.
    if (!zelkor::dialogue::WriteFormat(f).ok()) qFatal("cannot write %s", qPrintable(path));
  }
  return f;
}

}  // namespace

// Most tests hand the window a DialogueFile built in memory and read its labels back. The last one
// reaches the window through the pane's own button.
class FilePropTest : public QObject {
  Q_OBJECT

 private slots:
  void figures_data();
  void figures();
  void unsavedEditsCount();
  void columnsAndKeys();
  void closing_data();
  void closing();
  void closeAnimationShrinksThenCloses();
  void infoButtonOpensItModal();
};

void FilePropTest::figures_data() {
  QTest::addColumn<int>("state");  // 0 no file, 1 new comments, 2 saved NPC, 3 civilian, 4 deleted
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QStringList>("values");
  QTest::newRow("no file") << 0 << "Файл не открыт" << QStringList{"-", "-", "-", "-", "-", "-"};
  QTest::newRow("new comments") << 1 << "Новый файл"
                                << QStringList{"Комментарии НПЦ", "0 (35)", "Нет", "Нет", "Файл не сохранен",
                                               "16320 байт"};
  QTest::newRow("NPC dialogue 3 and 57") << 2 << "057.EDT"
                                         << QStringList{"Диалоги НПЦ", "2 (143)", "3", "57", "27840 байт",
                                                        "27840 байт"};
  QTest::newRow("civilian ending at 14") << 3 << "CIV01.EDT"
                                         << QStringList{"Диалоги гражд-их", "2 (15)", "0", "14", "4800 байт",
                                                        "4800 байт"};
  QTest::newRow("deleted from disk") << 4 << "057.EDT"
                                     << QStringList{"Диалоги НПЦ", "1 (143)", "5", "5", "Файл не найден",
                                                    "2880 байт"};
}

void FilePropTest::figures() {
  QFETCH(int, state);
  QFETCH(QString, caption);
  QFETCH(QStringList, values);
  QTemporaryDir dir;
  DialogueFile file;
  if (state == 1) file = Make(DialogueKind::NpcComments, {});
  if (state == 2) file = Make(DialogueKind::NpcDialogue, {3, 57}, dir.filePath(QStringLiteral("057.EDT")));
  if (state == 3) file = Make(DialogueKind::CivilianDialogue, {0, 14}, dir.filePath(QStringLiteral("CIV01.EDT")));
  if (state == 4) {
    file = Make(DialogueKind::NpcDialogue, {5}, dir.filePath(QStringLiteral("057.EDT")));
    // Removed after it was written, so the size on disk is reported as not found, while the
    // expected size still comes from the phrases in memory: 6 * 480 = 2880.
    QFile::remove(dir.filePath(QStringLiteral("057.EDT")));
  }
  FileProp prop(file, true);
  QCOMPARE(prop.windowTitle(), caption);
  QCOMPARE(Values(prop), values);
}

void FilePropTest::unsavedEditsCount() {
  QTemporaryDir dir;
  DialogueFile file = Make(DialogueKind::NpcDialogue, {1}, dir.filePath(QStringLiteral("1.EDT")));
  file.phrases[99] = "typed, not saved";
  FileProp prop(file, true);
  QCOMPARE(Values(prop), (QStringList{"Диалоги НПЦ", "2 (143)", "1", "99", "960 байт", "48000 байт"}));
}

void FilePropTest::columnsAndKeys() {
  // An empty file is enough here, because these columns and positions do not depend on what is
  // open.
  FileProp prop(DialogueFile{}, true);
  const QStringList left = prop.leftColumn();
  QCOMPARE(left.size(), 19);
  QCOMPARE(left.count(QString(95, QLatin1Char('*'))), 3);
  QCOMPARE(left[1], QStringLiteral("Файл открыт как"));
  QCOMPARE(left[6], QStringLiteral("Предпологаемый размер при сохранении"));
  QCOMPARE(left[8], QStringLiteral("Hot Keys:"));
  QCOMPARE(left[14], QStringLiteral("Перейти к последней существующей строке"));
  QCOMPARE(left[18], QStringLiteral("Вызов этого окна"));
  const QStringList keys{"NumPad ...", "Home",    "End",     "Стрелка вправо", "Стрелка влево",
                         "Page Down",  "Page Up", "Ctrl+F3", "Ctrl+F2",        "Ctrl+F1"};
  // The list holds the texts of labels 6 to 15, so it must grow together with kLabelCount or the
  // index would run past its end.
  for (int i = 6; i < FileProp::kLabelCount; ++i) QCOMPARE(prop.label(i)->text(), keys[i - 6]);
  // The value labels are 200 twips apart and each key label stands on its row of the left column.
  const int dpi = prop.logicalDpiY();
  // A twip is 1/1440 inch, and the division drops the fraction. At 96 dpi the first label lies at
  // 260 * 96 / 1440 = 17 pixels and the second at 460 * 96 / 1440 = 30.
  for (int i = 0; i < 6; ++i) QCOMPARE(prop.label(i)->y(), (260 + 200 * i) * dpi / 1440);
  QCOMPARE(prop.label(6)->y(), 1720 * dpi / 1440);   // Hot Keys:
  QCOMPARE(prop.label(13)->y(), 3320 * dpi / 1440);  // Шрифт и фон
  QVERIFY(prop.label(15)->y() + prop.label(15)->height() <= prop.height());
  // Translated texts differ in width, so each label is checked against the right edge of the
  // window.
  for (int i = 0; i < FileProp::kLabelCount; ++i) QVERIFY(prop.label(i)->x() + prop.label(i)->width() <= prop.width());
}

void FilePropTest::closing_data() {
  QTest::addColumn<int>("how");  // 0 letter, 1 Enter, 2 Escape, 3 Backspace, 4 click on window, 5 click on a label
  QTest::newRow("letter") << 0;
  QTest::newRow("Enter") << 1;
  QTest::newRow("Escape") << 2;
  QTest::newRow("Backspace") << 3;
  QTest::newRow("click on the window") << 4;
  QTest::newRow("click on a label") << 5;
}

void FilePropTest::closing() {
  QFETCH(int, how);
  // The true turns the shrinking off, so the window is gone as soon as the key or click returns
  // and the final check needs no wait.
  FileProp prop(Make(DialogueKind::NpcDialogue, {0}), true);
  prop.show();
  QVERIFY(QTest::qWaitForWindowExposed(&prop));
  // Keys that type nothing leave it open.
  QTest::keyClick(&prop, Qt::Key_F5);
  QTest::keyClick(&prop, Qt::Key_Shift);
  QVERIFY(prop.isVisible());
  switch (how) {
    case 0: QTest::keyClick(&prop, Qt::Key_Q); break;
    case 1: QTest::keyClick(&prop, Qt::Key_Return); break;
    case 2: QTest::keyClick(&prop, Qt::Key_Escape); break;
    case 3: QTest::keyClick(&prop, Qt::Key_Backspace); break;
    case 4: QTest::mouseClick(&prop, Qt::LeftButton, {}, QPoint(5, 5)); break;
    // A label is a child widget and gets the click before the window does, so this shows that such
    // clicks close the window as well, with the right button too.
    case 5: QTest::mouseClick(prop.label(3), Qt::RightButton); break;
  }
  QVERIFY(!prop.isVisible());
}

void FilePropTest::closeAnimationShrinksThenCloses() {
  FileProp prop(Make(DialogueKind::NpcDialogue, {0}), false);
  prop.show();
  QVERIFY(QTest::qWaitForWindowExposed(&prop));
  const QSize before = prop.size();
  QTest::keyClick(&prop, Qt::Key_Q);
  // The window is marked as closing at once but stays visible until the shrinking has finished.
  QVERIFY(prop.closing());
  QVERIFY(prop.isVisible());  // still shrinking
  QTest::qWait(FileProp::kCloseAnimationMs / 2);
  // On a slow machine the animation may already be over after this wait, so the width is compared
  // only while the window is still shown.
  if (prop.isVisible()) QVERIFY(prop.width() < before.width());
  QTRY_VERIFY_WITH_TIMEOUT(!prop.isVisible(), 3000);
}

void FilePropTest::infoButtonOpensItModal() {
  testing::ScriptedUserDialogs dialogs;
  zelkor::settings::Settings settings;
  // Without the animation the click inside the timer closes the window at once and lets the modal
  // call return.
  settings.noCloseAnimation = true;
  DialoguePane pane(dialogs, settings);
  pane.show();
  pane.button(QStringLiteral("New"))->click();
  QStringList seen;
  // Must be set before the click on Info, which does not return while the modal window is open.
  // The timer fires inside that window's event loop, reads the labels and closes it. If another
  // kind of window or none is active, the list stays empty and the comparison fails.
  QTimer::singleShot(0, [&] {
    auto* prop = qobject_cast<FileProp*>(QApplication::activeModalWidget());
    if (!prop) return;
    seen << prop->windowTitle() << Values(*prop);
    QTest::mouseClick(prop, Qt::LeftButton, {}, QPoint(3, 3));
  });
  pane.button(QStringLiteral("Info"))->click();
  // With no line filled the expected size is 142 * 480 = 68160 bytes, one line fewer than the 143
  // shown in brackets.
  QCOMPARE(seen, (QStringList{"Новый файл", "Диалоги НПЦ", "0 (143)", "Нет", "Нет", "Файл не сохранен",
                              "68160 байт"}));
  QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(FilePropTest)
#include "FilePropTest.moc"
