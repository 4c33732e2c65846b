// The dialogue pane with files of every edition: the edition label, typing and saving Chinese,
// Korean and Polish phrases, the "Кодировка текста" menu with its save prompt, the edition of
// new files from the preference file, and the listing of a Unicode file.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "dialogue/TextEdition.h"
#include "settings/OwnPreferences.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/dialogue/DialogueTextBox.h"
#include "ui/ScriptedUserDialogs.h"

using namespace zelkor::ui;
using zelkor::dialogue::DialogueKind;
using zelkor::dialogue::TextEdition;
using zelkor::ui::testing::ScriptedUserDialogs;

namespace {

// Turns phrases into the bytes of an NPC dialogue file in the given edition. The same function
// builds the input files and the expected saves, so a comparison tells whether the pane writes
// what EncodeFile writes. A phrase the edition cannot store ends the run at once, because no later
// check would mean anything.
QByteArray Encoded(const std::vector<std::string>& phrases, TextEdition edition) {
  const auto bytes = zelkor::dialogue::EncodeFile(phrases, DialogueKind::NpcDialogue, edition);
  if (!bytes) qFatal("fixture phrases cannot be stored");
  return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

// A file that cannot be opened gives an empty array, so a save that never happened shows up as a
// failed comparison with the expected bytes.
QByteArray ReadFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// One pane with its own temporary folder and scripted dialogs. The pane is declared after the
// dialogs and settings it is built with, so it is destroyed before them. The hooks capture this,
// so a fixture must stay at the address where it was built.
struct Fixture {
  QTemporaryDir dir;
  ScriptedUserDialogs dialogs;
  zelkor::settings::Settings settings;
  std::unique_ptr<DialoguePane> pane;
  int beeps = 0;

  Fixture() {
    pane = std::make_unique<DialoguePane>(dialogs, settings);
    pane->programFolder = [this] { return dir.path(); };
    pane->beepHook = [this] { ++beeps; };
    pane->resize(700, 300);
    pane->show();
    (void)QTest::qWaitForWindowExposed(pane.get());
  }
  QString Write(const QString& name, const QByteArray& bytes) {
    // The QFile closes and flushes when the function returns, so the bytes are on disk before the
    // caller opens the path.
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write the fixture");
    f.write(bytes);
    return path;
  }
  void Open(const QString& path) {
    // The answer has to be queued before the click, since the click runs the whole open command,
    // dialog included. Filter 0 is the NPC dialogue type, the kind Encoded writes.
    dialogs.QueueOpenPath(path, 0);
    pane->button(QStringLiteral("Open"))->click();
  }
  QString text() const { return pane->textBox()->toPlainText(); }
  void TypeText(const QString& text) {
    pane->textBox()->setFocus();
    pane->textBox()->moveCursor(QTextCursor::End);
    // Key code 0 with a text stands for characters without a key of their own. The whole text
    // arrives in one event, so an emoji of two UTF-16 units is a single key press to the box.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(pane->textBox(), &press);
  }
  QAction* EditionAction(const char* name) const {
    // Looks the action up by object name among the menu's children; a wrong name gives null, which
    // the callers dereference without a check.
    return pane->editionMenu()->findChild<QAction*>(QString::fromLatin1(name));
  }
};

}  // namespace

class DialogueEditionTest : public QObject {
  Q_OBJECT

 private slots:
  void filesOfEveryEditionShowAndSaveTheirText_data();
  void filesOfEveryEditionShowAndSaveTheirText();
  void theMenuReadsTheLoadedBytesAgainAfterThePrompt();
  void newFilesStartInThePreferredEdition();
  void listingOfAUnicodeFileIsUtf8();
};

// Chinese and Korean share the Unicode edition and its label, while Polish and Russian have their
// own. The edition travels as an int and is cast back in the test.
void DialogueEditionTest::filesOfEveryEditionShowAndSaveTheirText_data() {
  QTest::addColumn<int>("edition");
  QTest::addColumn<QString>("phrase");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("label");
  QTest::newRow("Chinese") << int(TextEdition::Unicode) << QStringLiteral("很高兴认识你。") << QStringLiteral("好")
                           << QStringLiteral("Unicode");
  QTest::newRow("Korean") << int(TextEdition::Unicode) << QStringLiteral("만나게 되어 반갑소.")
                          << QStringLiteral("요") << QStringLiteral("Unicode");
  QTest::newRow("Polish") << int(TextEdition::Polish) << QStringLiteral("Zażółć gęślą jaźń. Łódź, Gdańsk.")
                          << QStringLiteral("ł") << QStringLiteral("PL");
  QTest::newRow("Russian") << int(TextEdition::Russian) << QStringLiteral("Привет, как дела? Мне нужны деньги.")
                           << QStringLiteral("я") << QStringLiteral("RU 1251");
}

// Opens, types, saves and reopens one file per row. The file name and the dialog filter are the
// same in every row and no edition is passed in, so the expected label has to come from the bytes.
void DialogueEditionTest::filesOfEveryEditionShowAndSaveTheirText() {
  QFETCH(int, edition);
  QFETCH(QString, phrase);
  QFETCH(QString, typed);
  QFETCH(QString, label);
  const auto e = TextEdition(edition);
  Fixture f;
  QCOMPARE(f.pane->editionPanelText(), QString());
  // The second phrase is never shown or edited; it is there to prove that a save carries the other
  // phrases over in the same edition.
  const QString path = f.Write(QStringLiteral("057.EDT"), Encoded({phrase.toStdString(), "Bye."}, e));
  f.Open(path);
  QCOMPARE(f.text(), phrase);
  QCOMPARE(f.pane->editionPanelText(), label);
  QVERIFY(f.EditionAction("nEditionRussian")->isChecked() == (e == TextEdition::Russian));

  f.TypeText(typed);
  QCOMPARE(f.text(), phrase + typed);
  QCOMPARE(f.beeps, 0);
  f.TypeText(QStringLiteral("😀"));  // beyond what a unit holds, in every edition
  QCOMPARE(f.text(), phrase + typed);
  // One beep for one refused key press, although 😀 is two UTF-16 units.
  QCOMPARE(f.beeps, 1);
  // No save path is queued: an opened file is written back in place.
  f.pane->button(QStringLiteral("SaveAs"))->click();
  QCOMPARE(ReadFile(path), Encoded({(phrase + typed).toStdString(), "Bye."}, e));

  // A second pane shares no state with the first, so the text and label can only come from the
  // saved file. The path lies in the first fixture's folder, which still exists here.
  Fixture again;
  again.Open(path);
  QCOMPARE(again.text(), phrase + typed);
  QCOMPARE(again.pane->editionPanelText(), label);
}

// Changing the edition of an opened file reads its loaded bytes again rather than converting the
// text. The test walks through the unchanged case and then the three answers to the save prompt.
void DialogueEditionTest::theMenuReadsTheLoadedBytesAgainAfterThePrompt() {
  Fixture f;
  const QString path = f.Write(QStringLiteral("1.EDT"), Encoded({"Łódź, Kraków, Gdańsk i Zażółć gęślą."}, TextEdition::Polish));
  f.Open(path);
  QCOMPARE(f.pane->editionPanelText(), QStringLiteral("PL"));
  QVERIFY(f.EditionAction("nEditionPolish")->isChecked());

  // Unchanged: no question, the bytes read as Unicode at once.
  f.EditionAction("nEditionUnicode")->trigger();
  QCOMPARE(f.dialogs.asked().size(), std::size_t{1});  // the open dialog only
  QCOMPARE(f.pane->editionPanelText(), QStringLiteral("Unicode"));
  // Ł and ź are 0xA3 and 0x9F in Windows-1250, and Windows-1252 shows those codes as £ and Ÿ; ó is
  // 0xF3 in both. That is how "Łódź" turns into "£ódŸ".
  QVERIFY(f.text().startsWith(QStringLiteral("£ódŸ")));
  // Reading the bytes differently is no edit, so there is nothing to save.
  QVERIFY(!f.pane->button(QStringLiteral("SaveAs"))->isEnabled());

  // Edited: the save prompt first. Cancel keeps everything.
  f.EditionAction("nEditionPolish")->trigger();
  f.TypeText(QStringLiteral("!"));
  f.dialogs.QueueAnswer(Answer::Cancel);
  f.EditionAction("nEditionUnicode")->trigger();
  QCOMPARE(f.pane->editionPanelText(), QStringLiteral("PL"));
  // Triggering a checkable action moves the check mark before the command runs, so after Cancel
  // the mark has to be put back on Polish.
  QVERIFY(f.EditionAction("nEditionPolish")->isChecked());
  QVERIFY(f.text().endsWith(QStringLiteral("!")));
  // No: the edit is dropped and the loaded bytes read in the new edition.
  f.dialogs.QueueAnswer(Answer::No);
  f.EditionAction("nEditionUnicode")->trigger();
  QCOMPARE(f.pane->editionPanelText(), QStringLiteral("Unicode"));
  QVERIFY(!f.text().endsWith(QStringLiteral("!")));
  QCOMPARE(f.pane->file().edition, TextEdition::Unicode);
  // Yes: saved in the old edition, then read in the new one.
  f.EditionAction("nEditionPolish")->trigger();
  f.TypeText(QStringLiteral("ż"));
  f.dialogs.QueueAnswer(Answer::Yes);
  f.EditionAction("nEditionRussian")->trigger();
  QCOMPARE(f.pane->editionPanelText(), QStringLiteral("RU 1251"));
  // The order matters: the save happens while the file is still Polish. The disk therefore holds
  // Polish bytes with the added ż, even though the pane now reads them as Russian.
  QCOMPARE(ReadFile(path), Encoded({"Łódź, Kraków, Gdańsk i Zażółć gęślą.ż"}, TextEdition::Polish));
  QCOMPARE(f.dialogs.unanswered(), 0);
}

// Follows the preference from the file into a new dialogue, through a refused and an accepted
// change of edition, and back into the file for a second pane.
void DialogueEditionTest::newFilesStartInThePreferredEdition() {
  Fixture f;
  const QString prefs = f.dir.filePath(QStringLiteral("cfg/Zelkor.prefs.ini"));
  QDir().mkpath(f.dir.filePath(QStringLiteral("cfg")));
  {
    // The inner block closes the file, so its text is flushed before the pane reads the
    // preferences.
    QFile file(prefs);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("; ours\nnewDialogueEdition=unicode\n");
  }
  f.pane->UsePreferencesFile(prefs);
  QCOMPARE(f.pane->newFileEdition(), TextEdition::Unicode);
  f.pane->NewCommand();
  QCOMPARE(f.pane->editionPanelText(), QStringLiteral("Unicode"));
  f.TypeText(QStringLiteral("很"));
  QCOMPARE(f.text(), QStringLiteral("很"));

  // The Russian edition cannot hold it: refused with a message, the new file stays Unicode.
  f.EditionAction("nEditionRussian")->trigger();
  QCOMPARE(f.pane->file().edition, TextEdition::Unicode);
  QVERIFY(f.dialogs.last()->text.contains(QStringLiteral("Windows-1251")));
  // A refused choice must not reach the preference either, or the next new file would start in an
  // edition the user never got.
  QCOMPARE(f.pane->newFileEdition(), TextEdition::Unicode);

  // A choice that goes through becomes the edition of new files, in the preference file.
  f.EditionAction("nEditionPolish")->trigger();
  QCOMPARE(f.pane->file().edition, TextEdition::Polish);
  // A new file has no loaded bytes to read again, so its text is kept as typed when the edition
  // changes.
  QCOMPARE(f.text(), QStringLiteral("很"));
  const auto read = zelkor::settings::ReadOwnPreferences(prefs.toStdString());
  QCOMPARE(read.Get(zelkor::settings::kNewDialogueEditionKey), std::optional<std::string>("polish"));
  Fixture next;
  next.pane->UsePreferencesFile(prefs);
  // Another pane and another kind: the stored choice is not tied to the NPC dialogue it was made
  // in.
  next.pane->NewCommand(DialogueKind::CivilianDialogue);
  QCOMPARE(next.pane->editionPanelText(), QStringLiteral("PL"));
}

void DialogueEditionTest::listingOfAUnicodeFileIsUtf8() {
  Fixture f;
  f.Open(f.Write(QStringLiteral("2.EDT"), Encoded({"很高兴认识你。", "你好吗？"}, TextEdition::Unicode)));
  const QString target = f.dir.filePath(QStringLiteral("Quotes.txt"));
  f.dialogs.QueueSavePath(target);
  f.pane->button(QStringLiteral("Print"))->click();
  const QByteArray listing = ReadFile(target);
  // The listing opens with the three bytes of the UTF-8 byte order mark, and the heading follows
  // directly.
  QVERIFY(listing.startsWith("\xEF\xBB\xBF" "Фраза 000. "));
  QVERIFY(listing.contains(QStringLiteral("\r\n1.很高兴认识你。\r\n").toUtf8()));
}

// The class with Q_OBJECT is defined in this source file, so its moc file has to be included at
// the end.
QTEST_MAIN(DialogueEditionTest)
#include "DialogueEditionTest.moc"
