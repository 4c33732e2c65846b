#include "ui/SplitterBar.h"

#include <QMouseEvent>
#include <QPainter>

namespace zelkor::ui {

SplitterBar::SplitterBar(Qt::Orientation orientation, bool ghost, QWidget* parent)
    : QWidget(parent), orientation_(orientation), ghost_(ghost) {
  // Pic1 divides left from right, so it moves sideways; Pic3 moves up and down.
  setCursor(orientation == Qt::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (ghost) {
    // The ghost only shows where the bar will land; it never takes the mouse itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }
}

void SplitterBar::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit pressed();
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (event->buttons() != Qt::NoButton) emit dragged(event->position().toPoint());
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // The drag ends with the last button let go.
  if (event->buttons() == Qt::NoButton) emit released();
}

void SplitterBar::SetAway(bool away) {
  away_ = away;
  update();
}

void SplitterBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  if (away_) {
    p.fillRect(rect(), pal.color(QPalette::Window));
    return;
  }
  if (ghost_) {
    p.fillRect(rect(), pal.color(QPalette::Dark));
    return;
  }
  // A flat face with a light and a dark edge along its length, like a raised rule.
  p.fillRect(rect(), pal.color(QPalette::Button));
  if (orientation_ == Qt::Vertical) {
    if (width() >= 2) {
      p.setPen(pal.color(QPalette::Light));
      p.drawLine(0, 0, 0, height() - 1);
      p.setPen(pal.color(QPalette::Mid));
      p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
  } else if (height() >= 2) {
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(0, 0, width() - 1, 0);
    p.setPen(pal.color(QPalette::Mid));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
  }
}

}  // namespace zelkor::ui
