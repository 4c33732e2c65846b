/*
 * Places a window over its parent's window on the first showing; later showings leave size and
 * position as the user left them. ShowToolWindow gathers the screen and frame sizes, and
 * FitWindowOnScreen does the pure geometry.
 */
#include "ui/common/ToolWindow.h"

#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace zelkor::ui {

namespace {
constexpr char kPlacedProperty[] = "zelkorToolWindowPlaced";
}

QRect FitWindowOnScreen(const QRect& over, const QSize& frame, const QRect& available) {
  const QSize size = frame.boundedTo(available.size());
  QRect placed(QPoint(0, 0), size);
  placed.moveCenter(over.center());
  // The size is already bounded, so a shift from one edge can't push the opposite one out. A frame
  // 400 wide centred at x = 900 in an area from 0 to 999 would end at 1100; it moves to 600..999.
  if (placed.right() > available.right()) placed.moveRight(available.right());
  if (placed.bottom() > available.bottom()) placed.moveBottom(available.bottom());
  if (placed.left() < available.left()) placed.moveLeft(available.left());
  if (placed.top() < available.top()) placed.moveTop(available.top());
  return placed;
}

void ShowToolWindow(QWidget& window) {
  if (!window.property(kPlacedProperty).toBool()) {
    window.setProperty(kPlacedProperty, true);
    QWidget* main = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    QScreen* screen = main != nullptr ? main->screen() : window.screen();
    if (screen != nullptr) {
      const QRect available = screen->availableGeometry();
      // Before the first show the frame is not known yet: the decoration of the main window,
      // which has the same kind of frame, stands in for it.
      const QSize decoration = main != nullptr && main->isVisible()
                                   ? main->frameGeometry().size() - main->geometry().size()
                                   : QSize(0, 0);
      const QRect over = main != nullptr ? main->frameGeometry() : available;
      const QRect frame = FitWindowOnScreen(over, window.size() + decoration, available);
      // resize() takes the size without the frame, move() the frame's corner, so the decoration
      // comes off the size only.
      window.resize(frame.size() - decoration);
      window.move(frame.topLeft());
    }
  }
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace zelkor::ui
