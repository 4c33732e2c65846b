// The chain picture laid out by Graphviz's dot layout (module zelkor-dot, see ui/common/Modules.h):
// the graph `zelkor-tool graph` writes, so the editor's picture and the tool's agree and no arrow
// runs through a box it does not connect.
#ifdef ZELKOR_GRAPHVIZ_STATIC
// The static Graphviz of the Windows editor is compiled as on other systems: its headers' Windows
// branches would declare every name as imported from a DLL. The C library's headers come first,
// with _WIN32 as they need it.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#pragma push_macro("_WIN32")
#undef _WIN32
#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#pragma pop_macro("_WIN32")
#else
#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#endif

#include <QtGlobal>
#include <string>

#include "ui/xref/ChainLayout.h"

// Where Graphviz is built with the program (the Windows editor), its dot layout is linked in;
// elsewhere it is the installed plug-in, found through Graphviz's own configuration.
#ifdef ZELKOR_GRAPHVIZ_BUILTIN_DOT
extern "C" {
extern gvplugin_library_t gvplugin_dot_layout_LTX_library;
}
#endif

namespace zelkor::ui::xref {
namespace {

constexpr double kPointsPerInch = 72.0;

GVC_t* Context() {
  static const lt_symlist_t builtins[] = {
#ifdef ZELKOR_GRAPHVIZ_BUILTIN_DOT
      {"gvplugin_dot_layout_LTX_library", &gvplugin_dot_layout_LTX_library},
#endif
      {nullptr, nullptr},
  };
  // One context for the program's life: Graphviz keeps its plug-in tables in it.
  static GVC_t* context = [] {
    agseterr(AGERR);  // its warnings about label room mean nothing here: the editor sizes the boxes
    return gvContextPlugins(builtins, 1);
  }();
  return context;
}

void Set(void* object, const char* name, const std::string& value) {
  agsafeset(object, const_cast<char*>(name), const_cast<char*>(value.c_str()), const_cast<char*>(""));
}

std::string Inches(double points) { return std::to_string(points / kPointsPerInch); }

// Everything dot computed, read back with the y axis turned down as the scene has it.
struct Reader {
  double top = 0;
  QPointF At(pointf p) const { return QPointF(p.x, top - p.y); }
  QRectF Box(boxf b) const { return QRectF(At(b.LL), At(b.UR)).normalized(); }
};

void ReadClusters(Agraph_t* g, const Reader& r, ChainLayout& layout) {
  for (int i = 1; i <= GD_n_cluster(g); ++i) {
    Agraph_t* sub = GD_clust(g)[i];
    const std::string name = agnameof(sub);
    ChainLayout::Cluster cluster;
    cluster.file = static_cast<std::size_t>(std::stoul(name.substr(std::string("cluster_").size())));
    cluster.box = r.Box(GD_bb(sub));
    cluster.labelCentre = GD_label(sub) ? r.At(GD_label(sub)->pos) : cluster.box.center();
    layout.clusters.push_back(cluster);
    ReadClusters(sub, r, layout);
  }
}

}  // namespace

bool LayOut(const modindex::ChainGraph& graph, const char* dot, const std::vector<QSizeF>& labelSizes,
            ChainLayout& layout) {
  Agraph_t* g = agmemread(dot);
  if (!g) return false;
  std::vector<Agnode_t*> nodes(graph.nodes.size(), nullptr);
  for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
    std::string name = "n" + std::to_string(i);
    nodes[i] = agnode(g, name.data(), 0);
    if (!nodes[i] || i >= labelSizes.size()) {
      agclose(g);
      return false;
    }
    // The box takes the room the editor's font needs; an ellipse or octagon holds a label
    // rectangle only when it is about half as large again in each direction.
    const bool box = graph.nodes[i].kind == modindex::GraphNode::Kind::Record;
    const double grow = box ? 1.0 : 1.45;
    Set(nodes[i], "width", Inches(labelSizes[i].width() * grow + 16));
    Set(nodes[i], "height", Inches(labelSizes[i].height() * grow + 10));
    Set(nodes[i], "fixedsize", "true");
  }
  GVC_t* gvc = Context();
  if (gvLayout(gvc, g, "dot") != 0) {
    agclose(g);
    return false;
  }
  const Reader r{GD_bb(g).UR.y};
  layout.bounds = r.Box(GD_bb(g));
  for (Agnode_t* n : nodes) {
    const QPointF centre = r.At(ND_coord(n));
    const QSizeF size(ND_width(n) * kPointsPerInch, ND_height(n) * kPointsPerInch);
    layout.boxes.emplace_back(centre - QPointF(size.width() / 2, size.height() / 2), size);
    QPolygonF outline;
    const auto* polygon = static_cast<const polygon_t*>(ND_shape_info(n));
    if (ND_shape(n) && std::string(ND_shape(n)->name) == "octagon" && polygon && polygon->vertices) {
      for (int v = 0; v < polygon->sides; ++v) {
        outline << centre + QPointF(polygon->vertices[v].x, -polygon->vertices[v].y);
      }
    }
    layout.outlines.push_back(outline);
  }
  ReadClusters(g, r, layout);
  // Edges in the graph's order: dot keeps one Graphviz edge per line of the text, and the
  // text lists the graph's edges in order, so the k-th edge out of a node is met in order.
  std::vector<std::vector<Agedge_t*>> outOf(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    for (Agedge_t* e = agfstout(g, nodes[i]); e; e = agnxtout(g, e)) outOf[i].push_back(e);
  }
  for (const modindex::GraphEdge& ge : graph.edges) {
    ChainLayout::Edge edge;
    Agedge_t* match = nullptr;
    auto& candidates = outOf[ge.from];
    for (std::size_t k = 0; k < candidates.size(); ++k) {
      if (candidates[k] && aghead(candidates[k]) == nodes[ge.to]) {
        match = candidates[k];
        candidates[k] = nullptr;
        break;
      }
    }
    if (match && ED_spl(match)) {
      const splines* spl = ED_spl(match);
      for (int b = 0; b < spl->size; ++b) {
        const bezier& bz = spl->list[b];
        if (bz.size < 1) continue;
        edge.path.moveTo(r.At(bz.list[0]));
        for (int p = 1; p + 2 < bz.size; p += 3) {
          edge.path.cubicTo(r.At(bz.list[p]), r.At(bz.list[p + 1]), r.At(bz.list[p + 2]));
        }
        edge.headBase = r.At(bz.list[bz.size - 1]);
        edge.headTip = bz.eflag ? r.At(bz.ep) : edge.headBase;
      }
    }
    layout.edges.push_back(std::move(edge));
  }
  gvFreeLayout(gvc, g);
  agclose(g);
  return true;
}

}  // namespace zelkor::ui::xref

// Lays out `graph`, whose dot text is `dot`, into `layout` (ok set when Graphviz could).
extern "C" Q_DECL_EXPORT void zelkor_dot_lay_out(const zelkor::modindex::ChainGraph* graph, const char* dot,
                                                 const std::vector<QSizeF>* labelSizes,
                                                 zelkor::ui::xref::ChainLayout* layout) {
  *layout = {};
  layout->ok = zelkor::ui::xref::LayOut(*graph, dot, *labelSizes, *layout);
}
