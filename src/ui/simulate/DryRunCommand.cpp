/*
 * Adds the dry-run command to the tools menu; each trigger points the single window at the main
 * window's file and shows it.
 */
#include "ui/simulate/DryRunCommand.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <memory>

#include "ui/mainwindow/MainWindow.h"
#include "ui/common/ToolWindow.h"
#include "ui/simulate/DryRunWindow.h"

namespace zelkor::ui {

void ConnectDryRun(MainWindow& window, UserDialogs& dialogs) {
  QMenu* tools = window.findChild<QMenu*>(QStringLiteral("nTools"));
  if (tools == nullptr) return;
  tools->addSeparator();
  auto* action = tools->addAction(QCoreApplication::translate("DryRun", "Пробный ра&зговор..."));
  action->setObjectName(QStringLiteral("nDryRun"));
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  action->setShortcutContext(Qt::WindowShortcut);
  // QPointer becomes null when the window is destroyed, so the next trigger makes a new one. The
  // shared pointer lives as long as the connected lambda.
  auto dryRun = std::make_shared<QPointer<simulate::DryRunWindow>>();
  QObject::connect(action, &QAction::triggered, &window, [&window, &dialogs, dryRun] {
    if (dryRun->isNull()) *dryRun = new simulate::DryRunWindow(window, dialogs, &window);
    simulate::DryRunWindow* w = dryRun->data();
    w->OpenOnMainFile();
    ShowToolWindow(*w);
  });
}

}  // namespace zelkor::ui
