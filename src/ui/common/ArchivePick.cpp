/*
 * Helps windows find and pick mod folders, archives and archive entries. The pickers go through
 * UserDialogs and report a cancelled dialog as an empty value. Picking an entry opens the archive,
 * lists the names the caller's filter accepts and joins the chosen name to the archive's path.
 */
#include "ui/common/ArchivePick.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "archive/EntryPath.h"
#include "archive/SlfArchive.h"
#include "ui/common/UserDialogs.h"

namespace zelkor::ui {

QString IndexFolderOf(const std::string& path) {
  if (path.empty()) return {};
  // "Data/NPCData.slf:057.npc" gives the absolute path of Data/NPCData.slf, while "Data/057.npc"
  // gives that of Data.
  if (const auto entry = archive::SplitEntryPath(path))
    return QFileInfo(QString::fromStdString(entry->archive)).absoluteFilePath();
  return QFileInfo(QString::fromStdString(path)).absolutePath();
}

QString PickModFolder(QWidget* parent, UserDialogs& dialogs, const QString& initialDir) {
  FileDialogRequest request;
  // The context is that of another window, so the text is looked up among that window's
  // translations; the same goes for the contexts used below.
  request.title = QCoreApplication::translate("zelkor::ui::xref::XrefWindow", "Папка мода");
  request.initialDir = initialDir;
  request.mustExist = true;
  request.folder = true;
  const FileDialogResult picked = dialogs.OpenFile(parent, request);
  // An accepted dialog without a path counts as cancelled, since an empty path would otherwise be
  // made absolute.
  if (!picked.accepted || picked.path.isEmpty()) return {};
  return QFileInfo(picked.path).absoluteFilePath();
}

QString PickArchive(QWidget* parent, UserDialogs& dialogs, const QString& title, const QString& initialDir) {
  FileDialogRequest request;
  request.title = title;
  request.filters = {QCoreApplication::translate("zelkor::ui::MainWindow", "Архивы игры (*.slf)"),
                     QCoreApplication::translate("zelkor::ui::MainWindow", "Все файлы (*.*)")};
  request.initialDir = initialDir;
  request.mustExist = true;
  const FileDialogResult picked = dialogs.OpenFile(parent, request);
  return picked.accepted ? picked.path : QString();
}

std::optional<std::string> PickArchiveEntry(QWidget* parent, UserDialogs& dialogs, const QString& archive,
                                            const QString& title, const QString& noneText,
                                            const std::function<bool(std::string_view)>& wanted,
                                            const std::string& current) {
  std::string error;
  const auto slf = archive::SlfArchive::Open(archive.toStdString(), error);
  if (!slf) {
    dialogs.Message(parent, QStringLiteral("Zelkor"), QString::fromStdString(error), MessageIcon::Critical);
    return std::nullopt;
  }
  QStringList names;
  // Names keep the order of the archive's entries.
  for (const archive::SlfEntry& e : slf->Entries())
    if (wanted(e.name)) names << QString::fromStdString(e.name);
  if (names.isEmpty()) {
    dialogs.Message(parent, QStringLiteral("Zelkor"), noneText.arg(archive), MessageIcon::Exclamation);
    return std::nullopt;
  }
  const archive::SlfEntry* open = current.empty() ? nullptr : slf->Find(current);
  // The list is searched for the entry's own spelling of its name. If the filter left that entry
  // out, indexOf gives -1 and the first row is offered, as it is when there is no current entry.
  const int offered = open != nullptr ? std::max(0, static_cast<int>(names.indexOf(QString::fromStdString(open->name)))) : 0;
  const auto chosen = dialogs.ChooseItem(
      parent, title, QCoreApplication::translate("zelkor::ui::MainWindow", "Файлы в архиве %1:").arg(archive), names, offered);
  if (!chosen) return std::nullopt;
  // The chosen value is a row of the filtered list, not of the archive's entries.
  return archive::JoinEntryPath(archive.toStdString(), names[*chosen].toStdString());
}

}  // namespace zelkor::ui
