// The chain picture written as SVG through Qt SVG (module zelkor-svg, see ui/common/Modules.h).
#include <QGraphicsScene>
#include <QPainter>
#include <QSvgGenerator>
#include <QtGlobal>

// Draws `source` of the scene into the SVG file `path`; false when the file cannot be written.
extern "C" Q_DECL_EXPORT bool zelkor_svg_save_scene(QGraphicsScene* scene, const QRectF* source, const QString* path) {
  QSvgGenerator svg;
  svg.setFileName(*path);
  svg.setSize(source->size().toSize());
  svg.setViewBox(QRectF(QPointF(0, 0), source->size()));
  svg.setTitle(QStringLiteral("Zelkor"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  scene->render(&painter, QRectF(QPointF(0, 0), source->size()), *source);
  return painter.end();
}
