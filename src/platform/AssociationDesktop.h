#pragma once
// The freedesktop side of the *.npc association: files under the user's data folder, and the
// desktop's own tools that pick them up. Compiled on every platform; used on Linux.
#include <functional>
#include <string>
#include <vector>

#include "platform/Association.h"

namespace zelkor::platform {

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share; empty without either.
std::string UserDataFolder();

// Runs a program found on PATH with exactly these arguments (no shell) and waits for it, at
// most timeoutMs; false when it cannot be started, fails or takes too long. Used for the
// desktop's tools, which may well be missing.
bool RunTool(const std::vector<std::string>& argv, int timeoutMs = 10000);

// Keys are paths relative to the data folder, values the files' text. Files are written through
// ReplaceFile. Publishing runs update-mime-database on the folder's mime/ and, after a
// registration, makes the desktop entry the default for the type with xdg-mime; tests pass
// their own runner so that no tool touches the real user's settings.
class DesktopAssociationStore : public AssociationStore {
 public:
  using Runner = std::function<bool(const std::vector<std::string>& argv)>;

  explicit DesktopAssociationStore(std::string dataFolder, Runner runner = DefaultRunner());

  std::optional<std::string> Read(const std::string& key) override;
  [[nodiscard]] bool Write(const std::string& key, const std::string& value) override;
  bool Remove(const std::string& key) override;
  void Publish(bool registered) override;

  const std::string& dataFolder() const { return dataFolder_; }
  static Runner DefaultRunner();

 private:
  std::string FullPath(const std::string& key) const;  // empty for a key that leaves the folder

  std::string dataFolder_;
  Runner runner_;
};

}  // namespace zelkor::platform
