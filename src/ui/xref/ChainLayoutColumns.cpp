// The chain picture's layout where there is no Graphviz (a Windows build without it, or the
// Graphviz module missing): one framed column per script, its records from top to bottom, the
// mercenary and the ends that reach no record in a last column, and the hand-overs as straight
// arrows between boxes.
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <map>

#include "ui/xref/ChainLayout.h"

namespace zelkor::ui::xref {
namespace {

constexpr double kColumnGap = 60;
constexpr double kRowGap = 18;
constexpr double kFrame = 12;       // room between a frame and its boxes
constexpr double kTitle = 24;       // room for the script's name above its boxes
constexpr double kArrowHead = 9;

// Where the line from a box's centre towards `to` leaves the box.
QPointF Rim(const QRectF& box, QPointF to) {
  const QPointF c = box.center();
  const QPointF d = to - c;
  if (d.isNull()) return c;
  const double sx = d.x() != 0 ? (box.width() / 2) / std::abs(d.x()) : 1e9;
  const double sy = d.y() != 0 ? (box.height() / 2) / std::abs(d.y()) : 1e9;
  return c + d * std::min(sx, sy);
}

}  // namespace

ChainLayout LayOutChainsInColumns(const modindex::ChainGraph& graph, const modindex::ModIndex&,
                                  const std::vector<QSizeF>& labelSizes) {
  ChainLayout layout;
  if (labelSizes.size() < graph.nodes.size()) return layout;
  // Columns: the script the picture is about first, the others in file order, then the rest.
  std::map<std::size_t, int> columnOfFile;
  if (graph.focus) columnOfFile.emplace(*graph.focus, 0);
  for (const modindex::GraphNode& n : graph.nodes) {
    if (n.kind == modindex::GraphNode::Kind::Record && !columnOfFile.count(n.ref.file)) {
      columnOfFile.emplace(n.ref.file, static_cast<int>(columnOfFile.size()));
    }
  }
  const int others = static_cast<int>(columnOfFile.size());
  std::vector<std::vector<std::size_t>> columns(static_cast<std::size_t>(others) + 1);
  for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
    const modindex::GraphNode& n = graph.nodes[i];
    const int c = n.kind == modindex::GraphNode::Kind::Record ? columnOfFile[n.ref.file] : others;
    columns[static_cast<std::size_t>(c)].push_back(i);
  }
  layout.boxes.assign(graph.nodes.size(), QRectF());
  layout.outlines.assign(graph.nodes.size(), QPolygonF());
  double x = 0;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].empty()) continue;
    double width = 0;
    for (std::size_t i : columns[c]) width = std::max(width, labelSizes[i].width() + 16);
    double y = kFrame + kTitle;
    for (std::size_t i : columns[c]) {
      const QSizeF size(width, labelSizes[i].height() + 10);
      layout.boxes[i] = QRectF(QPointF(x + kFrame, y), size);
      y += size.height() + kRowGap;
    }
    if (c < static_cast<std::size_t>(others)) {
      const auto file = std::find_if(columnOfFile.begin(), columnOfFile.end(),
                                     [c](const auto& fc) { return fc.second == static_cast<int>(c); });
      ChainLayout::Cluster cluster;
      cluster.file = file->first;
      cluster.box = QRectF(x, 0, width + 2 * kFrame, y - kRowGap + kFrame);
      cluster.labelCentre = QPointF(cluster.box.center().x(), kTitle / 2 + 2);
      layout.clusters.push_back(cluster);
    }
    x += width + 2 * kFrame + kColumnGap;
  }
  for (const modindex::GraphEdge& ge : graph.edges) {
    ChainLayout::Edge edge;
    if (ge.from < layout.boxes.size() && ge.to < layout.boxes.size()) {
      const QRectF& from = layout.boxes[ge.from];
      const QRectF& to = layout.boxes[ge.to];
      const QPointF start = Rim(from, to.center());
      edge.headTip = Rim(to, from.center());
      const QLineF line(start, edge.headTip);
      edge.headBase = line.length() > kArrowHead ? line.pointAt(1 - kArrowHead / line.length()) : start;
      edge.path.moveTo(start);
      edge.path.lineTo(edge.headBase);
    }
    layout.edges.push_back(std::move(edge));
  }
  QRectF bounds;
  for (const QRectF& b : layout.boxes) bounds |= b;
  for (const ChainLayout::Cluster& c : layout.clusters) bounds |= c.box;
  layout.bounds = bounds;
  layout.ok = true;
  return layout;
}

}  // namespace zelkor::ui::xref
