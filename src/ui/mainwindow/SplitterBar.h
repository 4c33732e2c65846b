#pragma once
// The two splitter bars of the main window (`Pic1` vertical, `Pic3` horizontal) and their
// ghosts (`Pic2`, `Pic4`). A bar only reports the mouse; the window layout decides where the
// ghost goes and moves the bar when the button is released.
#include <QPoint>
#include <QWidget>

namespace zelkor::ui {

class SplitterBar : public QWidget {
  Q_OBJECT

 public:
  // vertical: a bar that is dragged left and right (Pic1); otherwise up and down (Pic3).
  // ghost: the thin dark bar that follows the mouse during a drag.
  SplitterBar(Qt::Orientation orientation, bool ghost, QWidget* parent);
  Qt::Orientation orientation() const { return orientation_; }
  // While its ghost is out the bar is drawn as gone but keeps the mouse of the drag.
  void SetAway(bool away);
  bool isAway() const { return away_; }

 signals:
  // Any mouse button starts a drag; positions are relative to the bar, in pixels.
  void pressed();
  void dragged(QPoint position);
  void released();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::Orientation orientation_;
  bool ghost_;
  bool away_ = false;
};

}  // namespace zelkor::ui
