/*
 * Runs a trial conversation from a game state the user edits and shows its trace, rebuilt from
 * scratch on every run. SetFolder builds the index, passes the state panel a pointer to it and
 * calls Run; a change in the panel calls Run as well. Run turns the index, the chosen file and the
 * state into conversation_, fills the tree and renews the answer to a pending question kept in
 * whyTarget_. The main window supplies the folder, file and record to ask about, and in return is
 * sent to the record double-clicked in the trace.
 */
#include "ui/simulate/DryRunWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/FileWriter.h"
#include "simulate/Simulator.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/common/ArchivePick.h"
#include "ui/common/ElidedLabel.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WindowKeys.h"
#include "ui/simulate/StatePanel.h"
#include "ui/simulate/TraceTree.h"

namespace zelkor::ui::simulate {

namespace sim = zelkor::simulate;

namespace {
}  // namespace

// Qt::Window makes this a top-level window even with a parent, and the parent still deletes it.
DryRunWindow::DryRunWindow(MainWindow& main, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), main_(main), dialogs_(dialogs), names_(main.lists()) {
  setObjectName(QStringLiteral("DryRunWindow"));
  setWindowTitle(tr("Пробный разговор"));
  BuildWidgets();
  CloseOnEscape(*this);
  resize(1100, 760);
}

void DryRunWindow::BuildWidgets() {
  folderLabel_ = new ElidedLabel(this);
  folderLabel_->setObjectName(QStringLiteral("DryRunFolder"));
  folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* folderButton = new QPushButton(tr("Папка..."), this);
  folderButton->setObjectName(QStringLiteral("DryRunFolderButton"));
  auto* reindex = new QPushButton(tr("Обновить"), this);
  reindex->setObjectName(QStringLiteral("DryRunReindex"));
  reindex->setToolTip(tr("Прочитать файлы папки заново"));
  auto* save = new QPushButton(tr("Сохранить состояние..."), this);
  save->setObjectName(QStringLiteral("DryRunSave"));
  auto* load = new QPushButton(tr("Загрузить состояние..."), this);
  load->setObjectName(QStringLiteral("DryRunLoad"));
  auto* take = new QPushButton(tr("Следующий разговор"), this);
  take->setObjectName(QStringLiteral("DryRunTakeResult"));
  take->setToolTip(tr("Начать с состояния, в котором игра окажется после этого разговора"));
  auto* top = new QHBoxLayout;
  top->addWidget(folderLabel_, 1);
  top->addWidget(folderButton);
  auto* archiveButton = new QPushButton(tr("Архив..."), this);
  archiveButton->setObjectName(QStringLiteral("DryRunArchiveButton"));
  archiveButton->setToolTip(tr("Файлы архива игры (NPCData.slf) вместо папки"));
  top->addWidget(archiveButton);
  connect(archiveButton, &QPushButton::clicked, this, [this] {
    const QString archive = PickArchive(this, dialogs_, tr("Архив игры"), folder_);
    // An archive takes the same way as a directory, so folder_ may hold the path of an archive
    // file.
    if (!archive.isEmpty()) SetFolder(QFileInfo(archive).absoluteFilePath());
  });
  top->addWidget(reindex);
  top->addWidget(take);
  top->addWidget(save);
  top->addWidget(load);

  state_ = new StatePanel(this);
  trace_ = new QTreeWidget(this);
  trace_->setObjectName(QStringLiteral("DryRunTrace"));
  trace_->setHeaderHidden(true);
  // Long lines (a phrase, the reason a chain stops) wrap at the tree's width and keep every word.
  WrapTraceLines(*trace_);
  whyButton_ = new QPushButton(tr("Почему не срабатывает?"), this);
  whyButton_->setObjectName(QStringLiteral("DryRunWhy"));
  why_ = new QLabel(this);
  why_->setObjectName(QStringLiteral("DryRunWhyAnswer"));
  why_->setWordWrap(true);
  why_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(trace_, 1);
  auto* whyRow = new QHBoxLayout;
  whyRow->addWidget(whyButton_);
  whyRow->addWidget(why_, 1);
  rightLayout->addLayout(whyRow);

  auto* split = new QSplitter(Qt::Horizontal, this);
  split->setObjectName(QStringLiteral("DryRunSplitter"));
  // The state's form is taller than a small screen: it scrolls rather than push the window
  // off the screen.
  auto* stateScroll = new QScrollArea(this);
  stateScroll->setObjectName(QStringLiteral("DryRunStateScroll"));
  stateScroll->setWidget(state_);
  stateScroll->setWidgetResizable(true);
  stateScroll->setFrameShape(QFrame::NoFrame);
  stateScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The horizontal scroll bar is off, so a pane narrower than the form would hide part of it for
  // good. The width of the vertical bar is added because that bar takes its room from the form.
  stateScroll->setMinimumWidth(state_->minimumSizeHint().width() +
                               stateScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  split->addWidget(stateScroll);
  split->addWidget(right);
  split->setStretchFactor(0, 2);
  split->setStretchFactor(1, 3);
  split->setSizes({420, 680});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(split, 1);

  connect(state_, &StatePanel::changed, this, &DryRunWindow::Run);
  connect(trace_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { Activated(item); });
  connect(whyButton_, &QPushButton::clicked, this, &DryRunWindow::WhyNotShownRecord);
  connect(folderButton, &QPushButton::clicked, this, &DryRunWindow::PickFolder);
  // Passing the current path again rebuilds the index from disk.
  connect(reindex, &QPushButton::clicked, this, [this] { SetFolder(folder_); });
  connect(&main_, &MainWindow::recordsChanged, this, &DryRunWindow::FollowMainWindow);
  connect(take, &QPushButton::clicked, this, &DryRunWindow::TakeResult);
  connect(save, &QPushButton::clicked, this, &DryRunWindow::PickSave);
  connect(load, &QPushButton::clicked, this, &DryRunWindow::PickLoad);
}

void DryRunWindow::SetFolder(const QString& folder) {
  state_->KeepState();
  folder_ = folder;
  // From here until SetIndex, the pointer the panel was given earlier no longer refers to a live
  // index. Nothing in between may make the panel use it.
  index_.reset();
  if (!folder_.isEmpty()) {
    index_ = modindex::ModIndex::Build(folder_.toStdString(), main_.lists());
    // A read error takes the place of the path in the label, but the index is still handed on and
    // the conversation still runs.
    folderLabel_->SetFullText(index_->ReadError().empty() ? folder_ : QString::fromStdString(index_->ReadError()));
  } else {
    folderLabel_->SetFullText(tr("Папка не выбрана: откройте файл NPC"));
  }
  state_->SetIndex(index_ ? &*index_ : nullptr, names_);
  Run();
}

void DryRunWindow::OpenOnMainFile() {
  const npcfile::RecordStore& store = main_.store();
  const QString folder = store.path.empty() || store.isNew ? QString() : IndexFolderOf(store.path);
  // A new file or one without a path has no folder to offer, so the current one is kept. It is
  // indexed again all the same, which picks up changes made on disk.
  SetFolder(folder.isEmpty() ? folder_ : folder);
  if (!store.fileName.empty()) state_->ChooseFile(QString::fromStdString(store.fileName));
  // The run inside SetFolder came before the file was chosen; this one shows the chosen character.
  Run();
}

void DryRunWindow::Run() {
  // Cleared before the checks, so without an index or a chosen file the tree is blank and
  // TakeResult has nothing to take.
  conversation_.reset();
  trace_->clear();
  const auto file = state_->ChosenFile();
  if (!index_ || !file) return;
  conversation_ = sim::ConverseFile(*index_, names_, *file, state_->State());
  FillTrace(*trace_, *conversation_, names_, folder_);
  // The pending question is answered again here, which keeps the answer in step with the state.
  if (whyTarget_) ShowWhy();
}

void DryRunWindow::WhyNotShownRecord() {
  const npcfile::RecordStore& store = main_.store();
  // The earlier question is dropped first, so after a refusal below later runs do not replace the
  // message with an old answer.
  whyTarget_.reset();
  if (!index_ || !main_.IsRecordShown()) {
    why_->setText(tr("В главном окне не показана запись"));
    return;
  }
  const auto file = index_->NpcFileByName(store.fileName);
  // The name alone is not enough: a file of the same name from another folder is refused.
  const bool inFolder = file && IndexFolderOf(store.path) == QFileInfo(folder_).absoluteFilePath();
  if (!inFolder) {
    why_->setText(tr("Файл главного окна не из этой папки"));
    return;
  }
  // The character of the shown record, with the state as set for it.
  state_->ChooseFile(QString::fromStdString(index_->NpcFiles()[*file].name));
  // Set only after ChooseFile, so a run set off by that choice finds no question and the answer is
  // worked out below. The file is kept by name because its position may differ in a rebuilt index.
  // The unsaved mark is taken now and does not follow later edits.
  whyTarget_ = WhyTarget{index_->NpcFiles()[*file].name, main_.CurrentRecordNumber(), npcfile::IsNpcModified(store)};
  ShowWhy();
}

// Needs whyTarget_ to be set, which both callers see to. The file and the record are looked up
// anew each time, since the index may have been replaced since the question.
void DryRunWindow::ShowWhy() {
  const auto file = index_ ? index_->NpcFileByName(whyTarget_->fileName) : std::nullopt;
  if (!file || !index_->NpcFiles()[*file].HasRecord(whyTarget_->record)) {
    // The folder changed under the question: it no longer has an answer.
    whyTarget_.reset();
    why_->clear();
    return;
  }
  const int record = whyTarget_->record;
  const sim::WhyNotAnswer a = sim::WhyNot(*index_, names_, {*file, record}, state_->State());
  QString text = tr("%1, запись №_%2: %3")
                     .arg(QString::fromStdString(index_->NpcFiles()[*file].name))
                     .arg(record)
                     .arg(QString::fromStdString(a.message));
  // A record may pass its own conditions and still be beaten by one before it: asked about record
  // 7 with earlier equal to 3, the text gains a note naming record 3.
  if (a.earlier) text += QLatin1Char(' ') + tr("(но раньше сработает запись №_%1)").arg(*a.earlier);
  if (whyTarget_->unsaved) text += QLatin1Char(' ') + tr("[по файлу на диске: изменения не сохранены]");
  why_->setText(text);
}

void DryRunWindow::FollowMainWindow() {
  const npcfile::RecordStore& store = main_.store();
  // A hidden window does not follow; OpenOnMainFile catches up when the command shows it again.
  if (!isVisible() || store.path.empty() || store.isNew) return;
  const QString folder = IndexFolderOf(store.path);
  // The signal also comes after every record edit, so without this return each edit would index
  // the folder again.
  if (!folder_.isEmpty() && folder == QFileInfo(folder_).absoluteFilePath()) return;
  SetFolder(folder);
  state_->ChooseFile(QString::fromStdString(store.fileName));
}

void DryRunWindow::PickFolder() {
  const QString folder = PickModFolder(this, dialogs_, folder_);
  if (!folder.isEmpty()) SetFolder(folder);
}

bool DryRunWindow::SaveState(const QString& path) {
  // This is the starting state from the panel, not the state the conversation ends in.
  const std::string json = sim::StateToJson(state_->State());
  return platform::ReplaceFile(path.toStdString(), json).ok();
}

bool DryRunWindow::LoadState(const QString& path, QString* why) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (why != nullptr) *why = tr("Ошибка во время чтения файла");
    return false;
  }
  std::string error;
  const auto state = sim::StateFromJson(file.readAll().toStdString(), error);
  if (!state) {
    if (why != nullptr) *why = tr("Файл не прочитан: %1").arg(QString::fromStdString(error));
    return false;
  }
  // Reached only after the file was read and parsed, so a failed load leaves the state and the
  // conversation as they were.
  state_->SetState(*state);
  Run();
  return true;
}

void DryRunWindow::TakeResult() {
  if (!conversation_) return;
  // A copy, because Run resets conversation_: if SetState sets off a run, a reference into the
  // conversation would be left dangling.
  sim::GameState next = conversation_->state;
  state_->SetState(next);
  Run();
}

void DryRunWindow::PickSave() {
  FileDialogRequest request;
  request.title = tr("Сохранить состояние пробного разговора");
  request.filters = {tr("Состояние пробного разговора (*.json)")};
  request.initialDir = folder_;
  request.fileName = QStringLiteral("dryrun.json");
  request.confirmOverwrite = true;
  const FileDialogResult picked = dialogs_.SaveFile(this, request);
  // A cancelled dialog ends quietly; only a failed write brings up the message.
  if (!picked.accepted || picked.path.isEmpty()) return;
  if (!SaveState(picked.path)) {
    dialogs_.Message(this, QStringLiteral("Zelkor"), tr("Ошибка во время сохранения файла"), MessageIcon::Critical);
  }
}

void DryRunWindow::PickLoad() {
  FileDialogRequest request;
  request.title = tr("Загрузить состояние пробного разговора");
  request.filters = {tr("Состояние пробного разговора (*.json)")};
  request.initialDir = folder_;
  request.mustExist = true;
  const FileDialogResult picked = dialogs_.OpenFile(this, request);
  if (!picked.accepted || picked.path.isEmpty()) return;
  QString why;
  // LoadState fills why on each of its failures, so the message has a text.
  if (!LoadState(picked.path, &why)) dialogs_.Message(this, QStringLiteral("Zelkor"), why, MessageIcon::Critical);
}

void DryRunWindow::Activated(QTreeWidgetItem* item) {
  if (item == nullptr) return;
  const QString path = item->data(0, kTracePathRole).toString();
  const int record = item->data(0, kTraceRecordRole).toInt();
  // A tree line without these roles gives an empty path and record 0, so double-clicking it does
  // nothing.
  if (path.isEmpty() || record < 1) return;
  // A file already open is not opened again. If opening another one fails, the main window's
  // selection stays where it was.
  const bool open = QString::fromStdString(main_.store().path) == path && main_.IsFileOpen();
  if (!open && !main_.OpenFileAt(path)) return;
  main_.SelectRecordField(record, 0);
  main_.raise();
  main_.activateWindow();
}

}  // namespace zelkor::ui::simulate
