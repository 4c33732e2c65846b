#pragma once
// The colours of the record view.
#include <QColor>

namespace zelkor::ui {

inline const QColor kHoverColour(192, 255, 192);  // light green: the field under the mouse
inline const QColor kFixedColour(255, 255, 0);    // yellow: the field fixed by a right click
inline const QColor kWarningColour(192, 0, 0);    // dark red: a description that warns

}  // namespace zelkor::ui
