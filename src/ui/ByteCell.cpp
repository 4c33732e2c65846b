#include "ui/ByteCell.h"

#include <QMouseEvent>

namespace zelkor::ui {

ClickLabel::ClickLabel(int index, QWidget* parent) : QLabel(parent), index_(index) {
  setMouseTracking(true);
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
