// The initialisation step: the usage text, the size message, and the file that is kept for
// the window, from the arguments as a shell passes them.
#include <QtTest>
#include <cstdio>

#include "UiTestSupport.h"
#include "ui/application/Application.h"
#include "platform/CommandLineText.h"
#include "ui/application/StartupCommandLine.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;

// Checks how start arguments become a StartupDecision: either the program ends at once (endNow) or
// a file path is kept in pendingCommandFile. The tests hand arguments to ExamineStartup along with
// a ScriptedUserDialogs that records what would be shown; several then pass the kept path to
// LoadStep of a WindowFixture, which has its own dialogs. Qt Test runs the private slots in
// declaration order and feeds a test the rows of its _data slot. The toolkit text test stands
// last, so the translation it installs on the shared application cannot reach the tests before it.
class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void helpSwitchesShowTheUsageAndEnd_data();
  void helpSwitchesShowTheUsageAndEnd();
  void wrongSizeIsRefusedAndStartsWithoutAFile_data();
  void wrongSizeIsRefusedAndStartsWithoutAFile();
  void aPathWithSpacesArrivesWhole();
  void unknownArgumentsAreIgnoredSilently();
  void aRelativePathIsMadeAbsolute();
  void aFileNameThatIsNotUtf8OpensItsFile();
  void toolkitDialogsSpeakRussian();
};

void StartupTest::toolkitDialogsSpeakRussian() {
  // Looked up before the install, so the later comparison proves that the Russian text comes from
  // InstallRussianToolkitTexts and was not already in place.
  const QString english = QCoreApplication::translate("QFileDialog", "Look in:");
  if (!InstallRussianToolkitTexts(*QCoreApplication::instance()))
    QSKIP("no Russian translation of the toolkit on this system");
  QCOMPARE(english, QStringLiteral("Look in:"));
  QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Перейти к:"));
}

// A switch counts in any letter case, with or without a slash, but only as the whole command line:
// "help" followed by "me" does not end the start, nor does "-?".
void StartupTest::helpSwitchesShowTheUsageAndEnd_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<bool>("ends");
  QTest::newRow("help") << QStringList{"help"} << true;
  QTest::newRow("/HeLp") << QStringList{"/HeLp"} << true;
  QTest::newRow("/?") << QStringList{"/?"} << true;
  QTest::newRow("?") << QStringList{"?"} << true;
  QTest::newRow("-?") << QStringList{"-?"} << false;
  QTest::newRow("help me") << QStringList{"help", "me"} << false;
}

void StartupTest::helpSwitchesShowTheUsageAndEnd() {
  QFETCH(QStringList, args);
  QFETCH(bool, ends);
  ScriptedUserDialogs dialogs;
  const StartupDecision d = ExamineStartup(args, "zelkor", dialogs);
  QCOMPARE(d.endNow, ends);
  QVERIFY(d.pendingCommandFile.empty());
  if (!ends) {
    // Text that is neither a switch nor a file is dropped without a message, so the start goes on
    // with no file.
    QVERIFY(dialogs.asked().empty());
    return;
  }
  // Has to precede the last() calls: last() is null when nothing was asked, and a failed QCOMPARE
  // leaves the test here.
  QCOMPARE(dialogs.asked().size(), std::size_t{1});
  QCOMPARE(dialogs.last()->title, QStringLiteral("Zelkor <DOS>"));
  QCOMPARE(dialogs.last()->icon, MessageIcon::Information);
  QCOMPARE(dialogs.last()->text, QStringLiteral("Usage:\n<zelkor> <FileName> for open current file\n"
                                                "<zelkor> without parameters for run programm"));
}

void StartupTest::wrongSizeIsRefusedAndStartsWithoutAFile_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<QString>("word");
  // The rows sit one byte either side of the 1600 a file must have, and each expects its own word
  // in the message.
  QTest::newRow("1599") << 1599 << "меньше";
  QTest::newRow("1601") << 1601 << "больше";
}

void StartupTest::wrongSizeIsRefusedAndStartsWithoutAFile() {
  QFETCH(int, size);
  QFETCH(QString, word);
  QTemporaryDir dir;
  const QString path = WriteFile(dir, "bad.npc", QByteArray(size, '\0'));
  ScriptedUserDialogs dialogs;
  const StartupDecision d = ExamineStartup({path}, "zelkor", dialogs);
  QVERIFY(!d.endNow);
  QVERIFY(d.pendingCommandFile.empty());
  QCOMPARE(dialogs.last()->title, QStringLiteral("ZELKOR - ОШИБКА ЗАГРУЗКИ"));
  QCOMPARE(dialogs.last()->icon, MessageIcon::Exclamation);
  // arg(path, word) fills both places in one pass, so a percent sign in the path is not taken for
  // a placeholder.
  QCOMPARE(dialogs.last()->text, QStringLiteral("Размер файла %1\n%2 чем 1600 байт").arg(path, word));
  // The window then starts without a file.
  WindowFixture f;
  f.window->LoadStep(d.pendingCommandFile);
  QVERIFY(!f.window->IsFileOpen());
  // These are the fixture's own dialogs; the size message went to the local ones, so the user sees
  // it just once.
  QVERIFY(f.dialogs.asked().empty());
}

void StartupTest::aPathWithSpacesArrivesWhole() {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("my npc files");
  const QString path = WriteFile(dir, "my npc files/057 copy.npc", DistinctRecords());
  ScriptedUserDialogs dialogs;
  // An unquoted path split by the shell into three arguments.
  const StartupDecision d = ExamineStartup(path.split(' '), "zelkor", dialogs);
  // The split gives pieces such as ".../my", "npc", "files/057" and "copy.npc"; the path matches
  // only if they are joined again with single spaces.
  QCOMPARE(QString::fromStdString(d.pendingCommandFile), path);
  QVERIFY(dialogs.asked().empty());
  WindowFixture f;
  f.window->LoadStep(d.pendingCommandFile);
  QCOMPARE(f.window->store().path, path.toStdString());
  QCOMPARE(f.window->store().fileName, std::string("057 copy.npc"));
}

void StartupTest::unknownArgumentsAreIgnoredSilently() {
  ScriptedUserDialogs dialogs;
  const StartupDecision d = ExamineStartup(QStringList{"/no/such/file.npc"}, "zelkor", dialogs);
  QVERIFY(!d.endNow);
  QVERIFY(d.pendingCommandFile.empty());
  QVERIFY(dialogs.asked().empty());
  QVERIFY(!ExamineStartup(QStringList{}, "zelkor", dialogs).endNow);
}

void StartupTest::aRelativePathIsMadeAbsolute() {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("npc");
  const QString path = WriteFile(dir, "npc/057.npc", DistinctRecords());
  // The current folder belongs to the whole process, so it is kept here to be put back for the
  // tests that follow.
  const QString before = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir.path()));
  ScriptedUserDialogs dialogs;
  const StartupDecision d = ExamineStartup(QStringList{"npc/057.npc"}, "zelkor", dialogs);
  // Resolved against the start folder, it still names the file once another folder is current.
  QVERIFY(QDir::setCurrent(before));
  // Canonical paths are compared because the temporary folder may be reached through a symbolic
  // link, which gives one file two spellings.
  QCOMPARE(QFileInfo(QString::fromStdString(d.pendingCommandFile)).canonicalFilePath(),
           QFileInfo(path).canonicalFilePath());
  // Checked separately, since canonicalFilePath returns an absolute path even for a relative name.
  QVERIFY(QDir::isAbsolutePath(QString::fromStdString(d.pendingCommandFile)));
  WindowFixture f;
  std::string remembered;
  // Stands in for the settings writer: it keeps the npcPath it is given and reports success.
  f.window->writeSettings = [&remembered](const std::string&, const zelkor::settings::Settings& s) {
    remembered = s.npcPath;
    return true;
  };
  f.window->LoadStep(d.pendingCommandFile);
  QVERIFY(f.window->IsFileOpen());
  QCOMPARE(f.window->store().path, d.pendingCommandFile);
  QVERIFY(f.pathPanel().endsWith(QStringLiteral("057.npc")));
  QVERIFY(QDir::isAbsolutePath(f.pathPanel()));
  f.window->close();
  QCOMPARE(remembered, d.pendingCommandFile);
}

void StartupTest::aFileNameThatIsNotUtf8OpensItsFile() {
#ifdef Q_OS_WIN
  QSKIP("Windows keeps file names in UTF-16 and hands the program its wide command line: no name is out of its encoding");
#endif
  QTemporaryDir dir;
  // "057-\xC0\xE2.npc": a Windows-1251 name as unpacked from an old archive.
  const std::string path = dir.path().toStdString() + "/057-\xC0\xE2.npc";
  const QByteArray bytes = DistinctRecords();
  {
    // fopen takes the name as raw bytes. These two are not valid UTF-8, so a trip through QString
    // would replace them and name another file.
    std::FILE* out = std::fopen(path.c_str(), "wb");
    QVERIFY(out);
    // With an element size of 1, fwrite returns the bytes written, so a short write fails here.
    QCOMPARE(std::fwrite(bytes.constData(), 1, 1600, out), std::size_t{1600});
    std::fclose(out);
  }
  // argv needs writable char pointers, hence the std::string copies; the array ends in null as
  // main's does.
  std::string program = "zelkor";
  std::string argument = path;
  char* argv[] = {program.data(), argument.data(), nullptr};
  const std::string commandLine = zelkor::platform::CommandLineText(2, argv);
  // The program name is left out and the argument's bytes come through unchanged.
  QCOMPARE(commandLine, path);
  ScriptedUserDialogs dialogs;
  // The command line goes in as a std::string, not a QStringList, so its bytes are not decoded on
  // the way.
  const StartupDecision d = ExamineStartup(commandLine, "zelkor", dialogs);
  QVERIFY(dialogs.asked().empty());
  QCOMPARE(d.pendingCommandFile, path);
  WindowFixture f;
  f.window->LoadStep(d.pendingCommandFile);
  QVERIFY(f.window->IsFileOpen());
  QCOMPARE(f.window->store().path, path);
  QCOMPARE(f.window->store().records[0], RecordHex(bytes, 0));
  QVERIFY(f.dialogs.asked().empty());
}

// Supplies main with the application object that the windows and the translation test need.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
