// The menu bar of the main window and the keys that the window takes before any control.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSlider>
#include <QUndoStack>

#include "npcfile/Common.h"
#include "ui/mainwindow/MainWindow.h"

namespace zelkor::ui {
namespace {

QString WithKey(const QString& caption, const char* key) {
  return QString::fromStdString(npcfile::CaptionWithShortcut(caption.toStdString(), key));
}

// Letter keys also arrive as the Cyrillic letter on the same key of a Russian layout.
bool IsLetter(int key, int latin, int cyrillic) { return key == latin || key == cyrillic; }

}  // namespace

QAction* MainWindow::AddAction(QMenu* menu, const char* objectName, const QString& caption,
                               const QKeySequence& shortcut, std::function<void()> slot) {
  auto* a = new QAction(caption, this);
  a->setObjectName(QString::fromLatin1(objectName));
  if (!shortcut.isEmpty()) {
    a->setShortcut(shortcut);
    a->setShortcutContext(Qt::WindowShortcut);
  }
  connect(a, &QAction::triggered, this, [slot = std::move(slot)] { slot(); });
  if (menu) menu->addAction(a);
  else addAction(a);
  return a;
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MenuBar"));

  // The menu titles' access letters are Alt keys too: in every language they keep off S, C, V
  // and X, which the window takes for Save, Copy, Paste and Exit.
  //: Menu bar title; its access letter must not be S, C, V or X (the window's Alt keys)
  QMenu* file = bar->addMenu(tr("&Файл"));
  file->setObjectName(QStringLiteral("nFile"));
  nOpen_ = AddAction(file, "nOpen", tr("&Открыть..."), Qt::CTRL | Qt::Key_O, [this] { OpenCommand(); });
  nOpenArchive_ = AddAction(file, "nOpenArchive", tr("Открыть из а&рхива..."), {}, [this] { OpenFromArchiveCommand(); });
  nNew_ = AddAction(file, "nNew", tr("Созд&ать"), Qt::CTRL | Qt::Key_N, [this] { NewCommand(); });
  nSave_ = AddAction(file, "nSave", WithKey(tr("&Сохранить"), "Alt+S (F2)"), {}, [this] { (void)SaveCommand(); });
  nSaveAs_ = AddAction(file, "nSaveAs", tr("Сохранить &как..."), Qt::CTRL | Qt::Key_S,
                       [this] { (void)SaveAsCommand(); });
  file->addSeparator();
  nExportJson_ = AddAction(file, "nExportJson", tr("&Экспорт в JSON движка..."), {},
                           [this] { ExportEngineJson(); });
  nImportJson_ = AddAction(file, "nImportJson", tr("&Импорт из JSON движка..."), {},
                           [this] { ImportEngineJson(); });
  file->addSeparator();
  nExit_ = AddAction(file, "nExit", WithKey(tr("В&ыход"), "Alt+X"), {}, [this] { ExitCommand(); });

  //: Menu bar title; its access letter must not be S, C, V or X (the window's Alt keys)
  recordMenu_ = bar->addMenu(tr("&Запись"));
  recordMenu_->setObjectName(QStringLiteral("nRecord"));
  nFirst_ = AddAction(recordMenu_, "nFirst", WithKey(tr("Перейти к пе&рвой"), "Numpad /"), {}, [this] { FirstRecord(); });
  nLast_ = AddAction(recordMenu_, "nLast", WithKey(tr("Перейти к п&оследней"), "Numpad *"), {}, [this] { LastRecord(); });
  nNext_ = AddAction(recordMenu_, "nNext", WithKey(tr("С&ледующая"), "Numpad + (Ctrl+Numpad +)"), {},
                     [this] { NextRecord(); });
  nPrev_ = AddAction(recordMenu_, "nPrev", WithKey(tr("Пре&дыдущая"), "Numpad - (Ctrl+Numpad -)"), {},
                     [this] { PreviousRecord(); });
  recordMenu_->addSeparator();
  nDelStand_ = AddAction(recordMenu_, "nDelStand", WithKey(tr("Удалит&ь стандартно"), "Ctrl+Numpad Del"), {},
                         [this] { DeleteStandard(); });
  nDelFull_ = AddAction(recordMenu_, "nDelFull", WithKey(tr("&Удалить полностью"), "Numpad Del"), {},
                        [this] { DeleteFully(); });
  nCopy_ = AddAction(recordMenu_, "nCopy", WithKey(tr("&Копировать"), "Alt+C"), {}, [this] { CopyRecord(); });
  nPaste_ = AddAction(recordMenu_, "nPaste", WithKey(tr("Вст&авить"), "Alt+V"), {}, [this] { PasteRecord(); });

  //: Menu bar title; its access letter must not be S, C, V or X (the window's Alt keys)
  QMenu* tools = bar->addMenu(tr("&Инструменты"));
  tools->setObjectName(QStringLiteral("nTools"));
  fileTypeMenu_ = tools->addMenu(tr("&Тип файла"));
  fileTypeMenu_->setObjectName(QStringLiteral("nFileType"));
  nFormat_ = AddAction(fileTypeMenu_, "nFormat", tr("Выбрать и &Изменить"), Qt::Key_F11,
                       [this] { ChangeFileFormat(); });
  nCurrent_ = AddAction(fileTypeMenu_, "nCurrent", tr("&Текущий"), Qt::Key_F12,
                        [this] { CurrentFileReport(); });
  nEdit_ = AddAction(tools, "nEdit", tr("&Редактировать"), Qt::CTRL | Qt::Key_E,
                     [this] { EditCurrentByte(); });
  tools->addSeparator();
  nOptions_ = AddAction(tools, "nOptions", tr("&Параметры"), Qt::CTRL | Qt::Key_P, [this] {
    if (showOptions) showOptions();
  });

  //: Menu bar title; its access letter must not be S, C, V or X (the window's Alt keys)
  QMenu* codes = bar->addMenu(tr("&Коды"));
  codes->setObjectName(QStringLiteral("nCodes"));
  using semantics::CodeKind;
  AddAction(codes, "nCodesR", tr("Коды &Реакций"), Qt::Key_F3, [this] { ShowCodeList(CodeKind::R); });
  AddAction(codes, "nCodesA", tr("Коды &Воздействий"), Qt::Key_F4, [this] { ShowCodeList(CodeKind::A); });
  codes->addSeparator();
  AddAction(codes, "nCodesT", tr("Коды &Триггеров"), Qt::Key_F5, [this] { ShowCodeList(CodeKind::T); });
  AddAction(codes, "nCodesN", tr("Список &Имен"), Qt::Key_F6, [this] { ShowCodeList(CodeKind::N); });
  AddAction(codes, "nCodesI", tr("Коды &Предметов"), Qt::Key_F7, [this] { ShowCodeList(CodeKind::I); });
  AddAction(codes, "nCodesQi", tr("Коды При&немаемых квестов"), Qt::Key_F8,
            [this] { ShowCodeList(CodeKind::Qi); });
  AddAction(codes, "nCodesQo", tr("Коды Завершенных &квестов"), Qt::Key_F9,
            [this] { ShowCodeList(CodeKind::Qo); });

  //: Menu bar title; its access letter must not be S, C, V or X (the window's Alt keys)
  QMenu* help = bar->addMenu(tr("Помо&щь"));
  help->setObjectName(QStringLiteral("nHelpMenu"));
  nHelp_ = AddAction(help, "nHelp", tr("&Справка"), Qt::Key_F1, [this] { ShowHelpFile(); });
  help->addSeparator();
  nAbout_ = AddAction(help, "nAbout", tr("&О Программе..."), {}, [this] { ShowAbout(); });

  // Undo and redo of record changes, after the record menu's own items so those keep their
  // places.
  recordMenu_->addSeparator();
  undo_ = AddAction(recordMenu_, "nUndo", tr("Отменить"), Qt::CTRL | Qt::Key_Z, [this] { undoStack_->undo(); });
  redo_ = AddAction(recordMenu_, "nRedo", tr("Повторить"), Qt::CTRL | Qt::Key_Y, [this] { undoStack_->redo(); });
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  undo_->setEnabled(false);
  redo_->setEnabled(false);
  connect(undoStack_, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
  connect(undoStack_, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);

  // Disabled until the first Open or New.
  recordMenu_->menuAction()->setEnabled(false);
  for (QAction* a : recordMenu_->actions()) a->setEnabled(false);
  for (QAction* a : {nSave_, nSaveAs_, nCurrent_, nEdit_, nExportJson_}) a->setEnabled(false);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The path is fitted again whenever its panel changes size.
  if (watched == pathPanel_ && event->type() == QEvent::Resize) {
    SbarPathCorrect();
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this || QApplication::activeModalWidget()) return false;
  return HandleKey(static_cast<QKeyEvent*>(event));
}

bool MainWindow::HandleKey(QKeyEvent* e) {
  const bool keypad = e->modifiers() & Qt::KeypadModifier;
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const bool alt = mods == Qt::AltModifier;
  const bool ctrl = mods == Qt::ControlModifier;
  const int key = e->key();

  // The dialogue pane's keys come first; it answers true for the keys it took.
  if (dialogueKeys && dialogueKeys(e)) return true;

  if (IsLetter(key, Qt::Key_X, 0x0427) && alt) {
    close();
    return true;
  }
  if (key == Qt::Key_F2 && ctrl) {
    Beep();  // no dialogue file to save under a new name
    return true;
  }
  if (keypad && (key == Qt::Key_3 || key == Qt::Key_9)) {
    Beep();  // no dialogue file loaded
    return true;
  }

  if (!slider_->isEnabled()) return false;
  if (keypad && key == Qt::Key_Slash) {
    FirstRecord();
    return true;
  }
  if (keypad && key == Qt::Key_Asterisk) {
    LastRecord();
    return true;
  }
  if ((IsLetter(key, Qt::Key_S, 0x042B) && alt) || (key == Qt::Key_F2 && mods == Qt::NoModifier)) {
    (void)SaveCommand();
    return true;
  }
  if (IsLetter(key, Qt::Key_C, 0x0421) && alt) {
    CopyRecord();
    return true;
  }
  if (IsLetter(key, Qt::Key_V, 0x041C) && alt) {
    PasteRecord();
    return true;
  }
  if (keypad && (key == Qt::Key_Period || key == Qt::Key_Comma || key == Qt::Key_Delete)) {
    if (ctrl) DeleteStandard();
    else DeleteFully();
    return true;
  }
  if (keypad && key == Qt::Key_Plus) {
    const int v = slider_->value();
    if (ctrl) slider_->setValue(v <= 45 ? v + 5 : kLastRecordNumber);
    else NextRecord();
    return true;
  }
  if (keypad && key == Qt::Key_Minus) {
    const int v = slider_->value();
    if (ctrl) slider_->setValue(v >= 6 ? v - 5 : 1);
    else PreviousRecord();
    return true;
  }
  return false;
}

}  // namespace zelkor::ui
