#pragma once
// Where the editor keeps its settings file and its code list files, and where it looks for
// its help file. Beside the executable when that folder can be written and is no system folder
// (a portable copy, the build tree); otherwise (an installed program, e.g. in /usr/bin, even
// when root could write there) the settings go to the user's configuration folder and the
// lists to the user's data folder. ZELKOR_HOME names one folder
// for both, for portable use and for tests.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "platform/Paths.h"

namespace zelkor::ui {

class MainWindow;

inline constexpr const char* kHomeVariable = "ZELKOR_HOME";
inline constexpr const char* kHelpFileName = "Zelkor.hlp";

enum class AppPathsSource {
  Home,              // ZELKOR_HOME
  ExecutableFolder,  // beside the executable
  UserFolders,       // the user's configuration and data folders
};

// What the choice depends on; CurrentAppPathsInputs() fills it for the running program.
struct AppPathsInputs {
  QString executableDir;
  QString executableBaseName;  // the settings file is named after it
  QString home;                // ZELKOR_HOME; empty when not set
  QString configFolder;        // QStandardPaths::AppConfigLocation
  QString dataFolder;          // QStandardPaths::AppDataLocation
  // Whether a folder may be written; platform::CheckWritableLocation when empty.
  std::function<platform::LocationAccess(const std::string&)> locationCheck;
  // Whether a folder is a system one; platform::IsSystemProgramFolder when empty.
  std::function<bool(const std::string&)> systemFolderCheck;
};

struct AppPaths {
  AppPathsSource source = AppPathsSource::ExecutableFolder;
  QString settingsFolder;
  QString settingsFile;      // settingsFolder + the settings file name of the executable
  QString listFolder;        // the code list files ("Npc.txt", ...)
  QStringList helpFolders;   // searched in this order for "Zelkor.hlp"
};

// The choice for the given inputs; creates nothing.
AppPaths ResolveAppPaths(const AppPathsInputs& inputs);

// The inputs of the running program (QCoreApplication's name must be set for the user folders).
AppPathsInputs CurrentAppPathsInputs();

// The first of the help folders that holds "Zelkor.hlp" (its full path), or empty.
QString FindHelpFile(const AppPaths& paths);

// The same for the HTML manual of the current language ("Zelkor.html" in Russian,
// "Zelkor.en.html" in English, beside the executable in the build tree and in
// <prefix>/share/zelkor when installed), else the Russian one.
QString FindManualFile(const AppPaths& paths);

// Creates the settings folder when it is missing (the settings are written at every exit);
// false when it cannot be created.
[[nodiscard]] bool PrepareSettingsFolder(const AppPaths& paths);

// Points the main window at these paths: the list folder becomes its program folder, the
// settings are read from and written to settingsFile, the help file is found among the help
// folders. Call after ConnectSettingsFile.
void UseAppPaths(MainWindow& window, const AppPaths& paths);

}  // namespace zelkor::ui
