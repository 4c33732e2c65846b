// Opening a script straight from the game's archive: the archive is picked, then one of its
// scripts, which opens read-only (Save asks for a loose file; the archive is never written).
#include <QFileInfo>

#include "archive/EntryPath.h"
#include "archive/SlfArchive.h"
#include "modindex/FileNames.h"
#include "ui/common/UserDialogs.h"
#include "ui/mainwindow/MainWindow.h"

namespace zelkor::ui {

void MainWindow::OpenFromArchiveCommand() {
  if (!AskSaveNpc()) return;
  FileDialogRequest request;
  request.title = tr("Открыть из архива");
  request.filters = {tr("Архивы игры (*.slf)"), tr("Все файлы (*.*)")};
  request.initialDir = !lastArchive_.isEmpty() ? lastArchive_
                       : !store_.path.empty()  ? QString::fromStdString(store_.path)
                                               : programFolder_;
  request.mustExist = true;
  const FileDialogResult picked = dialogs_.OpenFile(this, request);
  if (!picked.accepted || picked.path.isEmpty()) return;
  const std::string path = picked.path.toStdString();
  std::string error;
  const auto slf = archive::SlfArchive::Open(path, error);
  if (!slf) {
    dialogs_.Message(this, QStringLiteral("Zelkor"), QString::fromStdString(error), MessageIcon::Critical);
    return;
  }
  lastArchive_ = picked.path;
  QStringList scripts;
  for (const archive::SlfEntry& e : slf->Entries())
    if (modindex::IsNpcFileName(e.name)) scripts << QString::fromStdString(e.name);
  if (scripts.isEmpty()) {
    dialogs_.Message(this, QStringLiteral("Zelkor"), tr("В архиве %1 нет файлов сценариев (*.npc)").arg(picked.path),
                     MessageIcon::Exclamation);
    return;
  }
  // The script open now is offered first when it comes from the same archive.
  int current = 0;
  if (const auto open = archive::SplitEntryPath(store_.path); open && QFileInfo(QString::fromStdString(open->archive)) == QFileInfo(picked.path)) {
    const auto* entry = slf->Find(open->entry);
    if (entry != nullptr) current = std::max(0, static_cast<int>(scripts.indexOf(QString::fromStdString(entry->name))));
  }
  const auto chosen = dialogs_.ChooseItem(this, tr("Открыть из архива"), tr("Файлы сценариев в архиве %1:").arg(picked.path),
                                          scripts, current);
  if (!chosen) return;
  pendingCommandFile_ = archive::JoinEntryPath(path, scripts[*chosen].toStdString());
  OpenCommand(OpenMode::Command);
  pendingCommandFile_.clear();
}

}  // namespace zelkor::ui
