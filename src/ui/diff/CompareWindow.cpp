/*
 * Shows how the open file differs from a second one and copies chosen differences into the open
 * file. CompareWithFile picks, reads and decodes the second file, then hands it to a
 * CompareWindow, which keeps that copy for its lifetime. Refresh rebuilds the table and rows_
 * together, so a table row number is also an index into rows_; ShowRow and the take methods rely
 * on that to get back to a record or phrase. Takes go through the main window's undo stack, whose
 * signals in turn schedule the next Refresh. ConnectCompare puts the command into the menu.
 */
#include "ui/diff/CompareWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <map>

#include "archive/EntryPath.h"
#include "dialogue/TextEdition.h"
#include "moddiff/ModFiles.h"
#include "modindex/FileNames.h"
#include "moddiff/PhraseDiff.h"
#include "moddiff/RecordDiff.h"
#include "modindex/FolderReader.h"
#include "npcfile/RecordStore.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/common/ArchivePick.h"
#include "ui/common/ToolWindow.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WindowKeys.h"
#include "ui/diff/PhraseTakeCommand.h"

namespace zelkor::ui {
namespace {

const QString kTitle = QStringLiteral("Zelkor");
// Texts go through tr() so that a second interface language can reach them.
QString TakeText() { return CompareWindow::tr("Взять из другого файла"); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Cells are read-only, so a double click opens no editor and is left to ShowRow. The table owns
// the item once setItem has taken it.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  item->setToolTip(text);
  return item;
}

// Writes two upper-case digits per byte, high half first: 0x2F gives 2 and 15, so "2F".
// StoreRecord is handed records in this form.
std::string RecordHex(const semantics::RecordBytes& bytes) {
  static const char* kDigits = "0123456789ABCDEF";
  std::string hex;
  for (std::uint8_t b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

}  // namespace

// The main window is the parent, so this window is destroyed with it at the latest and the window_
// reference holds; Qt::Window still makes it a separate top-level window. Refresh comes last
// because it fills widgets created above it.
CompareWindow::CompareWindow(MainWindow& window, UserDialogs& dialogs, Mode mode, std::string otherPath,
                             modindex::NpcFileEntry otherNpc, modindex::DialogueFileEntry otherDialogue)
    : QWidget(&window, Qt::Window),
      window_(window),
      dialogs_(dialogs),
      mode_(mode),
      otherPath_(std::move(otherPath)),
      otherNpc_(std::move(otherNpc)),
      otherDialogue_(std::move(otherDialogue)) {
  setObjectName(QStringLiteral("CompareWindow"));
  // Closing deletes the object, so whoever creates it with new has nothing to free.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(CompareWindow::tr("Сравнение с файлом %1").arg(Q(archive::OwnFileName(otherPath_))));
  auto* layout = new QVBoxLayout(this);
  files_ = new QLabel(this);
  files_->setObjectName(QStringLiteral("LblFiles"));
  files_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(files_);
  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(new QLabel(CompareWindow::tr("Фильтр:"), this));
  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("TxtFilter"));
  filter_->setClearButtonEnabled(true);
  filter_->setPlaceholderText(mode_ == Mode::Records ? CompareWindow::tr("запись, поле, значение или слово описания")
                                                     : CompareWindow::tr("номер или слово фразы"));
  filterRow->addWidget(filter_, 1);
  layout->addLayout(filterRow);
  table_ = new QTableWidget(this);
  table_->setObjectName(QStringLiteral("Table"));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->verticalHeader()->hide();
  // Long descriptions and phrases wrap in their columns, so every text is read whole.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setWordWrap(true);
  table_->setTextElideMode(Qt::ElideNone);
  QStringList headers;
  if (mode_ == Mode::Records) {
    headers = {CompareWindow::tr("Запись"), CompareWindow::tr("Поле"), CompareWindow::tr("Этот файл"),
               CompareWindow::tr("Описание"), CompareWindow::tr("Другой файл"), CompareWindow::tr("Описание")};
  } else {
    headers = {CompareWindow::tr("Фраза"), CompareWindow::tr("Этот файл"), CompareWindow::tr("Другой файл")};
  }
  // The columns must exist before the labels are set, since labels beyond the column count are
  // ignored.
  table_->setColumnCount(static_cast<int>(headers.size()));
  table_->setHorizontalHeaderLabels(headers);
  // The short columns as wide as their texts; the texts share the rest of the width.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Columns 3 and 5 are the two descriptions of the Records table, 1 and 2 the two texts of the
  // Phrases table. This has to follow the call without an index, which sets the mode of all
  // columns at once.
  for (int c : mode_ == Mode::Records ? std::vector<int>{3, 5} : std::vector<int>{1, 2}) {
    table_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
  }
  layout->addWidget(table_, 1);
  auto* buttons = new QHBoxLayout;
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("LblSummary"));
  buttons->addWidget(summary_, 1);
  take_ = new QPushButton(TakeText(), this);
  take_->setObjectName(QStringLiteral("ComTake"));
  take_->setToolTip(CompareWindow::tr("Значения другого файла для выбранных строк"));
  takeAll_ = new QPushButton(this);
  takeAll_->setObjectName(QStringLiteral("ComTakeAll"));
  takeAll_->setToolTip(CompareWindow::tr("Значения другого файла для всех показанных строк, одним изменением"));
  auto* close = new QPushButton(CompareWindow::tr("Закрыть"), this);
  close->setObjectName(QStringLiteral("ComClose"));
  buttons->addWidget(take_);
  buttons->addWidget(takeAll_);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  connect(filter_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ShowRow(row); });
  connect(table_, &QTableWidget::itemSelectionChanged, this,
          [this] { take_->setEnabled(!table_->selectionModel()->selectedRows().isEmpty()); });
  connect(take_, &QPushButton::clicked, this, &CompareWindow::TakeSelected);
  connect(takeAll_, &QPushButton::clicked, this, &CompareWindow::TakeAll);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Every change of the open file (an undo, an edit in the main window) is compared anew, once
  // for all the records one step changes.
  connect(window_.undoStack(), &QUndoStack::indexChanged, this, &CompareWindow::ScheduleRefresh);
  connect(&window_, &MainWindow::recordsChanged, this, &CompareWindow::ScheduleRefresh);
  CloseOnEscape(*this);
  resize(1000, 520);
  Refresh();
}

// Puts the open script into the same form as the other file, so that DiffRecords can compare the
// two. A record whose hex does not parse becomes a default RecordBytes instead of being skipped;
// otherwise the records after it would move down by one number.
modindex::NpcFileEntry CompareWindow::OpenNpc() const {
  const npcfile::RecordStore& store = window_.store();
  modindex::NpcFileEntry e;
  e.name = store.fileName;
  e.path = store.path;
  e.fileType = store.fileType;
  for (const std::string& hex : store.records) e.records.push_back(semantics::ParseRecordHex(hex).value_or(semantics::RecordBytes{}));
  return e;
}

std::string CompareWindow::DialoguePath() const { return window_.dialoguePane()->file().path; }

void CompareWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only gaining activation counts, not losing it. In Records mode the signals connected in the
  // constructor do this work.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && mode_ == Mode::Phrases) Refresh();
}

void CompareWindow::ScheduleRefresh() {
  // Further signals are dropped while a refresh is waiting: five of them within one step lead to
  // one comparison. The zero timer fires when control is back in the event loop, after the step is
  // complete.
  if (refreshPending_) return;
  refreshPending_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before Refresh, so a change signalled from then on can schedule another one.
    refreshPending_ = false;
    Refresh();
  });
}

void CompareWindow::Refresh() {
  // During a take the row numbers being worked through must stay valid, so rows_ is not rebuilt;
  // Take calls Refresh itself at the end.
  if (taking_) return;
  rows_.clear();
  table_->setUpdatesEnabled(false);
  // Dropping the rows also drops their items and the selection, so rows_ is emptied along with
  // them.
  table_->setRowCount(0);
  if (mode_ == Mode::Records) {
    const modindex::NpcFileEntry open = OpenNpc();
    files_->setText(CompareWindow::tr("Этот файл: %1 (%2)\nДругой файл: %3 (%4)")
                        .arg(Q(open.path.empty() ? open.name : open.path), Q(open.fileType), Q(otherPath_),
                             Q(otherNpc_.fileType)));
    modindex::DescriptionMemo memo(window_.lists());
    for (const moddiff::RecordDiff& r : moddiff::DiffRecords(open, otherNpc_, memo)) {
      for (const moddiff::FieldDiff& f : r.fields) {
        const int row = table_->rowCount();
        table_->insertRow(row);
        // Padded to two digits: record 7 reads "07", and the filter sees it in that form too.
        table_->setItem(row, 0, Cell(QStringLiteral("%1").arg(r.record, 2, 10, QLatin1Char('0'))));
        table_->setItem(row, 1, Cell(Q(moddiff::FieldPlace(*f.field) + " " + std::string(f.field->name))));
        // In a diff, a is the open file and b the other one. A record that a file lacks gets an
        // empty cell, so it cannot be mistaken for a real value.
        table_->setItem(row, 2, Cell(r.aAbsent ? QString() : QString::number(f.a)));
        table_->setItem(row, 3, Cell(Q(f.aText)));
        table_->setItem(row, 4, Cell(r.bAbsent ? QString() : QString::number(f.b)));
        table_->setItem(row, 5, Cell(Q(f.bText)));
        // One entry for each inserted row, in the same order; this is what lets a row number serve
        // as an index into rows_.
        rows_.push_back(Row{r.record, f.field->start, f.field->width});
      }
    }
  } else {
    const DialoguePane* pane = window_.dialoguePane();
    const dialogue::DialogueFile& file = pane->file();
    // Remembered so that TakePhrases can tell whether the pane has changed to another file since
    // this table was made.
    comparedDialogue_ = file.path;
    files_->setText(CompareWindow::tr("Этот файл: %1\nДругой файл: %2").arg(Q(file.path), Q(otherPath_)));
    for (const moddiff::PhraseDiff& p : moddiff::DiffPhrases(file.phrases, otherDialogue_.phrases)) {
      const int row = table_->rowCount();
      table_->insertRow(row);
      table_->setItem(row, 0, Cell(QStringLiteral("%1").arg(p.index, 3, 10, QLatin1Char('0'))));
      table_->setItem(row, 1, Cell(Q(p.a)));
      table_->setItem(row, 2, Cell(Q(p.b)));
      // Here the record member holds the phrase number; the field offset and width have no use in
      // this mode.
      rows_.push_back(Row{p.index, 0, 1});
    }
  }
  table_->setUpdatesEnabled(true);
  // New rows start out visible while the filter text is kept, so the filter has to be applied
  // again.
  ApplyFilter();
  // Set by hand as well as by the selection signal, because the rows selected before are gone.
  take_->setEnabled(!table_->selectionModel()->selectedRows().isEmpty());
}

// A row stays if the trimmed text occurs in any of its columns, whatever the case; an empty filter
// keeps all rows. Rows are hidden, not removed, so their numbers still match rows_.
void CompareWindow::ApplyFilter() {
  const QString needle = filter_->text().trimmed();
  int shown = 0;
  for (int r = 0; r < table_->rowCount(); ++r) {
    bool match = needle.isEmpty();
    for (int c = 0; c < table_->columnCount() && !match; ++c) {
      // item() is not tested for null: Refresh fills each column of each row it inserts.
      match = table_->item(r, c)->text().contains(needle, Qt::CaseInsensitive);
    }
    table_->setRowHidden(r, !match);
    shown += match;
  }
  const QString what = mode_ == Mode::Records ? CompareWindow::tr("Различий в полях") : CompareWindow::tr("Различий во фразах");
  // With a filter the label gives both numbers: 3 matches among 12 rows read as 3 из 12.
  summary_->setText(needle.isEmpty() ? QStringLiteral("%1: %2").arg(what).arg(table_->rowCount())
                                     : CompareWindow::tr("%1: %2 из %3").arg(what).arg(shown).arg(table_->rowCount()));
  takeAll_->setEnabled(shown > 0);
  // With a filter on, the button takes only the rows it leaves, and says so.
  takeAll_->setText(needle.isEmpty() ? CompareWindow::tr("%1: все строки").arg(TakeText())
                                     : CompareWindow::tr("%1: все показанные строки").arg(TakeText()));
}

std::vector<int> CompareWindow::ShownRows() const {
  std::vector<int> rows;
  for (int r = 0; r < table_->rowCount(); ++r)
    if (!table_->isRowHidden(r)) rows.push_back(r);
  return rows;
}

void CompareWindow::ShowRow(int row) {
  // Guards the index into rows_, since this method is public and can be called with any number.
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  const Row& r = rows_[static_cast<std::size_t>(row)];
  if (mode_ == Mode::Records) window_.SelectField(r.record, r.fieldStart);
  else window_.dialoguePane()->ShowPhrase(r.record);
}

void CompareWindow::TakeSelected() {
  std::vector<int> rows;
  // Hiding a row does not deselect it. Selected rows that the filter hides are left out, so a take
  // changes only what the user can see.
  for (const QModelIndex& i : table_->selectionModel()->selectedRows())
    if (!table_->isRowHidden(i.row())) rows.push_back(i.row());
  // selectedRows() promises no table order; sorted, the rows are taken from top to bottom.
  std::sort(rows.begin(), rows.end());
  Take(rows);
}

void CompareWindow::TakeAll() { Take(ShownRows()); }

void CompareWindow::Take(const std::vector<int>& rows) {
  if (rows.empty()) return;
  // One comparison after the whole take, not one for every record it changes.
  taking_ = true;
  // Both methods use the numbers in rows as indexes into rows_, which taking_ keeps from being
  // rebuilt meanwhile.
  if (mode_ == Mode::Records) TakeRecords(rows);
  else TakePhrases(rows);
  taking_ = false;
  // The flag must be down by now, or Refresh would return at once and leave the taken rows in the
  // table.
  Refresh();
}

// Merges the chosen fields into copies of the open file's records, then stores each changed record
// once. Bytes outside the chosen fields keep the open file's values.
void CompareWindow::TakeRecords(const std::vector<int>& rows) {
  const npcfile::RecordStore& store = window_.store();
  // The fields of each record together, so a record changes once.
  std::map<int, semantics::RecordBytes> changed;
  int missing = 0;
  for (int row : rows) {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    // Records count from 1 and store.records from 0, so the last valid number equals the size:
    // with 49 records, 49 is accepted and 50 is counted as missing.
    if (r.record > static_cast<int>(store.records.size())) {
      ++missing;  // record 50 of a Buka file cannot hold anything
      continue;
    }
    auto it = changed.find(r.record);
    if (it == changed.end()) {
      // Later rows of the same record find this copy in the map and add their field to it, so
      // earlier fields are not lost.
      it = changed.emplace(r.record, semantics::ParseRecordHex(store.records[r.record - 1]).value_or(semantics::RecordBytes{}))
               .first;
    }
    // If RecordAt finds no such record in the other file, the field is taken from a default
    // RecordBytes.
    const semantics::RecordBytes other = moddiff::RecordAt(otherNpc_, r.record).value_or(semantics::RecordBytes{});
    // Only the field's own bytes are copied: start 4 and width 2 replace bytes 4 and 5.
    std::copy_n(other.begin() + r.fieldStart, r.fieldWidth, it->second.begin() + r.fieldStart);
  }
  // Without this test an empty macro would still leave a step in the undo list that changes
  // nothing.
  if (!changed.empty()) {
    QUndoStack* undo = window_.undoStack();
    undo->beginMacro(TakeText());
    // StoreRecord gets an index from 0, so record 3 is passed as 2. What is pushed between
    // beginMacro and endMacro is undone as one step.
    for (const auto& [record, bytes] : changed) window_.StoreRecord(record - 1, RecordHex(bytes), TakeText(), true);
    undo->endMacro();
  }
  // The count is of rows, that is fields, not of records; the fields that could be taken are
  // already stored.
  if (missing > 0) {
    dialogs_.Message(this, kTitle,
                     CompareWindow::tr("Запись 50 не существует в файле формата \"Агонии власти\": не взято полей: %1")
                         .arg(missing),
                     MessageIcon::Exclamation);
  }
}

void CompareWindow::TakePhrases(const std::vector<int>& rows) {
  DialoguePane* pane = window_.dialoguePane();
  const dialogue::DialogueFile& file = pane->file();
  if (!file.HasFile()) return;
  // Another file opened in the pane since the table was made: it is compared anew (after the
  // take, which takes nothing) before anything is taken.
  if (file.path != comparedDialogue_) return;
  std::vector<PhraseTake> takes;
  QStringList refused;
  for (int row : rows) {
    const int index = rows_[static_cast<std::size_t>(row)].record;
    // The open file has no place for a phrase past its lastIndex, so such a row is passed over.
    if (index > file.lastIndex) continue;
    // A phrase beyond the end of the other file counts as empty, so taking it clears the open
    // file's phrase.
    const std::string& after = index < static_cast<int>(otherDialogue_.phrases.size())
                                   ? otherDialogue_.phrases[static_cast<std::size_t>(index)]
                                   : std::string();
    // A phrase the open file's edition cannot store is left as it is.
    if (dialogue::FirstUnstorable(after, file.edition)) {
      refused << QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
      continue;
    }
    // The present text is saved next to the new one; undo puts it back.
    takes.push_back(PhraseTake{index, file.phrases[static_cast<std::size_t>(index)], after});
  }
  // push() runs the command's redo at once, which is what writes the phrases, and the stack then
  // owns the command.
  if (!takes.empty()) window_.undoStack()->push(new PhraseTakeCommand(*pane, file.path, std::move(takes), TakeText()));
  if (!refused.isEmpty()) {
    dialogs_.Message(this, kTitle,
                     CompareWindow::tr("Кодировка открытого файла не может хранить фразы: %1").arg(refused.join(", ")),
                     MessageIcon::Exclamation);
  }
}

void CompareWithFile(MainWindow& window, UserDialogs& dialogs) {
  FileDialogRequest request;
  request.title = CompareWindow::tr("СРАВНИТЬ С ФАЙЛОМ...");
  request.filters = {CompareWindow::tr("Файлы NPC (*.npc *.NPC)"), CompareWindow::tr("Файлы диалогов (*.edt *.EDT)"),
                     CompareWindow::tr("Все файлы (*)")};
  request.mustExist = true;
  // The dialog starts beside the open script, else beside the pane's dialogue file, else in the
  // program folder.
  const QString near = !window.store().path.empty() ? Q(window.store().path) : Q(window.dialoguePane()->file().path);
  request.initialDir = near.isEmpty() ? window.programFolder() : QFileInfo(near).absolutePath();
  const FileDialogResult pick = dialogs.OpenFile(&window, request);
  if (!pick.accepted) return;
  std::string path = pick.path.toStdString();
  if (archive::IsArchiveName(path) && QFileInfo(pick.path).isFile()) {
    // A game archive: one of its scripts or dialogue files is compared.
    const auto entry = PickArchiveEntry(
        &window, dialogs, pick.path, request.title, CompareWindow::tr("В архиве %1 нет файлов NPC и диалогов"),
        [](std::string_view name) { return modindex::IsNpcFileName(name) || modindex::IsDialogueFileName(name); },
        window.IsFileOpen() ? window.store().fileName : window.dialoguePane()->file().fileName);
    if (!entry) return;
    path = *entry;
  }
  const std::string name = archive::OwnFileName(path);
  // The name decides first. A name of neither kind counts as an NPC file only if the first filter
  // was chosen; under another filter it is read as a dialogue file.
  const bool npc = modindex::IsNpcFileName(name) || (pick.filterIndex == 0 && !modindex::IsDialogueFileName(name));
  const dialogue::DialogueFile& pane = window.dialoguePane()->file();
  // Checked before reading. The dialogue branch further down dereferences pane.kind and is reached
  // only with a file in the pane.
  if (npc ? !window.IsFileOpen() : !pane.HasFile()) {
    dialogs.Message(&window, kTitle,
                    npc ? CompareWindow::tr("NPC файл не открыт: сравнивать не с чем")
                        : CompareWindow::tr("Файл диалогов не открыт: сравнивать не с чем"),
                    MessageIcon::Exclamation);
    return;
  }
  std::string error;
  const auto bytes = moddiff::ReadFileBytes(path, error);
  if (!bytes) {
    dialogs.Message(&window, kTitle, Q(error + "\n" + path), MessageIcon::Critical);
    return;
  }
  modindex::NpcFileEntry otherNpc;
  modindex::DialogueFileEntry otherDialogue;
  if (npc) {
    otherNpc = modindex::NpcEntryFromBytes(name, path, *bytes);
    if (!otherNpc.Readable()) {
      dialogs.Message(&window, kTitle, Q(otherNpc.error), MessageIcon::Exclamation);
      return;
    }
  } else {
    // The other file is read as the open file's kind, whatever its name, in the edition its
    // bytes show (the open file's when they read alike in every edition).
    const std::span<const std::uint8_t> units(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    const auto edition = dialogue::GuessEdition(units, pane.kind, pane.edition).edition;
    otherDialogue.name = name;
    otherDialogue.path = path;
    otherDialogue.kind = *pane.kind;
    otherDialogue.phrases = dialogue::DecodeFile(units, *pane.kind, edition);
  }
  // Only the entry that fits the mode has been filled; the other is passed on empty.
  auto* w = new CompareWindow(window, dialogs, npc ? CompareWindow::Mode::Records : CompareWindow::Mode::Phrases, path,
                              std::move(otherNpc), std::move(otherDialogue));
  ShowToolWindow(*w);
}

void ConnectCompare(MainWindow& window, UserDialogs& dialogs) {
  QMenu* tools = window.findChild<QMenu*>(QStringLiteral("nTools"));
  if (tools == nullptr) return;
  const QList<QAction*> actions = tools->actions();
  // A separator starts a new group unless the menu already ends with one or with nXref, whose
  // group this command then joins.
  if (actions.isEmpty() || (!actions.last()->isSeparator() && actions.last()->objectName() != QStringLiteral("nXref"))) {
    tools->addSeparator();
  }
  QAction* action = tools->addAction(CompareWindow::tr("Сравнить с &файлом..."));
  action->setObjectName(QStringLiteral("nCompare"));
  // The action keeps references, so dialogs must live as long as the menu command can be
  // triggered.
  QObject::connect(action, &QAction::triggered, &window, [&window, &dialogs] { CompareWithFile(window, dialogs); });
}

}  // namespace zelkor::ui
