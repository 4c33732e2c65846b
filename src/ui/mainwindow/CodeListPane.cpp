#include "ui/mainwindow/CodeListPane.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include "semantics/CodeListFile.h"
#include "semantics/CodeListPane.h"
#include "ui/common/UserDialogs.h"

namespace zelkor::ui {

namespace {

// The busy pointer for the time of a fill, also when it ends early.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~BusyPointer() { Release(); }
  void Release() {
    if (active_) QApplication::restoreOverrideCursor();
    active_ = false;
  }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  bool active_ = true;
};

}  // namespace

CodeListPane::CodeListPane(UserDialogs* dialogs, QWidget* parent)
    : QListWidget(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("List"));
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Up to 32735 rows of one line each: uniform sizes keep filling and scrolling fast.
  setUniformItemSizes(true);
  setLayoutMode(QListView::Batched);
  setBatchSize(2000);
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (const auto code = CodeAt(row(item))) emit codeChosen(*code);
  });
}

std::optional<int> CodeListPane::CodeAt(int row) const {
  if (row < 0 || row >= count() || static_cast<std::size_t>(row) >= codes_.size() || codes_[row] < 0)
    return std::nullopt;
  return codes_[row];
}

void CodeListPane::Fill(semantics::CodeKind kind, const std::string& listFolder) {
  listFolder_ = listFolder;
  BusyPointer busy;
  clear();
  codes_.clear();
  shownKind_ = kind;

  const semantics::CodeListFolder folder(listFolder);
  semantics::PaneFill fill = semantics::FillCodeList(kind, folder);

  listToolTip_ = QString::fromStdString(semantics::PaneSourceText(kind, fill));
  setToolTip(listToolTip_);
  if (!fill.error.empty()) {
    // A list file that cannot be read leaves nothing half-shown.
    busy.Release();
    if (dialogs_)
      dialogs_->Message(this, QStringLiteral("Zelkor"), QString::fromStdString(fill.error),
                        MessageIcon::Critical);
    emit filled(0);
    return;
  }

  QStringList texts;
  texts.reserve(static_cast<qsizetype>(fill.items.size()) + 1);
  for (const std::string& item : fill.items) texts << QString::fromStdString(item);
  const QString abortItem = QString::fromUtf8(semantics::kPaneAbortItem.data(),
                                              static_cast<qsizetype>(semantics::kPaneAbortItem.size()));
  // At the limit the abort item is added once the message has been shown.
  const bool stopped = !fill.limitMessage.empty();
  if (stopped && !texts.isEmpty() && texts.back() == abortItem) texts.removeLast();
  addItems(texts);
  codes_ = std::move(fill.codes);
  // A new list is read from its top, whatever the old one was scrolled to.
  scrollToTop();
  horizontalScrollBar()->setValue(0);
  busy.Release();

  if (stopped) {
    if (dialogs_)
      dialogs_->Message(this, QStringLiteral("Zelkor"), QString::fromStdString(fill.limitMessage),
                        MessageIcon::Exclamation);
    addItem(abortItem);
  }
  emit filled(count());
}

int CodeListPane::FirstSelectedRow() const {
  int first = -1;
  for (const QModelIndex& index : selectionModel()->selectedIndexes())
    if (first < 0 || index.row() < first) first = index.row();
  return first;
}

void CodeListPane::SelectRow(int row) {
  if (row < 0 || row >= count()) return;
  setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  scrollToItem(item(row), QAbstractItemView::EnsureVisible);
}

// An item's own tip when its text is cut; the list's name and source elsewhere.
bool CodeListPane::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QListWidget::viewportEvent(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  const QString text = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
  const QRect rect = visualRect(index);
  if (!text.isEmpty() && fontMetrics().horizontalAdvance(text) + 2 * spacing() + 6 > viewport()->width() - rect.left())
    QToolTip::showText(help->globalPos(), text, viewport(), rect);
  else if (!listToolTip_.isEmpty())
    QToolTip::showText(help->globalPos(), listToolTip_, viewport());  // which list this is
  else
    QToolTip::hideText();
  return true;
}

QStringList CodeListPane::ItemTexts() const {
  QStringList texts;
  texts.reserve(count());
  for (int row = 0; row < count(); ++row) texts << item(row)->text();
  return texts;
}

}  // namespace zelkor::ui
