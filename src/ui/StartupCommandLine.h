#pragma once
// The initialisation step of the editor: what the command line asks for, and the message it
// shows before the window exists.
#include <QString>
#include <QStringList>

namespace zelkor::ui {

class UserDialogs;

struct StartupDecision {
  bool endNow = false;        // the usage text was shown: end before the window shows
  QString pendingCommandFile; // a 1600-byte file to open once the window is loaded
};

// Examines the arguments (without the program name) joined as the system passes one file
// name; shows the usage text or the size message through dialogs.
StartupDecision ExamineStartup(const QStringList& arguments, const QString& exeBaseName, UserDialogs& dialogs);

}  // namespace zelkor::ui
