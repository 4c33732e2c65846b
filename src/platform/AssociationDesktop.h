#pragma once
// The freedesktop side of the *.npc association: files under the user's data folder, and the
// desktop's own tools that pick them up. Compiled on every platform; used on Linux.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Association.h"

namespace zelkor::platform {

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share; empty without either.
// On Windows the user's application data folder (%APPDATA%).
std::string UserDataFolder();
// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config; empty without either.
std::string UserConfigFolder();

// Environment variables set for a tool on top of the program's own environment.
using ToolEnvironment = std::vector<std::pair<std::string, std::string>>;

// Runs a program found on PATH with exactly these arguments (no shell), its output discarded,
// and waits for it at most timeoutMs (then it is killed); false when it cannot be started,
// fails or takes too long. Used for the desktop's tools, which may well be missing.
bool RunTool(const std::vector<std::string>& argv, const ToolEnvironment& environment = {},
             int timeoutMs = 10000);

// Keys are paths relative to the data folder, values the files' text. Files are written through
// ReplaceFile. Publishing runs update-mime-database and update-desktop-database on the data
// folder and, after a registration, makes the desktop entry the default for the type with
// xdg-mime. Every tool is told the store's data and config folders (XDG_DATA_HOME,
// XDG_CONFIG_HOME), so a store over temporary folders never touches the real user's files.
// Takes the line that makes our desktop entry the default for *.npc files out of the
// "[Default Applications]" section of a mimeapps.list; other lines stay as they are.
void RemoveOurDefault(const std::string& mimeappsPath);

class DesktopAssociationStore : public AssociationStore {
 public:
  using Runner = std::function<bool(const std::vector<std::string>& argv, const ToolEnvironment& environment)>;

  DesktopAssociationStore(std::string dataFolder, std::string configFolder, Runner runner = DefaultRunner());

  std::optional<std::string> Read(const std::string& key) override;
  [[nodiscard]] bool Write(const std::string& key, const std::string& value) override;
  bool Remove(const std::string& key) override;
  void Publish(bool registered) override;
  std::string LastError() const override { return lastError_; }

  const std::string& dataFolder() const { return dataFolder_; }
  static Runner DefaultRunner();  // RunTool

 private:
  std::string FullPath(const std::string& key) const;  // empty for a key that leaves the folder

  std::string dataFolder_;
  std::string configFolder_;
  Runner runner_;
  std::string lastError_;
};

}  // namespace zelkor::platform
