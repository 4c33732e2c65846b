#pragma once
// The "Пробный разговор..." command of the tools menu and its window.
namespace zelkor::ui {
class MainWindow;
class UserDialogs;

// Adds the command (Ctrl+T) at the end of the tools menu, after a separator. The window is made
// on first use and lives as long as the main window.
void ConnectDryRun(MainWindow& window, UserDialogs& dialogs);
}  // namespace zelkor::ui
