#pragma once
// The code list pane `List`: every code of one kind with its bytes and its name, so the user
// can look a code up while editing. The items come from the kind's list file in the list
// folder when it is present, else from the built-in table.
#include <QListWidget>
#include <optional>
#include <string>
#include <vector>

#include "semantics/CodeKind.h"

namespace zelkor::ui {

class UserDialogs;

class CodeListPane : public QListWidget {
  Q_OBJECT

 public:
  // dialogs shows the item-limit and read-error messages; without it they are not shown
  // (the pane still ends as described).
  explicit CodeListPane(UserDialogs* dialogs = nullptr, QWidget* parent = nullptr);

  void SetUserDialogs(UserDialogs* dialogs) { dialogs_ = dialogs; }

  // The folder the list files are looked up in (the program's folder).
  void SetListFolder(const std::string& folder) { listFolder_ = folder; }
  const std::string& ListFolder() const { return listFolder_; }

  // Empties the pane and fills it with the items of kind, showing the busy pointer meanwhile.
  // Reading stops with a message at the item limit; a failed read empties the pane.
  void Fill(semantics::CodeKind kind, const std::string& listFolder);
  // The same with the folder set by SetListFolder.
  void ShowList(semantics::CodeKind kind) { Fill(kind, listFolder_); }

  // The kind of the last fill, nothing before the first.
  std::optional<semantics::CodeKind> ShownKind() const { return shownKind_; }

  // The position of the first selected item, or -1 when none is selected.
  int FirstSelectedRow() const;
  // Selects the item at row alone and scrolls it into view; a row outside the items is ignored.
  void SelectRow(int row);

  // The item texts in order (what the pane shows).
  QStringList ItemTexts() const;
  // The code of the item at row, or nothing (no such row, or the abort item).
  std::optional<int> CodeAt(int row) const;
  // Which list is shown and where it came from, as the pane's tool tip says it.
  QString ListToolTip() const { return listToolTip_; }

 signals:
  // After every fill, with the number of items now in the pane.
  void filled(int itemCount);
  // The user double-clicked the item of a code: the code is to be taken into the record.
  void codeChosen(int code);

 protected:
  // A name cut by the pane's width shows whole in a tool tip over its item; elsewhere the
  // tool tip names the list and its source.
  bool viewportEvent(QEvent* event) override;

 private:
  UserDialogs* dialogs_ = nullptr;
  std::string listFolder_;
  std::optional<semantics::CodeKind> shownKind_;
  std::vector<int> codes_;
  QString listToolTip_;
};

}  // namespace zelkor::ui
