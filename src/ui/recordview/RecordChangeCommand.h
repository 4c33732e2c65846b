#pragma once
// One undoable change of a whole record of the open file: a value editor Apply, a delete or a
// paste. The store itself stays the truth; the command only swaps the record's text.
#include <QUndoCommand>
#include <string>

namespace zelkor::ui {

class MainWindow;

class RecordChangeCommand : public QUndoCommand {
 public:
  RecordChangeCommand(MainWindow& window, int index, std::string before, std::string after,
                      const QString& text, bool refreshOnFirstRedo);
  void undo() override;
  void redo() override;

 private:
  MainWindow& window_;
  int index_;
  std::string before_, after_;
  bool firstRedo_ = true;
  bool refreshOnFirstRedo_;
};

}  // namespace zelkor::ui
