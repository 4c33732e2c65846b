/*
 * Decides where settings, lists and help files live, then makes the main window use those places.
 * CurrentAppPathsInputs gathers the facts of the running program, ResolveAppPaths turns them into
 * a set of paths without creating anything, and UseAppPaths wraps the window's callbacks around
 * the result. Keeping the inputs apart from the choice lets a caller supply folders and checks of
 * its own.
 */
#include "ui/application/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "l10n/Tr.h"
#include "manual/Manual.h"
#include "settings/OwnPreferences.h"
#include "settings/SettingsFile.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/mainwindow/MainWindow.h"

namespace zelkor::ui {
namespace {

// Empty must stay empty, as it means "not set": QDir takes an empty path for the current folder,
// which would then pass for a real choice.
QString Clean(const QString& folder) { return folder.isEmpty() ? folder : QDir::cleanPath(QDir(folder).absolutePath()); }

// A folder the program may keep its own files in: writable, and no system folder.
bool Portable(const AppPathsInputs& inputs, const QString& folder) {
  const std::string path = QDir::toNativeSeparators(folder).toStdString();
  const bool system =
      inputs.systemFolderCheck ? inputs.systemFolderCheck(path) : platform::IsSystemProgramFolder(path);
  // The system check comes first, so a system folder is refused even when it can be written.
  if (system) return false;
  const platform::LocationAccess access =
      inputs.locationCheck ? inputs.locationCheck(path) : platform::CheckWritableLocation(path);
  return !access.readOnly;
}

QString SettingsFileIn(const QString& folder, const QString& baseName) {
  return QString::fromStdString(
      settings::SettingsFilePath(QDir::toNativeSeparators(folder).toStdString(), baseName.toStdString()));
}

// The first mention keeps its place in the search order; empty and repeated folders are dropped.
void AddFolder(QStringList& folders, const QString& folder) {
  if (!folder.isEmpty() && !folders.contains(folder)) folders << folder;
}

}  // namespace

AppPaths ResolveAppPaths(const AppPathsInputs& inputs) {
  AppPaths paths;
  const QString exeDir = Clean(inputs.executableDir);
  const QString home = Clean(inputs.home);
  const QString dataFolder = Clean(inputs.dataFolder);
  // A set home wins without being tested for write access; the executable's folder has to pass
  // Portable first.
  if (!home.isEmpty()) {
    paths.source = AppPathsSource::Home;
    paths.settingsFolder = home;
    paths.listFolder = home;
  } else if (!exeDir.isEmpty() && Portable(inputs, exeDir)) {
    paths.source = AppPathsSource::ExecutableFolder;
    paths.settingsFolder = exeDir;
    paths.listFolder = exeDir;
  } else {
    paths.source = AppPathsSource::UserFolders;
    paths.settingsFolder = Clean(inputs.configFolder);
    paths.listFolder = dataFolder;
  }
  paths.settingsFile = SettingsFileIn(paths.settingsFolder, inputs.executableBaseName);

  AddFolder(paths.helpFolders, home);
  AddFolder(paths.helpFolders, exeDir);
  AddFolder(paths.helpFolders, dataFolder);
  // An installed program: <prefix>/bin/zelkor keeps its help in <prefix>/share/zelkor.
  const QFileInfo exeInfo(exeDir);
  // Clean has removed any trailing slash, without which fileName() would be empty. For /usr/bin
  // the added folder is /usr/share/zelkor, searched last.
  if (!exeDir.isEmpty() && exeInfo.fileName() == QLatin1String("bin"))
    AddFolder(paths.helpFolders, QDir::cleanPath(exeDir + QStringLiteral("/../share/zelkor")));
  return paths;
}

AppPathsInputs CurrentAppPathsInputs() {
  AppPathsInputs inputs;
  inputs.executableDir = QString::fromStdString(platform::ExecutableDir());
  inputs.executableBaseName = QString::fromStdString(platform::ExecutableBaseName());
  inputs.home = qEnvironmentVariable(kHomeVariable);
  inputs.configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  inputs.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return inputs;
}

namespace {
QString FindInHelpFolders(const AppPaths& paths, const char* name) {
  for (const QString& folder : paths.helpFolders) {
    const QFileInfo file(QDir(folder).filePath(QString::fromLatin1(name)));
    // isFile() passes over a folder that happens to bear the name, and the search goes on.
    if (file.isFile()) return QDir::toNativeSeparators(file.absoluteFilePath());
  }
  return {};
}
}  // namespace

QString FindHelpFile(const AppPaths& paths) { return FindInHelpFolders(paths, kHelpFileName); }

QString FindManualFile(const AppPaths& paths) {
  // The manual of the current language, else the Russian one, which every build has.
  const QString own = FindInHelpFolders(paths, manual::ManualFileName(l10n::CurrentLanguageCode()).c_str());
  return own.isEmpty() ? FindInHelpFolders(paths, manual::kManualFileName) : own;
}

// mkpath also succeeds when the folder is already there. An empty folder name, left when no
// configuration folder is known, gives false.
bool PrepareSettingsFolder(const AppPaths& paths) {
  return !paths.settingsFolder.isEmpty() && QDir().mkpath(paths.settingsFolder);
}

// Call it once per window, after ConnectSettingsFile. Called earlier, it would wrap empty
// callbacks and then be overwritten. A second call would wrap the first wrapper, which ignores the
// path it is given and keeps its own file.
void UseAppPaths(MainWindow& window, const AppPaths& paths) {
  window.SetProgramFolder(QDir::toNativeSeparators(paths.listFolder));
  const std::string file = paths.settingsFile.toStdString();
  auto read = std::move(window.readSettings);
  // The window's path argument is dropped in favour of the resolved file. An empty inner callback
  // gives false instead of throwing.
  window.readSettings = [read = std::move(read), file](const std::string&, settings::Settings& s) {
    return read && read(file, s);
  };
  auto write = std::move(window.writeSettings);
  window.writeSettings = [write = std::move(write), file, paths](const std::string&, const settings::Settings& s) {
    // The folder is made just before writing, so reading settings never creates it.
    return write && PrepareSettingsFolder(paths) && write(file, s);
  };
  // The lookup runs at each call on a copied set of paths, so the manual follows the language
  // current at that moment.
  window.helpFile = [paths] { return FindHelpFile(paths); };
  window.manualFile = [paths] { return FindManualFile(paths); };
  if (DialoguePane* pane = window.dialoguePane()) {
    pane->UsePreferencesFile(QString::fromStdString(settings::OwnPreferencesPath(file)));
  }
}

}  // namespace zelkor::ui
