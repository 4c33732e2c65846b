// The menu bar as users know it, and the keys the window takes with their exact modifiers.
#include <QMenuBar>
#include <QtTest>

#include "UiTestSupport.h"

using namespace zelkor::ui;
using namespace zelkor::ui::testing;

// Asks the store itself whether it holds unsaved changes. The save test calls this before and
// after the key, so the file on disk and the state in memory are both checked.
static bool npcfile_modified(const WindowFixture& f) { return zelkor::npcfile::IsNpcModified(f.window->store()); }

// QtTest runs the private slots one by one, and a slot whose name ends in _data fills the rows for
// the slot of the same name without the suffix. Each test builds its own WindowFixture, so no open
// file, record number or queued dialogue passes from one test to the next.
class MenusAndKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void menuCaptionsAndShortcuts();
  void undoAndRedoEndTheRecordMenu();
  void selectorKeys_data();
  void selectorKeys();
  void keysDoNothingWithoutAFile();
  void deleteKeysTakeTheirModifiers_data();
  void deleteKeysTakeTheirModifiers();
  void saveKeysAndTheirLookalikes_data();
  void saveKeysAndTheirLookalikes();
  void copyAndPasteKeys();
  void altXClosesTheWindow();
  void helpFileMissingOrPresent();
  void helpFileNameMatchesInAnyLetterCase();
  void aboutBox();
};

void MenusAndKeysTest::menuCaptionsAndShortcuts() {
  WindowFixture f;
  QStringList menus;
  // The texts are compared with their & marks and in order, so a moved menu or a changed access
  // letter fails here.
  for (QAction* a : f.window->menuBar()->actions()) menus << a->text();
  QCOMPARE(menus, (QStringList{"&Файл", "&Запись", "&Инструменты", "&Коды", "Помо&щь"}));

  struct Item {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
  };
  // Where the shortcut is empty but the caption has a tab, the text after the tab is only drawn in
  // the menu's shortcut column; Qt binds no key to it. Those keys are tested below by sending them
  // to the window. Note that Ctrl+S belongs to Save As, while Save has Alt+S and F2.
  const Item items[] = {
      {"nOpen", "&Открыть...", QKeySequence("Ctrl+O")},
      {"nNew", "Созд&ать", QKeySequence("Ctrl+N")},
      {"nSave", "&Сохранить\tAlt+S (F2)", {}},
      {"nSaveAs", "Сохранить &как...", QKeySequence("Ctrl+S")},
      {"nExit", "В&ыход\tAlt+X", {}},
      {"nFirst", "Перейти к пе&рвой\tNumpad /", {}},
      {"nLast", "Перейти к п&оследней\tNumpad *", {}},
      {"nNext", "С&ледующая\tNumpad + (Ctrl+Numpad +)", {}},
      {"nPrev", "Пре&дыдущая\tNumpad - (Ctrl+Numpad -)", {}},
      {"nDelStand", "Удалит&ь стандартно\tCtrl+Numpad Del", {}},
      {"nDelFull", "&Удалить полностью\tNumpad Del", {}},
      {"nCopy", "&Копировать\tAlt+C", {}},
      {"nPaste", "Вст&авить\tAlt+V", {}},
      {"nFormat", "Выбрать и &Изменить", QKeySequence("F11")},
      {"nCurrent", "&Текущий", QKeySequence("F12")},
      {"nEdit", "&Редактировать", QKeySequence("Ctrl+E")},
      {"nOptions", "&Параметры", QKeySequence("Ctrl+P")},
      {"nCodesR", "Коды &Реакций", QKeySequence("F3")},
      {"nCodesA", "Коды &Воздействий", QKeySequence("F4")},
      {"nCodesT", "Коды &Триггеров", QKeySequence("F5")},
      {"nCodesN", "Список &Имен", QKeySequence("F6")},
      {"nCodesI", "Коды &Предметов", QKeySequence("F7")},
      {"nCodesQi", "Коды При&немаемых квестов", QKeySequence("F8")},
      {"nCodesQo", "Коды Завершенных &квестов", QKeySequence("F9")},
      {"nHelp", "&Справка", QKeySequence("F1")},
      {"nAbout", "&О Программе...", {}},
  };
  for (const Item& item : items) {
    QAction* a = f.action(item.name);
    // A failed check returns from the slot, so a missing action is reported by name and the null
    // pointer is not used below.
    QVERIFY2(a, item.name);
    QCOMPARE(a->text(), QString::fromUtf8(item.caption));
    QCOMPARE(a->shortcut(), item.shortcut);
  }
  // Disabled at start: the record menu, Save, Save As, the report and the editor.
  for (const char* name : {"nSave", "nSaveAs", "nCurrent", "nEdit", "nFirst", "nCopy", "nPaste"})
    QVERIFY2(!f.action(name)->isEnabled(), name);
  // A menu's title in the bar is its menuAction, so this tests the whole menu rather than one of
  // its items.
  QVERIFY(!f.find<QMenu>("nRecord")->menuAction()->isEnabled());
  f.window->NewCommand();
  QVERIFY(f.find<QMenu>("nRecord")->menuAction()->isEnabled());
  for (const char* name : {"nSave", "nSaveAs", "nCurrent", "nEdit", "nFirst", "nLast", "nCopy", "nDelFull"})
    QVERIFY2(f.action(name)->isEnabled(), name);
  // A new file alone does not enable Paste: nothing has been copied yet in this test.
  QVERIFY(!f.action("nPaste")->isEnabled());
}

void MenusAndKeysTest::undoAndRedoEndTheRecordMenu() {
  WindowFixture f;
  QStringList items;
  // Separators become "-", so the grouping of the items is compared along with their order.
  for (QAction* a : f.find<QMenu>("nRecord")->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
  QCOMPARE(items, (QStringList{"Перейти к пе&рвой\tNumpad /", "Перейти к п&оследней\tNumpad *",
                               "С&ледующая\tNumpad + (Ctrl+Numpad +)", "Пре&дыдущая\tNumpad - (Ctrl+Numpad -)", "-",
                               "Удалит&ь стандартно\tCtrl+Numpad Del", "&Удалить полностью\tNumpad Del",
                               "&Копировать\tAlt+C", "Вст&авить\tAlt+V", "-", "Отменить", "Повторить"}));
  QAction* undo = f.action("nUndo");
  QAction* redo = f.action("nRedo");
  QCOMPARE(undo->shortcut(), QKeySequence("Ctrl+Z"));
  // The order counts: Qt treats the first key of the list as the primary one, and that is the key
  // a menu shows.
  QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
  // Enabled only while there is something to take back or to do again.
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  QVERIFY(!undo->isEnabled());
  QVERIFY(!redo->isEnabled());
  // A copy taken before the deletion, since the store's own record changes under it.
  const std::string before = f.window->store().records[0];
  f.action("nDelFull")->trigger();
  QVERIFY(undo->isEnabled());
  QVERIFY(!redo->isEnabled());
  undo->trigger();
  QCOMPARE(f.window->store().records[0], before);
  QVERIFY(!undo->isEnabled());
  QVERIFY(redo->isEnabled());
  redo->trigger();
  // A record is kept as 64 hex digits, which stand for 32 bytes; a fully deleted one is all zeros.
  // No record number was set, so the command worked on the first record.
  QCOMPARE(f.window->store().records[0], std::string(64, '0'));
  QVERIFY(undo->isEnabled());
  QVERIFY(!redo->isEnabled());
}

// The column names and types must match the QFETCH lines of selectorKeys. Modifiers travel as
// plain int and are turned back into Qt flags there.
void MenusAndKeysTest::selectorKeys_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("mods");
  QTest::addColumn<int>("expected");
  const int kp = Qt::KeypadModifier;
  const int ctrl = Qt::ControlModifier | Qt::KeypadModifier;
  const int shift = Qt::ShiftModifier | Qt::KeypadModifier;
  // Ctrl moves by five and stops at the ends: 47 + 5 = 52 is held at 50, while 44 + 5 = 49 is
  // reached exactly.
  QTest::newRow("ctrl+ at 47 -> 50") << 47 << int(Qt::Key_Plus) << ctrl << 50;
  QTest::newRow("ctrl+ at 45 -> 50") << 45 << int(Qt::Key_Plus) << ctrl << 50;
  QTest::newRow("ctrl+ at 44 -> 49") << 44 << int(Qt::Key_Plus) << ctrl << 49;
  QTest::newRow("ctrl- at 6 -> 1") << 6 << int(Qt::Key_Minus) << ctrl << 1;
  QTest::newRow("ctrl- at 7 -> 2") << 7 << int(Qt::Key_Minus) << ctrl << 2;
  // 3 - 5 = -2 is held at 1, the lowest record number.
  QTest::newRow("ctrl- at 3 -> 1") << 3 << int(Qt::Key_Minus) << ctrl << 1;
  QTest::newRow("plus -> next") << 10 << int(Qt::Key_Plus) << kp << 11;
  QTest::newRow("shift plus -> next") << 10 << int(Qt::Key_Plus) << shift << 11;
  QTest::newRow("plus at 50 stays") << 50 << int(Qt::Key_Plus) << kp << 50;
  QTest::newRow("minus -> previous") << 10 << int(Qt::Key_Minus) << kp << 9;
  QTest::newRow("minus at 1 stays") << 1 << int(Qt::Key_Minus) << kp << 1;
  // The same key without KeypadModifier must leave the record alone, so the handler cannot go by
  // the key code only.
  QTest::newRow("main keyboard plus does nothing") << 10 << int(Qt::Key_Plus) << 0 << 10;
  QTest::newRow("slash -> first used") << 30 << int(Qt::Key_Slash) << kp << 3;
  QTest::newRow("ctrl slash -> first used") << 30 << int(Qt::Key_Slash) << ctrl << 3;
  // Starts below the used range, so the jump must go to its far end and not just to the next used
  // record.
  QTest::newRow("asterisk -> last used") << 2 << int(Qt::Key_Asterisk) << kp << 40;
}

void MenusAndKeysTest::selectorKeys() {
  QFETCH(int, start);
  QFETCH(int, key);
  QFETCH(int, mods);
  QFETCH(int, expected);
  WindowFixture f;
  // The row index counts from 0, so the non-zero rows 2 to 39 are records 3 to 40. These are the
  // numbers the slash and asterisk rows expect.
  f.Open(WriteFile(f.dir, "a.npc", StandardFile([](int r, int) { return r >= 2 && r < 40 ? 5 : 0; })));
  f.window->SetRecordNumber(start);
  f.Key(key, Qt::KeyboardModifiers(mods));
  QCOMPARE(f.window->CurrentRecordNumber(), expected);
}

void MenusAndKeysTest::keysDoNothingWithoutAFile() {
  WindowFixture f;
  f.window->SetRecordNumber(10);
  f.Key(Qt::Key_Plus, Qt::KeypadModifier);
  f.Key(Qt::Key_S, Qt::AltModifier);
  f.Key(Qt::Key_F2);
  QCOMPARE(f.window->CurrentRecordNumber(), 10);
  QVERIFY(f.dialogs.asked().empty());
  // Ctrl+F2 beeps: there is no dialogue file to save under a new name.
  f.Key(Qt::Key_F2, Qt::ControlModifier);
  // A count of exactly 1 also shows that the three keys before it made no beep.
  QCOMPARE(f.window->beepCount(), 1);
}

void MenusAndKeysTest::deleteKeysTakeTheirModifiers_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("mods");
  QTest::addColumn<QString>("record");
  const QString full(64, '0');
  // As long as the full deletion's 64 digits but not blank, so the two kinds of deletion cannot be
  // mistaken for each other.
  const QString standard = "00000000FFFFFFFFFF00FF0000FF01FFFFFFFF00FFFF0000FFFF000000000000";
  QTest::newRow("keypad point") << int(Qt::Key_Period) << int(Qt::KeypadModifier) << full;
  // On some keyboard layouts the keypad's decimal key gives a comma, and Qt then reports
  // Key_Comma.
  QTest::newRow("keypad comma (locale)") << int(Qt::Key_Comma) << int(Qt::KeypadModifier) << full;
  QTest::newRow("shift keypad point") << int(Qt::Key_Period) << int(Qt::KeypadModifier | Qt::ShiftModifier) << full;
  QTest::newRow("ctrl keypad point") << int(Qt::Key_Period) << int(Qt::KeypadModifier | Qt::ControlModifier)
                                     << standard;
  // Only Ctrl without Alt picks the standard deletion; with Alt added the key deletes fully again.
  QTest::newRow("ctrl alt keypad point") << int(Qt::Key_Period)
                                         << int(Qt::KeypadModifier | Qt::ControlModifier | Qt::AltModifier) << full;
}

void MenusAndKeysTest::deleteKeysTakeTheirModifiers() {
  QFETCH(int, key);
  QFETCH(int, mods);
  QFETCH(QString, record);
  WindowFixture f;
  f.Open(WriteFile(f.dir, "a.npc", DistinctRecords()));
  f.window->SetRecordNumber(7);
  f.Key(key, Qt::KeyboardModifiers(mods));
  // Record number 7 lies at index 6, as the store counts from 0.
  QCOMPARE(QString::fromStdString(f.window->store().records[6]), record);
  // The cells on screen must show the same result as the store, not the record from before the
  // key.
  QCOMPARE(f.window->RecordFromCells(), record.toStdString());
}

void MenusAndKeysTest::saveKeysAndTheirLookalikes_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("mods");
  QTest::addColumn<bool>("saves");
  QTest::newRow("F2") << int(Qt::Key_F2) << 0 << true;
  QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << true;
  // Qt reports a letter without a named key by its Unicode value. This letter sits on the S key of
  // the Russian layout, so Alt+S works there too.
  QTest::newRow("Alt+Ы (Russian layout)") << 0x042B << int(Qt::AltModifier) << true;
  QTest::newRow("Shift+F2") << int(Qt::Key_F2) << int(Qt::ShiftModifier) << false;
  QTest::newRow("Ctrl+Alt+S") << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::AltModifier) << false;
  QTest::newRow("plain S") << int(Qt::Key_S) << 0 << false;
}

void MenusAndKeysTest::saveKeysAndTheirLookalikes() {
  QFETCH(int, key);
  QFETCH(int, mods);
  QFETCH(bool, saves);
  WindowFixture f;
  const QString path = WriteFile(f.dir, "a.npc", DistinctRecords());
  f.Open(path);
  // Blanks the first record, which gives the save something to write and a change that is easy to
  // see in the file.
  f.window->DeleteFully();
  QVERIFY(npcfile_modified(f));
  f.Key(key, Qt::KeyboardModifiers(mods));
  // The first record takes the file's first 32 bytes. They are zero only if the key saved;
  // otherwise the old record is still on disk. One comparison thus serves both kinds of row.
  QCOMPARE(ReadFile(path).left(32) == QByteArray(32, '\0'), saves);
  QCOMPARE(!npcfile_modified(f), saves);
  QVERIFY2(f.dialogs.messageTexts().isEmpty(), qPrintable(f.dialogs.messageTexts().join("|")));
}

void MenusAndKeysTest::copyAndPasteKeys() {
  WindowFixture f;
  // The original bytes are kept as the reference for both comparisons. The records must differ
  // from each other, or a paste that did nothing could pass.
  const QByteArray file = DistinctRecords();
  f.Open(WriteFile(f.dir, "a.npc", file));
  f.window->SetRecordNumber(3);
  f.Key(Qt::Key_C, Qt::AltModifier);
  f.window->SetRecordNumber(7);
  f.Key(Qt::Key_V, Qt::ControlModifier);  // not the paste key
  // RecordHex counts from 0: index 6 is record 7 still untouched, and index 2 below is the copied
  // record 3.
  QCOMPARE(f.window->store().records[6], RecordHex(file, 6));
  f.Key(Qt::Key_V, Qt::AltModifier);
  QCOMPARE(f.window->store().records[6], RecordHex(file, 2));
}

void MenusAndKeysTest::altXClosesTheWindow() {
  WindowFixture f;
  f.window->show();
  // The window must really be on screen first, as a window never shown would pass the last check
  // without any key.
  QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
  f.Key(Qt::Key_X, Qt::ControlModifier);
  QVERIFY(f.window->isVisible());
  f.Key(Qt::Key_X, Qt::AltModifier);
  QVERIFY(!f.window->isVisible());
}

void MenusAndKeysTest::helpFileMissingOrPresent() {
  WindowFixture f;
  QList<QUrl> opened;
  // Stands in for the system's opener: it notes the address and reports success, so no help viewer
  // starts during the test.
  f.window->openUrl = [&](const QUrl& url) {
    opened << url;
    return true;
  };
  f.action("nHelp")->trigger();
  QVERIFY(opened.isEmpty());
  QCOMPARE(f.dialogs.last()->text, QStringLiteral("Не удается найти файл справки Zelkor.hlp\n"
                                                   "Этот файл должен быть в папке с запускаемой програмой"));
  QCOMPARE(f.dialogs.last()->icon, MessageIcon::Exclamation);
  QCOMPARE(f.dialogs.last()->title, QStringLiteral("Zelkor"));
  // Drops the first message, so that the empty list below speaks only for the second attempt.
  f.dialogs.clearAsked();
  WriteFile(f.dir, "Zelkor.hlp", "help");
  // The file was written after the window was made, so the command must look for it at each use.
  f.action("nHelp")->trigger();
  QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(f.dir.filePath("Zelkor.hlp"))});
  QVERIFY(f.dialogs.asked().empty());
  // When the system cannot open it, the message is shown all the same.
  f.window->openUrl = [](const QUrl&) { return false; };
  f.action("nHelp")->trigger();
  QCOMPARE(f.dialogs.asked().size(), std::size_t{1});
}

void MenusAndKeysTest::helpFileNameMatchesInAnyLetterCase() {
  WindowFixture f;
  QList<QUrl> opened;
  f.window->openUrl = [&](const QUrl& url) {
    opened << url;
    return true;
  };
  // Copied from a Windows installation in capitals.
  WriteFile(f.dir, "ZELKOR.HLP", "help");
  f.action("nHelp")->trigger();
#ifdef Q_OS_WIN
  // The disk itself ignores letter case there: the file is found under the name looked for.
  QCOMPARE(opened.size(), 1);
  QCOMPARE(opened[0].toLocalFile().toUpper(), f.dir.filePath("ZELKOR.HLP").toUpper());
#else
  // The address must carry the name as it is on disk, since a file system that heeds letter case
  // would not find the other spelling.
  QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(f.dir.filePath("ZELKOR.HLP"))});
#endif
  // The file of the exact name wins over the others.
  WriteFile(f.dir, "Zelkor.hlp", "help");
  f.action("nHelp")->trigger();
  QCOMPARE(opened.last(), QUrl::fromLocalFile(f.dir.filePath("Zelkor.hlp")));
  QVERIFY(f.dialogs.asked().empty());
}

void MenusAndKeysTest::aboutBox() {
  WindowFixture f;
  f.action("nAbout")->trigger();
  // last() is dereferenced next, so a missing box has to end the test here.
  QVERIFY(f.dialogs.last());
  QVERIFY(f.dialogs.last()->text.contains(QStringLiteral("Zelkor (v.2.02)")));
  // The chime is the stated RIFF WAVE: 8-bit mono PCM at 22050 Hz, 29311 bytes of samples.
  QFile wav(QStringLiteral(":/sounds/about.wav"));
  QVERIFY(wav.open(QIODevice::ReadOnly));
  const QByteArray bytes = wav.readAll();
  // 44 bytes of header, 29311 of samples and one padding byte, as RIFF chunks are filled up to an
  // even length: 44 + 29311 + 1 = 29356. Checking the size first also keeps the reads below within
  // the array.
  QCOMPARE(bytes.size(), 29356);
  QCOMPARE(bytes.left(4), QByteArray("RIFF"));
  QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
  // WAVE numbers are little-endian. The quint8 casts keep bytes above 127 from turning negative.
  // For example, the bytes 22 56 in hex give 34 + 86 * 256 = 22050.
  const auto u16 = [&](int at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; };
  const auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
  QCOMPARE(u16(20), 1);         // PCM
  QCOMPARE(u16(22), 1);         // mono
  QCOMPARE(u32(24), 22050u);    // samples per second
  QCOMPARE(u16(34), 8);         // bits per sample
  // The format fields start at byte 20 and take 16 bytes for plain PCM, which puts the next chunk
  // at 36.
  QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
  QCOMPARE(u32(40), 29311u);
}

// Makes a main() with an application object, which widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(MenusAndKeysTest)
#include "MenusAndKeysTest.moc"
