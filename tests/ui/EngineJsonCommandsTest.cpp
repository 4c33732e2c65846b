// The file menu's export to and import from the engine's JSON form, on the real window with
// scripted dialogs: the menu's order, what is written, the profile choice and the undo step.
#include <QAction>
#include <QMenu>
#include <QSlider>
#include <QTemporaryDir>
#include <QDir>
#include <QTest>
#include <QUndoStack>
#include <nlohmann/json.hpp>

#include "ScriptedUserDialogs.h"
#include "UiTestSupport.h"
#include "dialogue/PhraseCodec.h"
#include "interop/ScriptJson.h"
#include "npcfile/RecordStore.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/mainwindow/MainWindow.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;

namespace {

// Record 2 (index 1) says phrase 3 when fact 81 holds; record 5 hands over item 1.
QByteArray ScriptFile() {
  // 1600 bytes are 50 records of 32. Both replacements swap 32 bytes for 32, so the size holds:
  // index 1 starts at byte 32, index 4 at byte 128. The other 48 stay zero and count as empty on
  // export.
  QByteArray bytes(1600, '\0');
  const QByteArray r1 = QByteArray::fromHex("000000005100FFFFFF00FF04000301FFFFFFFF00FFFF0000FFFF000000000000");
  const QByteArray r4 = QByteArray::fromHex("00000000FFFFFFFFFF00FF0000FF01FFFFFFFF00FFFF0100FFFF000000000000");
  bytes.replace(32, 32, r1);
  bytes.replace(4 * 32, 32, r4);
  return bytes;
}

// Members are destroyed in reverse order, so the window goes before the dialogs and the folder it
// works with. Keep it declared last.
struct Fixture {
  QTemporaryDir dir;
  ScriptedUserDialogs dialogs;
  std::unique_ptr<MainWindow> window;

  Fixture() {
    window = std::make_unique<MainWindow>(dialogs);
    window->SetProgramFolder(dir.path());
    window->LoadStep();
    // Lets opening 057.npc bring in the 057.EDT beside it without another question;
    // exportAddsThePhrasesOfTheLoadedDialogue depends on this.
    window->settings().autoLoadDialogue = true;
    window->resize(1100, 700);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
  }
  QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
  // The path is queued first because OpenCommand asks for it as it runs.
  void Open(const QString& path) {
    dialogs.QueueOpenPath(path);
    window->OpenCommand();
  }
  QString Json(const QString& name, const char* text) const {
    return WriteFile(dir, name, QByteArray(text));
  }
};

// The last two arguments make the parser throw on bad input and skip comments. The exporter writes
// // notes, which plain JSON does not allow.
nlohmann::json ReadJson(const QString& path) {
  return nlohmann::json::parse(ReadFile(path).toStdString(), nullptr, true, true);
}

// MIGUEL stands second, so preselecting the open file's own profile can be told from preselecting
// the first row. Its records leave out indexes 0 and 1 and use 49, the last of 50.
const char* kTwoProfiles = R"([
    {"profile": "IRA", "records": [{"index": 0, "quoteNum": 7, "numQuotes": 1}]},
    {"profile": "MIGUEL", "records": [{"index": 2, "quoteNum": 9}, {"index": 49, "requiredApproach": "RECRUIT"}]}
])";

}  // namespace

class EngineJsonCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void menuHoldsTheEntriesBeforeTheExitItem();
  void exportWritesTheOpenFile();
  void exportAddsThePhrasesOfTheLoadedDialogue();
  void importReplacesTheRecordsAsOneUndoableChange();
  void importWithoutAnOpenFileMakesANewFile();
  void importRefusalsChangeNothing();
  void exportRefusesAMeanwhileScript();
};

void EngineJsonCommandsTest::menuHoldsTheEntriesBeforeTheExitItem() {
  Fixture f;
  auto* file = f.window->findChild<QMenu*>(QStringLiteral("nFile"));
  QVERIFY(file);
  QStringList names;
  // Separators become "-", so one comparison checks both the order and the grouping.
  for (QAction* a : file->actions()) names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
  QCOMPARE(names, QStringList({"nOpen", "nOpenArchive", "nNew", "nSave", "nSaveAs", "-", "nExportJson", "nImportJson", "-", "nExit"}));
  QCOMPARE(f.action("nExportJson")->text(), QStringLiteral("&Экспорт в JSON движка..."));
  QCOMPARE(f.action("nImportJson")->text(), QStringLiteral("&Импорт из JSON движка..."));
  // Export needs an open file, import does not; a new, unsaved file is enough to enable the
  // export.
  QVERIFY(!f.action("nExportJson")->isEnabled());
  QVERIFY(f.action("nImportJson")->isEnabled());
  f.action("nNew")->trigger();
  QVERIFY(f.action("nExportJson")->isEnabled());
}

void EngineJsonCommandsTest::exportWritesTheOpenFile() {
  Fixture f;
  const QString npc = WriteFile(f.dir, QStringLiteral("057.npc"), ScriptFile());
  f.Open(npc);
  const QString out = f.dir.filePath(QStringLiteral("miguel.json"));
  f.dialogs.QueueSavePath(out);
  f.action("nExportJson")->trigger();
  const AskedQuestion* asked = f.dialogs.last();
  QVERIFY(asked);
  QCOMPARE(asked->kind, AskedQuestion::Kind::SaveFile);
  QCOMPARE(asked->request.title, QStringLiteral("ЭКСПОРТ В JSON ДВИЖКА..."));
  // The suggested name is the script's own with the extension changed.
  QCOMPARE(asked->request.fileName, QStringLiteral("057.json"));
  QVERIFY(asked->request.confirmOverwrite);

  const std::string text = ReadFile(out).toStdString();
  QCOMPARE(text.find("//"), std::string::npos);  // no dialogue file, no comments
  const nlohmann::json written = ReadJson(out);
  QCOMPARE(written[0]["profile"].get<std::string>(), "MIGUEL");
  // Empty records are left out of the array, so a record's place there says nothing about its
  // number. The index field does, counted from zero: 1 is record 2.
  QCOMPARE(written[0]["records"].size(), 2u);
  QCOMPARE(written[0]["records"][0]["index"].get<int>(), 1);
  QCOMPARE(written[0]["records"][0]["factMustBeTrue"].get<int>(), 81);
  QCOMPARE(written[0]["records"][1]["giftItem"].get<std::string>(), "GLOCK_17");
  QCOMPARE(f.dialogs.messageTexts(), QStringList());

  // A new file has no number in its name: the user names the profile.
  f.action("nNew")->trigger();
  // Row 59 is IRA: the row equals the profile number, which the import's choice list shows as 059.
  f.dialogs.QueueChoice(59);
  f.dialogs.QueueSavePath(out);
  f.action("nExportJson")->trigger();
  // The save dialog is the last question, so the choice stands one before it: first the profile,
  // then the file.
  QCOMPARE(f.dialogs.asked()[f.dialogs.asked().size() - 2].kind, AskedQuestion::Kind::Choice);
  QCOMPARE(ReadJson(out)[0]["profile"].get<std::string>(), "IRA");
  // The same output file is written over. A script with no filled record still exports its
  // profile, with an empty array.
  QCOMPARE(ReadJson(out)[0]["records"].size(), 0u);
  QVERIFY(f.dialogs.drained());
}

void EngineJsonCommandsTest::exportAddsThePhrasesOfTheLoadedDialogue() {
  Fixture f;
  // Phrase 3 is the one record 2 says; the other 142 stay empty.
  std::vector<std::string> phrases(143);
  phrases[3] = "Да здравствует революция";
  const auto edt = zelkor::dialogue::EncodeFile(phrases, zelkor::dialogue::DialogueKind::NpcDialogue);
  QVERIFY(edt);
  // The dialogue has to be on disk before the script is opened, because it is loaded along with
  // it.
  WriteFile(f.dir, QStringLiteral("057.EDT"), QByteArray::fromStdString(*edt));
  f.Open(WriteFile(f.dir, QStringLiteral("057.npc"), ScriptFile()));
  QVERIFY(f.window->dialoguePane()->file().HasFile());
  const QString out = f.dir.filePath(QStringLiteral("c.json"));
  f.dialogs.QueueSavePath(out);
  f.action("nExportJson")->trigger();
  const QString text = QString::fromUtf8(ReadFile(out));
  // The note stands after the comma, and the line break right behind it keeps the following fields
  // out of the comment.
  QVERIFY2(text.contains(QStringLiteral("\"quoteNum\": 3, // \"Да здравствует революция\"\n")), qPrintable(text));
  QVERIFY(text.contains(QStringLiteral("\"factMustBeTrue\": 81, // FACT_NPC_IS_ENEMY")));
}

void EngineJsonCommandsTest::importReplacesTheRecordsAsOneUndoableChange() {
  Fixture f;
  const QByteArray original = ScriptFile();
  f.Open(WriteFile(f.dir, QStringLiteral("057.npc"), original));
  // A copy, not a reference: the import changes the store, and the undo below is compared with
  // what was there before.
  const std::vector<std::string> before = f.window->store().records;
  f.dialogs.QueueOpenPath(f.Json(QStringLiteral("two.json"), kTwoProfiles));
  f.dialogs.QueueChoice(1);
  f.action("nImportJson")->trigger();

  const AskedQuestion* choice = f.dialogs.last();
  QCOMPARE(choice->kind, AskedQuestion::Kind::Choice);
  QCOMPARE(choice->items, QStringList({"IRA (059, записей: 1)", "MIGUEL (057, записей: 2)"}));
  QCOMPARE(choice->current, 1);  // the open file's own profile

  const auto& records = f.window->store().records;
  QCOMPARE(records[0], zelkor::npcfile::kEmptyRecord);  // left out of the array: empty, as in the engine
  QCOMPARE(records[1], zelkor::npcfile::kEmptyRecord);
  // Records are held as hex text, two digits a byte, so 64 digits each. The quoteNum 9 is the "09"
  // at digit 26, which is byte 13.
  QCOMPARE(records[2], std::string("00000000FFFFFFFFFF00FF000009FFFFFFFFFF00FFFF0000FFFF000000000000"));
  // Digit 22 is byte 11, where RECRUIT is stored as 04.
  QCOMPARE(records[49].substr(22, 2), std::string("04"));
  QVERIFY(zelkor::npcfile::IsNpcModified(f.window->store()));
  // Several records have changed, yet the stack holds one entry, so a single undo brings them all
  // back.
  QCOMPARE(f.window->undoStack()->count(), 1);

  f.window->undoStack()->undo();
  QVERIFY(f.window->store().records == before);
  // The undo has to clear the modified mark as well as restore the contents.
  QVERIFY(!zelkor::npcfile::IsNpcModified(f.window->store()));
  f.window->undoStack()->redo();
  QCOMPARE(f.window->store().records[2].substr(26, 2), std::string("09"));

  // The modified file saves as usual.
  QVERIFY(f.window->SaveCommand());
  const QByteArray saved = ReadFile(f.dir.filePath(QStringLiteral("057.npc")));
  // Index 2 starts at byte 64. toHex gives lower case while the store holds upper case, hence
  // toUpper.
  QCOMPARE(saved.mid(2 * 32, 32).toHex().toUpper().toStdString(), f.window->store().records[2]);
  QCOMPARE(f.dialogs.unanswered(), 0);
}

void EngineJsonCommandsTest::importWithoutAnOpenFileMakesANewFile() {
  Fixture f;
  f.dialogs.QueueOpenPath(f.Json(QStringLiteral("one.json"), R"([{"profile": "IRA", "records": [{"index": 0, "quoteNum": 7}]}])"));
  f.action("nImportJson")->trigger();
  QVERIFY(f.window->IsFileOpen());
  QVERIFY(f.window->store().isNew);
  // The JSON names one record; the new file still gets the full 50.
  QCOMPARE(f.window->store().records.size(), std::size_t{50});
  QCOMPARE(f.window->store().records[0].substr(26, 2), std::string("07"));
  // The new file counts as modified right after the import, since its records are not on disk yet.
  QVERIFY(zelkor::npcfile::IsNpcModified(f.window->store()));
  QCOMPARE(f.window->findChild<QLabel*>(QStringLiteral("SBarPath"))->text(), QStringLiteral("Новый"));
  QVERIFY(f.action("nSave")->isEnabled());
  QCOMPARE(f.dialogs.unanswered(), 0);  // one profile: no choice asked
}

void EngineJsonCommandsTest::importRefusalsChangeNothing() {
  Fixture f;
  f.Open(WriteFile(f.dir, QStringLiteral("057.npc"), BukaFile(ScriptFile())));
  const std::vector<std::string> before = f.window->store().records;

  // Two faults in one profile: a trigger with no target record, and an index used twice. Both have
  // to appear in the same message, so the check must not stop at the first.
  f.dialogs.QueueOpenPath(f.Json(QStringLiteral("bad.json"),
                                 R"([{"profile": "MIGUEL", "records": [{"index": 3, "triggerSelf": true}, {"index": 3}]}])"));
  f.action("nImportJson")->trigger();
  QCOMPARE(f.dialogs.last()->icon, MessageIcon::Critical);
  QVERIFY2(f.dialogs.last()->text.contains(QStringLiteral("профиль MIGUEL, index 3, triggerRecord: триггер без triggerRecord")),
           qPrintable(f.dialogs.last()->text));
  QVERIFY(f.dialogs.last()->text.contains(QStringLiteral("index 3, index: index указан второй раз")));

  // The open Buka file has no record 50.
  f.dialogs.QueueOpenPath(f.Json(QStringLiteral("late.json"), R"([{"profile": "MIGUEL", "records": [{"index": 49}]}])"));
  // importReplacesTheRecordsAsOneUndoableChange accepts index 49 in a file of 50 records, so the
  // limit here comes from the open file, not from the JSON form.
  f.action("nImportJson")->trigger();
  QVERIFY(f.dialogs.last()->text.contains(QStringLiteral("index 49")));

  // Cancelling the profile choice.
  f.dialogs.QueueOpenPath(f.Json(QStringLiteral("two.json"), kTwoProfiles));
  // nullopt is the scripted answer for a dialog the user cancels.
  f.dialogs.QueueChoice(std::nullopt);
  f.action("nImportJson")->trigger();

  // Checked once after the three attempts: a change left by any of them would show in the records
  // or as an undo step.
  QVERIFY(f.window->store().records == before);
  QCOMPARE(f.window->undoStack()->count(), 0);
  QVERIFY(f.dialogs.drained());
}

// A meanwhile scene's script (165: the Queen's of scene 5) would become her everyday script in
// the engine's form: refused with the reason, before any file is asked for.
void EngineJsonCommandsTest::exportRefusesAMeanwhileScript() {
  Fixture f;
  // These are the same bytes that export well as 057.npc, so the refusal rests on the number in
  // the file name.
  f.Open(WriteFile(f.dir, QStringLiteral("165.npc"), ScriptFile()));
  QVERIFY(f.window->IsFileOpen());
  // Opening the file has already asked a question, so the count is taken here. Exactly one more,
  // the message, shows that no save dialog came up.
  const qsizetype asked = f.dialogs.asked().size();
  f.action("nExportJson")->trigger();
  QCOMPARE(f.dialogs.asked().size(), asked + 1);
  QCOMPARE(f.dialogs.last()->kind, AskedQuestion::Kind::Message);
  QVERIFY2(f.dialogs.last()->text.contains(QStringLiteral("не записан")), qPrintable(f.dialogs.last()->text));
  QVERIFY(f.dialogs.last()->text.contains(QStringLiteral("QUEEN")));
  QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("*.json")}, QDir::Files), QStringList());
}

QTEST_MAIN(EngineJsonCommandsTest)
#include "EngineJsonCommandsTest.moc"
