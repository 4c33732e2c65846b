// Load through the editor: one main window opens, edits and saves 1 000 NPC script files in
// turn with its own commands; every file is byte-correct afterwards and no prompt or error
// appeared on the way. And Save / Save As on a failing disk, as the user sees them.
#include <QtTest>

#include "UiTestSupport.h"
#include "platform/FileWriter.h"

using namespace zelkor;
using namespace zelkor::ui;
using namespace zelkor::ui::testing;

namespace {

constexpr int kFileCount = 1000;

QString FileName(int i) { return QStringLiteral("%1.npc").arg(i, 4, 10, QLatin1Char('0')); }

// Every fourth file in the Buka layout (its tail not zero, which a save clears), the others
// standard; every file and every record differ.
QByteArray Original(int i) {
  const QByteArray standard = StandardFile([](int r, int k) { return (r * 5 + k * 3) & 0xFF; });
  QByteArray bytes = standard;
  for (int k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<char>((bytes[k] + i) & 0xFF);
  if (i % 4 == 0) return BukaFile(bytes);
  if (bytes.startsWith(QByteArray::fromHex("39003500"))) bytes[3] = 1;
  return bytes;
}

// The new text of the record file i's edit changes.
std::string EditedRecord(int i) {
  QByteArray record(32, '\0');
  for (int k = 0; k < 32; ++k) record[k] = static_cast<char>((i * 11 + k * 17 + 1) & 0xFF);
  return record.toHex().toUpper().toStdString();
}

int EditedIndex(int i) { return i % 49; }  // a record both layouts have

QByteArray Expected(int i) {
  QByteArray bytes = Original(i);
  const int base = i % 4 == 0 ? 4 : 0;
  bytes.replace(base + EditedIndex(i) * 32, 32, QByteArray::fromHex(QByteArray::fromStdString(EditedRecord(i))));
  if (i % 4 == 0) bytes.replace(1600 - 28, 28, QByteArray(28, '\0'));
  return bytes;
}

}  // namespace

class ReliabilityLoadTest : public QObject {
  Q_OBJECT

 private slots:
  void thousandFilesThroughTheEditor();
  void saveOnAFailingDisk_data();
  void saveOnAFailingDisk();
};

void ReliabilityLoadTest::thousandFilesThroughTheEditor() {
  WindowFixture f;
  for (int i = 0; i < kFileCount; ++i) WriteFile(f.dir, FileName(i), Original(i));

  for (int i = 0; i < kFileCount; ++i) {
    const QString path = f.dir.filePath(FileName(i));
    f.Open(path);
    QVERIFY2(f.window->IsFileOpen() && f.window->store().path == path.toStdString(), qPrintable(path));
    f.window->StoreRecord(EditedIndex(i), EditedRecord(i), QStringLiteral("load"), false);
    QVERIFY2(npcfile::IsNpcModified(f.window->store()), qPrintable(path));
    QVERIFY2(f.window->SaveCommand(), qPrintable(path));
    // Saved and reloaded from disk: nothing left to save.
    QVERIFY2(!npcfile::IsNpcModified(f.window->store()), qPrintable(path));
    QCOMPARE(f.window->store().records[EditedIndex(i)], EditedRecord(i));
  }
  // No question or error message on the way.
  QVERIFY2(f.dialogs.messageTexts().isEmpty(), qPrintable(f.dialogs.messageTexts().join("\n")));
  QCOMPARE(f.dialogs.unanswered(), 0);
  QVERIFY(f.dialogs.drained());

  int wrong = 0;
  for (int i = 0; i < kFileCount; ++i)
    if (ReadFile(f.dir.filePath(FileName(i))) != Expected(i)) ++wrong;
  QCOMPARE(wrong, 0);
  // Nothing but the files: no temporary file left behind.
  QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), kFileCount);
}

void ReliabilityLoadTest::saveOnAFailingDisk_data() {
  QTest::addColumn<bool>("saveAs");
  QTest::addColumn<qlonglong>("failAfterBytes");  // -1: at the rename
  for (qlonglong n : {0LL, 1LL, 799LL, 1599LL, -1LL}) {
    QTest::addRow("save, %lld", n) << false << n;
    QTest::addRow("save as, %lld", n) << true << n;
  }
}

void ReliabilityLoadTest::saveOnAFailingDisk() {
  QFETCH(bool, saveAs);
  QFETCH(qlonglong, failAfterBytes);
  WindowFixture f;
  const QByteArray original = Original(7);
  const QString path = WriteFile(f.dir, QStringLiteral("057.npc"), original);
  const QString other = f.dir.filePath(QStringLiteral("058.npc"));
  f.Open(path);
  f.window->StoreRecord(3, EditedRecord(7), QStringLiteral("edit"), false);
  f.dialogs.clearAsked();

  zelkor::platform::WriteFaults faults;
  faults.failAfterBytes = failAfterBytes;
  faults.failRename = failAfterBytes < 0;
  zelkor::platform::SetWriteFaultsForTesting(faults);
  if (saveAs) f.dialogs.QueueSavePath(other);
  const bool saved = saveAs ? f.window->SaveAsCommand() : f.window->SaveCommand();
  zelkor::platform::ResetWriteFaultsForTesting();

  QVERIFY(!saved);
  const AskedQuestion* shown = f.dialogs.last();
  QVERIFY(shown && shown->kind == AskedQuestion::Kind::Message);
  QCOMPARE(shown->title, QStringLiteral("Zelkor"));
  QCOMPARE(shown->icon, MessageIcon::Critical);
  // The reason follows on a second line: an injected short write stands for a full disk.
  QCOMPARE(shown->text, failAfterBytes < 0 ? QStringLiteral("Ошибка во время сохранения файла\nОшибка ввода-вывода")
                                           : QStringLiteral("Ошибка во время сохранения файла\nНедостаточно места на диске"));
  // Nothing lost: the old file as it was, no new or temporary file, the edit still unsaved.
  QCOMPARE(ReadFile(path), original);
  QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"057.npc"});
  QVERIFY(npcfile::IsNpcModified(f.window->store()));
  QCOMPARE(f.window->store().path, path.toStdString());
  QCOMPARE(f.window->store().records[3], EditedRecord(7));

  // The disk works again: the same command saves the edit.
  if (saveAs) f.dialogs.QueueSavePath(other);
  QVERIFY(saveAs ? f.window->SaveAsCommand() : f.window->SaveCommand());
  QVERIFY(!npcfile::IsNpcModified(f.window->store()));
  QByteArray expected = original;
  expected.replace(3 * 32, 32, QByteArray::fromHex(QByteArray::fromStdString(EditedRecord(7))));
  QCOMPARE(ReadFile(saveAs ? other : path), expected);
}

QTEST_MAIN(ReliabilityLoadTest)
#include "ReliabilityLoadTest.moc"
