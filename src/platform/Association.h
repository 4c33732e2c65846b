#pragma once
// Making the editor the program that opens *.npc files from the desktop. The logic works over a
// small key/value store: on Windows the per-user registry classes (a key path and its default
// value), on Linux the files of the freedesktop association under the user's data folder (a
// path relative to that folder and the file's text). A scheme lists what to write for the
// running program and which entries the check compares. None of these shows a message.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelkor::platform {

class AssociationStore {
 public:
  virtual ~AssociationStore() = default;
  // The value held under key, or nothing when the key or its value is missing or unreadable.
  virtual std::optional<std::string> Read(const std::string& key) = 0;
  // Creates the key when needed and sets its value.
  [[nodiscard]] virtual bool Write(const std::string& key, const std::string& value) = 0;
  // Deletes the key with everything under it; true also when it did not exist.
  virtual bool Remove(const std::string& key) = 0;
  // Tells the system that the association changed (after a registration or a removal).
  virtual void Publish(bool registered) { (void)registered; }
  // Why the last Write failed, as the system put it; empty when it did not say.
  virtual std::string LastError() const { return {}; }
};

enum class Compare { None, Exact, IgnoreAsciiCase };

struct AssociationEntry {
  std::string key;
  std::string value;
  Compare check = Compare::None;  // how IsNpcAssociated compares it; None: not compared
};

struct AssociationScheme {
  std::vector<AssociationEntry> entries;  // written in this order
  // Removed in this order; each only while its `ownedIf` entry (when given) still holds our
  // value, so another program's association of the extension is left alone.
  struct Removal {
    std::string key;
    std::optional<std::size_t> ownedIf;  // index into entries
  };
  std::vector<Removal> removals;
};

// The program identifier the file type is registered under.
inline constexpr const char* kNpcProgId = "Zelkor";
inline constexpr const char* kNpcTypeDescription = "NPC SCRIPT FILE (Ja2/UB games)";

// Windows: the six registry entries under the classes root for an executable path
// ("C:\Tools\Zelkor.exe"); the command quotes the program and the file ("...exe" "%1").
AssociationScheme RegistryScheme(const std::string& executablePath);

// Linux: a desktop entry "applications/zelkor-npc.desktop" and a shared-mime-info package
// "mime/packages/zelkor-npc.xml" that gives *.npc the type below. The entry's command is
// the quoted, escaped executable path and %f. Nothing when the path cannot be written in a
// desktop entry (a line break or another control character in it).
inline constexpr const char* kNpcMimeType = "application/x-ja2-npc";
inline constexpr const char* kNpcDesktopFile = "zelkor-npc.desktop";
// The program's icon in the desktop's icon theme (the package installs it), shown for the
// program and for *.npc files.
inline constexpr const char* kNpcIconName = "org.zelkor.Zelkor";
inline constexpr const char* kDesktopEntryKey = "applications/zelkor-npc.desktop";
inline constexpr const char* kMimePackageKey = "mime/packages/zelkor-npc.xml";
std::optional<AssociationScheme> DesktopScheme(const std::string& executablePath);

// The Exec value of a desktop entry that runs executablePath on one file: the path quoted and
// escaped by the desktop entry rules, then " %f". Nothing for a path with control characters.
std::optional<std::string> DesktopExecCommand(const std::string& executablePath);

// True when every compared entry of the scheme is present with its value.
bool IsNpcAssociated(AssociationStore& store, const AssociationScheme& scheme);
// Writes every entry in order (a failing entry does not stop the others), then publishes.
// True when every entry was written.
bool RegisterNpcAssociation(AssociationStore& store, const AssociationScheme& scheme);
// Removes the scheme's keys (failures ignored), then publishes.
void RemoveNpcAssociation(AssociationStore& store, const AssociationScheme& scheme);

// The system's own store with the scheme for an executable path ("C:\Tools\Zelkor.exe",
// "/opt/zelkor/zelkor"): the registry classes on Windows, the desktop files elsewhere. No
// scheme when the path cannot be written into one (AssociationSystem.cpp).
struct SystemAssociation {
  std::shared_ptr<AssociationStore> store;
  std::optional<AssociationScheme> scheme;
};
SystemAssociation SystemAssociationFor(const std::string& executablePath);

// The same for the running program in the system's own store (AssociationSystem.cpp).
bool IsNpcAssociated();
bool RegisterNpcAssociation();
void RemoveNpcAssociation();

}  // namespace zelkor::platform
