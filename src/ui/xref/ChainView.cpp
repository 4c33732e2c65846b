/*
 * Draws a chain graph as boxes in columns joined by arrows, and handles zoom, double clicks and
 * export. Show first gives each script a column, then places the boxes, and only then draws the
 * arrows, which need the finished rectangles. The position of a node in graph_.nodes ties
 * everything together: it indexes boxes_ and is stored on the scene items, so a click leads back
 * to the node.
 */
#include "ui/xref/ChainView.h"

#include <QFileInfo>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>
#include <QWheelEvent>
#include <QtMath>
#include <map>

namespace zelkor::ui::xref {
namespace {

using modindex::GraphNode;

constexpr double kBoxWidth = 190;
constexpr double kBoxHeight = 46;
constexpr double kColumnGap = 110;
constexpr double kRowGap = 16;
constexpr double kHeaderHeight = 28;
constexpr int kNodeKey = 0;  // item data: the node index

const QColor kFocusColour(0xcf, 0xe2, 0xf3);
const QColor kEmptyColour(0xf4, 0xc7, 0xc3);
const QColor kMercenaryColour(0xd9, 0xea, 0xd3);
// The other characters' records, one colour per script.
const QColor kOtherColours[] = {QColor(0xff, 0xf2, 0xcc), QColor(0xfc, 0xe5, 0xcd), QColor(0xea, 0xd1, 0xdc),
                                QColor(0xd0, 0xe0, 0xe3), QColor(0xe6, 0xe6, 0xfa), QColor(0xd9, 0xd2, 0xe9)};

// Control points sit level with the ends, so the curve leaves and enters horizontally. In one
// column they lie 60 to the right, which bows the curve out by 45 at most between level-sided
// ends, well inside the column gap of 110. Otherwise dx is half the distance and keeps its sign,
// so arrows to the left work the same way.
QPainterPath Arrow(QPointF from, QPointF to, int sameColumnSide) {
  QPainterPath path(from);
  QPointF c1, c2;
  if (sameColumnSide != 0) {
    // Both ends in one column: bow out to the right so the line does not cross the boxes.
    c1 = from + QPointF(60, 0);
    c2 = to + QPointF(60, 0);
  } else {
    const double dx = (to.x() - from.x()) / 2;
    c1 = from + QPointF(dx, 0);
    c2 = to - QPointF(dx, 0);
  }
  path.cubicTo(c1, c2, to);
  // The head points along the curve's last stretch.
  const QPointF dir = to - c2;
  const double angle = std::atan2(dir.y(), dir.x());
  // Each barb is 10 long and turned 0.4 radians from the line. For an arrow going right the angle
  // is 0, so the barbs end about 9.2 behind the tip and 3.9 above and below it.
  const QPointF left = to - QPointF(std::cos(angle - 0.4), std::sin(angle - 0.4)) * 10;
  const QPointF right = to - QPointF(std::cos(angle + 0.4), std::sin(angle + 0.4)) * 10;
  path.moveTo(to);
  path.lineTo(left);
  path.moveTo(to);
  path.lineTo(right);
  return path;
}

}  // namespace

ChainView::ChainView(QWidget* parent) : QGraphicsView(parent), scene_(new QGraphicsScene(this)) {
  setObjectName(QStringLiteral("XrefGraph"));
  setScene(scene_);
  setRenderHint(QPainter::Antialiasing);
  setDragMode(QGraphicsView::ScrollHandDrag);
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
}

// Graph and boxes are dropped along with the items because they share node indices. The zoom is
// kept.
void ChainView::Clear() {
  scene_->clear();
  graph_ = {};
  boxes_.clear();
}

// Edge ends must be valid positions in graph.nodes, and file numbers valid positions in
// index.NpcFiles(); neither is checked here.
void ChainView::Show(const modindex::ChainGraph& graph, const modindex::ModIndex& index) {
  Clear();
  graph_ = graph;
  // Columns: the focus script first, the others in file order, the ends that are no record last.
  std::map<std::size_t, int> columnOfFile;
  if (graph.focus) columnOfFile[*graph.focus] = 0;
  std::vector<std::size_t> fileOrder;
  if (graph.focus) fileOrder.push_back(*graph.focus);
  for (const GraphNode& n : graph.nodes) {
    if (n.kind != GraphNode::Kind::Record || columnOfFile.count(n.ref.file) != 0) continue;
    // The size before the push is the next free column. With focus 4 and records from files 4, 2
    // and 7, the columns are 0, 1 and 2, and the special column is 3.
    columnOfFile[n.ref.file] = static_cast<int>(fileOrder.size());
    fileOrder.push_back(n.ref.file);
  }
  const int specialColumn = static_cast<int>(fileOrder.size());
  std::vector<int> rows(fileOrder.size() + 1, 0);
  boxes_.resize(graph.nodes.size());
  const QFont font = this->font();
  for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
    const GraphNode& n = graph.nodes[i];
    const int column = n.kind == GraphNode::Kind::Record ? columnOfFile[n.ref.file] : specialColumn;
    const double x = column * (kBoxWidth + kColumnGap);
    // Each column counts its own rows. A row takes 46 + 16 = 62, so the third box of a column
    // starts at 28 + 2 * 62 = 152.
    const double y = kHeaderHeight + rows[static_cast<std::size_t>(column)]++ * (kBoxHeight + kRowGap);
    const QRectF box(x, y, kBoxWidth, kBoxHeight);
    boxes_[i] = box;
    QAbstractGraphicsShapeItem* shape = nullptr;
    QColor fill;
    if (n.kind == GraphNode::Kind::Mercenary) {
      shape = scene_->addEllipse(box);
      fill = kMercenaryColour;
    } else {
      shape = scene_->addRect(box);
      // Without a focus script all records get the focus colour. With one, column 0 is the focus,
      // so column - 1 below cannot go negative; the six other colours repeat from column 7 on.
      const bool focus = !graph.focus || column == 0;
      fill = n.kind == GraphNode::Kind::Missing || n.emptyRecord ? kEmptyColour
             : focus ? kFocusColour : kOtherColours[static_cast<std::size_t>(column - 1) % std::size(kOtherColours)];
    }
    shape->setBrush(fill);
    shape->setPen(QPen(n.kind == GraphNode::Kind::Missing ? QColor(Qt::red) : QColor(Qt::darkGray), 1));
    shape->setData(kNodeKey, static_cast<qulonglong>(i));
    QGraphicsSimpleTextItem* label = scene_->addSimpleText(QString::fromStdString(n.label), font);
    const QRectF textBox = label->boundingRect();
    label->setParentItem(shape);
    label->setPos(box.center() - textBox.center());
    if (textBox.width() > kBoxWidth - 8) label->setScale((kBoxWidth - 8) / textBox.width());
    // The label lies on top of its box and is hit first, so it carries the node index as well.
    label->setData(kNodeKey, static_cast<qulonglong>(i));
  }
  for (std::size_t c = 0; c < fileOrder.size(); ++c) {
    QGraphicsSimpleTextItem* header = scene_->addSimpleText(QString::fromStdString(index.NpcFiles()[fileOrder[c]].name));
    QFont bold = font;
    bold.setBold(true);
    header->setFont(bold);
    header->setPos(static_cast<double>(c) * (kBoxWidth + kColumnGap), 0);
  }
  for (const modindex::GraphEdge& e : graph.edges) {
    const QRectF& a = boxes_[e.from];
    const QRectF& b = boxes_[e.to];
    // qFuzzyCompare is unreliable when a value is 0, and column 0 lies at x = 0; adding 1 to both
    // sides avoids that.
    const bool sameColumn = qFuzzyCompare(a.x() + 1, b.x() + 1);
    QPointF from, to;
    if (sameColumn) {
      from = QPointF(a.right(), a.center().y());
      to = QPointF(b.right(), b.center().y());
    } else if (b.x() > a.x()) {
      from = QPointF(a.right(), a.center().y());
      to = QPointF(b.left(), b.center().y());
    } else {
      from = QPointF(a.left(), a.center().y());
      to = QPointF(b.right(), b.center().y());
    }
    QPen pen(e.broken ? QColor(Qt::red) : QColor(Qt::black), 1.2);
    if (e.broken) pen.setStyle(Qt::DashLine);
    QGraphicsPathItem* arrow = scene_->addPath(Arrow(from, to, sameColumn ? 1 : 0), pen);
    // Boxes have the default z of 0, so arrows pass behind them.
    arrow->setZValue(-1);
  }
  // Set anew for each graph, since an explicit scene rect does not follow the items; SaveImage
  // exports exactly this area.
  scene_->setSceneRect(scene_->itemsBoundingRect().adjusted(-20, -20, 20, 20));
}

QPointF ChainView::NodeCentre(std::size_t node) const {
  return node < boxes_.size() ? boxes_[node].center() : QPointF();
}

bool ChainView::SaveImage(const QString& path) const {
  const QRectF source = scene_->sceneRect();
  if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(source.size().toSize());
    // Moves the exported area to start at 0,0, although the scene rect starts at negative
    // coordinates because of the margin.
    svg.setViewBox(QRectF(QPointF(0, 0), source.size()));
    svg.setTitle(QStringLiteral("Zelkor"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    scene_->render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    return painter.end();
  }
  // Drawn at twice the scene size for sharper text: 500 by 300 becomes 1000 by 600. The fill is
  // needed because a new QImage holds uninitialised pixels.
  QImage image((source.size() * 2).toSize(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  scene_->render(&painter, QRectF(image.rect()), source);
  painter.end();
  return image.save(path, "PNG");
}

void ChainView::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps == 0) return;
  const double factor = std::pow(1.15, steps);
  const double next = std::clamp(zoom_ * factor, 0.1, 8.0);
  // scale() multiplies the current transform, so it gets the ratio to the old zoom. One notch is
  // 120 units or a factor of 1.15; from 7.5 that would be 8.625, which is held at 8.
  scale(next / zoom_, next / zoom_);
  zoom_ = next;
  event->accept();
}

void ChainView::mouseDoubleClickEvent(QMouseEvent* event) {
  for (QGraphicsItem* item : items(event->position().toPoint())) {
    const QVariant key = item->data(kNodeKey);
    // Arrows and column headers carry no node index, so the search goes on to the items beneath
    // them.
    if (!key.isValid()) continue;
    // A record's box opens it; the end of a hand-over that reaches no record opens the record
    // that hands over.
    const auto node = static_cast<std::size_t>(key.toULongLong());
    if (node >= graph_.nodes.size()) continue;
    emit recordActivated(graph_.nodes[node].ref.file, graph_.nodes[node].ref.record);
    return;
  }
  QGraphicsView::mouseDoubleClickEvent(event);
}

}  // namespace zelkor::ui::xref
