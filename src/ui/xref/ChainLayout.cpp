#include "ui/xref/ChainLayout.h"

#include <string>

#include "ui/common/Modules.h"

namespace zelkor::ui::xref {

ChainLayout LayOutChains(const modindex::ChainGraph& graph, const modindex::ModIndex& index,
                         const std::vector<QSizeF>& labelSizes) {
  // Graphviz and its plug-ins load with the first picture, not with the editor.
  using DotLayOut = void(const modindex::ChainGraph*, const char*, const std::vector<QSizeF>*, ChainLayout*);
  auto* dot = ModuleFunction<DotLayOut>(kDotModule, kDotFunction);
  if (!dot) return LayOutChainsInColumns(graph, index, labelSizes);
  const std::string text = modindex::ChainGraphDot(graph, index);
  ChainLayout layout;
  dot(&graph, text.c_str(), &labelSizes, &layout);
  return layout;
}

}  // namespace zelkor::ui::xref
