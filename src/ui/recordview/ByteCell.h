#pragma once
// One byte cell of the record view (`Lbl0`..`Lbl31`) and the clickable help pane label: plain
// labels that report the mouse to the window, which owns all the view logic.
#include <QLabel>

namespace zelkor::ui {

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(int index, QWidget* parent = nullptr);
  int index() const { return index_; }
  // Byte cells draw their own outline: neighbours overlap by a fraction of a pixel, so a
  // frame of each cell's own would show doubled or missing lines between them.
  void SetCellOutline(bool lastInRow);

 signals:
  void hovered(int index);
  void pressed(int index, Qt::MouseButton button);
  void doubleClicked(int index);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int index_;
  bool outline_ = false;
  bool lastInRow_ = false;
};

}  // namespace zelkor::ui
