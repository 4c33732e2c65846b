// The settings of the main window through a real settings file: a window is changed in every
// way the file keeps, closed (the settings are written), and a new window started from the same
// folder (the settings are read) must come back the same.
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ScriptedUserDialogs.h"
#include "UiTestSupport.h"
#include "settings/SettingsFile.h"
#include "ui/application/AppPaths.h"
#include "ui/application/Application.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/dialogue/DialogueTextBox.h"
#include "ui/mainwindow/LayoutApplier.h"
#include "ui/mainwindow/SplitterBar.h"
#include "ui/mainwindow/MainWindow.h"

using namespace zelkor;
using namespace zelkor::ui;
using namespace zelkor::ui::testing;

namespace {

// A window started the way the program starts it, with its settings in ZELKOR_HOME.
struct StartedWindow {
  // Must stay declared before the window: the window is built on a reference to it, and members
  // are destroyed in reverse order, so the window goes first.
  ScriptedUserDialogs dialogs;
  std::unique_ptr<MainWindow> window;

  StartedWindow() {
    window = std::make_unique<MainWindow>(dialogs);
    ConnectSettingsFile(*window);
    // The paths are resolved from the environment at this moment, so kHomeVariable has to be set
    // before a StartedWindow is built; init() does that.
    UseAppPaths(*window, ResolveAppPaths(CurrentAppPathsInputs()));
    window->LoadStep();
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
  }
  WindowLayoutApplier& layout() const { return *window->windowLayout(); }
  DialoguePane& pane() const { return *window->dialoguePane(); }
  QLabel* help() const { return window->findChild<QLabel*>(QStringLiteral("LblHelp")); }
  QWidget* txt() const { return window->findChild<QWidget*>(QStringLiteral("Txt")); }
};

// Gives an empty string unless the folder holds exactly one .ini file, so a stray second one is
// reported like a missing one.
QString SettingsFileIn(const QString& folder) {
  const QStringList found = QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files);
  return found.size() == 1 ? QDir(folder).filePath(found.front()) : QString();
}

}  // namespace

class LayoutSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void everyKeyComesBackAfterCloseAndStart();
  void firstStartCentresTheDesignWindow();
  void pathsThatAreGoneAreDropped();

 private:
  std::unique_ptr<QTemporaryDir> home_;
  QString npc_;
  QString edt_;
};

void LayoutSettingsTest::init() {
  home_ = std::make_unique<QTemporaryDir>();
  QVERIFY(home_->isValid());
  qputenv(kHomeVariable, home_->path().toLocal8Bit());
  npc_ = home_->filePath(QStringLiteral("057.NPC"));
  edt_ = home_->filePath(QStringLiteral("057.EDT"));
  // Copies, because one of the tests deletes both files and the fixtures must stay whole.
  QVERIFY(QFile::copy(QStringLiteral(ZELKOR_FIXTURES "/game/057.NPC"), npc_));
  QVERIFY(QFile::copy(QStringLiteral(ZELKOR_FIXTURES "/game/057.EDT"), edt_));
}

void LayoutSettingsTest::cleanup() {
  // Unset before the folder is removed, so the variable never names a folder that is gone.
  qunsetenv(kHomeVariable);
  home_.reset();
}

void LayoutSettingsTest::everyKeyComesBackAfterCloseAndStart() {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // These outlive the inner block: the first window must be destroyed before the second is
  // started, yet its values are needed for the comparison.
  settings::Settings before;
  QRect outerBefore;
  QFont txtFontBefore;
  {
    StartedWindow a;
    // Geometry inside the screen, so that no correction applies.
    a.window->resize(std::min(700, screen.width() - 80), std::min(520, screen.height() - 60));
    a.window->move(screen.left() + 30, screen.top() + 20);
    QTest::qWait(20);
    // Bars dragged by the mouse.
    QTest::mousePress(a.layout().verticalBar(), Qt::LeftButton, {}, QPoint(0, 5));
    QTest::mouseMove(a.layout().verticalBar(), QPoint(-80, 5));
    QTest::mouseRelease(a.layout().verticalBar(), Qt::LeftButton, {}, QPoint(-80, 5));
    QTest::mousePress(a.layout().horizontalBar(), Qt::LeftButton, {}, QPoint(5, 0));
    QTest::mouseMove(a.layout().horizontalBar(), QPoint(5, 40));
    QTest::mouseRelease(a.layout().horizontalBar(), Qt::LeftButton, {}, QPoint(5, 40));
    // One pixel is 15 twips at 96 DPI. The bar moved 80 pixels left, which is 1200 twips, so 4500
    // becomes 3300; the other moved 40 pixels down, so 3000 becomes 3600.
    QCOMPARE(a.layout().splitterLeft(), 4500 - 80 * 15);
    QCOMPARE(a.layout().splitterTop(), 3000 + 40 * 15);

    // Both files open; the help pane gets a bigger font (left click) and right alignment (right click).
    a.dialogs.QueueOpenPath(npc_);
    a.window->OpenCommand();
    a.dialogs.QueueOpenPath(edt_);
    a.pane().OpenCommand();
    QCOMPARE(a.pane().file().path, edt_.toStdString());
    QLabel* cell = a.window->findChild<QLabel*>(QStringLiteral("Lbl13"));
    // The move is sent straight to the cell with no button held, so the real mouse pointer plays
    // no part; it fills the help pane, as the check below confirms.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), cell->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &move);
    QVERIFY(!a.help()->text().isEmpty());
    QTest::mouseClick(a.help(), Qt::LeftButton);
    QTest::mouseClick(a.help(), Qt::RightButton);
    QCOMPARE(a.help()->font().pointSizeF(), 10.0);
    QVERIFY(a.help()->alignment() & Qt::AlignRight);

    // The dialogue text box's font and background through its popup menu commands.
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSizeF(13);
    chosen.setBold(true);
    chosen.setItalic(true);
    // The answer is queued before the command that asks for it, because the scripted dialogs reply
    // from their queue without waiting for a user.
    a.dialogs.QueueFont(chosen);
    a.pane().PickFont();
    a.dialogs.QueueColor(QColor(200, 220, 240));
    a.pane().PickBackColor();
    txtFontBefore = a.txt()->font();
    QCOMPARE(txtFontBefore.family(), QStringLiteral("DejaVu Serif"));

    // Every switch away from its start-up value.
    settings::Settings& s = a.window->settings();
    s.showHints = true;
    s.noCloseAnimation = true;
    s.askBeforeReplace = false;
    s.autoShowPhrase = false;
    s.rememberDialoguePath = true;
    s.dialogueNameFromScript = false;
    s.autoLoadDialogue = true;
    // Taken while the window is still open, as the geometry the next window has to come back to.
    outerBefore = a.layout().OuterGeometryTwips();
    QVERIFY(a.window->close());
    // Copied after close() and inside the block: by now the settings hold what was written, and
    // the window is destroyed at the closing brace.
    before = a.window->settings();
  }
  const QString file = SettingsFileIn(home_->path());
  QVERIFY2(!file.isEmpty(), "no settings file was written");
  QCOMPARE(before.npcPath, npc_.toStdString());
  QCOMPARE(before.dialoguePath, edt_.toStdString());
  // The colour is kept with blue in the high byte and red in the low one: 200, 220, 240 gives 240
  // * 65536 + 220 * 256 + 200 = 15785160.
  QCOMPARE(before.dialogueBackColor, 240 << 16 | 220 << 8 | 200);

  // Nothing is passed from the first window to this one except the settings file in the shared
  // home folder.
  StartedWindow b;
  QCOMPARE(b.layout().OuterGeometryTwips(), outerBefore);
  QCOMPARE(b.layout().splitterLeft(), 4500 - 80 * 15);
  QCOMPARE(b.layout().splitterTop(), 3000 + 40 * 15);
  QCOMPARE(b.help()->font().pointSizeF(), 10.0);
  QVERIFY(b.help()->alignment() & Qt::AlignRight);
  const QFont f = b.txt()->font();
  QCOMPARE(f.family(), txtFontBefore.family());
  QCOMPARE(f.pointSizeF(), 13.0);
  QVERIFY(f.bold());
  QVERIFY(f.italic());
  QCOMPARE(b.txt()->palette().color(QPalette::Base), QColor(200, 220, 240));

  const settings::Settings& s = b.window->settings();
  QVERIFY(s.showHints);
  QVERIFY(s.noCloseAnimation);
  QVERIFY(!s.askBeforeReplace);
  QVERIFY(!s.autoShowPhrase);
  QVERIFY(s.rememberDialoguePath);
  QVERIFY(!s.dialogueNameFromScript);
  QVERIFY(s.autoLoadDialogue);
  QCOMPARE(b.window->store().path, npc_.toStdString());
  QCOMPARE(b.window->store().fileName, std::string("057.NPC"));
  QCOMPARE(b.pane().file().path, edt_.toStdString());
  // The file holds what the window had, key by key, as numbers in twips.
  const auto read = settings::ReadSettingsFile(file.toStdString());
  QVERIFY(read.has_value());
  // The outer star opens the optional result of the read, the inner lookup gives the value of one
  // key, itself dereferenced, so a key missing from the file has no value to compare. Here the
  // text is "3300".
  QCOMPARE(QString::fromStdString(*(*read)[settings::SettingsKey::wLeft]), QString::number(4500 - 80 * 15));
  QCOMPARE(QString::fromStdString(*(*read)[settings::SettingsKey::Width]), QString::number(outerBefore.width()));
}

void LayoutSettingsTest::firstStartCentresTheDesignWindow() {
  StartedWindow a;
  // Starting and showing a window writes no settings; the file appears only on close.
  QVERIFY(SettingsFileIn(home_->path()).isEmpty());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect outer = a.layout().OuterGeometryTwips();
  // The design window: 9000 x 7005 twips, rounded to whole pixels.
  QCOMPARE(outer.width(), 9000);
  QVERIFY(std::abs(outer.height() - 7005) < 15);
  // Half of the space left over, in twips. On a screen 1920 pixels wide starting at 0 that is
  // (28800 - 9000) / 2 = 9900, or pixel 660. The position may fall between two pixels, as with a
  // height of 1080, so one pixel of 15 twips is allowed.
  QVERIFY(std::abs(outer.left() - (screen.left() * 15 + (screen.width() * 15 - 9000) / 2)) <= 15);
  QVERIFY(std::abs(outer.top() - (screen.top() * 15 + (screen.height() * 15 - 7005) / 2)) <= 15);
  QCOMPARE(a.layout().splitterLeft(), 4500);
  QCOMPARE(a.layout().splitterTop(), 3000);
}

void LayoutSettingsTest::pathsThatAreGoneAreDropped() {
  {
    StartedWindow a;
    a.dialogs.QueueOpenPath(npc_);
    a.window->OpenCommand();
    a.dialogs.QueueOpenPath(edt_);
    a.pane().OpenCommand();
    QVERIFY(a.window->close());
  }
  // Removed only after the first window has closed, so the settings file still names both files
  // when the second window reads it.
  QVERIFY(QFile::remove(npc_));
  QVERIFY(QFile::remove(edt_));
  StartedWindow b;
  // A remembered path whose file is missing is dropped during the start, without an error dialog
  // having to be answered.
  QCOMPARE(b.window->store().path, std::string());
  QCOMPARE(b.window->store().fileName, std::string());
  QCOMPARE(b.pane().file().path, std::string());
  // Closing again writes the paths empty.
  QVERIFY(b.window->close());
  const auto read = settings::ReadSettingsFile(SettingsFileIn(home_->path()).toStdString());
  QVERIFY(read.has_value());
  // The key is still in the file, with an empty value; it is not left out.
  QCOMPARE(*(*read)[settings::SettingsKey::Path], std::string());
  QCOMPARE(*(*read)[settings::SettingsKey::sPath], std::string());
}

QTEST_MAIN(LayoutSettingsTest)
#include "LayoutSettingsTest.moc"
