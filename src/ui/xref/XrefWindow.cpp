/*
 * Shows the index of one folder or archive as a tree, a table and a chain picture. SetFolder and
 * the reindex timer both lead to Reindex, which rebuilds index_ and findings_ together, refills
 * the tree and restores the chosen node. NodeChosen then derives the table and the picture from
 * the current tree item, so these two hold no state of their own. File changes and saves in the
 * main window go through ScheduleReindex, which merges them. File positions in nodes, findings and
 * the picture refer to the current index_.
 */
#include "ui/xref/XrefWindow.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "npcfile/RecordStore.h"
#include "semantics/RecordField.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/common/ArchivePick.h"
#include "ui/common/ElidedLabel.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WindowKeys.h"
#include "ui/xref/ChainView.h"

namespace zelkor::ui::xref {
namespace {

using namespace zelkor::modindex;

// Tree items and table cells store their data apart, so these roles may share numbers with
// kPathRole and kFieldRole.
constexpr int kBranchRole = Qt::UserRole;
constexpr int kCodeRole = Qt::UserRole + 1;
constexpr int kRecordRole = Qt::UserRole + 2;
constexpr int kPathRole = Qt::UserRole;        // table, column 0
constexpr int kFieldRole = Qt::UserRole + 1;   // table, column 0
constexpr int kReindexDelayMs = 150;           // a save writes a temporary file and renames it


// Reads back what SetNode stored. A role that was never set gives an invalid QVariant, which keeps
// "no code" apart from code 0, a real value for the first file; a plain toInt() would turn both
// into 0.
XrefNode NodeOf(const QTreeWidgetItem* item) {
  XrefNode node;
  node.branch = static_cast<Branch>(item->data(0, kBranchRole).toInt());
  if (const QVariant code = item->data(0, kCodeRole); code.isValid()) node.code = code.toInt();
  if (const QVariant record = item->data(0, kRecordRole); record.isValid()) node.record = record.toInt();
  return node;
}

void SetNode(QTreeWidgetItem* item, const XrefNode& node) {
  item->setData(0, kBranchRole, static_cast<int>(node.branch));
  if (node.code) item->setData(0, kCodeRole, *node.code);
  if (node.record) item->setData(0, kRecordRole, *node.record);
}

// Calls itself for the nested records of a script. Each item is owned by the parent passed to its
// constructor, so clearing the tree frees them all.
void AddChildren(QTreeWidgetItem* parent, const std::vector<XrefChild>& children) {
  for (const XrefChild& c : children) {
    auto* item = new QTreeWidgetItem(parent, {c.title});
    item->setToolTip(0, c.title);
    SetNode(item, c.node);
    AddChildren(item, c.children);
  }
}

}  // namespace

// Qt::Window makes this a window of its own although it has a parent. Nothing is indexed here: the
// tree stays empty until SetFolder or Reindex runs.
XrefWindow::XrefWindow(MainWindow& main, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), main_(main), dialogs_(dialogs) {
  setObjectName(QStringLiteral("XrefWindow"));
  setWindowTitle(tr("Перекрёстные ссылки"));
  BuildWidgets();
  watcher_ = new QFileSystemWatcher(this);
  reindexTimer_ = new QTimer(this);
  reindexTimer_->setSingleShot(true);
  reindexTimer_->setInterval(kReindexDelayMs);
  connect(reindexTimer_, &QTimer::timeout, this, &XrefWindow::Reindex);
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &XrefWindow::ScheduleReindex);
  // folder_ may be an archive, which the watcher reports as a changed file and not as a changed
  // directory, so both signals are needed.
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, &XrefWindow::ScheduleReindex);
  connect(&main_, &MainWindow::recordsChanged, this, &XrefWindow::MainRecordsChanged);
  CloseOnEscape(*this);
  resize(1100, 700);
}

void XrefWindow::BuildWidgets() {
  folderLabel_ = new ElidedLabel(this);
  folderLabel_->setObjectName(QStringLiteral("XrefFolder"));
  folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  folderButton_ = new QPushButton(tr("Папка..."), this);
  folderButton_->setObjectName(QStringLiteral("XrefFolderButton"));
  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("XrefFilter"));
  filter_->setPlaceholderText(tr("Фильтр"));
  filter_->setClearButtonEnabled(true);
  auto* top = new QHBoxLayout;
  top->addWidget(folderLabel_, 1);
  top->addWidget(folderButton_);
  auto* archiveButton = new QPushButton(tr("Архив..."), this);
  archiveButton->setObjectName(QStringLiteral("XrefArchiveButton"));
  archiveButton->setToolTip(tr("Файлы архива игры (NPCData.slf) вместо папки"));
  top->addWidget(archiveButton);
  connect(archiveButton, &QPushButton::clicked, this, [this] {
    const QString archive = PickArchive(this, dialogs_, tr("Архив игры"), folder_);
    // An archive takes the same path as a folder from here on; an empty answer leaves the current
    // one in place.
    if (!archive.isEmpty()) SetFolder(QFileInfo(archive).absoluteFilePath());
  });
  top->addWidget(filter_);

  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("XrefTree"));
  tree_->setHeaderHidden(true);
  // A long name gives way in its middle, so the count after it stays in sight.
  tree_->setTextElideMode(Qt::ElideMiddle);
  model_ = new QStandardItemModel(this);
  // The proxy filters and sorts between model_ and table_, so the indexes the table hands out are
  // proxy indexes and must be mapped before model_ is asked.
  proxy_ = new QSortFilterProxyModel(this);
  proxy_->setSourceModel(model_);
  // Column -1 makes the filter match text in any column.
  proxy_->setFilterKeyColumn(-1);
  proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  proxy_->setSortRole(Qt::DisplayRole);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("XrefTable"));
  table_->setModel(proxy_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Turning sorting on sorts at once by the header's indicator; with no column set first, the rows
  // keep the order NodeRows gave them until a header is clicked.
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  table_->setSortingEnabled(true);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->hide();
  // A long description wraps in its column and its row grows to hold it.
  table_->setWordWrap(true);
  table_->setTextElideMode(Qt::ElideNone);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  graph_ = new ChainView(this);
  saveGraph_ = new QPushButton(tr("Сохранить рисунок..."), this);
  saveGraph_->setObjectName(QStringLiteral("XrefSaveGraph"));
  graphPane_ = new QWidget(this);
  auto* graphLayout = new QVBoxLayout(graphPane_);
  graphLayout->setContentsMargins(0, 0, 0, 0);
  graphLayout->addWidget(graph_, 1);
  graphLayout->addWidget(saveGraph_, 0, Qt::AlignRight);
  // Starts hidden, so the first chain script chosen makes NodeChosen share out the height.
  graphPane_->hide();

  rightSplit_ = new QSplitter(Qt::Vertical, this);
  rightSplit_->addWidget(table_);
  rightSplit_->addWidget(graphPane_);
  rightSplit_->setStretchFactor(0, 1);
  rightSplit_->setStretchFactor(1, 2);
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(tree_);
  split->addWidget(rightSplit_);
  split->setStretchFactor(1, 3);
  split->setSizes({280, 820});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(split, 1);

  connect(folderButton_, &QPushButton::clicked, this, &XrefWindow::PickFolder);
  connect(filter_, &QLineEdit::textChanged, proxy_, &QSortFilterProxyModel::setFilterFixedString);
  // The signal's arguments are dropped because NodeChosen asks the tree for its current item.
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { NodeChosen(); });
  connect(table_, &QTableView::doubleClicked, this, &XrefWindow::RowActivated);
  connect(saveGraph_, &QPushButton::clicked, this, &XrefWindow::SaveGraph);
  connect(graph_, &ChainView::recordActivated, this, [this](std::size_t file, int record) {
    // The picture reports a file position, so it is checked against the present index. 17 is one
    // of the two field starts that OpenOnMainSelection treats as hand-overs.
    if (index_ && file < index_->NpcFiles().size()) {
      OpenRecord(QString::fromStdString(index_->NpcFiles()[file].path), record, 17);
    }
  });
}

// Indexes even when the folder is the same as before. The two checks keep empty arguments from the
// watcher, for which Qt prints warnings.
void XrefWindow::SetFolder(const QString& folder) {
  if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
  folder_ = folder;
  if (!folder_.isEmpty()) watcher_->addPath(folder_);
  Reindex();
}

void XrefWindow::Reindex() {
  // Taken before FillTree clears the tree, since the current item goes with it.
  const std::optional<XrefNode> keep = CurrentNode();
  folderLabel_->SetFullText(folder_.isEmpty() ? tr("Папка не выбрана") : folder_);
  if (folder_.isEmpty()) {
    index_.reset();
    findings_.clear();
  } else {
    index_ = ModIndex::Build(folder_.toStdString(), main_.lists());
    // Findings carry file positions that NodeRows looks up in index_, so they must be made anew
    // with each index and never kept from an older one.
    findings_ = CheckIndex(*index_, main_.lists());
    if (!index_->ReadError().empty()) folderLabel_->SetFullText(QString::fromStdString(index_->ReadError()));
  }
  ++reindexCount_;
  FillTree();
  // ShowNode fills the table and picture itself. When nothing was chosen or the node is gone,
  // NodeChosen is called directly so that rows of the old index do not stay on show.
  if (!keep || !ShowNode(*keep)) NodeChosen();
  emit reindexed();
}

void XrefWindow::FillTree() {
  // Clearing the tree would otherwise emit currentItemChanged and run NodeChosen on a half-built
  // tree. The tree's signals stay blocked until the function returns, so the caller must refresh
  // the table.
  const QSignalBlocker block(tree_);
  tree_->clear();
  for (Branch b : {Branch::Problems, Branch::Facts, Branch::Quests, Branch::Items, Branch::Chains}) {
    auto* item = new QTreeWidgetItem(tree_, {BranchTitle(b)});
    SetNode(item, XrefNode{b, {}, {}});
    if (index_) AddChildren(item, BranchChildren(b, *index_, findings_, main_.lists()));
  }
}

// Walks every item. Equality covers the empty optionals too, so a script node {Chains, 3} does not
// match its own record node {Chains, 3, 5}.
QTreeWidgetItem* XrefWindow::FindItem(const XrefNode& node) const {
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
    if (NodeOf(*it) == node) return *it;
  }
  return nullptr;
}

bool XrefWindow::ShowNode(const XrefNode& node) {
  QTreeWidgetItem* item = FindItem(node);
  if (item == nullptr) return false;
  if (item->parent() != nullptr) item->parent()->setExpanded(true);
  // Setting the item that is already current emits no signal, so the refresh is called by hand; in
  // the other case currentItemChanged brings NodeChosen about.
  if (tree_->currentItem() == item) {
    NodeChosen();
  } else {
    tree_->setCurrentItem(item);
  }
  tree_->scrollToItem(item);
  return true;
}

std::optional<XrefNode> XrefWindow::CurrentNode() const {
  const QTreeWidgetItem* item = tree_->currentItem();
  if (item == nullptr) return std::nullopt;
  return NodeOf(item);
}

void XrefWindow::NodeChosen() {
  const std::optional<XrefNode> node = CurrentNode();
  if (!node || !index_) {
    FillTable({});
    graphPane_->hide();
    graph_->Clear();
    return;
  }
  FillTable(NodeRows(*node, *index_, findings_));
  // Needs a script: the Chains branch itself gets a table but no picture.
  const bool picture = node->branch == Branch::Chains && node->code;
  // isHidden() tells whether the pane itself was hidden, not whether it can be seen, so a closed
  // window does not count and the user's splitter position survives moving between scripts.
  const bool wasHidden = graphPane_->isHidden();
  graphPane_->setVisible(picture);
  if (picture && wasHidden) {
    // A pane that was hidden comes back with no height of its own: give it two thirds.
    const int height = rightSplit_->height();
    rightSplit_->setSizes({height / 3, height - height / 3});
  }
  if (picture) {
    // Only the file goes in: choosing one record narrows the table, while the picture still shows
    // the whole script.
    graph_->Show(BuildChainGraph(*index_, static_cast<std::size_t>(*node->code)), *index_);
  } else {
    graph_->Clear();
  }
}

void XrefWindow::FillTable(const std::vector<XrefRow>& rows) {
  // clear() drops the headers along with the rows, so the labels are set again each time.
  model_->clear();
  model_->setHorizontalHeaderLabels({tr("Файл"), tr("Запись"), tr("Поле"), tr("Роль"), tr("Описание")});
  for (const XrefRow& r : rows) {
    auto* file = new QStandardItem(r.file);
    // The path and field start travel unseen on the first cell; RowActivated reads them back from
    // column 0.
    file->setData(r.path, kPathRole);
    file->setData(r.fieldStart, kFieldRole);
    auto* record = new QStandardItem;
    record->setData(r.record, Qt::DisplayRole);  // a number, so that it sorts as one
    auto* description = new QStandardItem(r.description);
    description->setToolTip(r.description);
    model_->appendRow({file, record, new QStandardItem(r.field), new QStandardItem(r.role), description});
  }
  // The short columns as wide as their texts; the description takes the rest of the width.
  for (int c = 0; c + 1 < model_->columnCount(); ++c) table_->resizeColumnToContents(c);
}

void XrefWindow::RowActivated(const QModelIndex& proxyIndex) {
  // After sorting or filtering, the first row on screen may be row 7 of model_; without the
  // mapping another record would open.
  const QModelIndex source = proxy_->mapToSource(proxyIndex);
  const QStandardItem* file = model_->item(source.row(), 0);
  const QStandardItem* record = model_->item(source.row(), 1);
  if (file == nullptr || record == nullptr) return;
  OpenRecord(file->data(kPathRole).toString(), record->data(Qt::DisplayRole).toInt(), file->data(kFieldRole).toInt());
}

void XrefWindow::OpenRecord(const QString& path, int record, int fieldStart) {
  if (path.isEmpty()) return;  // a finding about a dialogue file: nothing to show in the record view
  // The open file stays as it is (with its changes); another file goes through the save prompt.
  const bool open = QString::fromStdString(main_.store().path) == path && main_.IsFileOpen();
  // If OpenFileAt returns false, nothing is selected and the main window is not brought forward.
  if (!open && !main_.OpenFileAt(path)) return;
  // Record 0 stands for a whole file, so the file opens with no record selected; a field start of
  // -1 falls back to 0.
  if (record >= 1) main_.SelectRecordField(record, fieldStart >= 0 ? fieldStart : 0);
  main_.raise();
  main_.activateWindow();
}

void XrefWindow::PickFolder() {
  const QString folder = PickModFolder(this, dialogs_, folder_);
  if (!folder.isEmpty()) SetFolder(folder);
}

void XrefWindow::SaveGraph() {
  const std::optional<XrefNode> node = CurrentNode();
  // The code is used below as a file position without a look at the branch. That holds because the
  // button sits in graphPane_, which NodeChosen shows only for a Chains node with a code; a call
  // from elsewhere would have to check the branch.
  if (!index_ || !node || !node->code) return;
  FileDialogRequest request;
  request.title = tr("Сохранить рисунок цепочек");
  // SVG is offered only where the build can write it.
  const bool svg = xref::ChainView::CanSaveSvg();
  if (svg) request.filters << tr("Рисунок SVG (*.svg)");
  request.filters << tr("Рисунок PNG (*.png)");
  request.initialDir = folder_;
  // Suggests the script's name with its last extension replaced: "a.b.npc" becomes "a.b.svg", or
  // "a.b.png" without SVG.
  request.fileName = QFileInfo(QString::fromStdString(index_->NpcFiles()[static_cast<std::size_t>(*node->code)].name))
                         .completeBaseName() + (svg ? QStringLiteral(".svg") : QStringLiteral(".png"));
  request.confirmOverwrite = true;
  const FileDialogResult picked = dialogs_.SaveFile(this, request);
  if (!picked.accepted || picked.path.isEmpty()) return;
  QString path = picked.path;
  // SaveImage picks the format from the extension, so a name typed without one gets it from the
  // chosen filter. Filter 0 is SVG only when SVG was offered; otherwise it is PNG, hence the test
  // of svg first.
  if (QFileInfo(path).suffix().isEmpty())
    path += svg && picked.filterIndex == 0 ? QStringLiteral(".svg") : QStringLiteral(".png");
  if (!graph_->SaveImage(path)) {
    dialogs_.Message(this, QStringLiteral("Zelkor"), tr("Ошибка во время сохранения файла"), MessageIcon::Critical);
  }
}

// Starting a running timer restarts it, so a burst gives one Reindex: calls at 0, 40 and 90 ms
// lead to a single run at about 240 ms.
void XrefWindow::ScheduleReindex() { reindexTimer_->start(); }

void XrefWindow::MainRecordsChanged() {
  // A save reloads the file from disk: the store is then as the file is. Index again when that
  // file is in this folder (the folder watcher may tell later, or not at all on some disks).
  const npcfile::RecordStore& store = main_.store();
  // Unsaved edits are not in the file yet, so there is nothing new to index.
  if (folder_.isEmpty() || store.path.empty() || npcfile::IsNpcModified(store)) return;
  // folder_ is made absolute so that both sides are compared in the same form. The watcher may
  // report the same save as well; the timer merges the two.
  if (IndexFolderOf(store.path) != QFileInfo(folder_).absoluteFilePath()) return;
  ScheduleReindex();
}

void XrefWindow::OpenOnMainSelection() {
  const npcfile::RecordStore& store = main_.store();
  const QString folder = store.path.empty() || store.isNew ? QString() : IndexFolderOf(store.path);
  // Indexes when the open file belongs elsewhere or nothing is indexed yet. With a new or unnamed
  // file the folder is empty, and the one already shown is kept and indexed again.
  if (folder != folder_ || !index_) SetFolder(folder.isEmpty() ? folder_ : folder);
  // index_ can still be empty here when there is no folder at all. The other checks must pass
  // before PositionCell() is dereferenced and the record is read below.
  if (!index_ || !main_.selectionFixed() || !main_.PositionCell() || !main_.IsRecordShown()) return;
  const auto file = index_->NpcFileByName(store.fileName);
  const int record = main_.CurrentRecordNumber();
  // Record numbers count from 1 and the vector from 0, so record 1 is records[0].
  const std::string& hex = store.records[static_cast<std::size_t>(record - 1)];
  const int field = semantics::FieldStart(*main_.PositionCell());
  const int value = semantics::FieldValue(hex, field);
  // Maps the start of the fixed field to a branch. If the index has no node for the value,
  // ShowNode returns false and the tree keeps its current choice.
  switch (field) {
    case 4: case 6: case 20:
      if (value != 0xFFFF) ShowNode(XrefNode{Branch::Facts, value, {}});
      return;
    case 8: case 15: case 16:
      if (value != 0xFF) ShowNode(XrefNode{Branch::Quests, value, {}});
      return;
    case 2: case 22:
      // Only 1 to 350, both included, are looked up as items.
      if (value >= 1 && value <= 350) ShowNode(XrefNode{Branch::Items, value, {}});
      return;
    case 17: case 18:
      if (!file) return;
      // Only records with a hand-over have a node, so for another record the script's node is
      // tried; a script without hand-overs has neither, and the choice stays.
      if (!ShowNode(XrefNode{Branch::Chains, static_cast<int>(*file), record})) {
        ShowNode(XrefNode{Branch::Chains, static_cast<int>(*file), {}});
      }
      return;
    default: return;
  }
}

}  // namespace zelkor::ui::xref
