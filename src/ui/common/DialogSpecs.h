#pragma once
// Turns the file dialog descriptions of the core into requests for UserDialogs.
#include "npcfile/FileDialogs.h"
#include "ui/common/UserDialogs.h"

namespace zelkor::ui {

// Filters become "label (pattern)" entries (the dialog shows only the label); "*.*" matches
// every file, also names without a dot. initialFilter (1-based) becomes filterIndex (0-based).
FileDialogRequest ToRequest(const npcfile::FileDialogSpec& dlg);

}  // namespace zelkor::ui
