#include "tool/ListFolder.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/AssociationDesktop.h"
#include "platform/Console.h"
#include "platform/PathText.h"
#include "platform/Paths.h"

namespace zelkor::tool {
namespace {

// ZELKOR_HOME when set, beside the program when that folder can be written and is no system
// folder (root may write /usr/bin, but an installed program keeps nothing there), else the user's
// data folder (<data home>/Zelkor, where an installed editor keeps them).
std::string EditorListFolder() {
  if (const auto home = platform::EnvironmentText("ZELKOR_HOME")) return *home;
  const std::string exeDir = platform::ExecutableDir();
  if (!platform::IsSystemProgramFolder(exeDir) && !platform::CheckWritableLocation(exeDir).readOnly) return exeDir;
  const std::string data = platform::UserDataFolder();
  return data.empty() ? exeDir : platform::FromFsPath(platform::ToFsPath(data) / "Zelkor");
}

}  // namespace

std::string ListFolderOr(const std::string& lists) {
  if (lists.empty()) return EditorListFolder();
  // A folder that is not there would quietly mean the built-in tables: refuse it instead.
  std::error_code ec;
  const auto status = std::filesystem::status(platform::ToFsPath(lists), ec);
  if (!std::filesystem::is_directory(status)) {
    const std::string why = std::filesystem::exists(status) ? "is not a folder" : "does not exist";
    std::cerr << "zelkor-tool: --lists " << lists << ": " << why << "\n";
    throw CLI::RuntimeError(2);
  }
  return lists;
}

}  // namespace zelkor::tool
