#pragma once
// One undoable change of all records of the open file at once: an import from the engine's form.
#include <QUndoCommand>
#include <string>
#include <vector>

namespace zelkor::ui {

class MainWindow;

class RecordsReplaceCommand : public QUndoCommand {
 public:
  RecordsReplaceCommand(MainWindow& window, std::vector<std::string> before, std::vector<std::string> after,
                        const QString& text);
  void undo() override;
  void redo() override;

 private:
  MainWindow& window_;
  std::vector<std::string> before_, after_;
};

}  // namespace zelkor::ui
