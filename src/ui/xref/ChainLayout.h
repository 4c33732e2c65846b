#pragma once
// Where the chain picture puts its boxes and arrows: the graph `zelkor-tool graph` writes, laid
// out by Graphviz's dot layout, so the editor's picture and the tool's agree and no arrow runs
// through a box it does not connect; where Graphviz is not at hand, in plain columns.
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "modindex/ChainGraph.h"

namespace zelkor::ui::xref {

struct ChainLayout {
  struct Cluster {
    std::size_t file = 0;  // index of the script in the mod index
    QRectF box;
    QPointF labelCentre;   // where dot put the file name
  };
  struct Edge {
    QPainterPath path;     // the spline, from the tail's box to where the arrowhead starts
    QPointF headBase;      // the arrowhead runs from here...
    QPointF headTip;       // ...to the head's box
  };
  bool ok = false;
  QRectF bounds;
  std::vector<QRectF> boxes;  // per node, in scene co-ordinates (y down)
  std::vector<QPolygonF> outlines;  // per node: dot's polygon for a polygon shape, else empty
  std::vector<Cluster> clusters;
  std::vector<Edge> edges;    // per graph edge
};

// Lays the graph out; labelSizes gives, per node, the room its label needs in scene units, and
// every node's shape holds a label of that size. Not ok when Graphviz could not lay it out.
// Without the Graphviz module (zelkor-dot) it is laid out by LayOutChainsInColumns.
ChainLayout LayOutChains(const modindex::ChainGraph& graph, const modindex::ModIndex& index,
                         const std::vector<QSizeF>& labelSizes);

// The layout without Graphviz: the boxes in one column, each script's framed, every arrow in a
// lane of its own beside them; it too keeps every arrow off the boxes it does not connect.
ChainLayout LayOutChainsInColumns(const modindex::ChainGraph& graph, const modindex::ModIndex& index,
                                  const std::vector<QSizeF>& labelSizes);

}  // namespace zelkor::ui::xref
