#pragma once
// The comparison of the open NPC script file, or of the dialogue pane's file, with another
// file: a table of the records and fields (or phrases) that differ, with both values and
// descriptions, a filter, a double click that shows the record and field in the main window,
// and "Взять из другого файла" for the chosen rows or for all rows shown, each as one
// undoable change of the open file.
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "modindex/IndexTypes.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zelkor::ui {

class DialoguePane;
class MainWindow;
class UserDialogs;

class CompareWindow : public QWidget {
  Q_OBJECT

 public:
  enum class Mode { Records, Phrases };

  // Compares the window's open NPC file (Records) or its dialogue pane's file (Phrases) with
  // the file at otherPath, which has already been read.
  CompareWindow(MainWindow& window, UserDialogs& dialogs, Mode mode, std::string otherPath,
                modindex::NpcFileEntry otherNpc, modindex::DialogueFileEntry otherDialogue);

  Mode mode() const { return mode_; }
  QTableWidget* table() const { return table_; }
  QLineEdit* filter() const { return filter_; }
  // Takes the other file's value for the selected rows, or for every row the filter shows.
  void TakeSelected();
  void TakeAll();
  // Shows a row's record and field in the main window (Records), or its phrase in the pane.
  void ShowRow(int row);
  // Compares again with the open file as it is now.
  void Refresh();

 protected:
  // The pane has no change signal of its own: coming back to the window compares anew.
  void changeEvent(QEvent* event) override;

 private:
  struct Row {
    int record = 0;      // from 1 (Records); the phrase number (Phrases)
    int fieldStart = 0;  // Records: offset of the field
    int fieldWidth = 1;
  };

  void ApplyFilter();
  void Take(const std::vector<int>& rows);
  void TakeRecords(const std::vector<int>& rows);
  void TakePhrases(const std::vector<int>& rows);
  std::vector<int> ShownRows() const;
  void ScheduleRefresh();
  modindex::NpcFileEntry OpenNpc() const;
  // The pane's file the table was made for; another file there makes the table stale.
  std::string DialoguePath() const;

  MainWindow& window_;
  UserDialogs& dialogs_;
  Mode mode_;
  std::string otherPath_;
  modindex::NpcFileEntry otherNpc_;
  modindex::DialogueFileEntry otherDialogue_;
  std::vector<Row> rows_;
  std::string comparedDialogue_;
  bool taking_ = false;
  bool refreshPending_ = false;
  QLabel* files_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* summary_ = nullptr;
  QPushButton* take_ = nullptr;
  QPushButton* takeAll_ = nullptr;
};

// Инструменты → "Сравнить с файлом...": asks for the other file (an NPC file compares with the
// open script, a dialogue file with the pane's file) and shows the comparison.
void CompareWithFile(MainWindow& window, UserDialogs& dialogs);
// Puts "Сравнить с файлом..." (nCompare) at the end of the window's Инструменты menu, in the
// group of tools after the options that the cross references open.
void ConnectCompare(MainWindow& window, UserDialogs& dialogs);

}  // namespace zelkor::ui
