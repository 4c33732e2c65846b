// The chain picture's geometry on every script of the fixture folders and of the real game
// folders: no arrow runs through a box it does not connect, each arrow leaves its own tail box
// and ends at its own head box, every script's records sit inside that script's frame, and
// every label stays inside its box.
#include <QtTest>

#include <QDir>
#include <QPainterPath>

#include "modindex/ChainGraph.h"
#include "modindex/ModIndex.h"
#include "semantics/CodeListFile.h"
#include "ui/xref/ChainView.h"

using zelkor::modindex::BuildChainGraph;
using zelkor::modindex::ChainGraph;
using zelkor::modindex::GraphNode;
using zelkor::modindex::ModIndex;
using zelkor::ui::xref::ChainLayout;
using zelkor::ui::xref::ChainView;

namespace {

// Points along an arrow: its spline and its head, close enough that no box is stepped over.
std::vector<QPointF> Samples(const ChainLayout::Edge& edge) {
  std::vector<QPointF> points;
  const int steps = std::max(50, static_cast<int>(edge.path.length()));
  for (int i = 0; i <= steps; ++i) points.push_back(edge.path.pointAtPercent(static_cast<double>(i) / steps));
  for (int i = 0; i <= 20; ++i) points.push_back(edge.headBase + (edge.headTip - edge.headBase) * (i / 20.0));
  return points;
}

double Distance(QPointF p, const QRectF& box) {
  const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
  const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
  return std::hypot(dx, dy);
}

// The outline each node is drawn with.
QPainterPath Shape(const ChainGraph& graph, const ChainLayout& layout, std::size_t node) {
  QPainterPath shape;
  if (graph.nodes[node].kind == GraphNode::Kind::Mercenary) {
    shape.addEllipse(layout.boxes[node]);
  } else if (!layout.outlines[node].isEmpty()) {
    shape.addPolygon(layout.outlines[node]);
    shape.closeSubpath();
  } else {
    shape.addRect(layout.boxes[node]);
  }
  return shape;
}

// Every fault of one picture, one line each.
QStringList Faults(const ChainGraph& graph, const ChainLayout& layout, const std::vector<QRectF>& labels,
                   const QString& what) {
  QStringList faults;
  if (!layout.ok) return {what + ": not laid out"};
  if (layout.boxes.size() != graph.nodes.size() || layout.edges.size() != graph.edges.size())
    return {what + ": boxes or arrows missing"};
  for (std::size_t k = 0; k < graph.edges.size(); ++k) {
    const auto& e = graph.edges[k];
    const ChainLayout::Edge& edge = layout.edges[k];
    if (edge.path.isEmpty()) {
      faults << QStringLiteral("%1: arrow %2 has no path").arg(what).arg(k);
      continue;
    }
    if (Distance(edge.path.pointAtPercent(0), layout.boxes[e.from]) > 2)
      faults << QStringLiteral("%1: arrow %2 does not leave box %3").arg(what).arg(k).arg(e.from);
    if (Distance(edge.headTip, layout.boxes[e.to]) > 2)
      faults << QStringLiteral("%1: arrow %2 does not reach box %3").arg(what).arg(k).arg(e.to);
    const std::vector<QPointF> points = Samples(edge);
    for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
      if (n == e.from || n == e.to) continue;
      const QRectF inner = layout.boxes[n].adjusted(1, 1, -1, -1);
      if (std::any_of(points.begin(), points.end(), [&](QPointF p) { return inner.contains(p); }))
        faults << QStringLiteral("%1: arrow %2 (%3 -> %4) crosses box %5").arg(what).arg(k).arg(e.from).arg(e.to).arg(n);
    }
  }
  for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
    const QRectF label = labels[n];
    const QPainterPath shape = Shape(graph, layout, n);
    for (QPointF corner : {label.topLeft(), label.topRight(), label.bottomLeft(), label.bottomRight()}) {
      if (!shape.contains(corner)) {
        faults << QStringLiteral("%1: label of box %2 spills out").arg(what).arg(n);
        break;
      }
    }
    if (graph.nodes[n].kind != GraphNode::Kind::Record) continue;
    const auto frame = std::find_if(layout.clusters.begin(), layout.clusters.end(),
                                    [&](const auto& c) { return c.file == graph.nodes[n].ref.file; });
    if (frame == layout.clusters.end() || !frame->box.contains(layout.boxes[n]))
      faults << QStringLiteral("%1: box %2 outside its script's frame").arg(what).arg(n);
  }
  return faults;
}

// The folders to look at: the fixture folders always, the real ones when they are there.
QStringList Folders() {
  QStringList folders{QStringLiteral(ZELKOR_FIXTURES "/modindex/chains")};
  const QDir real(QStringLiteral(ZELKOR_REALDATA));
  for (const QString& name : real.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QDir folder(real.filePath(name));
    if (!folder.entryList({QStringLiteral("*.npc")}, QDir::Files).isEmpty()) folders << folder.path();
  }
  return folders;
}

}  // namespace

class ChainPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void noArrowCrossesABoxAndEveryLabelStaysInItsBox();
};

void ChainPictureTest::noArrowCrossesABoxAndEveryLabelStaysInItsBox() {
  const zelkor::semantics::CodeListFolder lists(QDir::tempPath().toStdString() + "/zelkor-no-lists");
  ChainView view;
  QStringList faults;
  int pictures = 0;
  int arrows = 0;
  for (const QString& folder : Folders()) {
    const ModIndex index = ModIndex::Build(folder.toStdString(), lists);
    QVERIFY2(index.ReadError().empty(), qPrintable(folder));
    std::vector<std::optional<std::size_t>> focuses{std::nullopt};  // the whole folder, then each script
    for (std::size_t f = 0; f < index.NpcFiles().size(); ++f) focuses.emplace_back(f);
    for (const auto& focus : focuses) {
      const ChainGraph graph = BuildChainGraph(index, focus);
      if (graph.edges.empty()) continue;
      view.Show(graph, index);
      const QString what = QFileInfo(folder).fileName() + "/" +
                           (focus ? QString::fromStdString(index.NpcFiles()[*focus].name) : QStringLiteral("*"));
      faults << Faults(view.graph(), view.layout(), view.labelRects(), what);
      // The layout used without Graphviz keeps the same promise, for labels of the same sizes.
      std::vector<QSizeF> sizes;
      for (const QRectF& r : view.labelRects()) sizes.push_back(r.size());
      const ChainLayout lanes = zelkor::ui::xref::LayOutChainsInColumns(graph, index, sizes);
      std::vector<QRectF> laneLabels;
      for (std::size_t n = 0; n < lanes.boxes.size() && n < sizes.size(); ++n) {
        laneLabels.emplace_back(lanes.boxes[n].center() - QPointF(sizes[n].width() / 2, sizes[n].height() / 2), sizes[n]);
      }
      faults << Faults(graph, lanes, laneLabels, what + " without Graphviz");
      ++pictures;
      arrows += static_cast<int>(graph.edges.size());
    }
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  QVERIFY(pictures > 0 && arrows > 0);  // the folders did give pictures to look at
  if (!QDir(QStringLiteral(ZELKOR_REALDATA)).exists()) QSKIP("no real game data beside the project");
}

QTEST_MAIN(ChainPictureTest)
#include "ChainPictureTest.moc"
