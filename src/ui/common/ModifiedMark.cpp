#include "ui/common/ModifiedMark.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

namespace zelkor::ui {

QPixmap FileIcon(bool modified) {
  QPixmap icon(QStringLiteral(":/icons/npcfile.png"));
  if (!modified || icon.isNull()) return icon;
  // A filled red dot over the lower right corner, outlined so it reads on any background.
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x80, 0x10, 0x08), 1));
  p.setBrush(QColor(0xE0, 0x20, 0x10));
  const qreal d = icon.width() * 0.5;
  p.drawEllipse(QRectF(icon.width() - d - 0.5, icon.height() - d - 0.5, d, d));
  return icon;
}

QString ModifiedToolTip() { return QCoreApplication::translate("ModifiedMark", "Есть несохранённые изменения"); }

void ShowModifiedMark(QLabel& icon, bool modified, const QPixmap& plain) {
  icon.setPixmap(modified ? FileIcon(true) : plain);
  icon.setToolTip(modified ? ModifiedToolTip() : QString());
}

}  // namespace zelkor::ui
