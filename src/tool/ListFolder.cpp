#include "tool/ListFolder.h"

#include <cstdlib>

#include "platform/Paths.h"

namespace zelkor::tool {
namespace {

// ZELKOR_HOME when set, beside the program when that folder can be written and is no system
// folder (root may write /usr/bin, but an installed program keeps nothing there), else the user's
// data folder (<data home>/Zelkor, where an installed editor keeps them).
std::string EditorListFolder() {
  if (const char* home = std::getenv("ZELKOR_HOME"); home != nullptr && *home != '\0') return home;
  const std::string exeDir = platform::ExecutableDir();
  if (!platform::IsSystemProgramFolder(exeDir) && !platform::CheckWritableLocation(exeDir).readOnly) return exeDir;
#ifdef _WIN32
  const char* appData = std::getenv("APPDATA");
  return appData != nullptr ? std::string(appData) + "\\Zelkor" : exeDir;
#else
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') return std::string(xdg) + "/Zelkor";
  const char* userHome = std::getenv("HOME");
  return userHome != nullptr && *userHome != '\0' ? std::string(userHome) + "/.local/share/Zelkor" : exeDir;
#endif
}

}  // namespace

std::string ListFolderOr(const std::string& lists) { return lists.empty() ? EditorListFolder() : lists; }

}  // namespace zelkor::tool
