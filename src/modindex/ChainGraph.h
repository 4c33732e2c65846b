#pragma once
// The control hand-overs as a graph: records as nodes, hand-overs as edges, for the tool's
// Graphviz output and the editor's picture of an NPC's chains.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "modindex/ModIndex.h"

namespace zelkor::modindex {

struct GraphNode {
  enum class Kind {
    Record,     // a record of a script of the folder
    Mercenary,  // the closest mercenary saying his own quote
    Missing,    // where a broken hand-over leads: no file, no such record
  };
  Kind kind = Kind::Record;
  RecordRef ref;              // Record nodes
  std::string label;          // record number and the first words of its phrase; or the problem
  bool emptyRecord = false;   // a Record node whose bytes are all zero
};

struct GraphEdge {
  std::size_t from = 0;  // node indices
  std::size_t to = 0;
  bool broken = false;   // the hand-over goes nowhere the game can use
};

struct ChainGraph {
  std::vector<GraphNode> nodes;
  std::vector<GraphEdge> edges;
  std::optional<std::size_t> focus;  // the script the picture is about; none for the whole folder
};

// The hand-overs of one script (out of it and into it, with the records of other scripts at
// their other ends), or of the whole folder when npcFile is none. Nodes come in file and record
// order, so the same folder gives the same graph.
ChainGraph BuildChainGraph(const ModIndex& index, std::optional<std::size_t> npcFile);

// The first words of the first phrase a record says (at most `words` words, "..." when cut);
// empty when it says nothing or the phrase is not there.
std::string PhraseSnippet(const ModIndex& index, RecordRef ref, int words = 4);

// The graph in Graphviz form: one cluster per script, labelled with its file name; the focus
// script's records filled in one colour and the others' in another; broken edges red and dashed.
std::string ChainGraphDot(const ChainGraph& graph, const ModIndex& index);

}  // namespace zelkor::modindex
