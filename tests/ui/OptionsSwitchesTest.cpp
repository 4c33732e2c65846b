// The options dialog's switches: how it opens on given settings, what each box changes, the
// pair of the dialogue-file choice, the pages, the placement, closing with and without the
// shrinking, the round trip through a real settings file and the Options command of the
// main window.
#include <QGroupBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include "OptionsTestSupport.h"
#include "UiTestSupport.h"
#include "settings/SettingsCorrections.h"
#include "settings/SettingsFile.h"
#include "ui/options/OptionsCommand.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;
using zelkor::settings::Settings;

// Drives the options dialog with simulated clicks and reads the outcome back as a Settings value.
// Settings go in through the fixture's constructor, boxes are clicked by object name, and
// settings() is compared with what the clicks should have made of it. Two kinds of switch are kept
// apart: four boxes change their setting at the click and emit switchesChanged, while the
// dialogue-file choice reaches the settings only on closing. Table rows name a setting by string,
// which FlagNamed turns into a member pointer. The last two tests take the same clicks through a
// settings file and through the main window's modal dialog.
Q_DECLARE_METATYPE(Settings)

namespace {

using Flag = bool Settings::*;

// The states of the pair and of CheckS1: checked / enabled of CheckS, CheckS1, CheckUS.
struct PairState {
  // CheckS1 contributes only whether it is enabled; its tick is a separate choice. PairOf fills
  // these five by position, and as they are all bool, a changed order would still compile and mix
  // the states up.
  bool sChecked, sEnabled, s1Enabled, usChecked, usEnabled;
};
PairState PairOf(const OptionsFixture& f) {
  return {f.box("CheckS")->isChecked(), f.box("CheckS")->isEnabled(), f.box("CheckS1")->isEnabled(),
          f.box("CheckUS")->isChecked(), f.box("CheckUS")->isEnabled()};
}
// CheckUS is both clear and disabled here, so the choice can be left only by clearing CheckS. A
// failing QVERIFY returns from this helper alone: the test is marked as failed, but the caller's
// remaining lines still run.
void ExpectDerive(const OptionsFixture& f) {
  const PairState p = PairOf(f);
  QVERIFY(p.sChecked && p.sEnabled && p.s1Enabled && !p.usChecked && !p.usEnabled);
}
// The mirror image of ExpectDerive, except that CheckS1 is enabled and disabled together with
// CheckS, so it is out of reach in this state.
void ExpectRemember(const OptionsFixture& f) {
  const PairState p = PairOf(f);
  QVERIFY(!p.sChecked && !p.sEnabled && !p.s1Enabled && p.usChecked && p.usEnabled);
}

}  // namespace

// Qt Test calls a slot once for each row of the slot with the same name plus _data. The tests
// build their own fixtures, so no dialog state passes from one to the next.
class OptionsSwitchesTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithDesignStateOnStartupSettings();
  void showsTheSettingsItOpensWith_data();
  void showsTheSettingsItOpensWith();
  void eachImmediateBoxChangesItsSwitchAtOnce_data();
  void eachImmediateBoxChangesItsSwitchAtOnce();
  void pairMovesTheChoiceBetweenDeriveAndRemember();
  void closingTakesOverTheDialogueChoice_data();
  void closingTakesOverTheDialogueChoice();
  void pagesShowTheirOwnControls();
  void placementCentresAndKeepsOnScreen_data();
  void placementCentresAndKeepsOnScreen();
  void shownDialogIsPlacedOverTheMainWindow();
  void closesAtOnceWithoutAnimationAndShrinksWithIt();
  void roundTripThroughSettingsFile();
  void optionsCommandOfMainWindowChangesItsSettings();
};

// The fixture is built from a default Settings{}, so the ticks expected here are the struct's
// defaults seen through the boxes: Check, CheckM and CheckS on, the others off. A changed default
// has to be changed here too.
void OptionsSwitchesTest::opensWithDesignStateOnStartupSettings() {
  OptionsFixture f;
  f.Show();
  QCOMPARE(f.options->windowTitle(), QStringLiteral("ZELKOR Параметры..."));
  QCOMPARE(f.tabs()->count(), 2);
  QCOMPARE(f.tabs()->tabText(0), QStringLiteral("Загрузка"));
  QCOMPARE(f.tabs()->tabText(1), QStringLiteral("Интерфейс"));
  QCOMPARE(f.tabs()->currentIndex(), 0);
  QCOMPARE(f.find<QGroupBox>("Frame1")->title(), QStringLiteral("Извлечь список"));
  QVERIFY(f.box("Check")->isChecked());
  QVERIFY(!f.box("CheckR")->isChecked());
  QVERIFY(!f.box("CheckA")->isChecked());
  QVERIFY(!f.box("CheckH")->isChecked());
  QVERIFY(f.box("CheckM")->isChecked());
  QVERIFY(!f.box("CheckS1")->isChecked());
  ExpectDerive(f);
  // The captions as the program has always shown them, misspellings included.
  QCOMPARE(f.box("CheckR")->text(), QStringLiteral("Ассоциировать файлы *.npc с этой прграммой"));
  QCOMPARE(f.box("CheckA")->text(), QStringLiteral("Блокировать анимацию при закрытие окон"));
  QCOMPARE(f.find<QPushButton>("ComQo")->text(), QStringLiteral("Квестов (&Завершенных)"));
  QCOMPARE(f.find<QPushButton>("ComOK")->text(), QStringLiteral("Закр&ыть"));
  QCOMPARE(f.options->settings(), Settings{});
}

// Each row sets a value opposite to the default, so a box that ignored its setting would fail.
// CheckM, for example, is ticked on default settings, and its row therefore uses false.
void OptionsSwitchesTest::showsTheSettingsItOpensWith_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("box");
  QTest::addColumn<bool>("value");
  QTest::newRow("autoShowPhrase off") << "autoShowPhrase" << "CheckM" << false;
  QTest::newRow("showHints on") << "showHints" << "CheckH" << true;
  QTest::newRow("noCloseAnimation on") << "noCloseAnimation" << "CheckA" << true;
  QTest::newRow("askBeforeReplace off") << "askBeforeReplace" << "Check" << false;
  QTest::newRow("autoLoadDialogue on") << "autoLoadDialogue" << "CheckS1" << true;
}

// Test tables hold the setting as a string, and this gives the member pointer to read or write it
// with. An unknown name yields a null member pointer, which the callers apply unchecked, so a new
// name in a table needs its line here first.
static Flag FlagNamed(const QString& name) {
  if (name == "autoShowPhrase") return &Settings::autoShowPhrase;
  if (name == "showHints") return &Settings::showHints;
  if (name == "noCloseAnimation") return &Settings::noCloseAnimation;
  if (name == "askBeforeReplace") return &Settings::askBeforeReplace;
  if (name == "autoLoadDialogue") return &Settings::autoLoadDialogue;
  return nullptr;
}

void OptionsSwitchesTest::showsTheSettingsItOpensWith() {
  QFETCH(QString, field);
  QFETCH(QString, box);
  QFETCH(bool, value);
  Settings s;
  s.*FlagNamed(field) = value;
  OptionsFixture f(s);
  // The dialog has not been shown at this point, so the tick must already have been set by the
  // constructor.
  QCOMPARE(f.box(box.toLatin1().constData())->isChecked(), value);
  // Loading changes nothing in what the dialog hands back.
  QCOMPARE(f.options->settings(), s);
}

void OptionsSwitchesTest::eachImmediateBoxChangesItsSwitchAtOnce_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("box");
  QTest::addColumn<bool>("start");
  // Both starting states are run for each of the four boxes, eight rows in all, so switching on
  // and switching off are each tested as the first click.
  for (bool start : {false, true}) {
    const char* state = start ? " from on" : " from off";
    QTest::newRow(qPrintable(QStringLiteral("Check") + state)) << "askBeforeReplace" << "Check" << start;
    QTest::newRow(qPrintable(QStringLiteral("CheckA") + state)) << "noCloseAnimation" << "CheckA" << start;
    QTest::newRow(qPrintable(QStringLiteral("CheckH") + state)) << "showHints" << "CheckH" << start;
    QTest::newRow(qPrintable(QStringLiteral("CheckM") + state)) << "autoShowPhrase" << "CheckM" << start;
  }
}

void OptionsSwitchesTest::eachImmediateBoxChangesItsSwitchAtOnce() {
  QFETCH(QString, field);
  QFETCH(QString, box);
  QFETCH(bool, start);
  // QSignalSpy stores signal arguments as QVariant, so the type has to be registered before the
  // spy is created for value<Settings>() to work below.
  qRegisterMetaType<Settings>();
  Settings s;
  s.*FlagNamed(field) = start;
  OptionsFixture f(s);
  // The spy is attached before the dialog is shown. The count of 1 after the click therefore also
  // proves that showing the dialog emits nothing.
  QSignalSpy spy(f.options.get(), &Options::switchesChanged);
  f.Show();
  f.Click(box.toLatin1().constData());
  QCOMPARE(f.box(box.toLatin1().constData())->isChecked(), !start);
  QCOMPARE(f.options->settings().*FlagNamed(field), !start);
  QCOMPARE(spy.count(), 1);
  // The signal carries the settings with the new value already in them, so a receiver need not ask
  // the dialog again.
  QCOMPARE(spy.at(0).at(0).value<Settings>().*FlagNamed(field), !start);
  // Only that switch moved.
  Settings expected = s;
  expected.*FlagNamed(field) = !start;
  QCOMPARE(f.options->settings(), expected);
  // A second click must restore the starting value and emit once more; a box that only ever
  // switched one way would pass everything above.
  f.Click(box.toLatin1().constData());
  QCOMPARE(f.options->settings().*FlagNamed(field), start);
  QCOMPARE(spy.count(), 2);
}

void OptionsSwitchesTest::pairMovesTheChoiceBetweenDeriveAndRemember() {
  {
    // Opening directly on the remembered path must give the same box states as clicking the way
    // there, which the second fixture does below.
    Settings s;
    s.rememberDialoguePath = true;
    s.dialogueNameFromScript = false;
    OptionsFixture f(s);
    ExpectRemember(f);
  }
  OptionsFixture f;
  f.Show();
  ExpectDerive(f);
  f.Click("CheckS");  // unchecking the chosen one moves the choice
  ExpectRemember(f);
  f.Click("CheckS");  // disabled: the click does nothing
  ExpectRemember(f);
  f.Click("CheckUS");
  ExpectDerive(f);
  // The previous click moved the choice back to CheckS and disabled CheckUS, so this one has no
  // effect.
  f.Click("CheckUS");
  ExpectDerive(f);
  // Nothing of the choice is handed back before closing.
  QCOMPARE(f.options->settings(), Settings{});
}

// The two columns after the clicks are the values expected once the dialog has closed. CheckS1
// counts only while the name is derived: with the remembered path chosen, autoLoadDialogue is
// expected to be false.
void OptionsSwitchesTest::closingTakesOverTheDialogueChoice_data() {
  QTest::addColumn<bool>("remember");    // the settings the dialog opens with
  QTest::addColumn<bool>("autoLoad");
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<bool>("rememberAfter");
  QTest::addColumn<bool>("autoLoadAfter");
  QTest::newRow("derive, load at once") << false << false << QStringList{"CheckS1"} << false << true;
  QTest::newRow("derive, load turned off") << false << true << QStringList{"CheckS1"} << false << false;
  QTest::newRow("derive, nothing clicked") << false << true << QStringList{} << false << true;
  // Loading starts on, but clearing CheckS moves the choice to the remembered path, so
  // autoLoadDialogue must come back false although CheckS1 itself was not clicked.
  QTest::newRow("remember chosen, load was on") << false << true << QStringList{"CheckS"} << true << false;
  QTest::newRow("remember kept") << true << false << QStringList{} << true << false;
  // The order of the clicks matters: CheckS1 is disabled until the click on CheckUS moves the
  // choice back to deriving, and only then can it be ticked.
  QTest::newRow("remember left, load clicked") << true << false << QStringList{"CheckUS", "CheckS1"} << false << true;
}

void OptionsSwitchesTest::closingTakesOverTheDialogueChoice() {
  QFETCH(bool, remember);
  QFETCH(bool, autoLoad);
  QFETCH(QStringList, clicks);
  QFETCH(bool, rememberAfter);
  QFETCH(bool, autoLoadAfter);
  Settings s;
  s.rememberDialoguePath = remember;
  // The two flags are one choice stored twice and must be opposites, on the way in here and on the
  // way out below.
  s.dialogueNameFromScript = !remember;
  s.autoLoadDialogue = autoLoad;
  // Without this the dialog would still be shrinking after the button press, and the isHidden()
  // check straight after it would fail.
  s.noCloseAnimation = true;
  OptionsFixture f(s);
  f.Show();
  for (const QString& c : clicks) f.Click(c.toLatin1().constData());
  f.Press("ComOK");
  QVERIFY(f.options->isHidden());
  QCOMPARE(f.options->settings().rememberDialoguePath, rememberAfter);
  QCOMPARE(f.options->settings().dialogueNameFromScript, !rememberAfter);
  QCOMPARE(f.options->settings().autoLoadDialogue, autoLoadAfter);
}

void OptionsSwitchesTest::pagesShowTheirOwnControls() {
  const char* first[] = {"ComReact", "ComAction", "ComTrig", "ComItem", "ComName", "ComQi", "ComQo", "ComAll", "Check"};
  const char* second[] = {"CheckR", "CheckA", "CheckH", "CheckM", "CheckS", "CheckS1", "CheckUS"};
  OptionsFixture f;
  f.Show();
  // The dialog opens on page 0, so starting with 1 makes each step a real change, and the return
  // to 1 shows that a page comes back complete after having been hidden.
  for (int page : {1, 0, 1}) {
    f.Page(page);
    QCOMPARE(f.find<QGroupBox>("Frame1")->title(), page ? QStringLiteral("Разное") : QStringLiteral("Извлечь список"));
    for (const char* n : first) QVERIFY2(f.find(n)->isVisible() == (page == 0), n);
    for (const char* n : second) QVERIFY2(f.find(n)->isVisible() == (page == 1), n);
    QVERIFY(f.find("ComOK")->isVisible());
    QVERIFY(f.tabs()->isVisible());
  }
  // Everything of both pages lies inside the fixed window.
  for (int page : {0, 1}) {
    f.Page(page);
    for (QWidget* w : f.options->findChildren<QWidget*>()) {
      // Controls of the other page are hidden now and get their check when their own page is up.
      if (!w->isVisible()) continue;
      // A widget's own geometry is relative to its parent, so nested controls are mapped into the
      // dialog's coordinates before they are compared with its rectangle.
      const QRect r(w->mapTo(f.options.get(), QPoint(0, 0)), w->size());
      QVERIFY2(f.options->rect().contains(r), qPrintable(w->objectName()));
    }
  }
}

void OptionsSwitchesTest::placementCentresAndKeepsOnScreen_data() {
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QPoint>("expected");
  // Screen 1280 x 800 at 96 dpi: 100 twips are 7 pixels, 1100 twips 73.
  QTest::newRow("centred") << QRect(100, 100, 600, 400) << QPoint(100 + 120, 100 + 80);
  // Centring a 360 wide dialog gives x = -500 + (600 - 360) / 2 = -380, which is raised to the
  // margin of 7. The y stays centred: 100 + (400 - 240) / 2 = 180.
  QTest::newRow("left of the screen") << QRect(-500, 100, 600, 400) << QPoint(7, 180);
  QTest::newRow("above the screen") << QRect(100, -400, 600, 400) << QPoint(220, 7);
  QTest::newRow("beyond the right edge") << QRect(1200, 100, 600, 400) << QPoint(1280 - 7 - 360, 180);
  // The centred x would be 900 + 120 = 1020, but the largest allowed is 1280 - 7 - 360 = 913, so a
  // main window that is still partly visible also gets its dialog pushed back.
  QTest::newRow("partly beyond the right edge") << QRect(900, 100, 600, 400) << QPoint(1280 - 7 - 360, 180);
  // The centred y of 700 + 80 = 780 is cut to 800 - 73 - 240 = 487; the margin at the bottom is
  // larger than on the other sides.
  QTest::newRow("below the screen") << QRect(100, 700, 600, 400) << QPoint(220, 800 - 73 - 240);
}

void OptionsSwitchesTest::placementCentresAndKeepsOnScreen() {
  QFETCH(QRect, main);
  QFETCH(QPoint, expected);
  // Placement works from plain rectangles, so the expected numbers do not depend on the screen the
  // test runs on.
  const QRect r = Options::Placement(main, QSize(360, 240), QRect(0, 0, 1280, 800), 96);
  QCOMPARE(r.topLeft(), expected);
  QCOMPARE(r.size(), QSize(360, 240));
}

void OptionsSwitchesTest::shownDialogIsPlacedOverTheMainWindow() {
  // The second position lies far to the left, where the dialog cannot simply be centred over the
  // main window.
  for (const QPoint mainAt : {QPoint(40, 30), QPoint(-2000, 30)}) {
    OptionsFixture f;
    f.main.move(mainAt);
    f.Show();
    QScreen* screen = f.options->screen();
    // The arithmetic has its own test above. This one checks that showing the dialog really
    // applies it, with frame sizes and the screen taken from the live windows.
    const QRect expected = Options::Placement(f.main.frameGeometry(), f.options->frameGeometry().size(),
                                              screen->availableGeometry(), screen->logicalDotsPerInch());
    QCOMPARE(f.options->frameGeometry().topLeft(), expected.topLeft());
    QVERIFY(screen->availableGeometry().contains(f.options->frameGeometry()));
  }
}

void OptionsSwitchesTest::closesAtOnceWithoutAnimationAndShrinksWithIt() {
  {
    OptionsFixture f;
    f.Show();
    // CheckA starts clear, so this click switches the animation off.
    f.Click("CheckA");  // takes effect for this very dialog
    f.Press("ComOK");
    QVERIFY(f.options->isHidden());
    QCOMPARE(f.options->result(), int(QDialog::Accepted));
  }
  OptionsFixture f;
  f.Show();
  const QRect before = f.options->geometry();
  QTest::keyClick(f.options.get(), Qt::Key_Escape);  // any way of closing takes the choice over
  // With the animation on, the dialog reports that it is closing while it is still visible, so
  // callers cannot take a close request for a hidden window.
  QVERIFY(f.options->closing());
  QVERIFY(f.options->isVisible());
  // The shrinking needs a running event loop; this macro keeps one going and checks again until
  // the dialog is hidden or three seconds have passed.
  QTRY_VERIFY_WITH_TIMEOUT(f.options->isHidden(), 3000);
  QVERIFY(f.options->geometry().width() < before.width());
  QCOMPARE(f.options->settings().dialogueNameFromScript, true);
}

void OptionsSwitchesTest::roundTripThroughSettingsFile() {
  QTemporaryDir dir;
  const std::string path = zelkor::settings::SettingsFilePath(dir.path().toStdString(), "zelkor");
  Settings start;
  // The dialog has no box for this path, so it shows whether settings without a control survive
  // the dialog and the file.
  start.npcPath = "/games/ja2/Data/NPCData/ED.npc";
  QVERIFY(zelkor::settings::WriteSettingsFile(path, start, "zelkor", ',').ok());

  // Reads the file afresh on each call and applies it to a default Settings{}, so nothing held in
  // memory can hide a value missing from the file. The read result is dereferenced unchecked,
  // which is why each write is verified first.
  const auto read = [&] {
    return zelkor::settings::ApplySettingsValues(*zelkor::settings::ReadSettingsFile(path), Settings{}, ',');
  };
  Settings loaded = read();
  {
    OptionsFixture f(loaded);
    f.Show();
    // CheckS moves the choice to the remembered path. CheckA switches the closing animation off,
    // so the press on ComOK closes the dialog at once and the settings can be read right after it.
    for (const char* c : {"Check", "CheckH", "CheckA", "CheckM", "CheckS"}) f.Click(c);
    f.Press("ComOK");
    loaded = f.options->settings();
  }
  QVERIFY(zelkor::settings::WriteSettingsFile(path, loaded, "zelkor", ',').ok());
  const Settings back = read();
  QCOMPARE(back.askBeforeReplace, false);
  QCOMPARE(back.showHints, true);
  QCOMPARE(back.noCloseAnimation, true);
  QCOMPARE(back.autoShowPhrase, false);
  QCOMPARE(back.rememberDialoguePath, true);
  QCOMPARE(back.dialogueNameFromScript, false);
  QCOMPARE(back.autoLoadDialogue, false);
  QCOMPARE(back.npcPath, start.npcPath);
  // The single comparisons above tell which setting was lost; this one covers the remaining fields
  // as well.
  QCOMPARE(back, loaded);

  // And the dialog opened on the file read back shows exactly that.
  OptionsFixture again(back);
  QVERIFY(!again.box("Check")->isChecked());
  QVERIFY(again.box("CheckH")->isChecked());
  QVERIFY(again.box("CheckA")->isChecked());
  QVERIFY(!again.box("CheckM")->isChecked());
  ExpectRemember(again);
}

void OptionsSwitchesTest::optionsCommandOfMainWindowChangesItsSettings() {
  WindowFixture w;
  ConnectOptionsDialog(*w.window, w.dialogs, OptionsAssociation{});
  w.Open(WriteFile(w.dir, "ED.npc", DistinctRecords()));
  QVERIFY(w.window->IsRecordShown());
  QVERIFY(w.slider()->toolTip().isEmpty());
  // A field the dialog does not show, set to check that taking over the dialog's settings leaves
  // it alone.
  w.window->settings().npcPath = "kept";
  bool seenImmediately = false;
  QString caption;
  // The trigger() call further down does not return until the modal dialog closes. The timer must
  // therefore be queued first, so that it fires inside the dialog's own loop and plays the user
  // there.
  QTimer::singleShot(0, [&] {
    auto* options = qobject_cast<Options*>(QApplication::activeModalWidget());
    // If the options dialog is not the active modal window, seenImmediately stays false and the
    // test fails on it afterwards.
    if (!options) return;
    caption = options->windowTitle();
    options->findChild<QTabBar*>("TabStrip")->setCurrentIndex(1);
    for (const char* name : {"CheckH", "CheckA", "CheckS"}) {
      auto* b = options->findChild<QCheckBox*>(name);
      // Seven pixels from the left edge lies on the indicator; the middle of a wide box may fall
      // outside the part that reacts to clicks.
      QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(7, b->height() / 2));
    }
    // The hints follow the box while the dialog is still open; the dialogue-file choice does not.
    seenImmediately = w.window->settings().showHints && w.window->settings().noCloseAnimation &&
                      !w.window->settings().rememberDialoguePath && !w.slider()->toolTip().isEmpty();
    QTest::mouseClick(options->findChild<QPushButton*>("ComOK"), Qt::LeftButton);
  });
  w.action("nOptions")->trigger();
  QCOMPARE(caption, QStringLiteral("ZELKOR Параметры..."));
  QVERIFY(seenImmediately);
  const Settings& s = w.window->settings();
  QVERIFY(s.showHints);
  QVERIFY(s.noCloseAnimation);
  // This was still false while the dialog was open, so it is the closing that handed it over.
  QVERIFY(s.rememberDialoguePath);
  QVERIFY(!s.dialogueNameFromScript);
  QCOMPARE(s.npcPath, std::string("kept"));
  QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(OptionsSwitchesTest)
#include "OptionsSwitchesTest.moc"
