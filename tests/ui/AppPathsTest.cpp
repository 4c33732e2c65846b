// Where the settings file and the code lists live: beside the executable when its folder may
// be written, in the user's folders when it may not, in ZELKOR_HOME when that is set; where
// the help file is looked for; and the main window reading and writing its settings there.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>

#include "UiTestSupport.h"
#include "ui/application/AppPaths.h"
#include "ui/application/Application.h"

using namespace zelkor::ui;
namespace platform = zelkor::platform;

namespace {

// A check that calls every folder below `readOnlyRoot` read-only (tests run as root, which
// may write anywhere).
std::function<platform::LocationAccess(const std::string&)> ReadOnlyBelow(const QString& readOnlyRoot) {
  // The root is captured by value, since callers pass temporaries and the check is called after
  // this function has returned.
  return [readOnlyRoot](const std::string& path) {
    platform::LocationAccess a;
    // A plain text prefix decides, so the root itself counts as read-only, and so would a sibling
    // such as zelkor2 for the root zelkor. Only the asked path is cleaned; the root must be passed
    // clean and with forward slashes.
    a.readOnly = QDir::cleanPath(QString::fromStdString(path)).startsWith(readOnlyRoot);
    a.name = path;
    return a;
  };
}

// A made-up absolute path: on Windows it needs a drive to be one.
QString Abs(const char* path) {
#ifdef Q_OS_WIN
  return QStringLiteral("C:") + QString::fromLatin1(path);
#else
  return QString::fromLatin1(path);
#endif
}

// The parent folders come first because opening for writing does not create them. A failed open
// goes unreported here and shows up only in the caller's next check.
void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write("x");
}

}  // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot of the same name. Apart from the environment test, each fills an AppPathsInputs by hand, so
// the results do not depend on where the test program lies.
class AppPathsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests. From then on QStandardPaths answers with test locations, which
  // keeps the real user's settings out of reach.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void choosesTheFolders_data();
  void choosesTheFolders();
  void realWritabilityCheckPicksTheExecutableFolder();
  void helpFileIsLookedForInOrder();
  void environmentNamesTheHome();
  void mainWindowKeepsItsSettingsInTheChosenFile();
  void helpCommandOpensTheFileFound();
  void helpCommandFallsBackToTheManual_data();
  void helpCommandFallsBackToTheManual();
};


// Each row gives the executable's folder, the home and whether the folder may be written, then the
// source, settings file and list folder that must come out.
void AppPathsTest::choosesTheFolders_data() {
  QTest::addColumn<QString>("exeDir");
  QTest::addColumn<QString>("home");
  QTest::addColumn<bool>("exeWritable");
  // The enum travels as an int, which test columns carry without a metatype declaration.
  QTest::addColumn<int>("source");
  QTest::addColumn<QString>("settingsFile");
  QTest::addColumn<QString>("listFolder");
  // These two must agree with configFolder and dataFolder in choosesTheFolders: the settings file
  // is expected directly in the first, and the second is the list folder itself.
  const QString userIni = Abs("/home/u/.config/Zelkor/Zelkor.ini");
  const QString userData = Abs("/home/u/.local/share/Zelkor");
  QTest::newRow("portable") << Abs("/home/u/zelkor") << QString() << true << int(AppPathsSource::ExecutableFolder)
                            << Abs("/home/u/zelkor/Zelkor.ini") << Abs("/home/u/zelkor");
  QTest::newRow("installed") << Abs("/home/u/zelkor") << QString() << false << int(AppPathsSource::UserFolders)
                             << userIni << userData;
#ifdef Q_OS_WIN
  // An administrator may write there, and an installed program still keeps nothing there.
  const QString programFiles = QDir::fromNativeSeparators(qEnvironmentVariable("ProgramFiles"));
  QTest::newRow("writable Program Files") << programFiles + "/Zelkor" << QString() << true
                                          << int(AppPathsSource::UserFolders) << userIni << userData;
#else
  // Root may write these, and an installed program still keeps nothing there.
  QTest::newRow("writable /usr/bin") << "/usr/bin" << QString() << true << int(AppPathsSource::UserFolders)
                                     << userIni << userData;
  // Two levels below /usr, so the rule has to cover the whole tree and not just /usr/bin.
  QTest::newRow("writable /usr/local/bin") << "/usr/local/bin" << QString() << true
                                           << int(AppPathsSource::UserFolders) << userIni << userData;
  QTest::newRow("writable /opt") << "/opt/zelkor/bin" << QString() << true << int(AppPathsSource::UserFolders)
                                 << userIni << userData;
#endif
  // "/usr/bin" occurs here in the middle of the path; only a path that starts with the system
  // folder counts as installed.
  QTest::newRow("a folder only named like one") << Abs("/home/u/usr/bin") << QString() << true
                                                << int(AppPathsSource::ExecutableFolder)
                                                << Abs("/home/u/usr/bin/Zelkor.ini") << Abs("/home/u/usr/bin");
  // The text starts with "/usr", but the folder is another one. A prefix comparison that ignored
  // the separator would wrongly send this row to the user folders.
  QTest::newRow("/usrx is no system folder") << Abs("/usrx/bin") << QString() << true
                                             << int(AppPathsSource::ExecutableFolder) << Abs("/usrx/bin/Zelkor.ini")
                                             << Abs("/usrx/bin");
  QTest::newRow("home over a writable folder") << Abs("/home/u/zelkor") << Abs("/srv/z") << true
                                               << int(AppPathsSource::Home)
                                               << Abs("/srv/z/Zelkor.ini") << Abs("/srv/z");
  // The home is given with a trailing slash and expected back without it, so "/srv/z/" yields
  // "/srv/z" and no doubled separator in the settings path.
  QTest::newRow("home over an installed program") << "/usr/bin" << Abs("/srv/z/") << false
                                                  << int(AppPathsSource::Home)
                                                  << Abs("/srv/z/Zelkor.ini") << Abs("/srv/z");
}

void AppPathsTest::choosesTheFolders() {
  QFETCH(QString, exeDir);
  QFETCH(QString, home);
  QFETCH(bool, exeWritable);
  QFETCH(int, source);
  QFETCH(QString, settingsFile);
  QFETCH(QString, listFolder);
  AppPathsInputs in;
  in.executableDir = exeDir;
  // All capitals on purpose: the expected "Zelkor.ini" shows that the letters after the first are
  // made lower case too.
  in.executableBaseName = "ZELKOR";  // the settings file is named after it, first letter upper case
  in.home = home;
  in.configFolder = Abs("/home/u/.config/Zelkor");
  in.dataFolder = Abs("/home/u/.local/share/Zelkor");
  // No folder in the table starts with "/nowhere", so with that root everything counts as
  // writable. Otherwise the executable's folder is reported read-only, whatever the real rights
  // are.
  in.locationCheck = ReadOnlyBelow(exeWritable ? "/nowhere" : exeDir);
  const AppPaths p = ResolveAppPaths(in);
  QCOMPARE(int(p.source), source);
  // The settings file's path is in the system's own form, ready for its messages.
  QCOMPARE(p.settingsFile, QDir::toNativeSeparators(settingsFile));
  QCOMPARE(p.listFolder, listFolder);
  // Ties the two fields together: settingsFolder must be the folder that holds settingsFile, in
  // forward-slash form.
  QCOMPARE(QFileInfo(p.settingsFile).absolutePath(), p.settingsFolder);
}

// locationCheck is left as AppPathsInputs sets it up, so a real folder is examined here. The
// temporary folder must be writable and lie outside the system folders, or the user folders would
// be chosen instead.
void AppPathsTest::realWritabilityCheckPicksTheExecutableFolder() {
  QTemporaryDir dir;
  AppPathsInputs in;
  in.executableDir = dir.path();
  in.executableBaseName = "zelkor";
  in.configFolder = dir.filePath("config");
  in.dataFolder = dir.filePath("data");
  const AppPaths p = ResolveAppPaths(in);
  QCOMPARE(p.source, AppPathsSource::ExecutableFolder);
  QCOMPARE(p.settingsFile, QDir::toNativeSeparators(QDir(dir.path()).filePath("Zelkor.ini")));
  QCOMPARE(p.listFolder, dir.path());
}

void AppPathsTest::helpFileIsLookedForInOrder() {
  QTemporaryDir dir;
  AppPathsInputs in;
  in.executableDir = dir.filePath("usr/bin");
  in.executableBaseName = "zelkor";
  in.configFolder = dir.filePath("config");
  in.dataFolder = dir.filePath("data");
  // Marks the program's tree read-only, although nothing has been created in it yet, so that the
  // user folders are chosen and the data folder joins the search.
  in.locationCheck = ReadOnlyBelow(dir.filePath("usr"));
  const AppPaths p = ResolveAppPaths(in);
  // The last entry is derived from the executable's folder: usr/bin leads to usr/share/zelkor
  // beside it.
  QCOMPARE(p.helpFolders, (QStringList{dir.filePath("usr/bin"), dir.filePath("data"), dir.filePath("usr/share/zelkor")}));
  QCOMPARE(FindHelpFile(p), QString());
  // The files are added from the last folder to the first, so each comparison shows the earlier
  // folder winning over those already filled. The same p serves throughout, because the disk is
  // looked at on each call.
  Touch(dir.filePath("usr/share/zelkor/Zelkor.hlp"));
  QCOMPARE(FindHelpFile(p), QDir::toNativeSeparators(dir.filePath("usr/share/zelkor/Zelkor.hlp")));
  Touch(dir.filePath("data/Zelkor.hlp"));
  QCOMPARE(FindHelpFile(p), QDir::toNativeSeparators(dir.filePath("data/Zelkor.hlp")));
  Touch(dir.filePath("usr/bin/Zelkor.hlp"));
  QCOMPARE(FindHelpFile(p), QDir::toNativeSeparators(dir.filePath("usr/bin/Zelkor.hlp")));
  // A folder named like the help file is not it.
  in.home = dir.filePath("home");
  // Makes a directory called Zelkor.hlp in the home, which is searched first. The search must pass
  // over it and go on to the file in usr/bin.
  QDir().mkpath(dir.filePath("home/Zelkor.hlp"));
  QCOMPARE(FindHelpFile(ResolveAppPaths(in)), QDir::toNativeSeparators(dir.filePath("usr/bin/Zelkor.hlp")));
  Touch(dir.filePath("home2/Zelkor.hlp"));
  in.home = dir.filePath("home2");
  QCOMPARE(FindHelpFile(ResolveAppPaths(in)), QDir::toNativeSeparators(dir.filePath("home2/Zelkor.hlp")));
}

void AppPathsTest::environmentNamesTheHome() {
  QTemporaryDir dir;
  qputenv(kHomeVariable, dir.path().toLocal8Bit());
  AppPathsInputs in = CurrentAppPathsInputs();
  // Removed before the first check, because a failing check returns from the slot at once and
  // would leave the variable set for the tests that follow.
  qunsetenv(kHomeVariable);
  QCOMPARE(in.home, dir.path());
  QVERIFY(!in.executableBaseName.isEmpty());
  const AppPaths p = ResolveAppPaths(in);
  QCOMPARE(p.source, AppPathsSource::Home);
  QCOMPARE(p.listFolder, dir.path());
  // The file's name comes from the running test program, so only its folder and extension can be
  // checked.
  QVERIFY(p.settingsFile.startsWith(QDir::toNativeSeparators(dir.path() + "/")));
  QVERIFY(p.settingsFile.endsWith(".ini"));
  // With the variable gone the home is empty again, so the value is read on each call and not
  // remembered.
  QVERIFY(CurrentAppPathsInputs().home.isEmpty());
}

void AppPathsTest::mainWindowKeepsItsSettingsInTheChosenFile() {
  QTemporaryDir dir;
  AppPathsInputs in;
  in.executableDir = dir.filePath("usr/bin");
  in.executableBaseName = "zelkor";
  in.configFolder = dir.filePath("home/.config/Zelkor");  // not there yet
  in.dataFolder = dir.filePath("home/.local/share/Zelkor");
  in.locationCheck = ReadOnlyBelow(dir.filePath("usr"));
  const AppPaths paths = ResolveAppPaths(in);
  QCOMPARE(paths.source, AppPathsSource::UserFolders);

  zelkor::ui::testing::ScriptedUserDialogs dialogs;
  {
    // The inner scope closes and destroys the first window before the file is examined, so what is
    // read below is what it left on disk.
    MainWindow window(dialogs);
    ConnectSettingsFile(window);
    UseAppPaths(window, paths);
    window.LoadStep();
    QCOMPARE(window.programFolder(), QDir::toNativeSeparators(paths.listFolder));
    window.settings().showHints = true;
    window.settings().askBeforeReplace = false;
    window.close();
  }
  QVERIFY(QFileInfo(paths.settingsFile).isFile());
  QVERIFY(!QFileInfo::exists(dir.filePath("usr")));  // nothing beside the executable
  // A file that cannot be opened gives an empty array, which makes the two checks below fail.
  const QByteArray text = [&] {
    QFile f(paths.settingsFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  // The file was opened without text translation, so the CRLF line ends are compared as bytes on
  // every system. The break on both sides demands a whole line: "ToolTip=10" would not match.
  QVERIFY(text.contains("\r\nToolTip=1\r\n"));
  QVERIFY(text.contains("\r\nFlagOverwrite=0\r\n"));

  // The next run reads them back from there.
  MainWindow again(dialogs);
  ConnectSettingsFile(again);
  UseAppPaths(again, paths);
  again.LoadStep();
  QVERIFY(again.settings().showHints);
  QVERIFY(!again.settings().askBeforeReplace);
  // Covers both windows, since they share the dialogs object: neither saving nor loading may ask
  // or report anything.
  QVERIFY(dialogs.asked().empty());
}

void AppPathsTest::helpCommandOpensTheFileFound() {
  QTemporaryDir dir;
  AppPathsInputs in;
  in.executableDir = dir.filePath("usr/bin");
  in.executableBaseName = "zelkor";
  in.configFolder = dir.filePath("config");
  in.dataFolder = dir.filePath("data");
  in.locationCheck = ReadOnlyBelow(dir.filePath("usr"));
  zelkor::ui::testing::ScriptedUserDialogs dialogs;
  MainWindow window(dialogs);
  UseAppPaths(window, ResolveAppPaths(in));
  QList<QUrl> opened;
  // Stands in for the desktop: it records the address and reports success, so no outside program
  // is started.
  window.openUrl = [&](const QUrl& url) {
    opened << url;
    return true;
  };
  window.ShowHelpFile();
  QVERIFY(opened.isEmpty());
  // The text is compared letter for letter, so a change to the program's wording has to be made
  // here as well.
  QCOMPARE(dialogs.messageTexts(), QStringList{"Не удается найти файл справки Zelkor.hlp\n"
                                               "Этот файл должен быть в папке с запускаемой програмой"});
  // Installed beside the program's shared data, not in the list folder.
  Touch(dir.filePath("usr/share/zelkor/Zelkor.hlp"));
  // The paths are not set again: the command looks for the file each time it is called.
  window.ShowHelpFile();
  QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(dir.filePath("usr/share/zelkor/Zelkor.hlp"))});
  // Still the one message from the first call; the successful second call added none.
  QCOMPARE(dialogs.asked().size(), std::size_t(1));
}

void AppPathsTest::helpCommandFallsBackToTheManual_data() {
  QTest::addColumn<bool>("hlp");
  QTest::addColumn<bool>("manual");
  QTest::addColumn<bool>("opens");          // whether the desktop manages to open a file
  QTest::addColumn<QStringList>("tried");   // the files it was asked to open, in order
  QTest::addColumn<bool>("message");        // the missing-help message is shown
  QTest::newRow("only the manual") << false << true << true << QStringList{"usr/share/zelkor/Zelkor.html"} << false;
  QTest::newRow("the old help file first") << true << true << true << QStringList{"usr/share/zelkor/Zelkor.hlp"}
                                           << false;
  // Both files are refused, as "opens" holds for each request in a row. The manual is tried after
  // the help file, and only then does the message come.
  QTest::newRow("old help file not shown") << true << true << false
                                           << QStringList{"usr/share/zelkor/Zelkor.hlp", "usr/share/zelkor/Zelkor.html"}
                                           << true;
  QTest::newRow("nothing can open the manual") << false << true << false
                                               << QStringList{"usr/share/zelkor/Zelkor.html"} << true;
  // Nothing is tried here, so the value of "opens" plays no part.
  QTest::newRow("neither") << false << false << true << QStringList{} << true;
}

// Where the old help file is missing or cannot be shown, F1 opens our own HTML manual with the
// desktop's browser; the message comes only when neither can be opened.
void AppPathsTest::helpCommandFallsBackToTheManual() {
  QFETCH(bool, hlp);
  QFETCH(bool, manual);
  QFETCH(bool, opens);
  QFETCH(QStringList, tried);
  QFETCH(bool, message);
  QTemporaryDir dir;
  AppPathsInputs in;
  in.executableDir = dir.filePath("usr/bin");
  in.executableBaseName = "zelkor";
  in.configFolder = dir.filePath("config");
  in.dataFolder = dir.filePath("data");
  in.locationCheck = ReadOnlyBelow(dir.filePath("usr"));
  if (hlp) Touch(dir.filePath("usr/share/zelkor/Zelkor.hlp"));
  if (manual) Touch(dir.filePath("usr/share/zelkor/Zelkor.html"));
  zelkor::ui::testing::ScriptedUserDialogs dialogs;
  MainWindow window(dialogs);
  UseAppPaths(window, ResolveAppPaths(in));
  QList<QUrl> opened;
  window.openUrl = [&](const QUrl& url) {
    opened << url;
    return opens;
  };
  window.ShowHelpFile();
  QList<QUrl> expected;
  // The table holds relative names because the temporary folder is known only once the test runs.
  for (const QString& f : tried) expected << QUrl::fromLocalFile(dir.filePath(f));
  QCOMPARE(opened, expected);
  // At most one message for the whole command, even when two files were refused.
  QCOMPARE(dialogs.messageTexts().size(), message ? 1 : 0);
}

// Supplies main, which sets up the Qt application object and runs the slots. The .moc include
// below is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(AppPathsTest)
#include "AppPathsTest.moc"
