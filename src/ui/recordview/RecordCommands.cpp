// The record commands of the main window: the two deletes, copy and paste, and the one
// write-back through which every record change reaches the store (and the undo stack).
#include <QAction>
#include <QUndoStack>

#include "ui/recordview/ByteCell.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/recordview/RecordChangeCommand.h"

namespace zelkor::ui {

RecordChangeCommand::RecordChangeCommand(MainWindow& window, int index, std::string before, std::string after,
                                         const QString& text, bool refreshOnFirstRedo)
    : QUndoCommand(text),
      window_(window),
      index_(index),
      before_(std::move(before)),
      after_(std::move(after)),
      refreshOnFirstRedo_(refreshOnFirstRedo) {}

void RecordChangeCommand::redo() {
  if (firstRedo_) {
    firstRedo_ = false;
    window_.ApplyRecord(index_, after_, refreshOnFirstRedo_);
    return;
  }
  // Undo and redo bring the changed record into view, so the user sees what happened.
  window_.SetRecordNumber(index_ + 1);
  window_.ApplyRecord(index_, after_, true);
}

void RecordChangeCommand::undo() {
  window_.SetRecordNumber(index_ + 1);
  window_.ApplyRecord(index_, before_, true);
}

void MainWindow::ApplyRecord(int index, const std::string& text, bool refreshView) {
  if (index < 0 || index >= static_cast<int>(store_.records.size())) return;
  store_.records[index] = text;
  if (index == CurrentRecordNumber() - 1) {
    FillCells();
    if (refreshView) RefreshAtPosition();
  }
  emit recordsChanged();
}

void MainWindow::StoreRecord(int index, const std::string& text, const QString& actionName, bool refreshView) {
  if (index < 0 || index >= static_cast<int>(store_.records.size()) || !npcfile::IsValidRecordText(text)) return;
  const std::string before = store_.records[index];
  if (before == text) {
    // Nothing changes in the store, but the view still shows what the command did.
    if (index == CurrentRecordNumber() - 1 && refreshView) RefreshAtPosition();
    return;
  }
  undoStack_->push(new RecordChangeCommand(*this, index, before, text, actionName, refreshView));
}

void MainWindow::DeleteFully() {
  if (!IsRecordShown()) return;
  StoreRecord(CurrentRecordNumber() - 1, npcfile::kEmptyRecord, tr("Удалить полностью"), true);
}

void MainWindow::DeleteStandard() {
  if (!IsRecordShown()) return;
  StoreRecord(CurrentRecordNumber() - 1, npcfile::kDeletedStandardRecord, tr("Удалить стандартно"), true);
}

void MainWindow::CopyRecord() {
  if (!IsRecordShown()) return;
  copiedRecord_ = RecordFromCells();
  nPaste_->setEnabled(true);
}

void MainWindow::PasteRecord() {
  if (!IsRecordShown() || !copiedRecord_) return;
  StoreRecord(CurrentRecordNumber() - 1, *copiedRecord_, tr("Вставить"), false);
}

}  // namespace zelkor::ui
