// The dialogue pane on its own, driven by clicks and keys offscreen with scripted dialogs:
// opening, editing, saving and reopening the three kinds byte for byte, the save prompts,
// moving between phrases, the panels, the text box's keys and refusals, the listing, the
// pop-up menu and the settings of the text box.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "dialogue/PhraseListing.h"
#include "platform/FileWriter.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/dialogue/DialogueTextBox.h"
#include "ui/ScriptedUserDialogs.h"

using namespace zelkor::ui;
using zelkor::dialogue::DialogueKind;
using zelkor::ui::testing::AskedQuestion;
using zelkor::ui::testing::ScriptedUserDialogs;

namespace {

// One entry as the game stores it, built here by hand: every code page code c is the unit
// c + 1, a space stays 0x20, and zeros fill the rest.
QByteArray Entry(const QByteArray& cp1251, int entrySize) {
  QByteArray out;
  for (char ch : cp1251) {
    // Plain char may be signed, and 0xC6 would then become -58; the cast keeps the code within 0
    // to 255 before 1 is added.
    const int c = static_cast<unsigned char>(ch);
    const int unit = c == 0x20 ? 0x20 : c + 1;
    // Low byte first. H (0x48) becomes the unit 0x49 and is stored as 49 00; я (0xFF) becomes
    // 0x100 and is stored as 00 01, which is why the high byte cannot be left out.
    out.append(static_cast<char>(unit & 0xFF));
    out.append(static_cast<char>(unit >> 8));
  }
  // Each character takes two bytes, so a phrase may have at most entrySize / 2 characters: 240 for
  // an entry of 480 bytes, 160 for one of 320.
  out.append(QByteArray(entrySize - out.size(), '\0'));
  return out;
}

// Entries follow each other without a header, so phrase i starts at i * entrySize. The result
// holds just the phrases given: three of them make 1440 bytes, far fewer than the 143 entries of a
// full NPC dialogue.
QByteArray FileOf(const QList<QByteArray>& phrases, int entrySize) {
  QByteArray out;
  for (const auto& p : phrases) out += Entry(p, entrySize);
  return out;
}

// The file is closed and flushed on return, so a pane can open the path right away.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// Zero-based filter entries of the open dialog.
int FilterOf(DialogueKind kind) {
  // The order is that of the filter list checked in openDialogAndKindChoice, where civilian
  // dialogue stands before NPC comments. Without a default label, a compiler can warn when a new
  // kind is missing here.
  switch (kind) {
    case DialogueKind::NpcDialogue: return 0;
    case DialogueKind::CivilianDialogue: return 1;
    case DialogueKind::NpcComments: return 2;
  }
  return 0;
}

// Gives each test its own pane, temporary folder, scripted dialogs and beep counter. The pane
// works on the settings member itself, so a test can change a field there and call ApplySettings.
// The hooks capture this, so the fixture must not move in memory.
struct PaneFixture {
  QTemporaryDir dir;
  ScriptedUserDialogs dialogs;
  zelkor::settings::Settings settings;
  std::unique_ptr<DialoguePane> pane;
  int beeps = 0;

  PaneFixture() {
    pane = std::make_unique<DialoguePane>(dialogs, settings);
    // Dialogs that start in the program folder start in the temporary one, which lets the tests
    // predict initialDir.
    pane->programFolder = [this] { return dir.path(); };
    pane->beepHook = [this] { ++beeps; };
    pane->setWindowTitle(QStringLiteral("ZELKOR"));
    pane->resize(700, 300);
    pane->show();
    (void)QTest::qWaitForWindowExposed(pane.get());
  }
  DialogueTextBox* txt() const { return pane->textBox(); }
  QToolButton* button(const char* key) const { return pane->button(QString::fromLatin1(key)); }
  void Open(const QString& path, DialogueKind kind = DialogueKind::NpcDialogue) {
    // The filter left selected in the dialog decides the kind, so it is queued together with the
    // path, and before the click that asks for both.
    dialogs.QueueOpenPath(path, FilterOf(kind));
    button("Open")->click();
  }
  void TypeAtEnd(const QString& latin) {
    txt()->setFocus();
    txt()->moveCursor(QTextCursor::End);
    // keyClicks sends a real key press and release per character, but it can only do so for Latin
    // text; other letters go through TypeText.
    QTest::keyClicks(txt(), latin);
  }
  // A key as the system sends it for a character QTest cannot type.
  void TypeChar(QChar c) { TypeText(QString(c)); }
  void TypeText(const QString& text) {
    // The event goes straight to the box and is handled before sendEvent returns. All of the text
    // comes in one event, which is how a character of two UTF-16 units arrives.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(txt(), &press);
  }
  void Keypad(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The keypad modifier is what separates a shortcut from a digit of the top row: the key code
    // of 9 is the same for both.
    QTest::keyClick(txt(), key, mods | Qt::KeypadModifier);
  }
  // This is the text as shown, where a carriage return appears as the symbol ␍. Tests that need
  // the real codes read file().phrases instead.
  QString text() const { return txt()->toPlainText(); }
};

}  // namespace

// The slots build their own fixtures and do not depend on each other's order. A slot whose name
// ends in _data fills the table for the slot with the same name without the ending, which then
// runs once per row.
class DialoguePaneTest : public QObject {
  Q_OBJECT

 private slots:
  void openEditSaveReopenEveryKind_data();
  void openEditSaveReopenEveryKind();
  void gameFilesOfEveryKindSurviveASave_data();
  void gameFilesOfEveryKindSurviveASave();
  void typingTheOldTextBackTurnsSaveOff();
  void showingAPhraseNeverChangesIt();
  void theModifiedMarkFollowsUnsavedChanges();
  void realFilesBrowsedStayUnmodified();
  void lengthPanelAndLimitColour();
  void movingBeepsAtTheEndsAndWithoutFile();
  void keypadKeysInTheTextBox();
  void pasteDropsLineBreaksAndForeignCharacters();
  void typedForeignCharactersAreRefused();
  void openDialogAndKindChoice();
  void sizeRefusalKeepsTheOpenFile();
  void savePrompt_data();
  void savePrompt();
  void newFilePromptAndSaveDialog();
  void newFileSizesOnDisk_data();
  void newFileSizesOnDisk();
  void saveAsShortcut();
  void listingWritesTheWrappedPhrases();
  void listingIsTheSameBytesAsTheToolWrites();
  void failedWritesAreReportedAndStopTheCommand();
  void popupColourAndFont();
  void fontDialogPreviewsThePhraseShown();
  void settingsInAndOut();
  void toolTipsFollowShowHints();
};

void DialoguePaneTest::openEditSaveReopenEveryKind_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("entrySize");
  QTest::addColumn<QString>("position");
  // The position panel shows the current phrase and the last index of the kind, so (000:142)
  // stands for 143 phrases. The number of digits follows the kind as well.
  QTest::newRow("NPC dialogue") << int(DialogueKind::NpcDialogue) << 480 << "(000:142)";
  QTest::newRow("NPC comments") << int(DialogueKind::NpcComments) << 480 << "(00:34)";
  QTest::newRow("civilian dialogue") << int(DialogueKind::CivilianDialogue) << 320 << "(00:14)";
}

void DialoguePaneTest::openEditSaveReopenEveryKind() {
  QFETCH(int, kind);
  QFETCH(int, entrySize);
  QFETCH(QString, position);
  PaneFixture f;
  // Cyrillic letters (0xC6 is Ж), the code 255 (я) that needs the high byte, and an empty slot.
  const QByteArray p0 = QByteArray("Hello \xC6\xFF");
  const QByteArray p2 = QByteArray("a b");
  // Only three entries are on disk, yet the position panel is expected to show the last index of
  // the whole kind: the slots come from the kind, not from the file size.
  const QString path = WriteFile(f.dir, "X.EDT", FileOf({p0, "", p2}, entrySize));
  f.Open(path, DialogueKind(kind));
  QCOMPARE(f.text(), QStringLiteral("Hello Жя"));
  QCOMPARE(f.pane->positionPanelText(), position);
  // "Hello Жя" has 8 characters, the space included. The limit is half the entry size, since a
  // character takes two bytes: 240 for 480 and 160 for 320.
  QCOMPARE(f.pane->lengthPanelText(), QStringLiteral("008:%1").arg(entrySize / 2));
  QVERIFY(f.pane->filePanelText().endsWith(QStringLiteral("X.EDT")));
  QVERIFY(!f.button("SaveAs")->isEnabled());
  // The listing command is offered for NPC dialogue alone.
  QCOMPARE(f.button("Print")->isEnabled(), DialogueKind(kind) == DialogueKind::NpcDialogue);
  QVERIFY(!f.txt()->isReadOnly());

  // Two steps, over the empty slot in the middle, so the later comparison also shows that passing
  // an empty phrase leaves it empty.
  f.button("Next")->click();
  f.button("Next")->click();
  QCOMPARE(f.text(), QStringLiteral("a b"));
  f.TypeAtEnd(QStringLiteral(" c"));
  f.TypeChar(QChar(0x0416));  // Ж
  QVERIFY(f.button("SaveAs")->isEnabled());
  f.button("SaveAs")->click();  // in place: the file exists on a writable disk
  QVERIFY(f.dialogs.asked().size() == 1);  // only the open dialog
  QVERIFY(!f.button("SaveAs")->isEnabled());
  // The file keeps its three entries and is not filled up to the size of its kind. Phrases 0 and 1
  // come back byte for byte, and phrase 2 has the typed letters.
  QCOMPARE(ReadFile(path), FileOf({p0, "", QByteArray("a b c\xC6")}, entrySize));
  QCOMPARE(f.pane->lengthPanelText(), QStringLiteral("006:%1").arg(entrySize / 2));

  PaneFixture again;
  again.Open(path, DialogueKind(kind));
  QCOMPARE(again.pane->file().phrases, f.pane->file().phrases);
}

void DialoguePaneTest::gameFilesOfEveryKindSurviveASave_data() {
  QTest::addColumn<QString>("source");
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("position");
  // Our own files of every kind always; the game's own ones as well where they are at hand.
  QStringList folders{QStringLiteral(ZELKOR_FIXTURES "/game/")};
  if (QFileInfo(QStringLiteral(ZELKOR_REALDATA)).isDir()) folders << QStringLiteral(ZELKOR_REALDATA "/ja2-en-vanilla-slf/");
  for (const QString& folder : folders) {
    // The folder string ends with a slash, so dir() is the folder itself and dirName() its last
    // part. Rows are named like "game/057.EDT", which keeps the two sets apart.
    const QByteArray tag = QFileInfo(folder).dir().dirName().toUtf8() + "/";
    QTest::newRow(tag + "057.EDT") << folder + "057.EDT" << int(DialogueKind::NpcDialogue) << "(000:142)";
    QTest::newRow(tag + "D_057.EDT") << folder + "D_057.EDT" << int(DialogueKind::NpcComments) << "(00:34)";
    QTest::newRow(tag + "CIV01.EDT") << folder + "CIV01.EDT" << int(DialogueKind::CivilianDialogue) << "(00:14)";
  }
}

// The source is opened but never saved over: Ctrl+F2 asks for a new path, and both copies go to
// temporary folders.
void DialoguePaneTest::gameFilesOfEveryKindSurviveASave() {
  QFETCH(QString, source);
  QFETCH(int, kind);
  QFETCH(QString, position);
  const QString name = QFileInfo(source).fileName();
  PaneFixture f;
  f.Open(source, DialogueKind(kind));
  QCOMPARE(f.pane->positionPanelText(), position);
  const auto phrases = f.pane->file().phrases;
  // Without this check a file decoded as nothing but empty phrases would pass the comparisons
  // below.
  QVERIFY(std::any_of(phrases.begin(), phrases.end(), [](const std::string& p) { return !p.empty(); }));
  QCOMPARE(f.text(), QString::fromStdString(phrases[0]));
  // Saved under a new name and opened again: the same phrases; saving that changes no byte.
  const QString copy = f.dir.filePath(name);
  f.dialogs.QueueSavePath(copy);
  QTest::keyClick(f.txt(), Qt::Key_F2, Qt::ControlModifier);
  PaneFixture again;
  again.Open(copy, DialogueKind(kind));
  QCOMPARE(again.pane->file().phrases, phrases);
  const QByteArray saved = ReadFile(copy);
  // The second pane has a folder of its own, so the same name makes a different file. The two
  // saves are compared with each other and not with the source; what is required of the source is
  // that its phrases survive.
  again.dialogs.QueueSavePath(again.dir.filePath(name));
  QTest::keyClick(again.txt(), Qt::Key_F2, Qt::ControlModifier);
  QCOMPARE(ReadFile(again.dir.filePath(name)), saved);
}

void DialoguePaneTest::showingAPhraseNeverChangesIt() {
  PaneFixture f;
  // Line codes inside phrases, as the game's own files hold them: a lone CR, a lone LF, a pair.
  const QList<QByteArray> phrases = {"a\rb", "c\nd", "e\r\nf", "\n", "plain"};
  const QString path = WriteFile(f.dir, "3.EDT", FileOf(phrases, 480));
  const QByteArray bytes = ReadFile(path);
  f.Open(path);
  QCOMPARE(f.text(), QStringLiteral("a\u240Db"));  // one line, the code shown as its symbol
  // A line code counts as one character: a, CR and b make 3.
  QCOMPARE(f.pane->lengthPanelText(), QStringLiteral("003:240"));
  // Each move leaves a phrase and shows another, the moment at which text from the box could
  // overwrite the stored phrase. The loop passes all five, and the jumps after it revisit the
  // first and the last.
  for (int i = 1; i < phrases.size(); ++i) f.button("Next")->click();
  f.button("Home")->click();
  f.Keypad(Qt::Key_9);
  for (int i = 0; i < phrases.size(); ++i)
    QCOMPARE(f.pane->file().phrases[i], phrases[i].toStdString());
  QVERIFY(!f.button("SaveAs")->isEnabled());
  QCOMPARE(f.dialogs.asked().size(), std::size_t(1));  // the open dialog alone
  // Typing keeps the codes; the pair typed into the box by a paste goes, as always.
  f.button("Home")->click();
  f.TypeAtEnd(QStringLiteral("x"));
  QCOMPARE(f.pane->file().phrases[0], std::string("a\rbx"));
  QApplication::clipboard()->setText(QStringLiteral("1\r\n2\n3"));
  f.txt()->paste();
  // From "1\r\n2\n3" the pair is dropped and the lone LF stays, shown as ␊. Added after "a␍bx"
  // this gives "a␍bx12␊3".
  QCOMPARE(f.text(), QStringLiteral("a\u240Dbx12\u240A3"));
  QCOMPARE(f.pane->file().phrases[0], std::string("a\rbx12\n3"));
  // Erased again, the phrase is as it was and nothing is left to save.
  for (int i = 0; i < 5; ++i) QTest::keyClick(f.txt(), Qt::Key_Backspace);
  QCOMPARE(f.pane->file().phrases[0], std::string("a\rb"));
  QVERIFY(!f.button("SaveAs")->isEnabled());
  // A save after an edit elsewhere keeps every other phrase byte for byte.
  f.Keypad(Qt::Key_9);
  f.TypeAtEnd(QStringLiteral("!"));
  f.button("SaveAs")->click();
  const QByteArray saved = ReadFile(path);
  // The first four entries take 4 * 480 = 1920 bytes and must equal the bytes written at the
  // start; only the fifth entry may differ.
  QCOMPARE(saved.left(480 * 4), bytes.left(480 * 4));
  QCOMPARE(saved.mid(480 * 4), FileOf({"plain!"}, 480));
}

// The mark compares the phrases with what was last loaded or saved, not with whether a key was
// pressed: erasing the added character removes it again.
void DialoguePaneTest::theModifiedMarkFollowsUnsavedChanges() {
  PaneFixture f;
  auto* mark = f.pane->findChild<QLabel*>(QStringLiteral("SBarDIcon"));
  QVERIFY(mark);
  // The mark and its tool tip come and go together.
  auto marked = [&] {
    // isVisibleTo asks whether the label would show if the pane did, so the answer does not depend
    // on the window really being on screen.
    const bool shown = !mark->pixmap().isNull() && mark->isVisibleTo(f.pane.get());
    const bool tip = mark->toolTip() == QStringLiteral("Есть несохранённые изменения");
    // QVERIFY returns without a value and so cannot stand in a lambda that returns bool. The
    // warning names the cause, and the false result makes the caller's QVERIFY fail.
    if (shown != tip) qWarning("mark and tool tip disagree");
    return shown && tip;
  };
  // Not the plain opposite of marked: a label and a tool tip that disagree satisfy neither, so a
  // half-updated mark fails either way.
  auto unmarked = [&] { return mark->isHidden() && mark->toolTip().isEmpty(); };
  QVERIFY(unmarked());
  const QString path = WriteFile(f.dir, "5.EDT", FileOf({"one", "two"}, 480));
  f.Open(path);
  QVERIFY(unmarked());
  f.TypeAtEnd(QStringLiteral("!"));
  QVERIFY(marked());
  QTest::keyClick(f.txt(), Qt::Key_Backspace);
  QVERIFY(unmarked());
  f.TypeAtEnd(QStringLiteral("?"));
  f.button("SaveAs")->click();
  QVERIFY(unmarked());
  // A new file is marked once a phrase holds text.
  f.button("New")->click();
  // A new file is not on disk yet, but with all its phrases empty it has nothing to lose and
  // carries no mark.
  QVERIFY(unmarked());
  f.TypeAtEnd(QStringLiteral("x"));
  QVERIFY(marked());
}

// Walks through each phrase of the real files that can be opened and checks that looking at them
// changes nothing. It is skipped where the game data folder is absent.
void DialoguePaneTest::realFilesBrowsedStayUnmodified() {
  const QDir data(QStringLiteral(ZELKOR_REALDATA));
  if (!data.exists()) QSKIP("no real game data beside the project");
  int files = 0;
  for (const QString& folder : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QDir sub(data.filePath(folder));
    // QDir matches name filters without regard to case unless told otherwise, so names ending in
    // .EDT are found too.
    for (const QString& name : sub.entryList({QStringLiteral("*.edt")}, QDir::Files)) {
      const QString upper = name.toUpper();
      // The kind is told from the name: a leading D_ means comments, a leading digit NPC dialogue,
      // and the rest is taken as civilian. Names are put in upper case first, so "d_057.edt"
      // counts as comments.
      const DialogueKind kind = upper.startsWith(QStringLiteral("D_")) ? DialogueKind::NpcComments
                                : upper.at(0).isDigit()                ? DialogueKind::NpcDialogue
                                                                       : DialogueKind::CivilianDialogue;
      PaneFixture f;
      f.Open(sub.filePath(name), kind);
      // A refused file leaves the pane without this path. Such files are passed over and not
      // counted.
      if (f.pane->file().path != sub.filePath(name).toStdString()) continue;  // refused by its size
      ++files;
      // A copy taken before the first move, which the live phrases are compared with later.
      const auto phrases = f.pane->file().phrases;
      for (std::size_t i = 1; i < phrases.size(); ++i) {
        f.button("Next")->click();
        // Checks the phrase just left, since leaving is when the box's text could be written back.
        // Stopping here names the first phrase that changed rather than only the file.
        QVERIFY2(f.pane->file().phrases[i - 1] == phrases[i - 1],
                 qPrintable(QStringLiteral("%1/%2 phrase %3").arg(folder, name).arg(i - 1)));
      }
      QVERIFY2(f.pane->file().phrases == phrases, qPrintable(folder + '/' + name));
      QVERIFY2(!f.button("SaveAs")->isEnabled(), qPrintable(folder + '/' + name));
    }
  }
  // Fails if every file was refused or none was found, as the loops would then have checked
  // nothing.
  QVERIFY(files > 0);
}

// Save is turned off by comparing texts: "five!" with the ! erased equals the loaded phrase, so
// nothing is left to save. Phrase 5 is used so that the comparison has to be with the phrase shown
// and not with the first one.
void DialoguePaneTest::typingTheOldTextBackTurnsSaveOff() {
  PaneFixture f;
  const QString path = WriteFile(f.dir, "1.EDT", FileOf({"x", "", "", "", "", "five"}, 480));
  f.Open(path);
  for (int i = 0; i < 5; ++i) f.button("Next")->click();
  QCOMPARE(f.text(), QStringLiteral("five"));
  f.TypeAtEnd(QStringLiteral("!"));
  QVERIFY(f.button("SaveAs")->isEnabled());
  QTest::keyClick(f.txt(), Qt::Key_Backspace);
  QVERIFY(!f.button("SaveAs")->isEnabled());
  QCOMPARE(f.pane->file().phrases[5], std::string("five"));
}

void DialoguePaneTest::lengthPanelAndLimitColour() {
  PaneFixture f;
  f.button("New")->click();
  QCOMPARE(f.pane->lengthPanelText(), QStringLiteral("000:240"));
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(000:142)"));
  QCOMPARE(f.pane->filePanelText(), QStringLiteral("Новый"));

  f.pane->newMenu()->findChild<QAction*>(QStringLiteral("Civ"))->trigger();  // nothing typed: no prompt
  QVERIFY(f.dialogs.asked().empty());
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(00:14)"));
  QVERIFY(!f.button("Print")->isEnabled());
  // The normal colour is read before the limit is passed, so the test can check that the same
  // colour comes back without relying on a theme.
  const QColor normal = f.txt()->palette().color(QPalette::Text);
  // 161 characters are one more than a civilian entry of 320 bytes holds. The text turns red at
  // 161, and 160 itself is still within the limit.
  f.txt()->setPlainText(QString(161, QLatin1Char('w')));
  QCOMPARE(f.pane->lengthPanelText(), QStringLiteral("161:160"));
  QCOMPARE(f.txt()->palette().color(QPalette::Text), QColor(255, 0, 0));
  f.txt()->moveCursor(QTextCursor::End);
  QTest::keyClick(f.txt(), Qt::Key_Backspace);
  QCOMPARE(f.pane->lengthPanelText(), QStringLiteral("160:160"));
  QCOMPARE(f.txt()->palette().color(QPalette::Text), normal);
  // Over the limit stays editable and is cut only by the save.
  f.TypeAtEnd(QStringLiteral("zz"));
  f.dialogs.QueueSavePath(f.dir.filePath(QStringLiteral("CIV.EDT")));
  f.button("SaveAs")->click();
  // The box held 160 w and two z. The save keeps the first 160 characters, so both z are gone from
  // the file, and the box then shows the shortened phrase as well.
  QCOMPARE(ReadFile(f.dir.filePath(QStringLiteral("CIV.EDT"))), FileOf({QByteArray(160, 'w')}, 320));
  QCOMPARE(f.text(), QString(160, QLatin1Char('w')));
  QCOMPARE(f.pane->filePanelText().endsWith(QStringLiteral("CIV.EDT")), true);
}

// Each of the four buttons beeps when it cannot move. Without a file that is always the case, and
// the file panel then says that no file is open.
void DialoguePaneTest::movingBeepsAtTheEndsAndWithoutFile() {
  PaneFixture f;
  for (const char* key : {"Next", "Back", "Home", "End"}) {
    const int before = f.beeps;
    f.button(key)->click();
    QCOMPARE(f.beeps, before + 1);
    QCOMPARE(f.pane->filePanelText(), QStringLiteral("Файл не открыт!"));
  }
  const QString path = WriteFile(f.dir, "2.EDT", FileOf({"first"}, 480));
  f.Open(path);
  QVERIFY(f.pane->filePanelText().endsWith(QStringLiteral("2.EDT")));
  const int before = f.beeps;
  f.button("Back")->click();
  f.button("Home")->click();
  // Both Back and Home beep on phrase 0, where they have nowhere to go.
  QCOMPARE(f.beeps, before + 2);
  // End goes to the last slot of the kind, 142, although the file on disk has a single entry. It
  // moves, so it does not beep.
  f.button("End")->click();
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(142:142)"));
  QCOMPARE(f.text(), QString());
  f.button("Next")->click();
  f.button("End")->click();
  // Two beeps at the start and two more here, from Next and End on the last phrase.
  QCOMPARE(f.beeps, before + 4);
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(142:142)"));
  f.button("Home")->click();
  QCOMPARE(f.text(), QStringLiteral("first"));
}

// The keypad moves between phrases while the cursor is in the box: 7 and 1 go to the first and
// last slot, 4 and 6 one step back and on, 3 and 9 to the first and last phrase that holds text.
void DialoguePaneTest::keypadKeysInTheTextBox() {
  PaneFixture f;
  f.Keypad(Qt::Key_9);
  QCOMPARE(f.pane->filePanelText(), QStringLiteral("Файл не открыт!"));
  QCOMPARE(f.beeps, 1);
  // Eighteen empty phrases, of which 4 and 17 are filled. Keypad 9 must then stop at 17 and keypad
  // 3 at 4, and not at the ends of the kind.
  QList<QByteArray> phrases(18);
  phrases[4] = "four";
  phrases[17] = "seventeen";
  f.Open(WriteFile(f.dir, "3.EDT", FileOf(phrases, 480)));
  f.Keypad(Qt::Key_9);
  QCOMPARE(f.text(), QStringLiteral("seventeen"));
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(017:142)"));
  f.Keypad(Qt::Key_3);
  QCOMPARE(f.text(), QStringLiteral("four"));
  f.Keypad(Qt::Key_6);
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(005:142)"));
  f.Keypad(Qt::Key_4);
  f.Keypad(Qt::Key_4);
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(003:142)"));
  f.Keypad(Qt::Key_1);
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(142:142)"));
  f.Keypad(Qt::Key_7);
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(000:142)"));
  // None of the shortcut keys typed anything; the keypad digits 0 2 5 8 do.
  QCOMPARE(f.text(), QString());
  // These keypad signs and the Enter keys below neither type nor move; a line break in particular
  // must not enter the box.
  for (Qt::Key k : {Qt::Key_Asterisk, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Slash}) f.Keypad(k);
  QTest::keyClick(f.txt(), Qt::Key_Return);
  QTest::keyClick(f.txt(), Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(f.txt(), Qt::Key_Return, Qt::ShiftModifier);
  QCOMPARE(f.text(), QString());
  for (Qt::Key k : {Qt::Key_0, Qt::Key_2, Qt::Key_5, Qt::Key_8}) f.Keypad(k);
  QCOMPARE(f.text(), QStringLiteral("0258"));
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(000:142)"));
  // Phrase 0 is now the first filled one; in a file with nothing filled the jumps beep.
  f.button("End")->click();
  // The typed "0258" counts as filled before any save, so the jump goes to phrase 0 and no longer
  // to 4.
  f.Keypad(Qt::Key_3);
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(000:142)"));
  // "0258" is unsaved, so the new file command asks first. The answer No drops it and leaves a
  // file with no filled phrase.
  f.dialogs.QueueAnswer(Answer::No);
  f.pane->newMenu()->findChild<QAction*>(QStringLiteral("Rem"))->trigger();
  const int before = f.beeps;
  f.Keypad(Qt::Key_3);
  // The same jump with Ctrl held also beeps, and neither key moves the position.
  f.Keypad(Qt::Key_9, Qt::ControlModifier);
  QCOMPARE(f.beeps, before + 2);
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(00:34)"));
}

void DialoguePaneTest::pasteDropsLineBreaksAndForeignCharacters() {
  PaneFixture f;
  f.Open(WriteFile(f.dir, "4.EDT", FileOf({"x"}, 480)));
  // With everything selected the paste replaces the x, so the box holds only what the paste let
  // through.
  f.txt()->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("ab\r\ncd\r\nЖ"));
  f.txt()->paste();
  QCOMPARE(f.text(), QStringLiteral("abcdЖ"));
  // Dropping line break pairs is silent; the beep is kept for characters the edition cannot hold.
  QCOMPARE(f.beeps, 0);
  // Text set by the program loses its line breaks the same way.
  f.txt()->setPlainText(QStringLiteral("ab\r\ncd\r\nЖ"));
  QCOMPARE(f.text(), QStringLiteral("abcdЖ"));
  QCOMPARE(f.pane->file().phrases[0], std::string("abcdЖ"));
  QApplication::clipboard()->setText(QStringLiteral("€-中-😀"));  // the euro sign is in the code page
  f.txt()->moveCursor(QTextCursor::End);
  f.txt()->paste();
  QCOMPARE(f.text(), QStringLiteral("abcdЖ€--"));
  // 中 and 😀 are both dropped from this paste, but it beeps once: the beep goes with the paste, not
  // with each lost character.
  QCOMPARE(f.beeps, 1);
  QCOMPARE(f.pane->file().phrases[0], std::string("abcdЖ€--"));
  // What is shown is what the file gets.
  f.button("SaveAs")->click();
  PaneFixture again;
  // A new pane reads the saved file back, to show that no character was replaced or lost on the
  // way to disk.
  again.Open(f.dir.filePath(QStringLiteral("4.EDT")));
  QCOMPARE(again.text(), QStringLiteral("abcdЖ€--"));
}

void DialoguePaneTest::typedForeignCharactersAreRefused() {
  PaneFixture f;
  f.button("New")->click();
  f.TypeChar(QChar(0x0416));  // Ж
  f.TypeChar(QChar(0x4E2D));  // 中
  f.TypeChar(QChar(0x00E9));  // é: not in Windows-1251
  f.TypeChar(QChar(0x2116));  // №: in it
  f.TypeText(QStringLiteral("😀"));  // outside the basic plane, two UTF-16 units
  QCOMPARE(f.text(), QStringLiteral("Ж№"));
  // One beep each for 中, é and 😀. Ж and № are taken silently, and the two units of the emoji count
  // once.
  QCOMPARE(f.beeps, 3);
  // Text that reaches the box past the keyboard and the clipboard is cleaned all the same.
  f.txt()->moveCursor(QTextCursor::End);
  f.txt()->insertPlainText(QStringLiteral("a\u200Eb"));  // a left-to-right mark, as the context menu inserts
  QCOMPARE(f.text(), QStringLiteral("Ж№ab"));
  QCOMPARE(f.pane->file().phrases[0], std::string("Ж№ab"));
  // Only the mark is removed from the inserted text; a and b stay. The cleaning gives one more
  // beep.
  QCOMPARE(f.beeps, 4);
  // Before any file the box takes nothing at all.
  PaneFixture none;
  // A fresh pane has no phrase to put text into, so its box is read-only and the key press leaves
  // it empty.
  QVERIFY(none.txt()->isReadOnly());
  none.TypeChar(QLatin1Char('a'));
  QCOMPARE(none.text(), QString());
}

void DialoguePaneTest::openDialogAndKindChoice() {
  PaneFixture f;
  const QString path = WriteFile(f.dir, "D_1.EDT", FileOf(QList<QByteArray>(35, "c"), 480));
  QList<QByteArray> many(60, "n");
  const QString npc = WriteFile(f.dir, "100.EDT", FileOf(many, 480));
  f.Open(npc);
  const AskedQuestion* q = f.dialogs.last();
  QCOMPARE(q->kind, AskedQuestion::Kind::OpenFile);
  QCOMPARE(q->request.title, QStringLiteral("ОТКРЫТИЕ (SPEECH).EDT ФАЙЛА..."));
  // The order of these entries is what FilterOf relies on: the index of the selected filter
  // becomes the kind of the file.
  QCOMPARE(q->request.filters,
           QStringList({QStringLiteral("Диалоги НПЦ (<3номера>.EDT) (*.edt)"),
                        QStringLiteral("Гражд.(<CIV+2н.>.EDTили <сектор>.EDT) (*.edt)"),
                        QStringLiteral("Комменнтарии НПЦ (<D_+3номера>.EDT) (*.edt)")}));
  QCOMPARE(q->request.filterIndex, 0);
  // With no file open yet, the dialog starts in the program folder.
  QCOMPARE(q->request.initialDir, f.dir.path());
  QVERIFY(q->request.mustExist);
  for (int i = 0; i < 40; ++i) f.button("Next")->click();
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(040:142)"));
  // The kind is the file type left selected; the shown phrase number is kept within the kind.
  f.Open(path, DialogueKind::NpcComments);
  // The phrase number is carried over to the next file and limited to its last index: 40 is beyond
  // the comments' 34, so 34 is shown.
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(34:34)"));
  // With a file open, initialDir holds its full path and not just the folder.
  QCOMPARE(f.dialogs.last()->request.initialDir, npc);
  QCOMPARE(f.dialogs.last()->request.fileName, QStringLiteral("100.EDT"));
  QVERIFY(!f.button("Print")->isEnabled());
  QCOMPARE(f.pane->file().lastIndex, 34);
}

void DialoguePaneTest::sizeRefusalKeepsTheOpenFile() {
  PaneFixture f;
  const QString good = WriteFile(f.dir, "5.EDT", FileOf({"kept"}, 480));
  f.Open(good);
  // 479 bytes are one short of a single NPC entry, so the file cannot hold even one phrase. The
  // message comes after the open dialog and is therefore the last question recorded.
  const QString small = WriteFile(f.dir, "small.EDT", QByteArray(479, '\x30'));
  f.Open(small);
  QCOMPARE(f.dialogs.last()->title, QStringLiteral("Zelkor некоректный размер"));
  QCOMPARE(f.dialogs.last()->icon, MessageIcon::Exclamation);
  QVERIFY(f.dialogs.last()->text.contains(QStringLiteral("меньше чем 480 байт")));
  QCOMPARE(f.text(), QStringLiteral("kept"));
  QCOMPARE(QString::fromStdString(f.pane->file().path), good);
  // 4801 bytes are one more than the limit named in the message for civilian files.
  const QString large = WriteFile(f.dir, "large.EDT", QByteArray(4801, '\x30'));
  f.Open(large, DialogueKind::CivilianDialogue);
  QVERIFY(f.dialogs.last()->text.contains(QStringLiteral("больше чем 4800 байт")));
  // The kind picked in the dialog belongs to the refused file. The open file must keep its own, or
  // its phrases would be treated with the wrong entry size and limit.
  QCOMPARE(f.pane->file().kind, DialogueKind::NpcDialogue);
}

void DialoguePaneTest::savePrompt_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<int>("answer");
  // Four commands with three answers each make twelve rows. Open and New are button keys; Rem and
  // Civ are object names of actions in the menu for new files.
  for (const char* c : {"Open", "New", "Rem", "Civ"}) {
    QTest::addRow("%s Yes", c) << c << int(Answer::Yes);
    QTest::addRow("%s No", c) << c << int(Answer::No);
    QTest::addRow("%s Cancel", c) << c << int(Answer::Cancel);
  }
}

// A command that would replace the open file has to ask first when there are unsaved edits. The
// prompt comes before anything changes, which is what makes Cancel harmless.
void DialoguePaneTest::savePrompt() {
  QFETCH(QString, command);
  QFETCH(int, answer);
  PaneFixture f;
  const QString path = WriteFile(f.dir, "6.EDT", FileOf({"zero", "one", "two"}, 480));
  const QString other = WriteFile(f.dir, "7.EDT", FileOf({"other"}, 480));
  f.Open(path);
  f.button("Next")->click();
  f.button("Next")->click();
  f.TypeAtEnd(QStringLiteral("!"));
  // Forgets the dialog of the first open, so that front() below is the save prompt.
  f.dialogs.clearAsked();
  f.dialogs.QueueAnswer(Answer(answer));
  // The open dialog is only reached after Yes or No. On Cancel a queued path would be left over,
  // and the drained() check would fail.
  if (answer != int(Answer::Cancel) && command == QLatin1String("Open")) f.dialogs.QueueOpenPath(other);
  if (command == QLatin1String("Open")) f.button("Open")->click();
  else if (command == QLatin1String("New")) f.button("New")->click();
  else f.pane->newMenu()->findChild<QAction*>(command)->trigger();

  const AskedQuestion& q = f.dialogs.asked().front();
  QCOMPARE(q.text, QStringLiteral("Сохранть %1?").arg(path));
  QCOMPARE(q.icon, MessageIcon::Question);
  QCOMPARE(q.buttons, Buttons::YesNoCancel);
  QCOMPARE(q.title, QStringLiteral("Zelkor"));
  QVERIFY(f.dialogs.drained());
  const bool saved = ReadFile(path) == FileOf({"zero", "one", "two!"}, 480);
  // The file on disk has the edit for Yes alone. After No and Cancel it lacks the added character.
  QCOMPARE(saved, answer == int(Answer::Yes));
  if (answer == int(Answer::Cancel)) {
    // Nothing moved: the kind, the phrases and the position of the open file.
    QCOMPARE(f.pane->file().kind, DialogueKind::NpcDialogue);
    QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(002:142)"));
    QCOMPARE(f.text(), QStringLiteral("two!"));
    QVERIFY(f.button("SaveAs")->isEnabled());
    return;
  }
  if (command == QLatin1String("Open")) {
    QCOMPARE(f.text(), QString());  // phrase 2 of the other file is empty
    QCOMPARE(QString::fromStdString(f.pane->file().path), other);
  } else {
    // A new file starts at phrase 0 whatever was shown before, unlike an opened one, which keeps
    // the phrase number where it can.
    const QString expected = command == QLatin1String("New")   ? QStringLiteral("(000:142)")
                             : command == QLatin1String("Rem") ? QStringLiteral("(00:34)")
                                                               : QStringLiteral("(00:14)");
    QCOMPARE(f.pane->positionPanelText(), expected);
    QCOMPARE(f.pane->filePanelText(), QStringLiteral("Новый"));
    QVERIFY(f.pane->file().isNew);
  }
}

// A new file has no path, so Yes at the prompt leads to a save dialog, and cancelling that one
// must stop the command as Cancel at the prompt would.
void DialoguePaneTest::newFilePromptAndSaveDialog() {
  PaneFixture f;
  f.pane->newMenu()->findChild<QAction*>(QStringLiteral("Rem"))->trigger();
  f.TypeAtEnd(QStringLiteral("note"));
  // Yes, then Cancel in the save dialog: the command stops and the new file stays.
  f.dialogs.QueueAnswer(Answer::Yes);
  f.dialogs.QueueSaveCancel();
  f.button("New")->click();
  // Without a path to name, the prompt speaks of a new file instead.
  QCOMPARE(f.dialogs.asked().front().text, QStringLiteral("Сохранть Новый EDT файл?"));
  const AskedQuestion& save = f.dialogs.asked().back();
  QCOMPARE(save.kind, AskedQuestion::Kind::SaveFile);
  QCOMPARE(save.request.title, QStringLiteral("СОХРАНИТЬ EDT ФАЙЛ КАК..."));
  QCOMPARE(save.request.filters,
           QStringList({QStringLiteral("(Комметтарии НПЦ).EDT (*.EDT)"), QStringLiteral("все файлы (*)")}));
  // The suggested name depends on the kind: this one for comments, NPC_NEW.EDT for NPC dialogue.
  QCOMPARE(save.request.fileName, QStringLiteral("REM_NEW.EDT"));
  QCOMPARE(save.request.initialDir, f.dir.path());
  QVERIFY(save.request.confirmOverwrite);
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(00:34)"));
  QCOMPARE(f.text(), QStringLiteral("note"));
  // Yes and a path: saved, then the new NPC dialogue file.
  f.dialogs.clearAsked();
  f.dialogs.QueueAnswer(Answer::Yes);
  const QString target = f.dir.filePath(QStringLiteral("D_200.EDT"));
  f.dialogs.QueueSavePath(target);
  f.button("New")->click();
  // Only phrase 0 is filled, so the file is one entry of 480 bytes long.
  QCOMPARE(ReadFile(target), FileOf({"note"}, 480));
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(000:142)"));
  QCOMPARE(f.pane->file().kind, DialogueKind::NpcDialogue);
  // A saved file's name is kept for the next save dialog.
  QCOMPARE(QString::fromStdString(f.pane->file().fileName), QStringLiteral("D_200.EDT"));
}

void DialoguePaneTest::newFileSizesOnDisk_data() {
  QTest::addColumn<int>("filled");  // -1: none
  QTest::addColumn<int>("size");
  // A new file ends with its last filled phrase: (0 + 1) * 480 = 480 bytes, and (142 + 1) * 480 =
  // 68640. With nothing filled the expected size is 142 * 480 = 68160, one entry less than the
  // full file.
  QTest::newRow("phrase 0") << 0 << 480;
  QTest::newRow("phrase 142") << 142 << 68640;
  QTest::newRow("nothing") << -1 << 68160;
}

void DialoguePaneTest::newFileSizesOnDisk() {
  QFETCH(int, filled);
  QFETCH(int, size);
  PaneFixture f;
  f.button("New")->click();
  // New asks nothing in a pane without a file, so the save dialog below is the first one.
  QCOMPARE(f.dialogs.asked().size(), std::size_t(0));
  if (filled >= 0) {
    for (int i = 0; i < filled; ++i) f.button("Next")->click();
    f.TypeAtEnd(QStringLiteral("q"));
  }
  const QString target = f.dir.filePath(QStringLiteral("n.EDT"));
  f.dialogs.QueueSavePath(target);
  f.button("SaveAs")->click();
  QCOMPARE(f.dialogs.last()->request.fileName, QStringLiteral("NPC_NEW.EDT"));
  QCOMPARE(ReadFile(target).size(), qsizetype(size));
  QVERIFY(!f.button("SaveAs")->isEnabled());
  QVERIFY(f.pane->filePanelText().endsWith(QStringLiteral("n.EDT")));
  PaneFixture again;
  again.Open(target);
  // Whatever the size on disk, reading gives all 143 phrases of the kind, with the absent ones
  // empty.
  QCOMPARE(again.pane->file().phrases.size(), std::size_t(143));
}

// Ctrl+F2 asks for a path even when the file has one and nothing was changed, unlike the button,
// which writes an opened file in place. Without a file it only beeps.
void DialoguePaneTest::saveAsShortcut() {
  PaneFixture f;
  QTest::keyClick(f.txt(), Qt::Key_F2, Qt::ControlModifier);
  QCOMPARE(f.beeps, 1);
  QVERIFY(f.dialogs.asked().empty());
  const QString path = WriteFile(f.dir, "8.EDT", FileOf({"same"}, 480));
  f.Open(path);
  const QString copy = f.dir.filePath(QStringLiteral("copy.EDT"));
  f.dialogs.QueueSavePath(copy);
  QTest::keyClick(f.txt(), Qt::Key_F2, Qt::ControlModifier);
  QCOMPARE(f.dialogs.last()->kind, AskedQuestion::Kind::SaveFile);
  QCOMPARE(f.dialogs.last()->request.fileName, QStringLiteral("8.EDT"));
  QCOMPARE(ReadFile(copy), ReadFile(path));
  // After saving under a new name the pane goes on with the copy, so later saves go there and
  // leave the first file alone.
  QVERIFY(f.pane->filePanelText().endsWith(QStringLiteral("copy.EDT")));
  QCOMPARE(f.beeps, 1);
}

void DialoguePaneTest::listingIsTheSameBytesAsTheToolWrites() {
  // Our own game-like file, and the real one whose phrase endings a font-measured listing lost.
  QStringList files{QStringLiteral(ZELKOR_FIXTURES "/game/057.EDT")};
  if (QFileInfo::exists(QStringLiteral(ZELKOR_REALDATA "/ub-en/159.EDT")))
    files << QStringLiteral(ZELKOR_REALDATA "/ub-en/159.EDT");
  for (const QString& source : files) {
    PaneFixture f;
    f.Open(source);
    // A refused or failed open would leave no phrases to list, so this makes sure that the right
    // file is loaded.
    QCOMPARE(f.pane->file().path, source.toStdString());
    const QString target = f.dir.filePath(QStringLiteral("Quotes.txt"));
    f.dialogs.QueueSavePath(target);
    f.button("Print")->click();
    // zelkor-tool edt listing writes exactly this: the same line breaking on every system.
    const std::string expected = zelkor::dialogue::EncodeListing(
        zelkor::dialogue::BuildPhraseListing(f.pane->file().phrases, zelkor::dialogue::ListingFontWrap()),
        f.pane->file().edition);
    // The expected bytes are broken into lines with ListingFontWrap rather than with anything
    // measured on screen, so fonts installed on the machine cannot change the result.
    QCOMPARE(ReadFile(target).toStdString(), expected);
    // No phrase loses its ending to the three-line rule.
    for (const std::string& phrase : f.pane->file().phrases)
      QVERIFY2(zelkor::dialogue::WrapLines(phrase, f.pane->ListingWrapWidth()).size() <= 3, phrase.c_str());
  }
}

void DialoguePaneTest::listingWritesTheWrappedPhrases() {
  PaneFixture f;
  QList<QByteArray> phrases(58);
  QByteArray words;
  // Ten words of 6 characters and 24 of 7, each with its space, make the 228. That is within the
  // 240 of an entry but too long for three lines of the listing.
  for (int i = 0; i < 34; ++i) words += "wwww" + QByteArray::number(i) + " ";  // 228 characters
  phrases[0] = "  start  ";
  phrases[23] = words.trimmed();
  phrases[57] = "last";
  f.Open(WriteFile(f.dir, "9.EDT", FileOf(phrases, 480)));
  const QString target = f.dir.filePath(QStringLiteral("out/Quotes.txt"));
  // A QFile does not create missing folders, so the folder is made before the listing is written
  // into it.
  QDir().mkpath(f.dir.filePath(QStringLiteral("out")));
  f.dialogs.QueueSavePath(target);
  f.button("Print")->click();
  const AskedQuestion* q = f.dialogs.last();
  QCOMPARE(q->request.title, QStringLiteral("ДЕКОМПИЛИРОВАТЬ EDT ФАЙЛ И СОХРАНИТЬ КАК..."));
  QCOMPARE(q->request.filters, QStringList({QStringLiteral("*.txt (*.txt)"), QStringLiteral("все файлы (*.*) (*)")}));
  QCOMPARE(q->request.fileName, QStringLiteral("Quotes.txt"));
  QCOMPARE(q->request.initialDir, f.dir.path());
  const QByteArray listing = ReadFile(target);
  QVERIFY(listing.startsWith("\xD4\xF0\xE0\xE7\xE0 000. "));  // "Фраза 000. " in Windows-1251
  // The spaces around "start" are gone, and a phrase that needs one line still gets its three
  // numbered ones.
  QVERIFY(listing.contains("\r\n1.start\r\n2.\r\n3.\r\n"));
  QVERIFY(listing.contains("\xD4\xF0\xE0\xE7\xE0 057.\r\n\r\n1.last\r\n"));
  // The listing ends with phrase 57, the last filled one, although the kind has slots up to 142.
  QVERIFY(!listing.contains("058."));
  // Phrase 23 breaks between words into three lines that fit the box; the rest is left out.
  const qsizetype at = listing.indexOf("\xD4\xF0\xE0\xE7\xE0 023.");
  // Splitting at LF leaves the CR at the end of each piece, hence the trimmed() calls. Piece 0 is
  // the heading, 1 the empty line, and 2 to 4 are the numbered lines.
  const QList<QByteArray> lines = listing.mid(at).split('\n');
  const auto width = f.pane->ListingWrapWidth();
  // A twip is 1/1440 inch, so at 96 DPI a pixel is 15 twips and 6615 / 15 = 441. The scroll bar's
  // width varies between styles, so only a range is checked.
  QVERIFY(width.lineWidth > 300 && width.lineWidth < 441);  // 6615 twips less the scroll bar, at 96 DPI
  QByteArray joined;
  for (int i = 2; i <= 4; ++i) {
    const QByteArray line = lines[i].trimmed();
    QVERIFY2(line.startsWith(QByteArray::number(i - 1) + "."), line.constData());
    const QByteArray text = line.mid(2);
    QVERIFY(!text.isEmpty());
    QVERIFY(text.startsWith("wwww") && !text.endsWith(' '));
    QVERIFY(width.measure(text.toStdString()) <= width.lineWidth);
    joined += text + " ";
  }
  // The joined lines must be a start of the phrase: this finds a word that was lost, repeated or
  // cut at a break. One space is added per line because the break took the place of the space.
  QVERIFY(words.startsWith(joined));
  QVERIFY(joined.size() < words.size());  // the fourth line was dropped
  // The row of asterisks follows the third line at once, so nothing of the remaining text is
  // written.
  QCOMPARE(lines[5].trimmed(), QByteArray(80, '*'));
}

// A write that fails must leave both the file on disk and the edit in the pane as they were, so
// that the user can try again. The test makes writes fail, tries a save and a listing, then lets
// them work again.
void DialoguePaneTest::failedWritesAreReportedAndStopTheCommand() {
  PaneFixture f;
  const QByteArray original = FileOf({"keep"}, 480);
  const QString path = WriteFile(f.dir, "11.EDT", original);
  f.Open(path);
  f.TypeAtEnd(QStringLiteral("!"));
  zelkor::platform::WriteFaults faults;
  // 100 bytes are less than the 480 of the file, so the save fails partway and not before it has
  // begun.
  faults.failAfterBytes = 100;
  // The faults are set outside the pane and stay in force until they are reset, so they cover both
  // the save and the listing below.
  zelkor::platform::SetWriteFaultsForTesting(faults);
  // Yes at the prompt, and the write fails: the message, and New does not go on.
  f.dialogs.clearAsked();
  f.dialogs.QueueAnswer(Answer::Yes);
  f.button("New")->click();
  QCOMPARE(f.dialogs.asked().back().text, QStringLiteral("Ошибка во время сохранения файла\nНедостаточно места на диске"));
  QCOMPARE(f.dialogs.asked().back().icon, MessageIcon::Critical);
  // The old bytes are all there even though writing had started: a failed save must not damage the
  // file it was meant to replace.
  QCOMPARE(ReadFile(path), original);
  QCOMPARE(f.text(), QStringLiteral("keep!"));
  // Had New gone on, the edit would be lost. The file is still the opened one, with its text and
  // the save button on.
  QVERIFY(!f.pane->file().isNew);
  QVERIFY(f.button("SaveAs")->isEnabled());
  // The listing reports the system's error.
  f.dialogs.QueueSavePath(f.dir.filePath(QStringLiteral("Quotes.txt")));
  f.button("Print")->click();
  QVERIFY(f.dialogs.asked().back().text.startsWith(QStringLiteral("Error ")));
  QCOMPARE(f.dialogs.asked().back().icon, MessageIcon::Critical);
  zelkor::platform::ResetWriteFaultsForTesting();
  // Once the disk works again the same edit is saved.
  f.button("SaveAs")->click();
  QCOMPARE(ReadFile(path), FileOf({"keep!"}, 480));
}

// The font dialog is given the phrase on screen as its sample text. Phrase 1 is shown first, so
// that a dialog fed with phrase 0 would be noticed.
void DialoguePaneTest::fontDialogPreviewsThePhraseShown() {
  PaneFixture f;
  const QString path = f.dir.filePath(QStringLiteral("057.EDT"));
  QVERIFY(QFile::copy(QStringLiteral(ZELKOR_FIXTURES "/game/057.EDT"), path));
  f.Open(path);
  f.pane->ShowPhrase(1);
  QVERIFY(!f.text().isEmpty());
  // An empty answer stands for Cancel; the question itself, with its text, is recorded all the
  // same.
  f.dialogs.QueueFont(std::nullopt);
  f.pane->popupMenu()->findChild<QAction*>(QStringLiteral("nFont"))->trigger();
  QCOMPARE(f.dialogs.last()->kind, AskedQuestion::Kind::Font);
  QCOMPARE(f.dialogs.last()->text, f.text());
}

void DialoguePaneTest::popupColourAndFont() {
  PaneFixture f;
  QMenu* popup = f.pane->popupMenu();
  QCOMPARE(popup->objectName(), QStringLiteral("nPopUp"));
  QAction* fon = popup->findChild<QAction*>(QStringLiteral("nFon"));
  QAction* font = popup->findChild<QAction*>(QStringLiteral("nFont"));
  QCOMPARE(fon->text(), QStringLiteral("&Фон Текста"));
  QCOMPARE(font->text(), QStringLiteral("&Шрифт Текста"));
  QTest::keyClick(f.txt(), Qt::Key_F3, Qt::ControlModifier);
  // The menu may appear only after the event loop has run, so this waits for it. It is closed
  // again before the actions are triggered directly.
  QTRY_VERIFY(popup->isVisible());
  popup->close();

  f.dialogs.QueueColor(QColor(0x10, 0x20, 0x30));
  fon->trigger();
  QCOMPARE(f.txt()->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));
  // An empty answer is a cancelled dialog and must leave the colour as it was.
  f.dialogs.QueueColor(std::nullopt);
  fon->trigger();
  QCOMPARE(f.txt()->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));

  QFont chosen(QStringLiteral("DejaVu Serif"));
  chosen.setPointSize(30);
  chosen.setBold(true);
  f.dialogs.QueueFont(chosen);
  font->trigger();
  QCOMPARE(f.txt()->font().family(), QStringLiteral("DejaVu Serif"));
  // 30 points were chosen, but the box takes at most 18; family and bold are kept as picked.
  QCOMPARE(f.txt()->font().pointSizeF(), 18.0);
  QVERIFY(f.txt()->font().bold());
  f.dialogs.QueueFont(std::nullopt);
  font->trigger();
  QCOMPARE(f.txt()->font().pointSizeF(), 18.0);

  f.pane->CollectSettings();
  // The setting has blue in the high part and red in the low one, so red 0x10, green 0x20 and blue
  // 0x30 are stored as 0x302010.
  QCOMPARE(f.settings.dialogueBackColor, 0x302010);
  QCOMPARE(f.settings.dialogueFontName, std::string("DejaVu Serif"));
  QCOMPARE(f.settings.dialogueFontSize, 18.0f);
  QVERIFY(f.settings.dialogueBold);
  QVERIFY(!f.settings.dialogueItalic);
}

// Settings go into the pane with ApplySettings and come back with CollectSettings. A value the
// pane cannot show as it stands is limited or replaced on screen, and a system colour has to
// return unchanged.
void DialoguePaneTest::settingsInAndOut() {
  PaneFixture f;
  const QString known = WriteFile(f.dir, "10.EDT", FileOf({"x"}, 480));
  f.settings.dialogueFontName = "DejaVu Sans Mono";
  f.settings.dialogueFontSize = 2;  // below the smallest size
  f.settings.dialogueItalic = true;
  f.settings.dialogueBackColor = 0x0000FF;  // red in 0x00BBGGRR
  f.settings.dialoguePath = known.toStdString();
  f.pane->ApplySettings();
  QCOMPARE(f.txt()->font().family(), QStringLiteral("DejaVu Sans Mono"));
  // A size of 2 is raised to 4, the lower end of the range whose upper end is the 18 checked in
  // popupColourAndFont.
  QCOMPARE(f.txt()->font().pointSizeF(), 4.0);
  QVERIFY(f.txt()->font().italic());
  QCOMPARE(f.txt()->palette().color(QPalette::Base), QColor(255, 0, 0));
  // The remembered file is what the next open dialog offers.
  f.dialogs.QueueOpenCancel();
  f.button("Open")->click();
  QCOMPARE(f.dialogs.last()->request.initialDir, known);
  QCOMPARE(f.dialogs.last()->request.fileName, QStringLiteral("10.EDT"));
  f.pane->CollectSettings();
  QCOMPARE(f.settings.dialogueBackColor, 0x0000FF);
  QCOMPARE(f.settings.dialoguePath, known.toStdString());
  // A system colour keeps its value through a run.
  f.settings.dialogueBackColor = static_cast<std::int32_t>(0x80000005u);
  f.settings.dialoguePath = f.dir.filePath(QStringLiteral("gone.EDT")).toStdString();
  f.pane->ApplySettings();
  QCOMPARE(f.txt()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  // A remembered path is not opened by ApplySettings, and here the file does not exist either, so
  // the pane has no file.
  QCOMPARE(f.pane->file().path, std::string());
  f.pane->CollectSettings();
  // The box shows a real colour taken from the palette, but the setting must not be replaced by
  // it, or the text box would stop following the system's colours.
  QCOMPARE(f.settings.dialogueBackColor, static_cast<std::int32_t>(0x80000005u));
}

void DialoguePaneTest::toolTipsFollowShowHints() {
  PaneFixture f;
  // The pane picks up showHints when the mouse moves over a button, so the test sends a move after
  // each change of the setting. No real pointer is involved.
  auto moveOver = [&](QToolButton* b) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), b->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(b, &move);
  };
  f.settings.showHints = true;
  // The move is over Next only, yet the tips of the other buttons are checked: one move brings all
  // of them up to date.
  moveOver(f.button("Next"));
  QCOMPARE(f.button("Open")->toolTip(), QStringLiteral("Открыть EDT файл..."));
  QCOMPARE(f.button("New")->toolTip(), QStringLiteral("Создать EDT файл (Диалоги НПЦ)"));
  QCOMPARE(f.button("SaveAs")->toolTip(), QStringLiteral("Сохранить EDT файл"));
  QCOMPARE(f.button("Print")->toolTip(), QStringLiteral("Раскомпилировать (!!!только для (НПЦ).*EDT)"));
  QCOMPARE(f.button("Back")->toolTip(), QStringLiteral("Предыдущая фраза"));
  QCOMPARE(f.button("Info")->toolTip(), QStringLiteral("Информация о файле"));
  f.settings.showHints = false;
  moveOver(f.button("Home"));
  // With hints off the tips are empty texts, so nothing can pop up over any of the nine buttons.
  for (const char* key : {"Open", "New", "SaveAs", "Print", "Home", "Back", "Next", "End", "Info"})
    QCOMPARE(f.button(key)->toolTip(), QString());
  QCOMPARE(f.pane->newMenu()->findChild<QAction*>(QStringLiteral("Rem"))->text(), QStringLiteral("Комменнтарии НПЦ"));
  QCOMPARE(f.pane->newMenu()->findChild<QAction*>(QStringLiteral("Civ"))->text(), QStringLiteral("Диалоги Гражданских"));
}

QTEST_MAIN(DialoguePaneTest)
#include "DialoguePaneTest.moc"
