#pragma once
// Start-up of the editor: the command line, the main window, the settings file, the event loop.
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace zelkor::ui {

class MainWindow;

// The command line as one string, the way the system hands it to a program that takes one
// file name: the arguments joined with single spaces, so an unquoted path with spaces arrives whole.
QString JoinCommandLine(const QStringList& arguments);

// The toolkit's own texts (file, colour and font dialogs, edit menus) in Russian, like the
// rest of the program; false when the system has no Russian translation of them.
bool InstallRussianToolkitTexts(QCoreApplication& app);

// Reads the settings file into the window at start and writes it back at shutdown.
void ConnectSettingsFile(MainWindow& window);

// Runs the whole program; returns its exit code.
int RunEditor(int argc, char** argv);

}  // namespace zelkor::ui
