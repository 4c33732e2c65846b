#pragma once
// The main window's Options command: the dialog opened over the window on its settings, with
// the system's association of *.npc files for this executable.
#include "ui/options/Options.h"

namespace zelkor::ui {

class MainWindow;
class UserDialogs;

// The association in the system's own store for the running executable: the per-user registry
// classes on Windows, the freedesktop files under the user's data folder elsewhere.
OptionsAssociation SystemAssociation();

// Copies the program-wide switches the dialog edits from `from` into `into`, nothing else.
void TakeOverSwitches(settings::Settings& into, const settings::Settings& from);

// Makes the window's Options command open the dialog modally: the list files go to the
// window's program folder, the immediate switches reach the window's settings as they are
// clicked, and the dialogue-file choice when the dialog closes. With a preference file, the
// dialog shows its interface language and writes the one chosen there when it closes.
void ConnectOptionsDialog(MainWindow& window, UserDialogs& dialogs, OptionsAssociation association,
                          const QString& preferencesFile = {});

}  // namespace zelkor::ui
