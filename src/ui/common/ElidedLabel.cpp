/*
 * Keeps the full text apart from the shown one and cuts it anew whenever the text or the width
 * changes.
 */
#include "ui/common/ElidedLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace zelkor::ui {

void ElidedLabel::SetFullText(const QString& text) {
  full_ = text;
  updateGeometry();
  Refit();
}

QSize ElidedLabel::minimumSizeHint() const {
  const QSize hint = QLabel::minimumSizeHint();
  // Room for about six characters is enough, so a layout may squeeze the label.
  const int least = fontMetrics().averageCharWidth() * 6 + 2 * margin() + 2 * frameWidth();
  return {std::min(hint.width(), least), hint.height()};
}

QSize ElidedLabel::sizeHint() const {
  const QSize hint = QLabel::sizeHint();
  // Measured on the full text, so a shortened label still asks for its whole width.
  return {fontMetrics().horizontalAdvance(full_) + 2 * margin() + 2 * frameWidth(), hint.height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Refit();
}

void ElidedLabel::Refit() {
  const int room = contentsRect().width() - 2 * margin();
  const QString shown = fontMetrics().elidedText(full_, Qt::ElideMiddle, std::max(room, 0));
  // Setting the same text again would only cause needless layout work.
  if (shown != text()) setText(shown);
  setToolTip(shown == full_ ? QString() : full_);
}

}  // namespace zelkor::ui
