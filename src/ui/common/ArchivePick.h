#pragma once
// The game's archives in the editor's windows: the folder a window indexes for an open file
// (the archive, for a file read from one), and picking a mod's folder, an archive or one of its files.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace zelkor::ui {

class UserDialogs;

// The absolute folder whose files the open file belongs to: the archive itself for a file
// read from one ("Data/NPCData.slf:057.npc"), else the file's folder; empty for no path.
QString IndexFolderOf(const std::string& path);

// Asks for a mod's folder, starting in `initialDir`; its absolute path, or empty when the user
// cancelled.
QString PickModFolder(QWidget* parent, UserDialogs& dialogs, const QString& initialDir);

// Asks for a game archive (*.slf); its path, or empty when the user cancelled.
QString PickArchive(QWidget* parent, UserDialogs& dialogs, const QString& title, const QString& initialDir);

// One file of the archive among those `wanted` takes, picked by the user with `current`
// offered first: "ARCHIVE:ENTRY", or nothing when the user cancelled or the archive cannot be
// read or holds no such file (said in a message, `noneText` with %1 for the archive).
std::optional<std::string> PickArchiveEntry(QWidget* parent, UserDialogs& dialogs, const QString& archive,
                                            const QString& title, const QString& noneText,
                                            const std::function<bool(std::string_view)>& wanted,
                                            const std::string& current = {});

}  // namespace zelkor::ui
