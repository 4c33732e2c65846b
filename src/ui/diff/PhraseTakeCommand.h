#pragma once
// One undoable change of phrases of the dialogue pane's file: the phrases taken from another
// file. It lives on the main window's undo stack; when the pane holds another file by the time
// it is undone or redone, it leaves that file alone.
#include <QUndoCommand>
#include <string>
#include <vector>

namespace zelkor::ui {

class DialoguePane;

struct PhraseTake {
  int index = 0;
  std::string before, after;
};

class PhraseTakeCommand : public QUndoCommand {
 public:
  PhraseTakeCommand(DialoguePane& pane, std::string path, std::vector<PhraseTake> takes, const QString& text);
  void undo() override;
  void redo() override;

 private:
  void Apply(bool forward);
  DialoguePane& pane_;
  std::string path_;
  std::vector<PhraseTake> takes_;
};

}  // namespace zelkor::ui
