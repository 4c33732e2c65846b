#pragma once
// The editor's own windows beside the main one (cross-references, the dry run): the first
// time one is shown it is sized to fit the screen the main window is on and centred over the
// main window, so that no part of it opens off the screen on a small or scaled display.
#include <QRect>

class QWidget;

namespace zelkor::ui {

// Where a window with a frame of size `frame` goes over the window `over` on a screen whose
// free area is `available`: no larger than that area, centred over `over`, and moved inside
// the area where it would stick out.
QRect FitWindowOnScreen(const QRect& over, const QSize& frame, const QRect& available);

// Shows, raises and activates `window`; the first time, places it as FitWindowOnScreen says
// over its parent's window.
void ShowToolWindow(QWidget& window);

}  // namespace zelkor::ui
