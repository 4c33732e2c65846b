// The chain picture's layout where Graphviz's dot is not at hand (its module absent or not
// loading): every box in one column, each script's records together in a frame, the mercenary
// and the ends that reach no record below them, and each hand-over in a lane of its own to the
// right of all boxes: out of its box's right side, along the lane, into the other box's right
// side. One box per row and the lanes beyond the widest box, so no arrow crosses a box it does
// not connect, as with dot. CMake compiles it beside ChainLayout.cpp.
#include <algorithm>
#include <map>

#include "ui/xref/ChainLayout.h"

namespace zelkor::ui::xref {
namespace {

constexpr double kRowGap = 14;
constexpr double kFrame = 10;       // room between a frame and its boxes
constexpr double kTitle = 22;       // room for the script's name above its boxes
constexpr double kGroupGap = 18;    // between two frames
constexpr double kLaneGap = 9;      // between two lanes
constexpr double kArrowHead = 9;

}  // namespace

ChainLayout LayOutChainsInColumns(const modindex::ChainGraph& graph, const modindex::ModIndex&,
                                  const std::vector<QSizeF>& labelSizes) {
  ChainLayout layout;
  if (labelSizes.size() < graph.nodes.size()) return layout;
  // Groups: the script the picture is about first, the others in file order, then the rest.
  std::vector<std::size_t> files;
  if (graph.focus) files.push_back(*graph.focus);
  for (const modindex::GraphNode& n : graph.nodes) {
    if (n.kind == modindex::GraphNode::Kind::Record && std::find(files.begin(), files.end(), n.ref.file) == files.end())
      files.push_back(n.ref.file);
  }
  layout.boxes.assign(graph.nodes.size(), QRectF());
  layout.outlines.assign(graph.nodes.size(), QPolygonF());
  auto sizeOf = [&](std::size_t i) {
    // An ellipse holds its label's rectangle only when about half as large again each way.
    const double grow = graph.nodes[i].kind == modindex::GraphNode::Kind::Mercenary ? 1.45 : 1.0;
    return QSizeF(labelSizes[i].width() * grow + 16, labelSizes[i].height() * grow + 10);
  };
  double y = 0;
  double right = 0;
  for (std::size_t file : files) {
    ChainLayout::Cluster cluster;
    cluster.file = file;
    const double top = y;
    y += kTitle;
    double width = 0;
    for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
      const modindex::GraphNode& n = graph.nodes[i];
      if (n.kind != modindex::GraphNode::Kind::Record || n.ref.file != file) continue;
      layout.boxes[i] = QRectF(QPointF(kFrame, y), sizeOf(i));
      width = std::max(width, layout.boxes[i].width());
      y += layout.boxes[i].height() + kRowGap;
    }
    cluster.box = QRectF(0, top, width + 2 * kFrame, y - kRowGap + kFrame - top);
    cluster.labelCentre = QPointF(cluster.box.center().x(), top + kTitle / 2 + 2);
    layout.clusters.push_back(cluster);
    right = std::max(right, cluster.box.right());
    y = cluster.box.bottom() + kGroupGap;
  }
  for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
    if (graph.nodes[i].kind == modindex::GraphNode::Kind::Record) continue;
    layout.boxes[i] = QRectF(QPointF(kFrame, y), sizeOf(i));
    right = std::max(right, layout.boxes[i].right());
    y += layout.boxes[i].height() + kRowGap;
  }
  double lane = right + 2 * kLaneGap;
  for (const modindex::GraphEdge& ge : graph.edges) {
    ChainLayout::Edge edge;
    if (ge.from < layout.boxes.size() && ge.to < layout.boxes.size()) {
      const QRectF& from = layout.boxes[ge.from];
      const QRectF& to = layout.boxes[ge.to];
      edge.path.moveTo(from.right(), from.center().y());
      edge.path.lineTo(lane, from.center().y());
      edge.path.lineTo(lane, to.center().y());
      edge.headTip = QPointF(to.right(), to.center().y());
      edge.headBase = edge.headTip + QPointF(kArrowHead, 0);
      edge.path.lineTo(edge.headBase);
      lane += kLaneGap;
    }
    layout.edges.push_back(std::move(edge));
  }
  QRectF bounds;
  for (const QRectF& b : layout.boxes) bounds |= b;
  for (const ChainLayout::Cluster& c : layout.clusters) bounds |= c.box;
  bounds.setRight(std::max(bounds.right(), lane));
  layout.bounds = bounds;
  layout.ok = true;
  return layout;
}

}  // namespace zelkor::ui::xref
