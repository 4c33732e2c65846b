#pragma once
// The initialisation step of the editor: what the command line asks for, and the message it
// shows before the window exists.
#include <QString>
#include <QStringList>

namespace zelkor::ui {

class UserDialogs;

#include <string>

struct StartupDecision {
  bool endNow = false;             // the usage text was shown: end before the window shows
  std::string pendingCommandFile;  // a 1600-byte file to open once the window is loaded, absolute
};

// Examines the command line (the arguments after the program name joined by blanks, as their
// bytes); shows the usage text or the size message through dialogs.
StartupDecision ExamineStartup(const std::string& commandLine, const QString& exeBaseName, UserDialogs& dialogs);
// The same for arguments given as texts.
StartupDecision ExamineStartup(const QStringList& arguments, const QString& exeBaseName, UserDialogs& dialogs);

}  // namespace zelkor::ui
