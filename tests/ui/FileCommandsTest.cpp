// Open, New, Save, Save As, the save prompt and the close request, with the scripted dialogs
// answering; every file lives in a temporary folder and is compared byte by byte.
#include <QClipboard>
#include <QCloseEvent>
#include <QtTest>
#include <sys/stat.h>

#include "UiTestSupport.h"
#include "npcfile/RecordStore.h"
#include "platform/FileWriter.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;
namespace npcfile = zelkor::npcfile;

namespace {
// Reads the modified state from the store itself, so a test can check it apart from what the
// window shows.
bool Modified(const WindowFixture& f) { return npcfile::IsNpcModified(f.window->store()); }
const std::string kZero(64, '0');
}  // namespace

// Each test builds its own window, dialogs and folder, so what is left between tests is
// process-wide state such as the clipboard and the write faults. Answers must be queued before the
// command that needs them, because the command asks and finishes within the one call. A slot
// ending in _data supplies the rows, and the slot with the same name runs once for each of them.
class FileCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void openShowsTheFileAndItsDialogRequest();
  void openChangeSaveReopenKeepsTheBytes();
  void bukaSaveWritesMarkerRecordsAndZeroTail();
  void savePromptAnswers_data();
  void savePromptAnswers();
  void unchangedFileOpensWithoutAPrompt();
  void newFileSaveGoesThroughSaveAsWithAnEmptyName();
  void closeRequestWithNewFile_data();
  void closeRequestWithNewFile();
  void dialoguePromptMayRefuseTheClose();
  void wrongSizeAndVanishedFilesLeaveTheOpenFileAlone_data();
  void wrongSizeAndVanishedFilesLeaveTheOpenFileAlone();
  void readOnlyLocationSwitchesSaveToSaveAsAndAsksAgain_data();
  void readOnlyLocationSwitchesSaveToSaveAsAndAsksAgain();
  void failedWriteKeepsTheStoreModifiedAndTheFileIntact();
  void autoLoadRunsAfterUserOpenNotAfterReload();
  void commandLineFileOpensWithoutDialogs();
  void statusBarShowsTheNpcName();
  void closingClearsTheClipboard();
  void yesForAFileGoneFromDiskSavesAs();
  void theFileIconShowsUnsavedChanges();
};

// Covers the path where Yes in the save prompt cannot write back to the old place. The file is
// removed behind the window's back, so the save turns into Save As, and the close succeeds only
// because that second dialog also gets a path.
void FileCommandsTest::yesForAFileGoneFromDiskSavesAs() {
  WindowFixture f;
  const QString path = WriteFile(f.dir, "a.npc", DistinctRecords());
  f.Open(path);
  f.window->DeleteFully();
  QVERIFY(QFile::remove(path));
  const QString target = f.dir.filePath("b.npc");
  f.dialogs.QueueAnswer(Answer::Yes);
  f.dialogs.QueueSavePath(target);
  QVERIFY(f.window->close());
  QCOMPARE(f.dialogs.last()->kind, AskedQuestion::Kind::SaveFile);
  // DeleteFully cleared the current record, the first one after opening, so 32 zero bytes at the
  // start show that the changed store was written and not the old content.
  QCOMPARE(ReadFile(target).left(32), QByteArray(32, '\0'));
  QVERIFY(!QFile::exists(path));
}

void FileCommandsTest::theFileIconShowsUnsavedChanges() {
  WindowFixture f;
  auto* icon = f.find<QLabel>(QStringLiteral("SBarIcon"));
  const QString unsaved = QStringLiteral("Есть несохранённые изменения");
  QImage plain;
  // Judges tooltip and picture together. The first call that finds an empty tooltip keeps the
  // picture as the plain one, and later calls compare with it, so the first call must come while
  // the file is unchanged. A tooltip that disagrees with the picture gives "odd" or "plain tip,
  // other icon", which match none of the expected values.
  auto state = [&] {
    const QImage now = icon->pixmap().toImage();
    if (icon->toolTip().isEmpty()) {
      if (plain.isNull()) plain = now;
      return now == plain ? QStringLiteral("plain") : QStringLiteral("plain tip, other icon");
    }
    return icon->toolTip() == unsaved && now != plain ? QStringLiteral("modified") : QStringLiteral("odd");
  };
  const QString path = WriteFile(f.dir, "a.npc", DistinctRecords());
  f.Open(path);
  QVERIFY(!icon->pixmap().isNull());
  QCOMPARE(state(), QStringLiteral("plain"));
  f.action("nDelFull")->trigger();
  QCOMPARE(state(), QStringLiteral("modified"));
  // Undo brings back the content that was opened, so the icon must turn plain again without a
  // save. Redo then makes the store differ once more.
  f.action("nUndo")->trigger();
  QCOMPARE(state(), QStringLiteral("plain"));
  f.action("nRedo")->trigger();
  QCOMPARE(state(), QStringLiteral("modified"));
  QVERIFY(f.window->SaveCommand());
  QCOMPARE(state(), QStringLiteral("plain"));
  // A new file: plain until its first change.
  f.window->NewCommand();
  QCOMPARE(state(), QStringLiteral("plain"));
  // A record is passed as hex text: 62 zeros and "11" make 64 digits, which is 32 bytes. The index
  // counts from 0, so this is the fourth record, and its one non-zero byte is enough to differ
  // from the new file.
  f.window->StoreRecord(3, std::string(62, '0') + "11", QStringLiteral("test"), true);
  QCOMPARE(state(), QStringLiteral("modified"));
}

void FileCommandsTest::openShowsTheFileAndItsDialogRequest() {
  WindowFixture f;
  const QString path = WriteFile(f.dir, "a.npc", DistinctRecords());
  f.Open(path);
  // The question is read from the front of the list because opening is the first thing this window
  // asks. The checks on it come before the second OpenCommand, which adds another question to the
  // same list.
  const AskedQuestion& q = f.dialogs.asked().front();
  QCOMPARE(q.kind, AskedQuestion::Kind::OpenFile);
  QCOMPARE(q.title, QStringLiteral("ОТКРЫТИЕ NPC ФАЙЛА"));
  QCOMPARE(q.request.filterIndex, 0);
  QVERIFY(q.request.mustExist);
  QCOMPARE(q.request.filters.size(), 2);
  QVERIFY(q.request.filters[0].startsWith(QStringLiteral("*.npc")));
  QVERIFY(q.request.filters[1].startsWith(QStringLiteral("все файлы (*.*)")));
  QCOMPARE(f.window->store().path, path.toStdString());
  QCOMPARE(f.window->store().fileName, std::string("a.npc"));
  QCOMPARE(f.pathPanel(), path);
  QCOMPARE(f.namePanel(), QStringLiteral("a.npc"));
  QVERIFY(f.slider()->isEnabled());
  // The next Open starts at the open file with its name proposed.
  f.dialogs.QueueOpenCancel();
  // A cancelled dialog must leave the store on the file already open, which the path check after
  // it confirms.
  f.window->OpenCommand();
  QCOMPARE(f.dialogs.last()->request.fileName, QStringLiteral("a.npc"));
  QCOMPARE(f.window->store().path, path.toStdString());
}

// Follows edited records through the store to the disk and back into a second window. The expected
// bytes are built by hand from the original, so a change to an untouched record fails the
// comparison too.
void FileCommandsTest::openChangeSaveReopenKeepsTheBytes() {
  WindowFixture f;
  QByteArray file = DistinctRecords();
  const QString path = WriteFile(f.dir, "a.npc", file);
  f.Open(path);
  f.window->SetRecordNumber(2);
  f.window->DeleteFully();
  f.window->SetRecordNumber(50);
  f.window->DeleteStandard();
  QVERIFY(Modified(f));
  QVERIFY(f.window->SaveCommand());
  QVERIFY(!Modified(f));
  QByteArray expected = file;
  // Record numbers count from 1 and a record takes 32 bytes, so record 2 starts at offset 32.
  expected.replace(32, 32, QByteArray(32, '\0'));
  // Record 50 starts at 49 * 32 = 1568 and ends at 1600, the end of the file. Changing the last
  // record also checks that the save reaches the final byte. The hex text is the record that
  // DeleteStandard stores.
  expected.replace(49 * 32, 32, QByteArray::fromHex("00000000FFFFFFFFFF00FF0000FF01FFFFFFFF00FFFF0000FFFF000000000000"));
  QCOMPARE(ReadFile(path), expected);
  // Reopening from disk shows what was written.
  WindowFixture g;
  g.Open(path);
  // The joined records are upper-case hex while toHex gives lower case, hence the toUpper before
  // comparing.
  QCOMPARE(npcfile::JoinRecords(g.window->store()), expected.toHex().toUpper().toStdString());
  QVERIFY(f.dialogs.unanswered() == 0);
}

// Checks the layout whose records begin after a 4-byte marker. The expected file keeps the
// source's marker and differs from the source only in the deleted record and the tail.
void FileCommandsTest::bukaSaveWritesMarkerRecordsAndZeroTail() {
  WindowFixture f;
  const QByteArray file = BukaFile(DistinctRecords());
  const QString path = WriteFile(f.dir, "b.npc", file);
  f.Open(path);
  f.window->DeleteFully();
  const QString copy = f.dir.filePath("copy.npc");
  f.dialogs.QueueSavePath(copy);
  QVERIFY(f.window->SaveAsCommand());
  const AskedQuestion& q = *f.dialogs.last();
  QCOMPARE(q.title, QStringLiteral("СОХРАНИТЬ NPC ФАЙЛ КАК..."));
  QVERIFY(q.request.confirmOverwrite);
  QCOMPARE(q.request.fileName, QStringLiteral("b.npc"));
  QByteArray expected = file;
  // The current record is the first, and here it starts at offset 4 instead of 0.
  expected.replace(4, 32, QByteArray(32, '\0'));
  // The last record starts at 4 + 49 * 32 = 1572, which leaves only 28 of its 32 bytes before
  // offset 1600. The save writes zeros there whatever the source held.
  expected.replace(1572, 28, QByteArray(28, '\0'));
  QCOMPARE(ReadFile(copy), expected);
  QCOMPARE(f.window->store().path, copy.toStdString());
  // Save As moves the store to the new path but must keep the file type, or the next save would
  // use another layout.
  QCOMPARE(f.window->store().fileType, std::string("ja"));
  QCOMPARE(ReadFile(path), file);  // the source is untouched
}

// Answers are stored as int so that they fit a plain test column, and the test casts them back to
// Answer.
void FileCommandsTest::savePromptAnswers_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("opensSecond");
  QTest::addColumn<bool>("firstSaved");
  QTest::newRow("yes saves then opens") << int(Answer::Yes) << true << true;
  QTest::newRow("no opens without saving") << int(Answer::No) << true << false;
  QTest::newRow("cancel keeps the first file") << int(Answer::Cancel) << false << false;
}

void FileCommandsTest::savePromptAnswers() {
  QFETCH(int, answer);
  QFETCH(bool, opensSecond);
  QFETCH(bool, firstSaved);
  WindowFixture f;
  const QByteArray file = DistinctRecords();
  const QString first = WriteFile(f.dir, "first.npc", file);
  // The second file has the right size of 1600 bytes, so it can open, and its content differs from
  // the first.
  const QString second = WriteFile(f.dir, "second.npc", QByteArray(1600, '\x11'));
  f.Open(first);
  f.window->DeleteFully();
  // Drops the question asked while opening the first file, so that the front of the list is the
  // save prompt.
  f.dialogs.clearAsked();
  f.dialogs.QueueAnswer(static_cast<Answer>(answer));
  // A path is queued only when the open dialog is expected. After Cancel it would stay in the
  // queue and the drained check at the end would fail.
  if (opensSecond) f.dialogs.QueueOpenPath(second);
  f.window->OpenCommand();
  const AskedQuestion& prompt = f.dialogs.asked().front();
  QCOMPARE(prompt.text, QStringLiteral("Сохранть %1 ?").arg(first));
  QCOMPARE(prompt.buttons, Buttons::YesNoCancel);
  QCOMPARE(prompt.icon, MessageIcon::Question);
  QCOMPARE(prompt.title, QStringLiteral("Zelkor"));
  // Cancel shows no open dialog.
  QCOMPARE(f.dialogs.asked().size(), std::size_t(opensSecond ? 2 : 1));
  QCOMPARE(f.window->store().path, (opensSecond ? second : first).toStdString());
  // Compares two truth values: the first record on disk is zero exactly when the row expects a
  // save. In the No and Cancel rows the file must still hold its old first record.
  QCOMPARE(ReadFile(first).left(32) == QByteArray(32, '\0'), firstSaved);
  QVERIFY(f.dialogs.drained());
}

// Shows that being modified depends on the content and not on whether an edit took place, and that
// the prompt follows the same rule.
void FileCommandsTest::unchangedFileOpensWithoutAPrompt() {
  WindowFixture f;
  const QString first = WriteFile(f.dir, "first.npc", DistinctRecords());
  f.Open(first);
  // Changing a record and changing it back is no change.
  const std::string r1 = f.window->store().records[0];
  f.window->DeleteFully();
  f.window->StoreRecord(0, r1, "back", true);
  QVERIFY(!Modified(f));
  f.dialogs.clearAsked();
  f.Open(WriteFile(f.dir, "second.npc", DistinctRecords()));
  // A single question, the open dialog itself, means that no save prompt came before it.
  QCOMPARE(f.dialogs.asked().size(), std::size_t{1});
  QCOMPARE(f.dialogs.asked().front().kind, AskedQuestion::Kind::OpenFile);
}

// A new file has no path yet, so Save must ask for one. Opening another file first checks that its
// name and path do not leak into the new file or into the proposed name.
void FileCommandsTest::newFileSaveGoesThroughSaveAsWithAnEmptyName() {
  WindowFixture f;
  const QString old = WriteFile(f.dir, "old.npc", DistinctRecords());
  f.Open(old);
  f.window->NewCommand();
  QCOMPARE(f.pathPanel(), QStringLiteral("Новый"));
  QCOMPARE(f.namePanel(), QStringLiteral("Новый"));
  QVERIFY(f.window->store().isNew);
  QVERIFY(!Modified(f));
  f.window->SetRecordNumber(4);
  f.window->DeleteStandard();
  const QString target = f.dir.filePath("new.npc");
  f.dialogs.QueueSavePath(target);
  // Clears only the list of questions already asked. The save path queued just before stays in
  // place and answers the coming dialog.
  f.dialogs.clearAsked();
  QVERIFY(f.window->SaveCommand());
  QCOMPARE(f.dialogs.asked().front().kind, AskedQuestion::Kind::SaveFile);
  // The panels show a caption for the new file, but that caption must not be proposed as a file
  // name.
  QCOMPARE(f.dialogs.asked().front().request.fileName, QString());
  QVERIFY(!f.window->store().isNew);
  QCOMPARE(f.pathPanel(), target);
  const QByteArray written = ReadFile(target);
  QCOMPARE(written.size(), 1600);
  // Record 4 was changed, so its bytes start at 3 * 32 = 96.
  QCOMPARE(written.mid(3 * 32, 32).toHex().toUpper(),
           QByteArray("00000000FFFFFFFFFF00FF0000FF01FFFFFFFF00FFFF0000FFFF000000000000"));
  QCOMPARE(written.count('\0') + written.mid(96, 32).count('\0') >= 1600 - 32, true);
}

// An answer of -1 means that no prompt is expected, so none is queued and the list of questions
// must stay empty.
void FileCommandsTest::closeRequestWithNewFile_data() {
  QTest::addColumn<bool>("change");
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("closes");
  QTest::newRow("unchanged new file closes without a question") << false << -1 << true;
  QTest::newRow("cancel keeps the window") << true << int(Answer::Cancel) << false;
  QTest::newRow("no closes without saving") << true << int(Answer::No) << true;
  QTest::newRow("yes with a cancelled save dialog keeps the window") << true << int(Answer::Yes) << false;
}

void FileCommandsTest::closeRequestWithNewFile() {
  QFETCH(bool, change);
  QFETCH(int, answer);
  QFETCH(bool, closes);
  WindowFixture f;
  // The window must really be on screen, because the test later reads isVisible to tell a refused
  // close from an accepted one.
  f.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
  f.window->NewCommand();
  if (change) f.window->DeleteStandard();
  if (answer >= 0) f.dialogs.QueueAnswer(static_cast<Answer>(answer));
  // Yes on a new file leads on to the save dialog, which needs an answer of its own. Cancelling
  // there saves nothing, so the close must be refused as well.
  if (answer == int(Answer::Yes)) f.dialogs.QueueSaveCancel();
  // QWidget::close returns false when the close event was ignored, which is how a refusal reaches
  // the test.
  const bool closed = f.window->close();
  QCOMPARE(closed, closes);
  QCOMPARE(f.window->isVisible(), !closes);
  if (answer >= 0) QCOMPARE(f.dialogs.asked().front().text, QStringLiteral("Сохранть новый NPC файл?"));
  else QVERIFY(f.dialogs.asked().empty());
  QVERIFY(f.dialogs.drained());
}

// The dialogue hook is asked before the NPC prompt, and a refusal from it ends the close at once.
// The order matters: otherwise the user would answer the NPC question for a window that then stays
// open.
void FileCommandsTest::dialoguePromptMayRefuseTheClose() {
  WindowFixture f;
  f.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  f.window->DeleteFully();
  int dialoguePrompts = 0;
  // Returns false on the first call, since 1 > 1 fails, and true on the second, since 2 > 1 holds.
  f.window->askSaveDialogue = [&] { return ++dialoguePrompts > 1; };
  QVERIFY(!f.window->close());
  // Refused by the dialogue pane: the NPC prompt was not asked.
  QCOMPARE(f.dialogs.asked().size(), std::size_t{1});
  // Queued only now because the first close must stop before reaching this prompt.
  f.dialogs.QueueAnswer(Answer::No);
  QVERIFY(f.window->close());
  QCOMPARE(dialoguePrompts, 2);
}

// The size column also selects the case: 0 or more is the length of a file to write, -1 names a
// file that does not exist, and -2 stands for a named pipe.
void FileCommandsTest::wrongSizeAndVanishedFilesLeaveTheOpenFileAlone_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<QString>("message");
  QTest::addColumn<int>("icon");
  QTest::newRow("1599 bytes") << 1599 << "меньше чем 1600 байт" << int(MessageIcon::Exclamation);
  QTest::newRow("1601 bytes") << 1601 << "больше чем 1600 байт" << int(MessageIcon::Exclamation);
  QTest::newRow("vanished after the dialog") << -1 << "Ошибка во время чтения файла" << int(MessageIcon::Critical);
  // There, but with no size to measure: said so, not "No such file".
#ifndef _WIN32  // Windows has no named pipes among files
  QTest::newRow("named pipe") << -2 << "не обычный файл" << int(MessageIcon::Critical);
#endif
}

// A failed open must change nothing: path, name, records and panel still belong to the good file
// after the error message.
void FileCommandsTest::wrongSizeAndVanishedFilesLeaveTheOpenFileAlone() {
  QFETCH(int, size);
  QFETCH(QString, message);
  QFETCH(int, icon);
  WindowFixture f;
  const QString good = WriteFile(f.dir, "good.npc", DistinctRecords());
  f.Open(good);
  // Copied before the failed open, so that the later comparison is with the earlier content and
  // not with the store itself.
  const auto records = f.window->store().records;
  QString bad = size >= 0 ? WriteFile(f.dir, "bad.npc", QByteArray(size, '\1')) : f.dir.filePath("gone.npc");
#ifndef _WIN32
  if (size == -2) {
    bad = f.dir.filePath("pipe.npc");
    // A blocking open of a pipe for reading waits until somebody opens it for writing, and nobody
    // does here. The pipe therefore has to be recognised by its type before any such read, or the
    // test would hang.
    QCOMPARE(::mkfifo(bad.toLocal8Bit().constData(), 0600), 0);
  }
#endif
  f.dialogs.clearAsked();
  f.Open(bad);
  const AskedQuestion* q = f.dialogs.last();
  QCOMPARE(q->kind, AskedQuestion::Kind::Message);
  QVERIFY2(q->text.contains(message), qPrintable(q->text));
  // The "not found" wording belongs to the missing file alone. The pipe exists, so its message
  // must not claim otherwise.
  QCOMPARE(q->text.contains(QStringLiteral("не найдены")), size == -1);
  // Messages about size begin with the full path on the first line, so the user sees which file
  // was refused.
  if (size >= 0) QVERIFY(q->text.startsWith(QStringLiteral("Размер файла ") + bad + "\n"));
  QCOMPARE(int(q->icon), icon);
  QCOMPARE(f.window->store().path, good.toStdString());
  QCOMPARE(f.window->store().fileName, std::string("good.npc"));
  QCOMPARE(f.window->store().records, records);
  QCOMPARE(f.pathPanel(), good);
}

void FileCommandsTest::readOnlyLocationSwitchesSaveToSaveAsAndAsksAgain_data() {
  QTest::addColumn<int>("problem");
  QTest::addColumn<QString>("message");  // %1: the location's name
  QTest::newRow("read-only media") << int(zelkor::platform::LocationProblem::ReadOnlyMedia)
                                   << QStringLiteral("Диск %1\nтолько для чтения\nУкажите другой путь");
  // A folder without write permission is no read-only disk and is not called one.
  QTest::newRow("no permission") << int(zelkor::platform::LocationProblem::NoPermission)
                                 << QStringLiteral("Нет прав на запись: %1\nУкажите другой путь");
}

// The same check guards both Save and the path chosen in Save As. A refused path brings back the
// message and then the dialog, until a path elsewhere is accepted.
void FileCommandsTest::readOnlyLocationSwitchesSaveToSaveAsAndAsksAgain() {
  QFETCH(int, problem);
  QFETCH(QString, message);
  WindowFixture f;
  QTemporaryDir cd;  // stands for a CD-ROM: the location check calls it read-only
  const QString onCd = WriteFile(cd, "a.npc", DistinctRecords());
  // Replaces the real check, so no unwritable disk is needed. Paths that start with the second
  // temporary folder count as read-only, for the reason given by the row, and others pass.
  f.window->locationCheck = [&](const std::string& path) {
    zelkor::platform::LocationAccess a;
    a.readOnly = QString::fromStdString(path).startsWith(cd.path());
    if (a.readOnly) a.problem = zelkor::platform::LocationProblem(problem);
    a.name = cd.path().toStdString();
    return a;
  };
  f.Open(onCd);
  f.window->DeleteFully();
  f.dialogs.clearAsked();
  const QString elsewhere = f.dir.filePath("saved.npc");
  f.dialogs.QueueSavePath(cd.filePath("again.npc"));  // refused, the dialog comes back
  f.dialogs.QueueSavePath(elsewhere);
  QVERIFY(f.window->SaveCommand());
  const auto& asked = f.dialogs.asked();
  // In order: the message for the open file, the save dialog, the message for the refused
  // again.npc, and the dialog that gets the good path.
  QCOMPARE(asked.size(), std::size_t{4});
  const QString readOnly = message.arg(cd.path());
  QCOMPARE(asked[0].text, readOnly);
  QCOMPARE(asked[0].icon, MessageIcon::Exclamation);
  QCOMPARE(asked[1].kind, AskedQuestion::Kind::SaveFile);
  QCOMPARE(asked[2].text, readOnly);
  QCOMPARE(asked[3].kind, AskedQuestion::Kind::SaveFile);
  QCOMPARE(ReadFile(onCd), DistinctRecords());  // never written
  QVERIFY(!QFile::exists(cd.filePath("again.npc")));
  QCOMPARE(ReadFile(elsewhere).left(32), QByteArray(32, '\0'));
  QCOMPARE(f.window->store().path, elsewhere.toStdString());
}

void FileCommandsTest::failedWriteKeepsTheStoreModifiedAndTheFileIntact() {
  WindowFixture f;
  const QString path = WriteFile(f.dir, "a.npc", DistinctRecords());
  f.Open(path);
  f.window->DeleteFully();
  // The faults apply to the whole process, so they are switched off right after the save. The
  // result is kept in a variable because a failing QVERIFY leaves the function at once and would
  // carry the faults into later tests.
  zelkor::platform::SetWriteFaultsForTesting({100, false});
  const bool saved = f.window->SaveCommand();
  zelkor::platform::ResetWriteFaultsForTesting();
  QVERIFY(!saved);
  QVERIFY(f.dialogs.last()->text.startsWith(QStringLiteral("Ошибка во время сохранения файла")));
  QCOMPARE(f.dialogs.last()->icon, MessageIcon::Critical);
  QVERIFY(Modified(f));
  // The old file must survive a failed write whole, so a write that stops halfway may not have
  // touched it.
  QCOMPARE(ReadFile(path), DistinctRecords());
  // A folder that is not there: Save As fails the same way and the store stays as it was.
  f.dialogs.QueueSavePath(f.dir.filePath("missing/b.npc"));
  QVERIFY(!f.window->SaveAsCommand());
  QCOMPARE(f.window->store().path, path.toStdString());
  QVERIFY(Modified(f));
}

// The hook must run once for an open by the user. The count staying at 1 shows that neither Save
// nor New calls it.
void FileCommandsTest::autoLoadRunsAfterUserOpenNotAfterReload() {
  WindowFixture f;
  int autoLoads = 0;
  f.window->autoLoadDialogue = [&] { ++autoLoads; };
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  QCOMPARE(autoLoads, 1);
  f.window->DeleteFully();
  QVERIFY(f.window->SaveCommand());
  QCOMPARE(autoLoads, 1);
  f.window->NewCommand();
  QCOMPARE(autoLoads, 1);
}

void FileCommandsTest::commandLineFileOpensWithoutDialogs() {
  WindowFixture f;
  const QString path = WriteFile(f.dir, "with space 057.npc", DistinctRecords());
  // LoadStep takes the path directly, so the empty list of questions shows that neither the open
  // dialog nor a message appeared.
  f.window->LoadStep(path);
  QVERIFY(f.dialogs.asked().empty());
  QCOMPARE(f.window->store().path, path.toStdString());
  QVERIFY(f.window->IsFileOpen());
  // A file that changed size since the command line was examined is refused once more.
  WindowFixture g;
  const QString shrunk = WriteFile(g.dir, "b.npc", QByteArray(1599, '\0'));
  // The size is checked on this path too: 1599 bytes is one short of 1600, so nothing opens and
  // the reason is shown as a message.
  g.window->LoadStep(shrunk);
  QVERIFY(!g.window->IsFileOpen());
  QVERIFY(g.dialogs.last()->text.contains(QStringLiteral("меньше")));
}

// The name comes from the number that begins the file name, and a file without such a number shows
// its own name.
void FileCommandsTest::statusBarShowsTheNpcName() {
  WindowFixture f;
  f.Open(WriteFile(f.dir, "057.npc", DistinctRecords()));
  const QString builtIn = f.namePanel();
  QVERIFY(builtIn != QStringLiteral("057.npc"));
  // With a list file beside the program its line for 57 names the NPC; "057=" does not match.
  WriteFile(f.dir, "Npc.txt", "057=Wrong\r\n57=Mikey\r\n");
  // The list file was written after the first open, so this open must pick it up without a
  // restart. The leading 057 is read as the number 57 although a letter follows it, and that
  // matches the line "57=Mikey".
  f.Open(WriteFile(f.dir, "057b.npc", DistinctRecords()));
  QCOMPARE(f.namePanel(), QStringLiteral("Mikey"));
  f.Open(WriteFile(f.dir, "ab.npc", DistinctRecords()));
  QCOMPARE(f.namePanel(), QStringLiteral("ab.npc"));
}

void FileCommandsTest::closingClearsTheClipboard() {
  WindowFixture f;
  f.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
  // The clipboard belongs to the whole desktop, so text is put there first. Otherwise an already
  // empty clipboard could pass the check after the close.
  QApplication::clipboard()->setText(QStringLiteral("left over"));
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  f.window->CopyRecord();
  QVERIFY(f.window->close());
  QVERIFY(QApplication::clipboard()->text().isEmpty());
  // The window keeps its own copied record beside the system clipboard, and closing must drop
  // both.
  QVERIFY(!f.window->copiedRecord().has_value());
}

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
