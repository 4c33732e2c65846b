/*
 * Places dialogs over the main window and animates their closing. The placement is pure arithmetic
 * on rectangles, and the caller supplies the real windows and the screen's available area.
 */
#include "ui/common/DialogPlacement.h"

#include <QDialog>
#include <QLayout>
#include <QPropertyAnimation>
#include <QScreen>
#include <cmath>

namespace zelkor::ui {

QRect CentredDialogPlacement(const QRect& mainWindow, const QSize& dialogSize, const QRect& screen, double dpi) {
  // A twip is 1/1440 inch: at 96 dpi, 100 twips become 7 pixels and 1100 become 73.
  const auto px = [dpi](int twips) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); };
  const int margin = px(100);
  const int bottomMargin = px(1100);
  int left = mainWindow.left() + (mainWindow.width() - dialogSize.width()) / 2;
  int top = mainWindow.top() + (mainWindow.height() - dialogSize.height()) / 2;
  // QRect's right() is the last pixel inside, hence the + 1. On a screen 1920 wide at 96 dpi, a
  // dialog 400 wide at 1600 moves to 1920 - 7 - 400 = 1513.
  if (left + dialogSize.width() > screen.right() + 1) left = screen.right() + 1 - margin - dialogSize.width();
  // Checked after the right edge, so a dialog too wide for the screen keeps its left side visible;
  // the top is treated likewise.
  if (left < screen.left()) left = screen.left() + margin;
  if (top + dialogSize.height() > screen.bottom() + 1) top = screen.bottom() + 1 - bottomMargin - dialogSize.height();
  if (top < screen.top()) top = screen.top() + margin;
  return QRect(QPoint(left, top), dialogSize);
}

void PlaceOverMainWindow(QDialog& dialog) {
  QWidget* main = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  QScreen* screen = main ? main->screen() : dialog.screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect over = main ? main->frameGeometry() : area;
  // Both the size measured and the position set by move include the window frame.
  dialog.move(
      CentredDialogPlacement(over, dialog.frameGeometry().size(), area, screen->logicalDotsPerInch()).topLeft());
}

void ShrinkToCentre(QDialog& dialog, int durationMs, std::function<void(const QRect&)> step,
                    std::function<void()> finished) {
  // An active layout would rearrange the children and hold the dialog to its minimum size.
  if (QLayout* layout = dialog.layout()) {
    layout->setEnabled(false);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
  }
  // Size limits would stop the geometry from shrinking to one pixel.
  dialog.setMinimumSize(0, 0);
  dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const QRect from = dialog.geometry();
  auto* animation = new QPropertyAnimation(&dialog, "geometry", &dialog);
  animation->setDuration(durationMs);
  animation->setStartValue(from);
  animation->setEndValue(QRect(from.center(), QSize(1, 1)));
  if (step) {
    // With the dialog as context, the callbacks are dropped if it is destroyed during the
    // animation.
    QObject::connect(animation, &QPropertyAnimation::valueChanged, &dialog,
                     [step](const QVariant& value) { step(value.toRect()); });
  }
  QObject::connect(animation, &QPropertyAnimation::finished, &dialog, std::move(finished));
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace zelkor::ui
