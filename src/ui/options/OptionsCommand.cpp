/*
 * Connects the main window's options command to the dialog and carries the results back. Each call
 * of showOptions builds a new dialog from the live settings, passes on immediate switches while it
 * is open, and copies the full set of its choices once exec returns.
 */
#include "ui/options/OptionsCommand.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/Association.h"
#include "ui/application/Translations.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/mainwindow/MainWindow.h"

namespace zelkor::ui {

OptionsAssociation SystemAssociation() {
  const std::string executable = QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
  platform::SystemAssociation system = platform::SystemAssociationFor(executable);
  OptionsAssociation association;
  association.store = std::move(system.store);
  association.scheme = std::move(system.scheme);
  return association;
}

// Copies just the fields the dialog edits, so other settings that changed while it was open are
// not overwritten by its older copy.
void TakeOverSwitches(settings::Settings& into, const settings::Settings& from) {
  into.showHints = from.showHints;
  into.noCloseAnimation = from.noCloseAnimation;
  into.askBeforeReplace = from.askBeforeReplace;
  into.autoShowPhrase = from.autoShowPhrase;
  into.rememberDialoguePath = from.rememberDialoguePath;
  into.autoLoadDialogue = from.autoLoadDialogue;
  into.dialogueNameFromScript = from.dialogueNameFromScript;
}

void ConnectOptionsDialog(MainWindow& window, UserDialogs& dialogs, OptionsAssociation association,
                          const QString& preferencesFile) {
  MainWindow* w = &window;
  UserDialogs* d = &dialogs;
  // window and dialogs are held as plain pointers and must outlive this function object; the
  // association is copied, with its store shared between openings.
  window.showOptions = [w, d, association, preferencesFile] {
    Options dialog(w->settings(), w->programFolder(), association, *d, w);
    if (!preferencesFile.isEmpty()) dialog.SetLanguageChoice(LanguagePreference(preferencesFile));
    QObject::connect(&dialog, &Options::switchesChanged, w, [w](const settings::Settings& s) {
      settings::Settings& live = w->settings();
      // The dialogue-file fields are left out here, as they are not settled until the dialog
      // closes.
      live.showHints = s.showHints;
      live.noCloseAnimation = s.noCloseAnimation;
      live.askBeforeReplace = s.askBeforeReplace;
      live.autoShowPhrase = s.autoShowPhrase;
      w->SwitchesChanged();
    });
    dialog.exec();
    // The result of exec is not consulted: every way of closing keeps the choices. An empty
    // preferencesFile skips both reading and writing the language.
    if (!preferencesFile.isEmpty()) (void)WriteLanguagePreference(preferencesFile, dialog.languageChoice());
    TakeOverSwitches(w->settings(), dialog.settings());
    w->SwitchesChanged();
  };
}

}  // namespace zelkor::ui
