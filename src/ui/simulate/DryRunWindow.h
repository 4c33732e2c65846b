#pragma once
// The dry-run window: a game state on the left, the conversation it gives on the right (run
// anew on every change), why the record shown in the main window does or does not fire, and the
// state saved to and loaded from a small JSON file. A double click on a record of the trace
// shows it in the main window.
#include <QWidget>
#include <optional>

#include "modindex/ModIndex.h"
#include "simulate/CodeNames.h"
#include "simulate/Trace.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zelkor::ui {
class MainWindow;
class ElidedLabel;
class UserDialogs;
}

namespace zelkor::ui::simulate {

class StatePanel;

class DryRunWindow : public QWidget {
  Q_OBJECT

 public:
  DryRunWindow(MainWindow& main, UserDialogs& dialogs, QWidget* parent = nullptr);

  // Indexes folder and runs the conversation again.
  void SetFolder(const QString& folder);
  const QString& folder() const { return folder_; }
  // On the open file's folder, with the open file's character chosen.
  void OpenOnMainFile();
  // Runs the conversation of the state shown.
  void Run();
  // Answers for the record shown in the main window; the answer follows every later change of
  // the state until the next question.
  void WhyNotShownRecord();
  [[nodiscard]] bool SaveState(const QString& path);
  // False when the file cannot be read or is not a state; why then says so.
  [[nodiscard]] bool LoadState(const QString& path, QString* why = nullptr);
  // Takes the state after the conversation as the new starting state (the next talk).
  void TakeResult();

  StatePanel* statePanel() const { return state_; }
  const std::optional<zelkor::simulate::Conversation>& conversation() const { return conversation_; }

 private:
  void BuildWidgets();
  void Activated(QTreeWidgetItem* item);
  void PickSave();
  void PickLoad();
  void PickFolder();
  // After a file of another folder opened in the main window: that folder, the state kept.
  void FollowMainWindow();
  void ShowWhy();

  MainWindow& main_;
  UserDialogs& dialogs_;
  QString folder_;
  std::optional<modindex::ModIndex> index_;
  zelkor::simulate::CodeNames names_;
  std::optional<zelkor::simulate::Conversation> conversation_;
  struct WhyTarget {
    std::string fileName;
    int record = 0;
    bool unsaved = false;  // the main window's file had changes not on disk
  };
  std::optional<WhyTarget> whyTarget_;

  ElidedLabel* folderLabel_ = nullptr;
  StatePanel* state_ = nullptr;
  QTreeWidget* trace_ = nullptr;
  QLabel* why_ = nullptr;
  QPushButton* whyButton_ = nullptr;
};

}  // namespace zelkor::ui::simulate
