// The file commands of the main window: Open, New, Save, Save As, the save prompt, and the
// NPC file dialogs with their size check.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QUndoStack>
#include <cerrno>

#include "archive/EntryPath.h"
#include "npcfile/CommandLine.h"
#include "npcfile/Common.h"
#include "npcfile/FileDialogs.h"
#include "platform/Paths.h"
#include "ui/common/DialogSpecs.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/common/ModifiedMark.h"
#include "ui/common/UserDialogs.h"

namespace zelkor::ui {
namespace {
const QString kTitle = QStringLiteral("Zelkor");
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The name the panels show: an archive's entry by its own name, not the archive's.
std::string ShownFileName(const std::string& path) {
  return archive::SplitEntryPath(path) ? archive::OwnFileName(path) : npcfile::FileNameOf(path);
}
}  // namespace

bool MainWindow::IsReadOnlyLocation(const QString& path, bool showMessage) {
  const platform::LocationAccess access =
      locationCheck ? locationCheck(path.toStdString()) : platform::CheckWritableLocation(path.toStdString());
  if (!access.readOnly) return false;
  if (showMessage)
    dialogs_.Message(this, kTitle, Q(npcfile::LocationRefusalMessage(access)), MessageIcon::Exclamation);
  return true;
}

// The size check shared by every way of opening: the file must still be there and be 1600 bytes.
bool MainWindow::CheckCandidate(const std::string& candidate) {
  const npcfile::FileProbe probe = npcfile::ProbeFile(candidate);
  if (!probe.exists || !probe.size) {
    // A file that is there but has no size (a named pipe) is reported for what it is; an
    // archive's entry that cannot be read, with the archive's reason.
    const std::string message =
        archive::SplitEntryPath(candidate) ? npcfile::MakeErrorText(npcfile::ErrorKind::Read) + "\n" + probe.errorText
        : probe.exists ? npcfile::FileErrorMessage(npcfile::ErrorKind::Read, probe.errorCode, probe.errorText)
                       : npcfile::FileErrorMessage(npcfile::ErrorKind::Read, ENOENT);
    dialogs_.Message(this, kTitle, Q(message), MessageIcon::Critical);
    return false;
  }
  if (auto message = npcfile::CheckNpcFileSize(candidate, *probe.size)) {
    dialogs_.Message(this, kTitle, Q(*message), MessageIcon::Exclamation);
    return false;
  }
  return true;
}

std::optional<std::string> MainWindow::CdOpen(OpenMode mode) {
  std::string candidate;
  if (mode == OpenMode::Command) {
    candidate = pendingCommandFile_;
  } else {
    const auto dlg = npcfile::OpenNpcDialog(npcfile::OpenMode::Open, store_, programFolder_.toStdString());
    const FileDialogResult picked = dialogs_.OpenFile(this, ToRequest(dlg));
    if (!picked.accepted || picked.path.isEmpty()) return std::nullopt;
    candidate = picked.path.toStdString();
  }
  if (!CheckCandidate(candidate)) return std::nullopt;
  return candidate;
}

bool MainWindow::AskSaveNpc() {
  if (store_.loadedHex.empty() || !npcfile::IsNpcModified(store_)) return true;
  const QString question = store_.isNew ? tr("Сохранть новый NPC файл?") : tr("Сохранть %1 ?").arg(Q(store_.path));
  const Answer a = dialogs_.Ask(this, kTitle, question, MessageIcon::Question, Buttons::YesNoCancel, Answer::Yes);
  if (a == Answer::Cancel) return false;
  if (a == Answer::No) return true;
  if (store_.isNew) return SaveAsCommand();
  return npcfile::FileExists(store_.path) ? SaveCommand() : SaveAsCommand();
}

void MainWindow::OpenCommand(OpenMode mode) {
  if (mode == OpenMode::User && !AskSaveNpc()) return;
  const std::string previousPath = store_.path;
  const std::string previousName = store_.fileName;
  const std::string previousType = store_.fileType;
  if (mode != OpenMode::Reopen) {
    const auto candidate = CdOpen(mode);
    if (!candidate) return;
    store_.path = *candidate;
    store_.fileName = ShownFileName(store_.path);
  }
  const npcfile::FileOutcome read = npcfile::ReadNpcFile(store_, store_.path);
  if (!read.ok()) {
    // The store keeps the previous file, so its path and name must stay with it.
    store_.path = previousPath;
    store_.fileName = previousName;
    dialogs_.Message(this, kTitle, Q(read.message), MessageIcon::Critical);
    return;
  }
  store_.isNew = false;
  fileOpen_ = true;
  // A reload after saving shows the same records, so the undo steps still apply to them; a
  // file opened anew, or reloaded in another layout, starts a history of its own.
  if (mode != OpenMode::Reopen || store_.fileType != previousType) undoStack_->clear();
  ShowFilePanels();
  EnableFileControls();
  RecordChanged(slider_->value());
  emit recordsChanged();
  if (mode != OpenMode::Reopen && autoLoadDialogue) autoLoadDialogue();
}

bool MainWindow::OpenFileAt(const QString& path) {
  if (!AskSaveNpc()) return false;
  pendingCommandFile_ = path.toStdString();
  OpenCommand(OpenMode::Command);
  pendingCommandFile_.clear();
  return fileOpen_ && store_.path == path.toStdString();
}

void MainWindow::NewCommand() {
  if (!AskSaveNpc()) return;
  npcfile::NewNpcFile(store_);
  fileOpen_ = true;
  undoStack_->clear();
  ShowFilePanels();
  EnableFileControls();
  RecordChanged(slider_->value());
  emit recordsChanged();
}

bool MainWindow::WriteStoreTo(const QString& path) {
  const npcfile::FileOutcome written = npcfile::WriteNpcFile(path.toStdString(), npcfile::EncodeNpcFile(store_));
  if (!written.ok()) {
    dialogs_.Message(this, kTitle, Q(written.message), MessageIcon::Critical);
    return false;
  }
  return true;
}

bool MainWindow::SaveCommand() {
  if (!fileOpen_) return false;
  // The game's archive is never written: its entries are saved as loose files.
  if (store_.isNew || store_.path.empty() || archive::SplitEntryPath(store_.path)) return SaveAsCommand();
  if (IsReadOnlyLocation(Q(store_.path), true)) return SaveAsCommand();
  if (!npcfile::FileExists(store_.path)) return SaveAsCommand();
  if (!WriteStoreTo(Q(store_.path))) return false;
  store_.loadedHex.clear();
  OpenCommand(OpenMode::Reopen);
  return true;
}

bool MainWindow::SaveAsCommand() {
  if (!fileOpen_) return false;
  for (;;) {
    const auto dlg = npcfile::SaveNpcAsDialog(store_);
    FileDialogRequest request = ToRequest(dlg);
    if (const auto loose = archive::LoosePathFor(store_.path)) {
      // An archive's entry goes where the game reads loose files first: the mod folder's NPCData.
      const QFileInfo proposed(Q(*loose));
      request.initialDir = proposed.absoluteDir().exists() ? proposed.absolutePath()
                                                           : QFileInfo(proposed.absolutePath()).absolutePath();
      request.fileName = proposed.fileName();
    } else if (request.initialDir.isEmpty()) {
      request.initialDir = store_.path.empty() ? programFolder_ : QFileInfo(Q(store_.path)).absolutePath();
    }
    const FileDialogResult chosen = dialogs_.SaveFile(this, request);
    if (!chosen.accepted || chosen.path.isEmpty()) return false;
    if (IsReadOnlyLocation(chosen.path, true)) continue;
    if (!WriteStoreTo(chosen.path)) return false;
    store_.path = chosen.path.toStdString();
    store_.fileName = npcfile::FileNameOf(store_.path);
    store_.loadedHex.clear();
    OpenCommand(OpenMode::Reopen);
    return true;
  }
}

void MainWindow::EnableFileControls() {
  slider_->setEnabled(true);
  for (QAction* a :
       {nSave_, nSaveAs_, nCurrent_, nEdit_, nDelStand_, nCopy_, nDelFull_, nFirst_, nLast_, nExportJson_})
    a->setEnabled(true);
  recordMenu_->setEnabled(true);
  recordMenu_->menuAction()->setEnabled(true);
}

void MainWindow::ShowModifiedState() {
  if (!fileOpen_) return;
  ShowModifiedMark(*fileIcon_, !store_.loadedHex.empty() && npcfile::IsNpcModified(store_), FileIcon(false));
}

void MainWindow::ShowFilePanels() {
  ShowModifiedState();
  if (store_.isNew) {
    pathPanel_->setText(tr("Новый"));
    pathPanel_->setToolTip({});
    namePanel_->setText(tr("Новый"));
  } else {
    pathPanel_->setText(Q(store_.path));
    pathPanel_->setToolTip(Q(store_.path));
    namePanel_->setText(Q(store_.fileName));
    SbarPathCorrect();
  }
  SbarNameCorrect();
}

}  // namespace zelkor::ui
