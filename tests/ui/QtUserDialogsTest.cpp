// The real dialogs: what the user is shown and how the answer comes back, driven by a timer
// that plays the user while the dialog runs its own loop.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QListWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "UiTestSupport.h"
#include "l10n/Tr.h"
#include "ui/application/Translations.h"
#include "ui/common/QtUserDialogs.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;

class QtUserDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void questionButtonsMapToAnswers_data();
  void questionButtonsMapToAnswers();
  void questionButtonsSpeakTheProgramsLanguage_data();
  void questionButtonsSpeakTheProgramsLanguage();
  void openDialogShowsTheRequestAndReturnsThePickAndFilter();
  void cancelledSaveDialogIsNotAccepted();
  void fontDialogOpensOnTheExactFont_data();
  void fontDialogOpensOnTheExactFont();
  void fontDialogOffersFourToEighteenPoints();
};

namespace {
// Puts a path into the file dialog's name box, as typing it would. QFileDialog::selectFile()
// leaves the box alone while it has the keyboard focus, and whether it has it yet depends on
// when the dialog window got activated: the test would then accept with nothing picked.
void TypeFileName(QFileDialog* d, const QString& path) {
  if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) edit->setText(path);
}

// While a dialog played by the test stays open, the finishing step (when given) is tried again
// every 100 ms: a file dialog may still be resolving the picked file when first told to accept.
// After 30 seconds the dialog is rejected, so a dialog that never closes fails the test instead
// of hanging it.
template <typename T>
void WhileOpen(QPointer<T> dialog, std::function<void(T*)> finish, int triesLeft = 300) {
  QTimer::singleShot(100, [dialog, finish, triesLeft] {
    if (!dialog || !dialog->isVisible()) return;
    if (triesLeft == 0) {
      dialog->reject();
      return;
    }
    if (finish) finish(dialog);
    WhileOpen<T>(dialog, finish, triesLeft - 1);
  });
}

// Acts on the dialog once it is up, looking again every 20 ms for up to thirty seconds.
template <typename T>
void WhenShown(std::function<void(T*)> act, std::function<void(T*)> finish = {}, int triesLeft = 1500) {
  QTimer::singleShot(20, [act, finish, triesLeft] {
    if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
      act(w);
      WhileOpen<T>(QPointer<T>(w), finish);
    } else if (triesLeft > 0) {
      WhenShown<T>(act, finish, triesLeft - 1);
    } else if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      other->reject();
    }
  });
}
}  // namespace

void QtUserDialogsTest::questionButtonsMapToAnswers_data() {
  QTest::addColumn<int>("buttons");
  QTest::addColumn<int>("press");
  QTest::addColumn<int>("answer");
  QTest::newRow("yes") << int(Buttons::YesNoCancel) << int(QMessageBox::Yes) << int(Answer::Yes);
  QTest::newRow("no") << int(Buttons::YesNoCancel) << int(QMessageBox::No) << int(Answer::No);
  QTest::newRow("cancel") << int(Buttons::YesNoCancel) << int(QMessageBox::Cancel) << int(Answer::Cancel);
  QTest::newRow("yes of two") << int(Buttons::YesNo) << int(QMessageBox::Yes) << int(Answer::Yes);
  QTest::newRow("ok") << int(Buttons::Ok) << int(QMessageBox::Ok) << int(Answer::Ok);
}

void QtUserDialogsTest::questionButtonsMapToAnswers() {
  QFETCH(int, buttons);
  QFETCH(int, press);
  QFETCH(int, answer);
  QtUserDialogs dialogs;
  QString title, text;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    title = box->windowTitle();
    text = box->text();
    box->button(QMessageBox::StandardButton(press))->click();
  });
  const Answer a = dialogs.Ask(nullptr, "Zelkor", "Сохранть новый NPC файл?", MessageIcon::Question,
                               static_cast<Buttons>(buttons), Answer::Yes);
  QCOMPARE(int(a), answer);
  QCOMPARE(title, QStringLiteral("Zelkor"));
  QCOMPARE(text, QStringLiteral("Сохранть новый NPC файл?"));
}

void QtUserDialogsTest::questionButtonsSpeakTheProgramsLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QStringList>("captions");  // yes, no, cancel
  QTest::newRow("ru") << QStringLiteral("ru") << QStringList{"&Да", "&Нет", "Отмена"};
  QTest::newRow("en") << QStringLiteral("en") << QStringList{"&Yes", "&No", "Cancel"};
}

void QtUserDialogsTest::questionButtonsSpeakTheProgramsLanguage() {
  QFETCH(QString, language);
  QFETCH(QStringList, captions);
  QVERIFY(InstallTranslations(*QCoreApplication::instance(), language.toStdString()));
  QStringList shown;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    for (auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
      shown << (box->button(which) ? box->button(which)->text() : QString());
    box->button(QMessageBox::Cancel)->click();
  });
  QtUserDialogs dialogs;
  const Answer a =
      dialogs.Ask(nullptr, "Zelkor", "?", MessageIcon::Question, Buttons::YesNoCancel, Answer::Yes);
  for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) delete t;
  zelkor::l10n::UseLanguage("ru");
  QCOMPARE(shown, captions);
  QCOMPARE(int(a), int(Answer::Cancel));
}

void QtUserDialogsTest::openDialogShowsTheRequestAndReturnsThePickAndFilter() {
  QTemporaryDir dir;
  const QString path = WriteFile(dir, "057.npc", DistinctRecords());
  FileDialogRequest r;
  r.title = "ИЗМЕНЕНИЕ ФОРМАТА NPC ФАЙЛА";
  r.filters = {"Buka: АВ (*.npc)", "Ja2:eng.,UB:eng.&rus. (*.npc)"};
  r.filterIndex = 1;
  r.initialDir = path;  // a file: the dialog starts in its folder
  r.mustExist = true;
  QString title, selected, folder;
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    title = d->windowTitle();
    selected = d->selectedNameFilter();
    folder = d->directory().absolutePath();
    d->selectNameFilter(r.filters[0]);
    TypeFileName(d, path);
    static_cast<QDialog*>(d)->accept();
  }, [&](QFileDialog* d) {
    TypeFileName(d, path);
    static_cast<QDialog*>(d)->accept();
  });
  QtUserDialogs dialogs;
  const FileDialogResult result = dialogs.OpenFile(nullptr, r);
  QCOMPARE(title, r.title);
  QCOMPARE(selected, QStringLiteral("Ja2:eng.,UB:eng.&rus."));  // preselected, shown without its pattern
  QCOMPARE(folder, QDir(dir.path()).absolutePath());
  QVERIFY(result.accepted);
  QCOMPARE(QFileInfo(result.path).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
  QCOMPARE(result.filterIndex, 0);
}

void QtUserDialogsTest::cancelledSaveDialogIsNotAccepted() {
  FileDialogRequest r;
  r.title = "СОХРАНИТЬ NPC ФАЙЛ КАК...";
  r.filters = {"*.NPC (*.npc)", "Все файлы (*)"};
  WhenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
  QtUserDialogs dialogs;
  QVERIFY(!dialogs.SaveFile(nullptr, r).accepted);
}

void QtUserDialogsTest::fontDialogOpensOnTheExactFont_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<qreal>("points");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<bool>("italic");
  QTest::addColumn<QString>("tick");  // a box the user ticks before OK, or none
  const QStringList installed = QFontDatabase::families();
  const QString some = installed.isEmpty() ? QStringLiteral("Sans Serif") : installed.front();
  // The design font, which this system lacks, in its 9.75 points.
  QTest::newRow("design font untouched") << "MS Sans Serif" << 9.75 << false << false << "";
  QTest::newRow("installed, bold") << some << 12.0 << true << false << "";
  QTest::newRow("installed, italic") << some << 18.0 << false << true << "";
  QTest::newRow("italic ticked") << "MS Sans Serif" << 9.75 << false << false << "Italic";
  QTest::newRow("bold ticked off") << some << 8.0 << true << false << "Bold";
}

void QtUserDialogsTest::fontDialogOpensOnTheExactFont() {
  QFETCH(QString, family);
  QFETCH(qreal, points);
  QFETCH(bool, bold);
  QFETCH(bool, italic);
  QFETCH(QString, tick);
  QFont initial(family);
  initial.setPointSizeF(points);
  initial.setBold(bold);
  initial.setItalic(italic);
  WhenShown<QDialog>([&](QDialog* d) {
    if (!tick.isEmpty()) d->findChild<QCheckBox*>(tick)->click();
    d->accept();
  });
  QtUserDialogs dialogs;
  const auto chosen = dialogs.PickFont(nullptr, initial);
  QVERIFY(chosen.has_value());
  QCOMPARE(chosen->family(), family);
  QCOMPARE(chosen->pointSizeF(), points);
  QCOMPARE(chosen->bold(), bold != (tick == "Bold"));
  QCOMPARE(chosen->italic(), italic != (tick == "Italic"));
}

void QtUserDialogsTest::fontDialogOffersFourToEighteenPoints() {
  QFont initial(QStringLiteral("MS Sans Serif"));
  initial.setPointSizeF(9.75);
  QStringList sizes, selected, sizeLabels;
  QString preview;
  bool cancelled = false;
  WhenShown<QDialog>([&](QDialog* d) {
    auto* label = d->findChild<QLabel*>(QStringLiteral("SizeLabel"));
    if (label) sizeLabels << label->text();
    if (auto* sample = d->findChild<QLabel*>(QStringLiteral("Sample"))) preview = sample->text();
    auto* list = d->findChild<QListWidget*>(QStringLiteral("SizeList"));
    if (list) {
      for (int row = 0; row < list->count(); ++row) sizes << list->item(row)->text();
      if (list->currentItem()) selected << list->currentItem()->text();
      // A size picked from the list is taken.
      list->setCurrentRow(static_cast<int>(sizes.indexOf(QStringLiteral("14"))));
    }
    if (label) sizeLabels << label->text();
    auto* fonts = d->findChild<QListWidget*>(QStringLiteral("FontList"));
    if (fonts && fonts->currentItem()) selected << fonts->currentItem()->text();
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  QtUserDialogs dialogs;
  const auto chosen = dialogs.PickFont(nullptr, initial, QStringLiteral("你好，朋友。  Привет"));
  QStringList expected;
  for (int p = 4; p <= 18; ++p) expected << QString::number(p);
  // Only whole sizes are choices; the font's own 9.75 is named above the list, not in it.
  QCOMPARE(sizes, expected);
  QCOMPARE(selected, QStringList({QStringLiteral("MS Sans Serif")}));
  QCOMPARE(sizeLabels, QStringList({QStringLiteral("Размер: ") + QLocale().toString(9.75), QStringLiteral("Размер: 14")}));
  // The preview shows the phrase given, its spaces run together, before the dialog's own letters.
  QCOMPARE(preview, QStringLiteral("你好，朋友。 Привет\nАаБбВв AaBbCc 0123"));
  QVERIFY(chosen.has_value());
  QCOMPARE(chosen->pointSizeF(), 14.0);
  QCOMPARE(chosen->family(), QStringLiteral("MS Sans Serif"));
  // OK without a pick keeps the size in between.
  WhenShown<QDialog>([&](QDialog* d) { d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); });
  QCOMPARE(dialogs.PickFont(nullptr, initial)->pointSizeF(), 9.75);
  // Cancel gives nothing back.
  WhenShown<QDialog>([&](QDialog* d) { cancelled = true; d->reject(); });
  QVERIFY(!dialogs.PickFont(nullptr, initial).has_value());
  QVERIFY(cancelled);
}

QTEST_MAIN(QtUserDialogsTest)
#include "QtUserDialogsTest.moc"
