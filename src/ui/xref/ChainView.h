#pragma once
// The picture of an NPC's chains: its records and the records of the other characters it hands
// control to (or gets it from) as boxes, each script's records in a frame of their own,
// hand-overs as the arrows Graphviz routes between them. The wheel zooms, a double click on a
// box opens that record, and the picture saves as SVG or PNG.
#include <QGraphicsView>

#include "modindex/ChainGraph.h"
#include "ui/xref/ChainLayout.h"

class QGraphicsScene;

namespace zelkor::ui::xref {

class ChainView : public QGraphicsView {
  Q_OBJECT

 public:
  explicit ChainView(QWidget* parent = nullptr);

  // Draws the graph; the index gives the file names of the columns.
  void Show(const modindex::ChainGraph& graph, const modindex::ModIndex& index);
  void Clear();
  const modindex::ChainGraph& graph() const { return graph_; }
  // The scene position of a node's box centre (for tests and for keeping a record in view).
  QPointF NodeCentre(std::size_t node) const;
  // Where the boxes, frames and arrows were drawn, and where each box's label went.
  const ChainLayout& layout() const { return layout_; }
  const std::vector<QRectF>& labelRects() const { return labels_; }
  double zoom() const { return zoom_; }

  // Whether SVG can be written (the Qt SVG module, zelkor-svg, is at hand); without it every
  // picture is a PNG.
  static bool CanSaveSvg();
  // Writes the whole picture; the format follows the name's extension (.svg, else PNG).
  [[nodiscard]] bool SaveImage(const QString& path) const;

 signals:
  void recordActivated(std::size_t file, int record);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QGraphicsScene* scene_ = nullptr;
  modindex::ChainGraph graph_;
  ChainLayout layout_;
  std::vector<QRectF> labels_;  // per node, in scene co-ordinates
  double zoom_ = 1.0;
};

}  // namespace zelkor::ui::xref
