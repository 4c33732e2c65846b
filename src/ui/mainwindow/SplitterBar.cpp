#include "ui/mainwindow/SplitterBar.h"

#include <QBitmap>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace zelkor::ui {
namespace {

constexpr int kCursorSize = 32;

// The bar's own cursor: two short rules with an arrow out of each side, black with a white
// rim so that it shows on any background. Drawn for a bar moved sideways; the other bar's
// cursor is the same turned on its side.
QCursor SplitCursor(Qt::Orientation orientation) {
  bool shape[kCursorSize][kCursorSize] = {};  // [y][x]
  const auto set = [&](int x, int y) {
    if (orientation == Qt::Horizontal) std::swap(x, y);
    shape[y][x] = true;
  };
  for (int y = 8; y <= 23; ++y)
    for (int x : {13, 14, 17, 18}) set(x, y);
  for (int side = 0; side < 2; ++side) {
    const auto at = [&](int x, int y) { set(side == 0 ? x : kCursorSize - 1 - x, y); };
    for (int x = 7; x <= 11; ++x) at(x, 15), at(x, 16);  // shaft
    for (int x = 2; x <= 7; ++x)                           // head, its tip outwards
      for (int y = 15 - (x - 2); y <= 16 + (x - 2); ++y) at(x, y);
  }
  QImage bits(kCursorSize, kCursorSize, QImage::Format_Mono);
  QImage mask(kCursorSize, kCursorSize, QImage::Format_Mono);
  // Index 1 is the set bit of a bitmap: black in the cursor image, opaque in the mask.
  const QList<QRgb> table{qRgb(255, 255, 255), qRgb(0, 0, 0)};
  bits.setColorTable(table);
  mask.setColorTable(table);
  bits.fill(0);
  mask.fill(0);
  for (int y = 0; y < kCursorSize; ++y) {
    for (int x = 0; x < kCursorSize; ++x) {
      bool rim = false;
      for (int dy = -1; dy <= 1 && !rim; ++dy)
        for (int dx = -1; dx <= 1 && !rim; ++dx) {
          const int nx = x + dx, ny = y + dy;
          rim = nx >= 0 && ny >= 0 && nx < kCursorSize && ny < kCursorSize && shape[ny][nx];
        }
      if (shape[y][x]) bits.setPixel(x, y, 1);
      if (rim) mask.setPixel(x, y, 1);
    }
  }
  return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), kCursorSize / 2, kCursorSize / 2);
}

}  // namespace

SplitterBar::SplitterBar(Qt::Orientation orientation, bool ghost, QWidget* parent)
    : QWidget(parent), orientation_(orientation), ghost_(ghost) {
  // Pic1 divides left from right, so it moves sideways; Pic3 moves up and down.
  setCursor(SplitCursor(orientation));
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
