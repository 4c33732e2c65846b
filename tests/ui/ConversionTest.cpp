// The layout conversion command: its dialogs, the bytes it writes, the read-only loop, the
// reload question, and a target kept in the source's layout.
#include <QtTest>

#include "UiTestSupport.h"
#include "npcfile/RecordStore.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;
namespace npcfile = zelkor::npcfile;

// Runs the layout conversion command with the answers to its dialogs queued beforehand, then
// compares the files on disk byte by byte. Answers must be queued in the order the command asks:
// the source file, a question about unsaved changes if the source is open and changed, the target,
// and the reload question if the open file was converted. The recorded questions show which
// dialogs really came up.
class ConversionTest : public QObject {
  Q_OBJECT

 private slots:
  void convertsBothWays_data();
  void convertsBothWays();
  void sameLayoutLeavesAnUnchangedCopy();
  void readOnlyTargetAsksAgain();
  void convertingTheOpenFileAsksToSaveAndToReload_data();
  void convertingTheOpenFileAsksToSaveAndToReload();
  void cancelledDialogsChangeNothing();
};

void ConversionTest::convertsBothWays_data() {
  QTest::addColumn<bool>("sourceBuka");
  QTest::newRow("standard to Buka") << false;
  QTest::newRow("Buka to standard") << true;
}

void ConversionTest::convertsBothWays() {
  QFETCH(bool, sourceBuka);
  WindowFixture f;
  const QByteArray standard = DistinctRecords();
  const QByteArray source = sourceBuka ? BukaFile(standard) : standard;
  const QString from = WriteFile(f.dir, "src.npc", source);
  const QString to = f.dir.filePath("dst.npc");
  f.dialogs.QueueOpenPath(from);
  f.dialogs.QueueSavePath(to, sourceBuka ? 1 : 0);  // the entry the dialog preselects
  f.window->ChangeFileFormat();
  const auto& asked = f.dialogs.asked();
  // A source that isn't open in the window brings up only the open and the save dialog, with no
  // message.
  QCOMPARE(asked.size(), std::size_t{2});
  QCOMPARE(asked[0].title, QStringLiteral("ИЗМЕНЕНИЕ ФОРМАТА NPC ФАЙЛА"));
  QCOMPARE(asked[1].title, sourceBuka ? QStringLiteral("ТЕКУЩИЙ ТИП NPC ФАЙЛА JA2:АВ (БУКА). СОХРАНИТЬ КАК...")
                                      : QStringLiteral("ТЕКУЩИЙ ТИП NPC ФАЙЛА JA2:ENG., JA2UB:ENG. & RUS. СОХРАНИТЬ КАК..."));
  // Entry 0 is the Buka layout and entry 1 the standard one. The preselected entry is the layout
  // opposite to the source's.
  QCOMPARE(asked[1].request.filterIndex, sourceBuka ? 1 : 0);
  QVERIFY(asked[1].request.filters[0].startsWith(QStringLiteral("Buka: АВ")));
  QVERIFY(asked[1].request.filters[1].startsWith(QStringLiteral("Ja2:eng.,UB:eng.&rus.")));
  QCOMPARE(asked[1].request.fileName, QStringLiteral("src.npc"));
  QCOMPARE(QDir(asked[1].request.initialDir).canonicalPath(), QDir(f.dir.path()).canonicalPath());
  QVERIFY(asked[1].request.confirmOverwrite);
  const QByteArray written = ReadFile(to);
  // To standard, the four bytes in front are dropped and four zeros added at the end. To Buka,
  // four bytes are put in front and 1596 of the source kept, 1600 in all. The length stays the
  // same while the records move by four bytes.
  if (sourceBuka) QCOMPARE(written, source.mid(4) + QByteArray(4, '\0'));
  else QCOMPARE(written, QByteArray::fromHex("39003500") + source.left(1596));
  QCOMPARE(ReadFile(from), source);
}

void ConversionTest::sameLayoutLeavesAnUnchangedCopy() {
  WindowFixture f;
  const QByteArray source = DistinctRecords();
  const QString from = WriteFile(f.dir, "src.npc", source);
  // The target already exists with other content, which must be replaced as a whole.
  const QString to = WriteFile(f.dir, "dst.npc", "old content");
  f.dialogs.QueueOpenPath(from);
  f.dialogs.QueueSavePath(to, 1);  // the standard entry kept for a standard source
  f.window->ChangeFileFormat();
  QCOMPARE(ReadFile(to), source);
}

void ConversionTest::readOnlyTargetAsksAgain() {
  WindowFixture f;
  QTemporaryDir cd;
  // Reports every path under the second folder as read-only, although the folder itself can be
  // written to, so the refusal comes from this check and not from the file system.
  f.window->locationCheck = [&](const std::string& path) {
    zelkor::platform::LocationAccess a;
    a.readOnly = QString::fromStdString(path).startsWith(cd.path());
    a.name = cd.path().toStdString();
    return a;
  };
  const QString from = WriteFile(f.dir, "src.npc", DistinctRecords());
  f.dialogs.QueueOpenPath(from);
  f.dialogs.QueueSavePath(cd.filePath("x.npc"), 0);
  f.dialogs.QueueSavePath(f.dir.filePath("x.npc"), 0);
  f.window->ChangeFileFormat();
  const auto& asked = f.dialogs.asked();
  // Open, save, the read-only message, and save again: a refused target leads back to the save
  // dialog without asking for the source anew.
  QCOMPARE(asked.size(), std::size_t{4});
  QVERIFY(asked[2].text.startsWith(QStringLiteral("Диск ")));
  QVERIFY(asked[2].text.endsWith(QStringLiteral("только для чтения\nУкажите другой путь")));
  QCOMPARE(asked[3].kind, AskedQuestion::Kind::SaveFile);
  QVERIFY(!QFile::exists(cd.filePath("x.npc")));
  // The first four bytes of the Buka layout show that the second target was really converted.
  QCOMPARE(ReadFile(f.dir.filePath("x.npc")).left(4), QByteArray::fromHex("39003500"));
}

void ConversionTest::convertingTheOpenFileAsksToSaveAndToReload_data() {
  QTest::addColumn<int>("reload");
  QTest::newRow("reload") << int(Answer::Yes);
  QTest::newRow("keep") << int(Answer::No);
}

void ConversionTest::convertingTheOpenFileAsksToSaveAndToReload() {
  QFETCH(int, reload);
  WindowFixture f;
  const QByteArray source = DistinctRecords();
  const QString path = WriteFile(f.dir, "open.npc", source);
  f.Open(path);
  f.window->DeleteFully();
  // Drops whatever was asked while opening and deleting, so the texts counted below belong to the
  // conversion alone.
  f.dialogs.clearAsked();
  f.dialogs.QueueOpenPath(path);
  f.dialogs.QueueAnswer(Answer::Yes);   // save the change first
  f.dialogs.QueueSavePath(path, 0);     // convert it in place to Buka
  f.dialogs.QueueAnswer(static_cast<Answer>(reload));
  f.window->ChangeFileFormat();
  const QStringList texts = f.dialogs.messageTexts();
  QCOMPARE(texts.size(), 2);
  QCOMPARE(texts[0], QStringLiteral("Сохранть %1 ?").arg(path));
  QCOMPARE(texts[1], QStringLiteral("Формат файла\n%1 был изменен.\nЗагрузить файл заново?").arg(path));
  QCOMPARE(f.dialogs.last()->buttons, Buttons::YesNo);
  QByteArray saved = source;
  // The deletion cleared the first record, 32 bytes. The expected file holds these zeros, which
  // proves that the change was saved before the conversion read the file.
  saved.replace(0, 32, QByteArray(32, '\0'));
  QCOMPARE(ReadFile(path), QByteArray::fromHex("39003500") + saved.left(1596));
  if (reload == int(Answer::Yes)) {
    // After the reload the window has the Buka type and its 49 records.
    QCOMPARE(f.window->store().fileType, std::string("ja"));
    QCOMPARE(f.window->store().records.size(), std::size_t{49});
    f.window->CurrentFileReport();
    QVERIFY(f.dialogs.last()->text.contains(QStringLiteral("Агония Власти")));
  } else {
    // Without the reload the window keeps the standard type, although the file on disk now has the
    // Buka layout.
    QCOMPARE(f.window->store().fileType, std::string("ub"));
  }
  // Holds for both answers, as the only change was saved before the conversion.
  QVERIFY(!npcfile::IsNpcModified(f.window->store()));
}

void ConversionTest::cancelledDialogsChangeNothing() {
  WindowFixture f;
  const QString from = WriteFile(f.dir, "src.npc", DistinctRecords());
  f.dialogs.QueueOpenCancel();
  f.window->ChangeFileFormat();
  // Cancelling the open dialog ends the command, so no save dialog follows.
  QCOMPARE(f.dialogs.asked().size(), std::size_t{1});
  f.dialogs.QueueOpenPath(from);
  f.dialogs.QueueSaveCancel();
  f.window->ChangeFileFormat();
  // The list of questions isn't cleared in between: one from the first run and two from the
  // second.
  QCOMPARE(f.dialogs.asked().size(), std::size_t{3});
  // The source is the only file in the folder, so a cancelled save leaves no half-made target
  // behind.
  QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"src.npc"});
}

QTEST_MAIN(ConversionTest)
#include "ConversionTest.moc"
