#pragma once
// What the dialogue file dialogs show (open, save as, listing), as data the window layer
// turns into real dialogs.
#include <string>

#include "dialogue/DialogueFile.h"
#include "npcfile/FileDialogs.h"

namespace zelkor::dialogue {

// "ОТКРЫТИЕ (SPEECH).EDT ФАЙЛА...": three file types, the first preselected; starts at the
// file's path, or in programFolder when there is none.
[[nodiscard]] npcfile::FileDialogSpec OpenDialogueDialog(const DialogueFile& file, const std::string& programFolder);

// The kind the user chose by the file type left selected (1-based, as FileDialogSpec counts).
[[nodiscard]] DialogueKind KindOfOpenDialogEntry(int entry);

// "СОХРАНИТЬ EDT ФАЙЛ КАК..." with the kind's filter; proposes the kind's default name for a
// new file. Asks before overwriting.
[[nodiscard]] npcfile::FileDialogSpec SaveDialogueAsDialog(const DialogueFile& file, const std::string& programFolder);

// The listing's save dialog: "Quotes.txt" in the program's folder, always.
[[nodiscard]] npcfile::FileDialogSpec ListingDialog(const std::string& programFolder);

}  // namespace zelkor::dialogue
