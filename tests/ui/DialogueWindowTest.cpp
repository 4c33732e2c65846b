// The dialogue pane inside the main window: the automatic load of the dialogue file beside an
// opened NPC file and the caption notice when there is none, the phrase of the described record,
// the save prompt when the window closes, the window keys of the pane and the settings it
// hands back at shutdown. Game-like files of our own under tests/fixtures/game.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "dialogue/DialogueInfo.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/dialogue/DialogueTextBox.h"
#include "ui/info/FileProp.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/ScriptedUserDialogs.h"

using namespace zelkor::ui;
using zelkor::dialogue::DialogueKind;
using zelkor::ui::testing::AskedQuestion;
using zelkor::ui::testing::ScriptedUserDialogs;

namespace {

const QString kGame = QStringLiteral(ZELKOR_FIXTURES "/game/");
const QString kNotice = QStringLiteral("ZELKOR    (Автозагрузка: Файл %1 - не найден)");

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

QString Copy(const QString& from, const QTemporaryDir& dir, const QString& name) {
  const QString to = dir.filePath(name);
  QFile::remove(to);
  QFile::copy(from, to);
  QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return to;
}

struct WindowFixture {
  QTemporaryDir dir;
  ScriptedUserDialogs dialogs;
  std::unique_ptr<MainWindow> window;
  DialoguePane* pane = nullptr;

  explicit WindowFixture(bool autoLoad = true) {
    window = std::make_unique<MainWindow>(dialogs);
    window->SetProgramFolder(dir.path());
    window->LoadStep();
    window->settings().autoLoadDialogue = autoLoad;
    window->settings().noCloseAnimation = true;
    window->resize(1100, 700);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    pane = window->dialoguePane();
  }
  void OpenNpc(const QString& path) {
    dialogs.QueueOpenPath(path);
    window->OpenCommand();
  }
  void Hover(int cell) {
    auto* c = window->findChild<QLabel*>(QStringLiteral("Lbl%1").arg(cell));
    const QPointF centre = QRectF(c->rect()).center();
    QMouseEvent move(QEvent::MouseMove, centre, c->mapToGlobal(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(c, &move);
  }
  void Key(int key, Qt::KeyboardModifiers mods) { QTest::keyClick(window.get(), Qt::Key(key), mods); }
  QString text() const { return pane->textBox()->toPlainText(); }
};

// Byte 14 (index 13) of a record held as 64 hexadecimal digits.
int PhraseByte(const std::string& record) { return std::stoi(record.substr(26, 2), nullptr, 16); }

}  // namespace

class DialogueWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void paneSitsInTheWindow();
  void automaticLoadByDerivedName_data();
  void automaticLoadByDerivedName();
  void notFoundNoticeBlinksThreeTimes();
  void withoutAutomaticLoadTheNameIsOffered();
  void offeredNameNeverRedirectsTheLoadedFile();
  void automaticLoadAsksFirstAndRefusesAWrongSize();
  void describedRecordShowsItsPhrase();
  void closingTheWindowAsksForTheDialogue_data();
  void closingTheWindowAsksForTheDialogue();
  void windowKeysReachThePane();
  void undoKeysInTheTextBoxReachTheWindowWhenItHasNothingToUndo();
  void thePathPanelKeepsTheWholeNameBesideTheModifiedMark();
  void settingsGoBackAtShutdown();
};

void DialogueWindowTest::paneSitsInTheWindow() {
  WindowFixture f;
  QVERIFY(f.pane);
  QVERIFY(f.window->findChild<QWidget*>(QStringLiteral("TBar")));
  QVERIFY(f.window->findChild<QWidget*>(QStringLiteral("Txt")));
  QVERIFY(f.window->findChild<QWidget*>(QStringLiteral("SBarD")));
  QVERIFY(f.pane->isVisible());
  QVERIFY(f.window->dialogueHost()->isAncestorOf(f.pane));
}

void DialogueWindowTest::automaticLoadByDerivedName_data() {
  QTest::addColumn<QString>("npcName");
  QTest::addColumn<QString>("edtName");  // the file put beside it
  QTest::addColumn<QString>("derived");  // the name looked for
  QTest::newRow("057.NPC") << "057.NPC" << "057.EDT" << "057.EDT";
  QTest::newRow("57.npc, lower case") << "57.npc" << "57.EDT" << "57.EDT";
  QTest::newRow("no extension") << "57" << "57.EDT" << "57.EDT";
  QTest::newRow("other extension") << "ab.c" << "ab.c.EDT" << "ab.c.EDT";
  QTest::newRow("file named in lower case") << "057.npc" << "057.edt" << "057.EDT";
}

void DialogueWindowTest::automaticLoadByDerivedName() {
  QFETCH(QString, npcName);
  QFETCH(QString, edtName);
  QFETCH(QString, derived);
  WindowFixture f;
  const QString npc = Copy(kGame + QStringLiteral("057.NPC"), f.dir, npcName);
  const QString edt = Copy(kGame + QStringLiteral("057.EDT"), f.dir, edtName);
  f.OpenNpc(npc);
  QCOMPARE(f.pane->file().kind, DialogueKind::NpcDialogue);
#ifdef Q_OS_WIN
  // The disk itself ignores letter case there: the derived name already names the file.
  const Qt::CaseSensitivity disk = Qt::CaseInsensitive;
#else
  const Qt::CaseSensitivity disk = Qt::CaseSensitive;
#endif
  QCOMPARE(QString::fromStdString(f.pane->file().path).compare(edt, disk), 0);
  QVERIFY(!f.pane->file().phrases[0].empty());
  QCOMPARE(f.text(), QString::fromStdString(f.pane->file().phrases[0]));
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(000:142)"));
  QVERIFY(f.pane->filePanelText().endsWith(edtName, disk));
  QVERIFY(!f.pane->blinkTimer()->isActive());
  QCOMPARE(f.window->windowTitle(), QStringLiteral("ZELKOR"));
  QCOMPARE(f.dialogs.asked().size(), std::size_t(1));  // the NPC open dialog only

  // Without the dialogue file the notice names the derived name.
  WindowFixture g;
  g.OpenNpc(Copy(kGame + QStringLiteral("057.NPC"), g.dir, npcName));
  QCOMPARE(g.window->windowTitle(), kNotice.arg(derived));
  QVERIFY(!g.pane->file().HasFile());
}

void DialogueWindowTest::notFoundNoticeBlinksThreeTimes() {
  WindowFixture f;
  f.OpenNpc(Copy(kGame + QStringLiteral("057.NPC"), f.dir, QStringLiteral("057.NPC")));
  QTimer* timer = f.pane->blinkTimer();
  QVERIFY(timer->isActive());
  QCOMPARE(timer->interval(), 700);
  QStringList captions{f.window->windowTitle()};
  // The test drives the ticks; the timer stops itself after the last one.
  for (int tick = 0; tick < 10 && timer->isActive(); ++tick) {
    f.pane->BlinkTick();
    captions << f.window->windowTitle();
  }
  QVERIFY(!timer->isActive());
  QCOMPARE(captions.count(kNotice.arg(QStringLiteral("057.EDT"))), 3);
  QCOMPARE(captions.size(), 7);
  QCOMPARE(captions.last(), QStringLiteral("ZELKOR"));
  // On, off, on, off, on, off; the fourth showing is taken back in its own tick.
  for (int i = 0; i < 6; ++i) QCOMPARE(captions[i] == QStringLiteral("ZELKOR"), i % 2 == 1);

  // A second open while the notice blinks starts it afresh with the new name.
  f.OpenNpc(Copy(kGame + QStringLiteral("058.NPC"), f.dir, QStringLiteral("058.NPC")));
  f.pane->BlinkTick();
  f.OpenNpc(Copy(kGame + QStringLiteral("075.NPC"), f.dir, QStringLiteral("075.NPC")));
  QCOMPARE(f.window->windowTitle(), kNotice.arg(QStringLiteral("075.EDT")));
  QCOMPARE(f.pane->blinkCount(), 1);
  // And the real timer ends it on its own.
  QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 8000);
  QCOMPARE(f.window->windowTitle(), QStringLiteral("ZELKOR"));
}

void DialogueWindowTest::withoutAutomaticLoadTheNameIsOffered() {
  WindowFixture f(false);
  const QString npc = Copy(kGame + QStringLiteral("057.NPC"), f.dir, QStringLiteral("057.NPC"));
  Copy(kGame + QStringLiteral("057.EDT"), f.dir, QStringLiteral("057.EDT"));
  f.OpenNpc(npc);
  QVERIFY(!f.pane->file().HasFile());
  QVERIFY(!f.pane->blinkTimer()->isActive());
  f.dialogs.QueueOpenCancel();
  f.pane->button(QStringLiteral("Open"))->click();
  QCOMPARE(f.dialogs.last()->request.fileName, QStringLiteral("057.EDT"));
  QCOMPARE(f.dialogs.last()->request.initialDir, f.dir.filePath(QStringLiteral("057.EDT")));
  // With the name not derived at all, nothing is offered.
  WindowFixture g(false);
  g.window->settings().dialogueNameFromScript = false;
  g.OpenNpc(Copy(kGame + QStringLiteral("057.NPC"), g.dir, QStringLiteral("057.NPC")));
  QCOMPARE(g.pane->file().path, std::string());
}

void DialogueWindowTest::offeredNameNeverRedirectsTheLoadedFile() {
  // An edited dialogue file is open when another NPC file is opened without the automatic
  // load: the derived file is offered by the open dialog, but Save still writes the open file.
  WindowFixture f(false);
  const QString own = Copy(kGame + QStringLiteral("075.EDT"), f.dir, QStringLiteral("075.EDT"));
  const QString other = Copy(kGame + QStringLiteral("057.EDT"), f.dir, QStringLiteral("057.EDT"));
  const QByteArray otherBefore = ReadFile(other);
  f.dialogs.QueueOpenPath(own);
  f.pane->OpenCommand();
  QCOMPARE(QString::fromStdString(f.pane->file().path), own);
  f.pane->textBox()->setFocus();
  QTest::keyClicks(f.pane->textBox(), QStringLiteral("x"));
  f.OpenNpc(Copy(kGame + QStringLiteral("057.NPC"), f.dir, QStringLiteral("057.NPC")));
  QCOMPARE(QString::fromStdString(f.pane->file().path), own);
  f.pane->SaveCommand();
  QCOMPARE(ReadFile(other), otherBefore);
  QVERIFY(ReadFile(own) != ReadFile(kGame + QStringLiteral("075.EDT")));
  QCOMPARE(f.pane->filePanelText().endsWith(QStringLiteral("075.EDT")), true);
  // The open dialog offers the derived file, once.
  f.dialogs.QueueOpenCancel();
  f.pane->OpenCommand();
  QCOMPARE(f.dialogs.last()->request.fileName, QStringLiteral("057.EDT"));
  QCOMPARE(f.dialogs.last()->request.initialDir, other);
  f.dialogs.QueueOpenPath(other);
  f.pane->OpenCommand();
  QCOMPARE(QString::fromStdString(f.pane->file().path), other);
  f.dialogs.QueueOpenCancel();
  f.pane->OpenCommand();
  QCOMPARE(f.dialogs.last()->request.fileName, QStringLiteral("057.EDT"));
  QCOMPARE(QString::fromStdString(f.pane->file().path), other);
}

void DialogueWindowTest::automaticLoadAsksFirstAndRefusesAWrongSize() {
  WindowFixture f;
  const QString edt = Copy(kGame + QStringLiteral("075.EDT"), f.dir, QStringLiteral("075.EDT"));
  f.OpenNpc(Copy(kGame + QStringLiteral("075.NPC"), f.dir, QStringLiteral("075.NPC")));
  QCOMPARE(QString::fromStdString(f.pane->file().path), edt);
  f.pane->textBox()->setFocus();
  QTest::keyClicks(f.pane->textBox(), QStringLiteral("x"));
  // Cancel at the prompt: the edited file stays, nothing else is loaded.
  Copy(kGame + QStringLiteral("057.EDT"), f.dir, QStringLiteral("057.EDT"));
  f.dialogs.clearAsked();
  f.dialogs.QueueAnswer(Answer::Cancel);
  f.OpenNpc(Copy(kGame + QStringLiteral("057.NPC"), f.dir, QStringLiteral("057.NPC")));
  QCOMPARE(f.dialogs.asked().back().text, QStringLiteral("Сохранть %1?").arg(edt));
  QCOMPARE(QString::fromStdString(f.pane->file().path), edt);
  QVERIFY(f.text().startsWith(QLatin1Char('x')));
  // No: the other file is loaded, the edit is dropped.
  f.dialogs.QueueAnswer(Answer::No);
  f.OpenNpc(f.dir.filePath(QStringLiteral("057.NPC")));
  QCOMPARE(QString::fromStdString(f.pane->file().path), f.dir.filePath(QStringLiteral("057.EDT")));
  QCOMPARE(ReadFile(edt), ReadFile(kGame + QStringLiteral("075.EDT")));
  // A derived file of a wrong size is refused with the size message; the loaded one stays.
  QFile bad(f.dir.filePath(QStringLiteral("058.EDT")));
  bad.open(QIODevice::WriteOnly);
  bad.write(QByteArray(68641, '\x30'));
  bad.close();
  f.dialogs.clearAsked();
  f.OpenNpc(Copy(kGame + QStringLiteral("058.NPC"), f.dir, QStringLiteral("058.NPC")));
  QCOMPARE(f.dialogs.asked().back().title, QStringLiteral("Zelkor некоректный размер"));
  QVERIFY(f.dialogs.asked().back().text.contains(QStringLiteral("больше чем 68640 байт")));
  QCOMPARE(QString::fromStdString(f.pane->file().path), f.dir.filePath(QStringLiteral("057.EDT")));
}

void DialogueWindowTest::describedRecordShowsItsPhrase() {
  WindowFixture f;
  f.OpenNpc(Copy(kGame + QStringLiteral("057.NPC"), f.dir, QStringLiteral("057.NPC")));
  Copy(kGame + QStringLiteral("057.EDT"), f.dir, QStringLiteral("057.EDT"));
  f.OpenNpc(f.dir.filePath(QStringLiteral("057.NPC")));
  QVERIFY(f.pane->file().HasFile());
  // The first records whose phrase byte names a phrase (not 0, not FF) and one that names none.
  int withPhrase = -1, withNone = -1;
  const auto& records = f.window->store().records;
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    if (records[i] == std::string(64, '0')) continue;
    const int b = PhraseByte(records[i]);
    if (withPhrase < 0 && b > 0 && b <= 142) withPhrase = i;
    if (withNone < 0 && b > 142) withNone = i;
  }
  QVERIFY(withPhrase >= 0);
  const int phrase = PhraseByte(records[withPhrase]);
  f.window->SetRecordNumber(withPhrase + 1);
  f.Hover(13);
  QCOMPARE(int(f.pane->file().currentIndex), phrase);
  QCOMPARE(f.text(), QString::fromStdString(f.pane->file().phrases[phrase]));
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(%1:142)").arg(phrase, 3, 10, QLatin1Char('0')));
  // Other bytes do not move the pane; a value past the last phrase does not either.
  f.pane->Home();
  f.Hover(12);
  QCOMPARE(int(f.pane->file().currentIndex), 0);
  if (withNone >= 0) {
    f.window->SetRecordNumber(withNone + 1);
    f.Hover(13);
    QCOMPARE(int(f.pane->file().currentIndex), 0);
  }
  // With autoShowPhrase off the pane stays where it is.
  f.window->settings().autoShowPhrase = false;
  f.window->SetRecordNumber(withPhrase + 1);
  f.Hover(13);
  QCOMPARE(int(f.pane->file().currentIndex), 0);
}

void DialogueWindowTest::closingTheWindowAsksForTheDialogue_data() {
  QTest::addColumn<int>("answer");
  QTest::newRow("Yes") << int(Answer::Yes);
  QTest::newRow("No") << int(Answer::No);
  QTest::newRow("Cancel") << int(Answer::Cancel);
}

void DialogueWindowTest::closingTheWindowAsksForTheDialogue() {
  QFETCH(int, answer);
  WindowFixture f;
  const QString edt = Copy(kGame + QStringLiteral("057.EDT"), f.dir, QStringLiteral("057.EDT"));
  f.OpenNpc(Copy(kGame + QStringLiteral("057.NPC"), f.dir, QStringLiteral("057.NPC")));
  f.pane->textBox()->setFocus();
  f.pane->textBox()->moveCursor(QTextCursor::End);
  QTest::keyClicks(f.pane->textBox(), QStringLiteral("!"));
  const std::string edited = f.pane->file().phrases[0];
  f.dialogs.clearAsked();
  f.dialogs.QueueAnswer(Answer(answer));
  f.window->close();
  QCOMPARE(f.dialogs.asked().size(), std::size_t(1));  // the NPC file was not changed: no second prompt
  QCOMPARE(f.dialogs.asked().front().text, QStringLiteral("Сохранть %1?").arg(edt));
  QCOMPARE(f.window->isVisible(), answer == int(Answer::Cancel));
  const bool saved = ReadFile(edt) != ReadFile(kGame + QStringLiteral("057.EDT"));
  QCOMPARE(saved, answer == int(Answer::Yes));
  if (saved) {
    WindowFixture g;
    Copy(edt, g.dir, QStringLiteral("057.EDT"));
    g.OpenNpc(Copy(kGame + QStringLiteral("057.NPC"), g.dir, QStringLiteral("057.NPC")));
    QCOMPARE(g.pane->file().phrases[0], edited);
  }
}

void DialogueWindowTest::windowKeysReachThePane() {
  WindowFixture f;
  const int beeps = f.window->beepCount();
  f.Key(Qt::Key_F2, Qt::ControlModifier);
  f.Key(Qt::Key_9, Qt::KeypadModifier);
  QCOMPARE(f.window->beepCount(), beeps + 2);
  QCOMPARE(f.pane->filePanelText(), QStringLiteral("Файл не открыт!"));
  Copy(kGame + QStringLiteral("057.EDT"), f.dir, QStringLiteral("057.EDT"));
  f.OpenNpc(Copy(kGame + QStringLiteral("057.NPC"), f.dir, QStringLiteral("057.NPC")));
  f.Key(Qt::Key_6, Qt::KeypadModifier);
  f.Key(Qt::Key_6, Qt::KeypadModifier | Qt::ShiftModifier);  // any modifier
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(002:142)"));
  f.Key(Qt::Key_1, Qt::KeypadModifier);
  QCOMPARE(f.pane->positionPanelText(), QStringLiteral("(142:142)"));
  f.Key(Qt::Key_9, Qt::KeypadModifier);
  const int last = *zelkor::dialogue::LastFilledPhrase(f.pane->file().phrases);
  QCOMPARE(int(f.pane->file().currentIndex), last);
  // Ctrl+F1: the information window, modal, closed by a typed key.
  QString caption;
  QString kind;
  QTimer::singleShot(0, [&] {
    auto* prop = qobject_cast<FileProp*>(QApplication::activeModalWidget());
    if (!prop) return;
    caption = prop->windowTitle();
    kind = prop->label(0)->text();
    QTest::keyClick(prop, Qt::Key_A);
  });
  f.Key(Qt::Key_F1, Qt::ControlModifier);
  QCOMPARE(caption, QStringLiteral("057.EDT"));
  QCOMPARE(kind, QStringLiteral("Диалоги НПЦ"));
  QVERIFY(!QApplication::activeModalWidget());
}

// Ctrl+Z and Ctrl+Y with the focus in the text box: the box's own typing first, then the
// window's changes, each key press one step.
void DialogueWindowTest::undoKeysInTheTextBoxReachTheWindowWhenItHasNothingToUndo() {
  WindowFixture f;
  Copy(kGame + QStringLiteral("057.EDT"), f.dir, QStringLiteral("057.EDT"));
  f.OpenNpc(Copy(kGame + QStringLiteral("057.NPC"), f.dir, QStringLiteral("057.NPC")));
  const std::string before = f.window->store().records[0];
  const std::string changed(64, '1');
  f.window->StoreRecord(0, changed, QStringLiteral("test"), false);
  DialogueTextBox* box = f.pane->textBox();
  box->setFocus();
  QVERIFY(box->hasFocus());
  const QString phrase = f.text();
  auto press = [&](Qt::Key key) { QTest::keyClick(box, key, Qt::ControlModifier); };
  struct Step {
    const char* what;
    std::function<void()> act;
    QString text;
    std::string record;
  };
  const std::vector<Step> steps = {
      {"the window's change undone", [&] { press(Qt::Key_Z); }, phrase, before},
      {"and redone", [&] { press(Qt::Key_Y); }, phrase, changed},
      {"typing", [&] { box->moveCursor(QTextCursor::End); QTest::keyClicks(box, QStringLiteral("x")); }, phrase + "x", changed},
      {"the box's typing undone first", [&] { press(Qt::Key_Z); }, phrase, changed},
      {"the box's redo", [&] { press(Qt::Key_Y); }, phrase + "x", changed},
      {"the box's typing undone again", [&] { press(Qt::Key_Z); }, phrase, changed},
      {"then the window's change", [&] { press(Qt::Key_Z); }, phrase, before},
      {"nothing left in the window: the key does nothing", [&] { press(Qt::Key_Z); }, phrase, before},
  };
  for (const Step& step : steps) {
    step.act();
    QVERIFY2(box->hasFocus(), step.what);
    QVERIFY2(f.text() == step.text, step.what);
    QVERIFY2(f.window->store().records[0] == step.record, step.what);
  }
}

// However narrow the pane, the file panel shows a text that fits it and ends with the whole
// file name, also once the modified mark takes its room.
void DialogueWindowTest::thePathPanelKeepsTheWholeNameBesideTheModifiedMark() {
  for (int width : {600, 640, 900, 1400}) {
    WindowFixture f;
    const QString deep = f.dir.filePath(QStringLiteral("a-rather-long-folder-name/Jagged-Alliance-2-Gold/Data-1.13/NPCData"));
    QVERIFY(QDir().mkpath(deep));
    QFile::copy(kGame + QStringLiteral("057.EDT"), deep + "/057.EDT");
    QFile::copy(kGame + QStringLiteral("057.NPC"), deep + "/057.NPC");
    f.OpenNpc(deep + "/057.NPC");
    f.window->resize(width, 600);
    QTest::qWait(20);
    auto* panel = f.window->findChild<QLabel*>(QStringLiteral("SBarDPanel3"));
    QVERIFY(panel);
    for (bool modified : {false, true}) {
      if (modified) {
        f.pane->textBox()->moveCursor(QTextCursor::End);
        f.pane->textBox()->insertPlainText(QStringLiteral("!"));
        QTest::qWait(20);
        QVERIFY(f.window->findChild<QLabel*>(QStringLiteral("SBarDIcon"))->isVisible());
      }
      const QString text = panel->text();
      const QString what = QStringLiteral("%1 px, %2: \"%3\"").arg(width).arg(modified).arg(text);
      QVERIFY2(text.endsWith(QStringLiteral("057.EDT")), qPrintable(what));
      QVERIFY2(panel->fontMetrics().horizontalAdvance(text) <= panel->contentsRect().width(), qPrintable(what));
    }
  }
}

void DialogueWindowTest::settingsGoBackAtShutdown() {
  WindowFixture f;
  zelkor::settings::Settings written;
  f.window->writeSettings = [&written](const std::string&, const zelkor::settings::Settings& s) {
    written = s;
    return true;
  };
  const QString edt = Copy(kGame + QStringLiteral("057.EDT"), f.dir, QStringLiteral("057.EDT"));
  f.OpenNpc(Copy(kGame + QStringLiteral("057.NPC"), f.dir, QStringLiteral("057.NPC")));
  f.dialogs.QueueColor(QColor(1, 2, 3));
  f.pane->PickBackColor();
  f.window->close();
  QCOMPARE(QString::fromStdString(written.dialoguePath), edt);
  QCOMPARE(written.dialogueBackColor, 0x030201);
  QCOMPARE(written.dialogueFontSize, 9.75f);
}

QTEST_MAIN(DialogueWindowTest)
#include "DialogueWindowTest.moc"
