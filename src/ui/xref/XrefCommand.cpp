/*
 * Adds a menu action that opens the cross-reference window, building it on first use and pointing
 * it at the main window's selection each time.
 */
#include "ui/xref/XrefCommand.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <memory>

#include "ui/mainwindow/MainWindow.h"
#include "ui/common/ToolWindow.h"
#include "ui/xref/XrefWindow.h"

namespace zelkor::ui {

void ConnectCrossReferences(MainWindow& window, UserDialogs& dialogs) {
  QMenu* tools = window.findChild<QMenu*>(QStringLiteral("nTools"));
  if (tools == nullptr) return;
  tools->addSeparator();
  auto* action = tools->addAction(QCoreApplication::translate("Xref", "Перекрёстные &ссылки..."));
  action->setObjectName(QStringLiteral("nXref"));
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  action->setShortcutContext(Qt::WindowShortcut);
  // Shared ownership keeps this pointer alive inside the handler, so later triggers reuse the
  // window; QPointer turns null if the window is deleted, and the next trigger builds another.
  auto xref = std::make_shared<QPointer<xref::XrefWindow>>();
  QObject::connect(action, &QAction::triggered, &window, [&window, &dialogs, xref] {
    if (xref->isNull()) *xref = new xref::XrefWindow(window, dialogs, &window);
    xref::XrefWindow* w = xref->data();
    w->OpenOnMainSelection();
    ShowToolWindow(*w);
  });
}

}  // namespace zelkor::ui
