#pragma once
// How the editor's modal dialogs appear and go: centred over the main window and kept on the
// screen, and closing with a short shrink towards their centre.
#include <QRect>
#include <functional>

class QDialog;

namespace zelkor::ui {

// Centred over mainWindow; a dialog that would stick out, even partly, is pulled back onto the
// screen, 100 twips from its edges (1100 from the bottom, clear of a task bar).
QRect CentredDialogPlacement(const QRect& mainWindow, const QSize& dialogSize, const QRect& screen, double dpi);

// Moves a dialog that is being shown to that place over its parent's window (or centres it on
// its screen when it has no parent).
void PlaceOverMainWindow(QDialog& dialog);

// Shrinks a shown dialog to its centre over durationMs, then runs finished. step, when given,
// sees every geometry on the way. The dialog's layout stops placing its children meanwhile.
void ShrinkToCentre(QDialog& dialog, int durationMs, std::function<void(const QRect&)> step,
                    std::function<void()> finished);

}  // namespace zelkor::ui
