/*
 * Draws a graph of records and the hand-overs between them as a picture that can be dragged and
 * zoomed, opens a record on a double click and saves the picture. Show measures the labels, lets
 * LayOutChains place boxes and arrows to fit them and turns the result into scene items. Copies of
 * the graph and the layout stay behind to answer later clicks and position queries. Node items
 * carry their node's index, which leads from a mouse position back to the graph. Saving draws the
 * same scene again, as SVG through a module loaded on demand or as PNG.
 */
#include "ui/xref/ChainView.h"

#include <QFileInfo>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtMath>
#include <map>

#include "ui/common/Modules.h"

namespace zelkor::ui::xref {
namespace {

using modindex::GraphNode;

constexpr int kNodeKey = 0;  // item data: the node index
constexpr double kHeadHalfWidth = 4.5;

const QColor kFocusColour(0xcf, 0xe2, 0xf3);
const QColor kEmptyColour(0xf4, 0xc7, 0xc3);
const QColor kMercenaryColour(0xd9, 0xea, 0xd3);
const QColor kClusterColour(0xfa, 0xfa, 0xfa);
// The other characters' records, one colour per script.
const QColor kOtherColours[] = {QColor(0xff, 0xf2, 0xcc), QColor(0xfc, 0xe5, 0xcd), QColor(0xea, 0xd1, 0xdc),
                                QColor(0xd0, 0xe0, 0xe3), QColor(0xe6, 0xe6, 0xfa), QColor(0xd9, 0xd2, 0xe9)};

// The arrowhead is a triangle whose base stands at right angles to the arrow. Base (109, 50) and
// tip (100, 50) give across = (0, -4.5), so the base corners are (109, 45.5) and (109, 54.5).
// Points that coincide give an empty polygon, which also avoids a division by zero.
QPolygonF Head(QPointF base, QPointF tip) {
  const QPointF along = tip - base;
  const double length = std::hypot(along.x(), along.y());
  if (length < 0.01) return {};
  const QPointF across(-along.y() / length * kHeadHalfWidth, along.x() / length * kHeadHalfWidth);
  return QPolygonF({tip, base + across, base - across});
}

}  // namespace

ChainView::ChainView(QWidget* parent) : QGraphicsView(parent), scene_(new QGraphicsScene(this)) {
  setObjectName(QStringLiteral("XrefGraph"));
  setScene(scene_);
  setRenderHint(QPainter::Antialiasing);
  setDragMode(QGraphicsView::ScrollHandDrag);
  // Keeps the scene point under the cursor in place while wheelEvent scales.
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
}

// The scene owns its items and deletes them here, so no item pointer may be kept across this call.
// zoom_ and the view's transform stay, and the next picture appears at the same zoom.
void ChainView::Clear() {
  scene_->clear();
  graph_ = {};
  layout_ = {};
  labels_.clear();
}

void ChainView::Show(const modindex::ChainGraph& graph, const modindex::ModIndex& index) {
  Clear();
  graph_ = graph;
  const QFont font = this->font();
  // The labels first: their size is the room each box must give.
  std::vector<QGraphicsSimpleTextItem*> labels;
  std::vector<QSizeF> sizes;
  for (const GraphNode& n : graph.nodes) {
    // Created without scene or parent, so nothing owns these items until each is attached to its
    // shape further down; the failure branch has to delete them itself.
    labels.push_back(new QGraphicsSimpleTextItem(QString::fromStdString(n.label)));
    labels.back()->setFont(font);
    sizes.push_back(labels.back()->boundingRect().size());
  }
  layout_ = LayOutChains(graph, index, sizes);
  if (!layout_.ok) {
    qDeleteAll(labels);
    scene_->addSimpleText(tr("Не удалось разложить рисунок цепочек"), font);
    return;
  }
  // Scripts in the order the index lists them, for their colours.
  std::map<std::size_t, int> colourOfFile;
  for (const GraphNode& n : graph.nodes) {
    if (n.kind != GraphNode::Kind::Record || (graph.focus && n.ref.file == *graph.focus)) continue;
    // emplace leaves an existing entry alone, so scripts 5, 2, 5 are numbered 5 as 0 and 2 as 1.
    colourOfFile.emplace(n.ref.file, static_cast<int>(colourOfFile.size()));
  }
  QFont bold = font;
  bold.setBold(true);
  for (const ChainLayout::Cluster& c : layout_.clusters) {
    QGraphicsRectItem* frame = scene_->addRect(c.box, QPen(QColor(Qt::gray), 1), kClusterColour);
    // Frames and their names lie at -2, arrows at -1 and node shapes at the default 0, so boxes
    // cover arrows and arrows cover frames.
    frame->setZValue(-2);
    QGraphicsSimpleTextItem* name = scene_->addSimpleText(QString::fromStdString(index.NpcFiles()[c.file].name), bold);
    name->setPos(c.labelCentre - name->boundingRect().center());
    name->setZValue(-2);
  }
  labels_.resize(graph.nodes.size());
  for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
    const GraphNode& n = graph.nodes[i];
    const QRectF& box = layout_.boxes[i];
    QAbstractGraphicsShapeItem* shape = nullptr;
    QColor fill;
    if (n.kind == GraphNode::Kind::Mercenary) {
      shape = scene_->addEllipse(box);
      fill = kMercenaryColour;
    } else if (!layout_.outlines[i].isEmpty()) {
      shape = scene_->addPolygon(layout_.outlines[i]);
      fill = kEmptyColour;
    } else {
      // Nodes without an outline come here, which in the column layout means every node but the
      // mercenary, as it leaves all outlines empty.
      shape = scene_->addRect(box);
      const bool focus = !graph.focus || n.ref.file == *graph.focus;
      // A missing or empty record takes its colour before the focus is considered. The other
      // scripts' colours repeat after six: number 6 gets the first one again.
      fill = n.kind == GraphNode::Kind::Missing || n.emptyRecord ? kEmptyColour
             : focus ? kFocusColour
                     : kOtherColours[static_cast<std::size_t>(colourOfFile[n.ref.file]) % std::size(kOtherColours)];
    }
    shape->setBrush(fill);
    shape->setPen(QPen(n.kind == GraphNode::Kind::Missing ? QColor(Qt::red) : QColor(Qt::darkGray), 1));
    shape->setData(kNodeKey, static_cast<qulonglong>(i));
    QGraphicsSimpleTextItem* label = labels[i];
    // The shape now owns the label. It was added at position (0, 0) with scene co-ordinates in its
    // geometry, so the label's position relative to it is also its scene position.
    label->setParentItem(shape);
    label->setPos(box.center() - label->boundingRect().center());
    // The label lies over its shape and is hit first, so it carries the index as well.
    label->setData(kNodeKey, static_cast<qulonglong>(i));
    labels_[i] = label->sceneBoundingRect();
  }
  for (std::size_t k = 0; k < graph.edges.size(); ++k) {
    const modindex::GraphEdge& e = graph.edges[k];
    // Edges are matched by index, so the layout has to hold one entry per graph edge, even for one
    // it could not route.
    const ChainLayout::Edge& edge = layout_.edges[k];
    const QColor colour = e.broken ? QColor(Qt::red) : QColor(Qt::black);
    QPen pen(colour, 1.2);
    if (e.broken) pen.setStyle(Qt::DashLine);
    scene_->addPath(edge.path, pen)->setZValue(-1);
    const QPolygonF head = Head(edge.headBase, edge.headTip);
    // An edge left without geometry has both head points at the origin and gets no head.
    if (!head.isEmpty()) scene_->addPolygon(head, QPen(colour, 1), colour)->setZValue(-1);
  }
  // Set explicitly because a scene's automatic rectangle grows but does not shrink, which would
  // leave blank space after a larger graph. SaveImage takes its area from here.
  scene_->setSceneRect(scene_->itemsBoundingRect().adjusted(-20, -20, 20, 20));
}

// An unknown node gives (0, 0), which cannot be told from a real position.
QPointF ChainView::NodeCentre(std::size_t node) const {
  return node < layout_.boxes.size() ? layout_.boxes[node].center() : QPointF();
}

namespace {
using SvgSave = bool(QGraphicsScene*, const QRectF*, const QString*);
SvgSave* SvgWriter() { return ModuleFunction<SvgSave>(kSvgModule, kSvgFunction); }
}  // namespace

bool ChainView::CanSaveSvg() { return SvgWriter() != nullptr; }

bool ChainView::SaveImage(const QString& path) const {
  const QRectF source = scene_->sceneRect();
  if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
    if (SvgSave* svg = SvgWriter()) return svg(scene_, &source, &path);
  }
  // Two pixels per scene unit keep the text sharp: a 600 by 400 scene becomes 1200 by 800 pixels.
  QImage image((source.size() * 2).toSize(), QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so the background must be filled before drawing.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  scene_->render(&painter, QRectF(image.rect()), source);
  painter.end();
  return image.save(path, "PNG");
}

void ChainView::wheelEvent(QWheelEvent* event) {
  // One notch of an ordinary wheel is 120, so it zooms by 1.15 and two notches by about 1.32;
  // turning back divides by the same.
  const double steps = event->angleDelta().y() / 120.0;
  if (steps == 0) return;
  const double factor = std::pow(1.15, steps);
  const double next = std::clamp(zoom_ * factor, 0.1, 8.0);
  // scale multiplies the present transform, so it gets the ratio and not the target. From 7.5 one
  // notch asks for 8.625, is held at 8 and scales by about 1.07. zoom_ stays in step with the
  // transform only if each scaling is recorded in it.
  scale(next / zoom_, next / zoom_);
  zoom_ = next;
  event->accept();
}

void ChainView::mouseDoubleClickEvent(QMouseEvent* event) {
  // items() lists the topmost first. Frames, script names and arrows carry no index and are passed
  // over, so a click on them alone falls through to the base class.
  for (QGraphicsItem* item : items(event->position().toPoint())) {
    const QVariant key = item->data(kNodeKey);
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
