#include "ui/recordview/ByteCell.h"

#include <QMouseEvent>
#include <QPainter>

namespace zelkor::ui {

ClickLabel::ClickLabel(int index, QWidget* parent) : QLabel(parent), index_(index) {
  setMouseTracking(true);
}

void ClickLabel::SetCellOutline(bool lastInRow) {
  outline_ = true;
  lastInRow_ = lastInRow;
  setFrameShape(QFrame::NoFrame);
  update();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!outline_) return;
  // One line on the left, top and bottom of every cell and on the right of the last one: the
  // row reads as evenly ruled boxes whatever the rounding of the cell positions.
  QPainter p(this);
  p.setPen(palette().color(QPalette::Dark));
  const QRect r = rect();
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  if (lastInRow_) p.drawLine(r.topRight(), r.bottomRight());
}

void ClickLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  emit hovered(index_);
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
  QLabel::mouseMoveEvent(event);
  // Only when no button is held: a drag over the cells must not move the highlight.
  if (event->buttons() == Qt::NoButton) emit hovered(index_);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  emit pressed(index_, event->button());
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked(index_);
}

}  // namespace zelkor::ui
