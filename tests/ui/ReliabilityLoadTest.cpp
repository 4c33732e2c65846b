// Load through the editor: one main window opens, edits and saves 1 000 NPC script files in
// turn with its own commands; every file is byte-correct afterwards and no prompt or error
// appeared on the way.
#include <QtTest>

#include "UiTestSupport.h"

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

QTEST_MAIN(ReliabilityLoadTest)
#include "ReliabilityLoadTest.moc"
