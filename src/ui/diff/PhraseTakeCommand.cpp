/*
 * Writes a set of phrases into the dialogue pane as one undoable step, forwards or back, through
 * DialoguePane::SetPhrase, which is defined here too.
 */
#include "ui/diff/PhraseTakeCommand.h"

#include "ui/dialogue/DialoguePane.h"

namespace zelkor::ui {

PhraseTakeCommand::PhraseTakeCommand(DialoguePane& pane, std::string path, std::vector<PhraseTake> takes,
                                     const QString& text)
    : QUndoCommand(text), pane_(pane), path_(std::move(path)), takes_(std::move(takes)) {}

void PhraseTakeCommand::redo() { Apply(true); }
void PhraseTakeCommand::undo() { Apply(false); }

void PhraseTakeCommand::Apply(bool forward) {
  const dialogue::DialogueFile& file = pane_.file();
  if (!file.HasFile() || file.path != path_) {
    // The pane holds another file now, and the same indexes would overwrite its phrases. An
    // obsolete command is deleted by the undo stack.
    setObsolete(true);
    return;
  }
  for (const PhraseTake& t : takes_) pane_.SetPhrase(t.index, forward ? t.after : t.before);
}

void DialoguePane::SetPhrase(int index, const std::string& text) {
  // An index outside 0 to lastIndex is ignored.
  if (!file_.HasFile() || index < 0 || index > file_.lastIndex) return;
  file_.phrases[static_cast<std::size_t>(index)] = text;
  // The shown phrase goes through the text box as if typed; any other only updates Save.
  if (index == file_.currentIndex) ShowPhrase(index);
  OnPhraseTextChanged();
}

}  // namespace zelkor::ui
