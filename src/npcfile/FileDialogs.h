#pragma once
// What the NPC file dialogs show, as data the window layer turns into real dialogs, and the
// checks that go with them: the 1600-byte size check and the check of a remembered path.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "npcfile/RecordStore.h"
#include "platform/DriveType.h"

namespace zelkor::npcfile {

struct FilterEntry {
  std::string label;    // "*.npc", "все файлы (*.*)", "Buka: АВ"
  std::string pattern;  // "*.npc", "*.*"
};

struct FileDialogSpec {
  std::string title;
  std::vector<FilterEntry> filters;
  int initialFilter = 1;          // 1-based, as the dialogs count their entries
  bool mustExist = false;         // open: the file must exist
  bool confirmOverwrite = false;  // save: ask before overwriting
  std::string proposedName;       // the file name preset in the dialog
  std::string initialPath;        // the folder (or full path) the dialog starts in; empty: unchanged
};

// The filter entries joined the classic way: "label|pattern|label|pattern".
[[nodiscard]] std::string FilterString(const FileDialogSpec& dlg);

// Why the open dialog is shown: the Open command, or picking the source of a conversion.
// (Start-up with a file on the command line shows no dialog at all.)
enum class OpenMode { Open, Select };

// The open dialog: "ОТКРЫТИЕ NPC ФАЙЛА" or "ИЗМЕНЕНИЕ ФОРМАТА NPC ФАЙЛА"; starts at the open
// file's path, or in programFolder when there is none.
[[nodiscard]] FileDialogSpec OpenNpcDialog(OpenMode mode, const RecordStore& store, const std::string& programFolder);

// The save dialog of the conversion; its initial entry is the layout the source lacks.
[[nodiscard]] FileDialogSpec SaveAsFormatDialog(NpcLayout sourceLayout, const std::string& proposedName);
// The target layout the user left selected in that dialog: entry 1 Buka, any other standard.
[[nodiscard]] NpcLayout LayoutOfSaveAsFormatEntry(int entry);

// The Save As dialog of the NPC file commands: "СОХРАНИТЬ NPC ФАЙЛ КАК...".
[[nodiscard]] FileDialogSpec SaveNpcAsDialog(const RecordStore& store);

// "Размер файла " + path + line break + "меньше"/"больше" + " чем 1600 байт".
[[nodiscard]] std::string SizeMessage(const std::string& path, std::uintmax_t size);
// The size message for a file that is not 1600 bytes long; nothing for one that is.
[[nodiscard]] std::optional<std::string> CheckNpcFileSize(const std::string& path, std::uintmax_t size);

// The size check on disk: the message when the file is not 1600 bytes, or the error text when
// it cannot be measured; nothing when it may be opened.
[[nodiscard]] std::optional<std::string> CheckNpcFileSizeOnDisk(const std::string& path);

// Start-up with a file on the command line: the store takes over its path and, as its file
// name, the part after the last separator (the whole text when it has none).
void TakeOverCommandFile(RecordStore& store, const std::string& commandFile);

// A path and file name remembered in the settings, after checking them.
struct KnownPath {
  std::string path;
  std::string fileName;
};

using DriveTypeProbe = std::function<platform::DriveType(const std::string& path)>;

// Keeps a remembered path only when it lies on a fixed disk and its file exists; the file
// name becomes the part after the last separator. Otherwise both come back empty. A bare drive
// root (three characters) keeps currentFileName.
[[nodiscard]] KnownPath PathExist(const std::string& path, const std::string& currentFileName,
                                  const DriveTypeProbe& driveType = platform::DriveTypeOf);

}  // namespace zelkor::npcfile
