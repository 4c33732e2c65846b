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

 signals:
  void hovered(int index);
  void pressed(int index, Qt::MouseButton button);
  void doubleClicked(int index);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int index_;
};

}  // namespace zelkor::ui
