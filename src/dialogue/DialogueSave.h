#pragma once
// Where a save goes: in place, or through the save dialog, and the read-only refusal.
#include <functional>
#include <optional>
#include <string>

#include "dialogue/DialogueFile.h"
#include "platform/DriveType.h"

namespace zelkor::dialogue {

enum class SaveRoute { InPlace, AskForPath };

using DriveTypeProbe = std::function<platform::DriveType(const std::string& path)>;

// Only a file that exists on a fixed disk is saved in place; new files, files on other drives
// (removable, network, read-only media) and files no longer on disk go through the dialog.
SaveRoute ChooseSaveRoute(const DialogueFile& file, const DriveTypeProbe& driveType = platform::DriveTypeOf);

// The file name the save dialog proposes: the kind's default name for a new file.
std::string ProposedSaveName(const DialogueFile& file);

// The "read-only disk" message for a path that cannot be written, or nothing.
std::optional<std::string> ReadOnlyRefusal(const std::string& path);

// Saves to a path the user chose: refuses a read-only location (path unchanged, error
// ReadOnly with the message), else takes the path and name and runs WriteFormat.
[[nodiscard]] SaveResult SaveDialogueAs(DialogueFile& file, const std::string& path);

}  // namespace zelkor::dialogue
