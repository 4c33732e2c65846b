/*
 * Turns the command line into a decision for the start-up code: end now, open a file later, or
 * just go on. The core examines the text, and the answer is acted on here by showing a message or
 * filling in the decision.
 */
#include "ui/application/StartupCommandLine.h"

#include "npcfile/CommandLine.h"
#include "ui/application/Application.h"
#include "ui/common/UserDialogs.h"

namespace zelkor::ui {

// Joins the texts and hands them on as UTF-8 bytes, so both overloads follow the same rules.
StartupDecision ExamineStartup(const QStringList& arguments, const QString& exeBaseName, UserDialogs& dialogs) {
  return ExamineStartup(JoinCommandLine(arguments).toStdString(), exeBaseName, dialogs);
}

StartupDecision ExamineStartup(const std::string& commandLine, const QString& exeBaseName, UserDialogs& dialogs) {
  StartupDecision decision;
  const npcfile::CommandLineResult examined = npcfile::ExamineCommandLine(commandLine, exeBaseName.toStdString());
  const QString title = QString::fromStdString(examined.title);
  QString message = QString::fromStdString(examined.message);
  // The dialogs get plain line feeds in place of the core's CR LF pairs.
  message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  switch (examined.action) {
    case npcfile::CommandLineAction::ShowUsage:
      dialogs.Message(nullptr, title, message, MessageIcon::Information);
      decision.endNow = true;
      break;
    case npcfile::CommandLineAction::SizeMessage:
      // Only a message: endNow stays false and no file is pending, so the editor starts without
      // one.
      dialogs.Message(nullptr, title, message, MessageIcon::Exclamation);
      break;
    case npcfile::CommandLineAction::OpenFile:
      // Made absolute now: later it is shown, remembered and opened again from other folders.
      decision.pendingCommandFile = npcfile::AbsoluteCommandFile(examined.pendingCommandFile);
      break;
    case npcfile::CommandLineAction::None:
      break;
  }
  return decision;
}

}  // namespace zelkor::ui
