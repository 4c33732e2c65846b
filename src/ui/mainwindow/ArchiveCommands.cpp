// Opening a script straight from the game's archive: the archive is picked, then one of its
// scripts, which opens read-only (Save asks for a loose file; the archive is never written).
#include <QFileInfo>

#include "archive/EntryPath.h"
#include "modindex/FileNames.h"
#include "ui/common/ArchivePick.h"
#include "ui/mainwindow/MainWindow.h"

namespace zelkor::ui {

void MainWindow::OpenFromArchiveCommand() {
  if (!AskSaveNpc()) return;
  const QString title = tr("Открыть из архива");
  const QString archive = PickArchive(this, dialogs_, title,
                                      !lastArchive_.isEmpty() ? lastArchive_
                                      : !store_.path.empty()  ? QString::fromStdString(store_.path)
                                                              : programFolder_);
  if (archive.isEmpty()) return;
  lastArchive_ = archive;
  // The script open now is offered first when it comes from the same archive.
  const auto open = archive::SplitEntryPath(store_.path);
  const bool sameArchive = open && QFileInfo(QString::fromStdString(open->archive)) == QFileInfo(archive);
  const auto entry = PickArchiveEntry(this, dialogs_, archive, title, tr("В архиве %1 нет файлов сценариев (*.npc)"),
                                      [](std::string_view name) { return modindex::IsNpcFileName(name); },
                                      sameArchive ? open->entry : std::string());
  if (!entry) return;
  pendingCommandFile_ = *entry;
  OpenCommand(OpenMode::Command);
  pendingCommandFile_.clear();
}

}  // namespace zelkor::ui
