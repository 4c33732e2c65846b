/*
 * Makes Escape call the window's close(), so its close event still runs; the shortcut is the
 * window's child and is deleted with it.
 */
#include "ui/common/WindowKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace zelkor::ui {

void CloseOnEscape(QWidget& window) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  escape->setObjectName(QStringLiteral("EscapeCloses"));
  escape->setContext(Qt::WindowShortcut);
  QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

}  // namespace zelkor::ui
