/*
 * Turns the command line into a startup decision: the arguments are joined into one string,
 * examined, and the outcome is either shown through dialogs or handed back to the caller.
 */
#include "ui/StartupCommandLine.h"

#include "npcfile/CommandLine.h"
#include "ui/Application.h"
#include "ui/UserDialogs.h"

namespace zelkor::ui {

StartupDecision ExamineStartup(const QStringList& arguments, const QString& exeBaseName, UserDialogs& dialogs) {
  // Starts as "carry on, no file". The size message leaves it so; only the usage text sets endNow,
  // and only OpenFile names a file.
  StartupDecision decision;
  const npcfile::CommandLineResult examined =
      npcfile::ExamineCommandLine(JoinCommandLine(arguments).toStdString(), exeBaseName.toStdString());
  const QString title = QString::fromStdString(examined.title);
  QString message = QString::fromStdString(examined.message);
  message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  switch (examined.action) {
    case npcfile::CommandLineAction::ShowUsage:
      dialogs.Message(nullptr, title, message, MessageIcon::Information);
      decision.endNow = true;
      break;
    case npcfile::CommandLineAction::SizeMessage:
      dialogs.Message(nullptr, title, message, MessageIcon::Exclamation);
      break;
    case npcfile::CommandLineAction::OpenFile:
      decision.pendingCommandFile = QString::fromStdString(examined.pendingCommandFile);
      break;
    case npcfile::CommandLineAction::None:
      break;
  }
  return decision;
}

}  // namespace zelkor::ui
