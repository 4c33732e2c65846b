#pragma once
// The cross-reference window: the index of the open file's folder as a tree (problems, facts,
// quests, items, chains), a sortable, filtered table of the chosen node's occurrences, and for
// a character's chains the picture of them. A double click opens the record in the main window.
// The window re-indexes when a file of its folder is saved.
#include <QWidget>
#include <optional>
#include <vector>

#include "modindex/Checks.h"
#include "modindex/ModIndex.h"
#include "ui/xref/XrefRows.h"

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QSplitter;
class QStandardItemModel;
class QTableView;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace zelkor::ui {
class MainWindow;
class ElidedLabel;
class UserDialogs;
}

namespace zelkor::ui::xref {

class ChainView;

class XrefWindow : public QWidget {
  Q_OBJECT

 public:
  XrefWindow(MainWindow& main, UserDialogs& dialogs, QWidget* parent = nullptr);

  // Indexes folder (the open file's folder when the window opens) and shows it.
  void SetFolder(const QString& folder);
  const QString& folder() const { return folder_; }
  // Indexes the folder again, keeping the chosen node when it still exists.
  void Reindex();
  // Chooses a node in the tree; false when the index has no such node.
  bool ShowNode(const XrefNode& node);
  std::optional<XrefNode> CurrentNode() const;
  // Opens on what the main window's fixed field names (a fact, quest, item or hand-over) when a
  // field is fixed; on the folder as it is otherwise.
  void OpenOnMainSelection();

  const modindex::ModIndex* index() const { return index_ ? &*index_ : nullptr; }
  const std::vector<modindex::Finding>& findings() const { return findings_; }
  int reindexCount() const { return reindexCount_; }

 signals:
  void reindexed();

 private:
  void BuildWidgets();
  void FillTree();
  void NodeChosen();
  void FillTable(const std::vector<XrefRow>& rows);
  void RowActivated(const QModelIndex& proxyIndex);
  void OpenRecord(const QString& path, int record, int fieldStart);
  void PickFolder();
  void SaveGraph();
  void ScheduleReindex();
  void MainRecordsChanged();
  QTreeWidgetItem* FindItem(const XrefNode& node) const;

  MainWindow& main_;
  UserDialogs& dialogs_;
  QString folder_;
  std::optional<modindex::ModIndex> index_;
  std::vector<modindex::Finding> findings_;
  int reindexCount_ = 0;

  ElidedLabel* folderLabel_ = nullptr;
  QPushButton* folderButton_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QTableView* table_ = nullptr;
  QStandardItemModel* model_ = nullptr;
  QSortFilterProxyModel* proxy_ = nullptr;
  QSplitter* rightSplit_ = nullptr;
  QWidget* graphPane_ = nullptr;
  ChainView* graph_ = nullptr;
  QPushButton* saveGraph_ = nullptr;
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* reindexTimer_ = nullptr;
};

}  // namespace zelkor::ui::xref
