#pragma once
// Keys the editor's tool windows share.
class QWidget;

namespace zelkor::ui {

// Escape closes the window, as its "Закрыть" button does.
void CloseOnEscape(QWidget& window);

}  // namespace zelkor::ui
