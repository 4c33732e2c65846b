/*
 * Turns a dry-run conversation into tree rows and makes long rows wrap. FillTrace clears the tree
 * and hands the first trace to AddTrace, which writes a bold headline with its details beneath and
 * calls itself for chained traces, so the nesting shows what led to what. WrapTraceLines prepares
 * the header and the delegate; the delegate measures rows from the current column width, so a
 * resize has to trigger a new layout.
 */
#include "ui/simulate/TraceTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace zelkor::ui::simulate {

namespace sim = zelkor::simulate;

namespace {

// The texts of this file, translated in the window's context.
struct DryRun {
  Q_DECLARE_TR_FUNCTIONS(DryRun)
};
QString Q(const std::string& s) { return QString::fromStdString(s); }

QTreeWidgetItem* Add(QTreeWidgetItem* parent, const QString& text) {
  auto* item = new QTreeWidgetItem(parent, {text});
  item->setToolTip(0, text);
  return item;
}

// A fired record takes precedence over a standard quote. The three-argument arg fills all places
// at once, so a "%2" inside a name is not replaced.
QString Headline(const sim::Trace& t, const sim::CodeNames& names) {
  QString who = t.file.empty() ? Q(names.Npc(t.profile)) : Q(t.file);
  QString what;
  if (t.record) what = DryRun::tr("запись №_%1").arg(*t.record);
  else if (t.standardQuote) what = DryRun::tr("стандартная фраза №_%1").arg(*t.standardQuote);
  else what = DryRun::tr("ничего не срабатывает");
  return DryRun::tr("%1: %2 (подход %3)").arg(who, what, Q(names.TriedApproach(t.approach)));
}

void AddTrace(QTreeWidgetItem* parent, const sim::Trace& t, const sim::CodeNames& names, const QString& folder) {
  QTreeWidgetItem* head = Add(parent, Headline(t, names));
  QFont bold = head->font(0);
  bold.setBold(true);
  head->setFont(0, bold);
  // Without a record and a file the roles stay unset, so such a row carries nothing to open.
  if (t.record && !t.file.empty()) {
    head->setData(0, kTracePathRole, QDir(folder).filePath(Q(t.file)));
    head->setData(0, kTraceRecordRole, *t.record);
  }
  if (!t.stopped.empty()) Add(head, Q(t.stopped))->setForeground(0, QColor(0x99, 0, 0));
  for (const auto& p : t.said) {
    const QString missing = p.inFile ? DryRun::tr("(пустая строка: не произносится)") : DryRun::tr("(нет в файле диалогов)");
    const QString text = p.text.empty() ? missing : DryRun::tr("«%1»").arg(Q(p.text));
    // The text goes in last, so a percent sign with a digit in a spoken line is not taken for a
    // place to fill.
    Add(head, DryRun::tr("Фраза №_%1: %2").arg(p.phrase).arg(text));
  }
  for (const auto& e : t.effects) {
    Add(head, (e.queued ? DryRun::tr("[в очереди] %1") : DryRun::tr("[сразу] %1")).arg(Q(e.text)));
  }
  for (const auto& n : t.notes) Add(head, QStringLiteral("• ") + Q(n))->setForeground(0, QColor(0x55, 0x55, 0x55));
  for (const auto& c : t.chain) AddTrace(head, c, names, folder);
}

// Row heights for wrapped text: a tree asks its delegate for one line only, whatever its width.
class WrappingDelegate : public QStyledItemDelegate {
 public:
  // The tree is the parent because setItemDelegate does not take ownership; this also keeps tree_
  // valid for the delegate's life.
  explicit WrappingDelegate(QTreeWidget& tree) : QStyledItemDelegate(&tree), tree_(tree) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    int depth = 0;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) ++depth;
    const int margin = 2 * (tree_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree_) + 1);
    // With a 400 pixel column, an indentation of 20, depth 2 and a focus margin of 2, the text
    // gets 400 - 60 - 6 = 334 pixels.
    const int width = tree_.header()->sectionSize(0) - tree_.indentation() * (depth + 1) - margin;
    const QRect text = QFontMetrics(opt.font).boundingRect(QRect(0, 0, std::max(width, 40), 100000),
                                                           Qt::TextWordWrap, opt.text);
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), text.height() + 4));
    return size;
  }

 private:
  QTreeWidget& tree_;
};

}  // namespace

void WrapTraceLines(QTreeWidget& tree) {
  tree.setWordWrap(true);
  tree.setTextElideMode(Qt::ElideNone);
  // With uniform heights the tree would measure one row and use its height for all of them.
  tree.setUniformRowHeights(false);
  tree.header()->setStretchLastSection(false);
  tree.header()->setSectionResizeMode(0, QHeaderView::Stretch);
  tree.setItemDelegate(new WrappingDelegate(tree));
  // A new width means new heights.
  QObject::connect(tree.header(), &QHeaderView::sectionResized, &tree, [&tree] { tree.doItemsLayout(); });
}

void FillTrace(QTreeWidget& tree, const sim::Conversation& conversation, const sim::CodeNames& names, const QString& folder) {
  tree.clear();
  AddTrace(tree.invisibleRootItem(), conversation.trace, names, folder);
  if (conversation.endless) {
    Add(tree.invisibleRootItem(), DryRun::tr("Цепочка не кончается: пробный разговор остановлен"))
        ->setForeground(0, QColor(0x99, 0, 0));
  }
  tree.expandAll();
}

}  // namespace zelkor::ui::simulate
