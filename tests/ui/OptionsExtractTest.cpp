// The options dialog's first page and its association box: each extract button writes its
// list file into the list folder, extract-all writes the seven in their order, an existing
// file is replaced only as the "ask before replacing" box says, errors are shown; CheckR
// registers and removes the association in a store over temporary folders.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <filesystem>

#include "OptionsTestSupport.h"
#include "npcfile/Cp1251.h"
#include "platform/AssociationDesktop.h"
#include "platform/FileWriter.h"
#include "semantics/BuiltIn.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;
using zelkor::settings::Settings;
namespace platform = zelkor::platform;

namespace {

// A file that cannot be opened gives the same empty result as an empty one, so callers have to
// check separately that the file is there or that it has the expected content.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file's lines in UTF-8, split at CR LF; false in ok when any line end is not CR LF.
QStringList LinesOf(const QByteArray& bytes, bool* crlfOnly) {
  // The lists are written in code page 1251, so the bytes are converted before they are compared
  // with Unicode text.
  const std::string text = zelkor::npcfile::Cp1251ToUtf8(std::string_view(bytes.constData(), bytes.size()));
  QString all = QString::fromStdString(text);
  *crlfOnly = all.count(QLatin1Char('\n')) == all.count(QStringLiteral("\r\n")) && all.endsWith("\r\n");
  QStringList lines = all.split(QStringLiteral("\r\n"));
  // A text ending in CR LF leaves an empty piece after the split: "a", CR LF, "b", CR LF gives
  // three pieces. One is dropped, and blank lines further up are kept.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

// A store that counts what is asked of it, over the freedesktop files in temporary folders.
class CountingStore : public platform::AssociationStore {
 public:
  // The lambda ignores its arguments and reports success, so the inner store gets its answer
  // without a process being started from here.
  CountingStore(const std::string& data, const std::string& config)
      : inner_(data, config, [](const std::vector<std::string>&, const platform::ToolEnvironment&) { return true; }) {}
  std::optional<std::string> Read(const std::string& key) override { return inner_.Read(key); }
  // Counted before the call is passed on, so a refused write counts too; the refused registration
  // test relies on that.
  bool Write(const std::string& key, const std::string& value) override {
    ++writes;
    return inner_.Write(key, value);
  }
  // Counted like a write, whether or not the inner store manages it.
  bool Remove(const std::string& key) override {
    ++removes;
    return inner_.Remove(key);
  }
  // Passed through unchanged, so a dialog built on this store can still get at the real reason of
  // a failure.
  std::string LastError() const override { return inner_.LastError(); }
  // Public so that the tests can compare the counts before and after a click.
  int writes = 0;
  int removes = 0;

 private:
  platform::DesktopAssociationStore inner_;
};

}  // namespace

// The tests drive the dialog through OptionsFixture, which presses buttons by object name and
// records questions instead of showing them. Results are then read from disk or from the store,
// not from the dialog alone.
class OptionsExtractTest : public QObject {
  Q_OBJECT

 private slots:
  void eachButtonWritesItsList_data();
  void eachButtonWritesItsList();
  void extractAllWritesSevenListsInOrder();
  void existingFileIsReplacedAsTheBoxSays_data();
  void existingFileIsReplacedAsTheBoxSays();
  void writeFailureIsShownAndDialogStaysOpen();
  void associationBoxRegistersAndRemoves();
  void refusedRegistrationLeavesBoxUnchecked();
};

void OptionsExtractTest::eachButtonWritesItsList_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("dataLines");
  QTest::addColumn<QString>("firstLine");
  QTest::addColumn<QString>("lastLine");
  using K = zelkor::semantics::CodeKind;
  // The number of actions is taken from the table itself; the other rows state theirs as fixed
  // numbers.
  const int actions = int(zelkor::semantics::BuiltInCodes(K::A).size());
  // An empty first or last line means that the check is skipped. Reaction codes do not run on from
  // 0: there are 14 lines, yet the last code is 65494.
  QTest::newRow("reactions") << "ComReact" << "React.txt" << int(K::R) << 14 << QString() << "65494=";
  QTest::newRow("actions") << "ComAction" << "Action.txt" << int(K::A) << actions << QString() << QString();
  // Codes that run from 0 end one below their count: 500 triggers end at 499, 351 items at 350,
  // 170 names at 169 and 30 quests at 29.
  QTest::newRow("triggers") << "ComTrig" << "Trigg.txt" << int(K::T) << 500 << "0=Омерта освобождена" << "499=";
  QTest::newRow("items") << "ComItem" << "Items.txt" << int(K::I) << 351 << "0=" << "350=";
  QTest::newRow("names") << "ComName" << "Npc.txt" << int(K::N) << 170 << "0=" << "169=";
  QTest::newRow("accepted quests") << "ComQi" << "Q_Input.txt" << int(K::Qi) << 30 << "0=" << "29=";
  QTest::newRow("completed quests") << "ComQo" << "Q_Output.txt" << int(K::Qo) << 30 << "0=" << "29=";
}

void OptionsExtractTest::eachButtonWritesItsList() {
  QFETCH(QString, button);
  QFETCH(QString, file);
  QFETCH(int, kind);
  QFETCH(int, dataLines);
  QFETCH(QString, firstLine);
  QFETCH(QString, lastLine);
  // The list folder does not exist yet: an installed program's data folder on first use.
  QTemporaryDir root;
  const QString folder = root.filePath("data/Zelkor");
  OptionsFixture f({}, {}, folder);
  f.Show();
  // The temporary byte array lives until the end of the full call, so the pointer into it stays
  // valid while the button is pressed.
  f.Press(button.toLatin1().constData());
  const QString path = QDir(folder).filePath(file);
  QVERIFY(QFileInfo(path).isFile());
  // Comparing the whole folder shows that the button wrote its own list and left no other file
  // beside it, such as a temporary one.
  QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{file});
  // Nothing was there to replace, so no question may come up even though asking is the default.
  QVERIFY(f.dialogs.asked().empty());
  // The dialog says where the list went.
  auto* where = f.options->findChild<QLabel*>(QStringLiteral("LblListFolder"));
  QVERIFY(where);
  QCOMPARE(where->toolTip(), QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
  QVERIFY2(where->text().startsWith(QStringLiteral("Списки в папке: ")), qPrintable(where->text()));
  // Qt reports a child as visible only while its window is shown, so this check depends on the
  // Show call above.
  QVERIFY(where->isVisible());

  bool crlf = false;
  const QStringList lines = LinesOf(ReadAll(path), &crlf);
  QVERIFY(crlf);
  // The heading is five comment lines and one blank, so the data starts at index 6; reactions come
  // to 6 + 14 = 20 lines. The check also guards the indexes used below, since a failure returns
  // here.
  QCOMPARE(lines.size(), 6 + dataLines);
  // Just the beginning is compared; what follows "Greated: " is left open.
  QVERIFY2(lines[0].startsWith("; " + QDir::toNativeSeparators(path) + " Greated: "), qPrintable(lines[0]));
  QCOMPARE(lines[1], QStringLiteral("; Вы можете изменять значения данного списка"));
  QCOMPARE(lines[2], QStringLiteral("; и при наличии данного файла в директории с программой"));
  QCOMPARE(lines[3], QStringLiteral("; данные будут загружаться из списка"));
  QCOMPARE(lines[4], QStringLiteral("; Zelkor (v.2.01)"));
  QCOMPARE(lines[5], QString());
  if (!firstLine.isEmpty()) QVERIFY2(lines[6].startsWith(firstLine), qPrintable(lines[6]));
  if (!lastLine.isEmpty()) QVERIFY2(lines.back().startsWith(lastLine), qPrintable(lines.back()));
  // One line per code of the table, in the table's order, each named as the table names it.
  const auto& codes = zelkor::semantics::BuiltInCodes(static_cast<zelkor::semantics::CodeKind>(kind));
  for (int i = 0; i < dataLines; ++i) {
    // Builds the line as code, equals sign, name. The first trigger, code 0, becomes "0=Омерта
    // освобождена".
    const QString expected = QString::number(codes[i]) + "=" +
                             QString::fromStdString(zelkor::semantics::BuiltInName(
                                 static_cast<zelkor::semantics::CodeKind>(kind), std::to_string(codes[i])));
    QCOMPARE(lines[6 + i], expected);
  }
}

void OptionsExtractTest::extractAllWritesSevenListsInOrder() {
  OptionsFixture f;
  f.Show();
  f.Press("ComAll");
  // A sorted folder listing shows which files exist but not when each was written, so the order is
  // tested separately below.
  QStringList files = QDir(f.dir.path()).entryList(QDir::Files);
  files.sort();
  QStringList expected{"Action.txt", "Items.txt", "Npc.txt", "Q_Input.txt", "Q_Output.txt", "React.txt", "Trigg.txt"};
  QCOMPARE(files, expected);
  QVERIFY(f.dialogs.asked().empty());

  // Again, now that all seven exist: one question per list, in the order of extraction.
  for (int i = 0; i < 7; ++i) f.dialogs.QueueAnswer(Answer::No);
  f.Press("ComAll");
  QStringList order;
  // The first line of a question is "Файл " and the path. mid(5) drops the four letters and the
  // space, and fileName() leaves, for example, "React.txt".
  for (const auto& q : f.dialogs.asked()) order << QFileInfo(q.text.section('\n', 0, 0).mid(5)).fileName();
  QCOMPARE(order, (QStringList{"React.txt", "Action.txt", "Trigg.txt", "Items.txt", "Npc.txt", "Q_Input.txt",
                               "Q_Output.txt"}));
  // All seven answers were used, so one No skips its own list and does not end the run.
  QVERIFY(f.dialogs.drained());
  QVERIFY(f.options->isVisible());
}

void OptionsExtractTest::existingFileIsReplacedAsTheBoxSays_data() {
  QTest::addColumn<bool>("askBox");  // "Запрос перед заменой" left checked
  QTest::addColumn<int>("answer");   // -1: no question expected
  QTest::addColumn<bool>("readOnly");
  QTest::addColumn<bool>("replaced");
  QTest::newRow("asked, yes") << true << int(Answer::Yes) << false << true;
  QTest::newRow("asked, no") << true << int(Answer::No) << false << false;
  // A read-only mark does not keep the old list: after a Yes, or with asking switched off, it is
  // replaced like any other.
  QTest::newRow("asked, yes, read-only file") << true << int(Answer::Yes) << true << true;
  QTest::newRow("not asked") << false << -1 << false << true;
  QTest::newRow("not asked, read-only file") << false << -1 << true << true;
}

void OptionsExtractTest::existingFileIsReplacedAsTheBoxSays() {
  QFETCH(bool, askBox);
  QFETCH(int, answer);
  QFETCH(bool, readOnly);
  QFETCH(bool, replaced);
  OptionsFixture f;
  f.Show();
  const QString path = QDir(f.dir.path()).filePath("Items.txt");
  {
    // The inner block closes the file before the button is pressed, so the old text is on disk by
    // then.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("; edited by hand\r\n5=my item\r\n");
  }
  if (readOnly) QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  // The box starts checked, so one click clears it; the next check confirms that the click reached
  // the settings.
  if (!askBox) f.Click("Check");
  QCOMPARE(f.options->settings().askBeforeReplace, askBox);
  // The answer has to be queued before the press, because the question comes up while the press is
  // being handled.
  if (answer >= 0) f.dialogs.QueueAnswer(static_cast<Answer>(answer));
  f.Press("ComItem");

  if (answer >= 0) {
    QCOMPARE(f.dialogs.asked().size(), std::size_t(1));
    const AskedQuestion& q = f.dialogs.asked().front();
    QCOMPARE(q.title, QStringLiteral("Zelkor"));
    QCOMPARE(q.text, "Файл " + QDir::toNativeSeparators(path) + "\nуже существует. Заменить его?");
    QCOMPARE(q.icon, MessageIcon::Question);
    QCOMPARE(q.buttons, Buttons::YesNo);
  } else {
    QVERIFY(f.dialogs.asked().empty());
  }
  const QByteArray now = ReadAll(path);
  // The marker line survives exactly when the file was not replaced, so one comparison covers both
  // outcomes.
  QCOMPARE(now.startsWith("; edited by hand"), !replaced);
  // The last item code must be there as well; an emptied or cut-off file would also have lost the
  // marker.
  if (replaced) QVERIFY(now.contains("\r\n350="));
}

void OptionsExtractTest::writeFailureIsShownAndDialogStaysOpen() {
  OptionsFixture f;
  f.Show();
  platform::WriteFaults faults;
  // The heading lines alone are longer than 100 bytes, so the write breaks off partway through the
  // list.
  faults.failAfterBytes = 100;
  platform::SetWriteFaultsForTesting(faults);
  f.Press("ComName");
  // The faults are set outside the fixture and would outlive it. They are reset before the first
  // check, since a failing check returns and would leave them on for the tests that follow.
  platform::ResetWriteFaultsForTesting();
  QCOMPARE(f.dialogs.asked().size(), std::size_t(1));
  QCOMPARE(f.dialogs.last()->icon, MessageIcon::Critical);
  QCOMPARE(f.dialogs.last()->title, QStringLiteral("Zelkor"));
  QVERIFY2(f.dialogs.last()->text.startsWith("Error "), qPrintable(f.dialogs.last()->text));
  // A write that breaks off must not leave half a list under the real name, where it could be
  // taken for a whole one.
  QVERIFY(!QFileInfo::exists(QDir(f.dir.path()).filePath("Npc.txt")));
  QVERIFY(f.options->isVisible());
  // The next attempt works.
  f.Press("ComName");
  QVERIFY(QFileInfo(QDir(f.dir.path()).filePath("Npc.txt")).isFile());
}

void OptionsExtractTest::associationBoxRegistersAndRemoves() {
  QTemporaryDir home;
  const std::string data = home.filePath("data").toStdString();
  // The store is shared by the test and the dialogs it opens, so the counts and the registered
  // state carry over from one dialog to the next.
  auto store = std::make_shared<CountingStore>(data, home.filePath("config").toStdString());
  const auto scheme = platform::DesktopScheme("/opt/zelkor/bin/zelkor");
  // The scheme is optional, and it is dereferenced further down, so it is checked here.
  QVERIFY(scheme.has_value());
  const OptionsAssociation association{store, scheme};
  const auto desktopFile = std::filesystem::path(data) / "applications" / platform::kNpcDesktopFile;
  {
    OptionsFixture f({}, association);
    f.Show();
    QVERIFY(!f.box("CheckR")->isChecked());
    // Opening the dialog may read the store to set the box but must not change it.
    QCOMPARE(store->writes + store->removes, 0);
    f.Click("CheckR");
    QVERIFY(f.box("CheckR")->isChecked());
    // Checked before ComOK is pressed: the click itself registers the association, not the closing
    // of the dialog.
    QVERIFY(platform::IsNpcAssociated(*store, *scheme));
    QVERIFY(std::filesystem::is_regular_file(desktopFile));
    f.Press("ComOK");
  }
  // The number of writes one registration takes is not fixed by the test; the count is kept so
  // that later ones would show.
  const int writes = store->writes;
  {
    // Already in place: shown checked, and opening writes nothing.
    OptionsFixture f({}, association);
    f.Show();
    QVERIFY(f.box("CheckR")->isChecked());
    QCOMPARE(store->writes, writes);
    QCOMPARE(store->removes, 0);
    f.Click("CheckR");
    QVERIFY(!f.box("CheckR")->isChecked());
    QVERIFY(!platform::IsNpcAssociated(*store, *scheme));
    QVERIFY(!std::filesystem::exists(desktopFile));
    // Unticking must take entries away without writing new ones, so the count of writes stays
    // where it was.
    QCOMPARE(store->writes, writes);
  }
  // The association of another program is not shown as ours.
  const auto other = platform::DesktopScheme("/usr/bin/another-editor");
  QVERIFY(platform::RegisterNpcAssociation(*store, *other));
  OptionsFixture f({}, association);
  // The box compares the registered program with its own scheme; that some program has the
  // association is not enough.
  QVERIFY(!f.box("CheckR")->isChecked());
}

void OptionsExtractTest::refusedRegistrationLeavesBoxUnchecked() {
  QTemporaryDir home;
  // A data folder below a plain file cannot be created, so no entry can be written.
  QFile blocker(home.filePath("blocker"));
  // Opening for writing is enough to create the file; it stays empty.
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  auto store = std::make_shared<CountingStore>(home.filePath("blocker/data").toStdString(),
                                               home.filePath("config").toStdString());
  OptionsFixture f({}, OptionsAssociation{store, platform::DesktopScheme("/opt/zelkor/bin/zelkor")});
  f.Show();
  f.Click("CheckR");
  // Shows that registration was really tried: the store counts a write even when it is refused.
  QVERIFY(store->writes > 0);
  QVERIFY(!f.box("CheckR")->isChecked());
  // The box does not untick itself without a word: the message says why.
  QCOMPARE(f.dialogs.asked().size(), std::size_t{1});
  QCOMPARE(f.dialogs.last()->icon, MessageIcon::Exclamation);
  // value() gives an empty string for a missing line, so a message that is too short fails the
  // comparison instead of reading past the list.
  const QStringList lines = f.dialogs.last()->text.split(QLatin1Char('\n'));
  QCOMPARE(lines.value(0), QStringLiteral("Не удалось связать файлы *.npc с этой программой."));
  // The second line has to name the place that stopped the write. Comparing the beginning lets it
  // name the blocker itself or a path below it.
  QVERIFY2(lines.value(1).startsWith(home.filePath("blocker")), qPrintable(f.dialogs.last()->text));
}

// The dialog consists of widgets, so the tests need the application object that QTEST_MAIN creates
// before it runs them.
QTEST_MAIN(OptionsExtractTest)
#include "OptionsExtractTest.moc"
