/*
 * Builds a graph of the hand-overs between script records and writes it as Graphviz DOT text.
 * BuildChainGraph picks the links, makes one node for each record they touch, then adds edges,
 * with an extra end node for a link that leads to no record. A node is known by its position in
 * graph.nodes: edges store that number and ChainGraphDot names nodes by it, so nodes may be
 * appended but not reordered or removed once edges exist.
 */
#include "modindex/ChainGraph.h"

#include <algorithm>
#include <map>
#include <set>

#include "modindex/CheckTexts.h"

namespace zelkor::modindex {
namespace {

std::string MissingLabel(const ChainLink& link) {
  if (link.status == ChainStatus::NoTargetFile) return texts::Fill(texts::kGraphNoFile, {std::to_string(link.targetNpc)});
  // targetRecord counts from 0 here and is shown from 1, so 6 is printed as 7.
  return texts::Fill(texts::kGraphNoRecord, {std::to_string(link.targetProfile), std::to_string(link.targetRecord + 1)});
}

// Makes text fit inside a quoted DOT string: quotes and backslashes get a backslash before them,
// and a line break becomes the two characters DOT reads as a new line. Other bytes, including
// those of UTF-8 letters, pass unchanged.
std::string DotText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out;
}

// The first words of a text, "..." after them when there are more.
std::string FirstWords(const std::string& text, int words) {
  std::string out;
  int count = 0;
  bool inWord = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool space = text[i] == ' ';
    // The count rises only on the first character of a word, because the earlier tests stop the
    // expression elsewhere. For "go  to the old mine" and 3 words, the "o" of "old" makes it 4 and
    // the result is "go to the...".
    if (!space && !inWord && ++count > words) {
      while (!out.empty() && out.back() == ' ') out.pop_back();
      return out + "...";
    }
    inWord = !space;
    // Leading spaces are dropped and a run of spaces shrinks to one.
    if (!(space && (out.empty() || out.back() == ' '))) out += text[i];
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string PhraseSnippet(const ModIndex& index, RecordRef ref, int words) {
  const auto said = index.PhrasesSaid(ref);
  // Only the first phrase is looked at; if its text is empty the snippet is empty, even when later
  // phrases have text.
  if (said.empty() || said.front().text.empty()) return {};
  return FirstWords(said.front().text, words);
}

ChainGraph BuildChainGraph(const ModIndex& index, std::optional<std::size_t> npcFile) {
  ChainGraph graph;
  graph.focus = npcFile;
  std::vector<const ChainLink*> links;
  for (const ChainLink& link : index.Chains()) {
    // Out of the script, or aimed at it: a hand-over that found no record there counts too.
    const bool touches = !npcFile || link.from.file == *npcFile ||
                         std::find(link.files.begin(), link.files.end(), *npcFile) != link.files.end();
    if (touches) links.push_back(&link);
  }
  // Record nodes first, in file and record order.
  std::set<RecordRef> records;
  // The set gives a record one node however many links start or end at it.
  for (const ChainLink* link : links) {
    records.insert(link->from);
    records.insert(link->targets.begin(), link->targets.end());
  }
  std::map<RecordRef, std::size_t> nodeOf;
  for (const RecordRef& r : records) {
    GraphNode node;
    node.ref = r;
    node.emptyRecord = index.NpcFiles()[r.file].IsEmptyRecord(r.record);
    const std::string snippet = PhraseSnippet(index, r);
    // The snippet goes on a second line under the record number; a record without one shows just
    // the number.
    node.label = std::to_string(r.record) + (snippet.empty() ? "" : "\n" + snippet);
    nodeOf[r] = graph.nodes.size();
    graph.nodes.push_back(std::move(node));
  }
  for (const ChainLink* link : links) {
    // Both ends of every link were put into records above, so these lookups find a real node. For
    // an unknown key the map would quietly insert 0, the first node.
    const std::size_t from = nodeOf[link->from];
    // End nodes are made per link and not shared, so two links to the same missing record give two
    // nodes.
    if (link->status == ChainStatus::MercenaryQuote || link->targets.empty()) {
      GraphNode end;
      end.kind = link->status == ChainStatus::MercenaryQuote ? GraphNode::Kind::Mercenary : GraphNode::Kind::Missing;
      // With no target record to name, ref holds the record the link starts from.
      end.ref = link->from;
      end.label = end.kind == GraphNode::Kind::Mercenary
                      ? texts::Fill(texts::kGraphMercenary, {std::to_string(link->targetRecord)})
                      : MissingLabel(*link);
      // With the mercenaries' files at hand, the first words of the quote as the first one says it.
      if (end.kind == GraphNode::Kind::Mercenary) {
        const auto said = index.MercenaryFilesWithQuote(link->targetRecord);
        // Indexing by targetRecord counts on the index returning only files that have that phrase.
        if (!said.empty())
          end.label += "\n" + FirstWords(said.front()->phrases[static_cast<std::size_t>(link->targetRecord)], 4);
      }
      // The edge is added before its node, so nodes.size() is the position the node is about to
      // take: with 5 nodes present, the edge points to 5.
      graph.edges.push_back(GraphEdge{from, graph.nodes.size(), end.kind == GraphNode::Kind::Missing});
      graph.nodes.push_back(std::move(end));
      continue;
    }
    for (const RecordRef& t : link->targets) {
      // A link with several targets gives an edge to each, and they share its status: anything but
      // Linked marks them all as broken.
      graph.edges.push_back(GraphEdge{from, nodeOf[t], link->status != ChainStatus::Linked});
    }
  }
  return graph;
}

std::string ChainGraphDot(const ChainGraph& graph, const ModIndex& index) {
  std::string dot =
      "digraph chains {\n  rankdir=LR;\n  fontname=\"DejaVu Sans\";\n"
      "  node [shape=box, style=filled, fontname=\"DejaVu Sans\"];\n";
  // Record nodes are collected by file because DOT draws a box around a subgraph whose name starts
  // with "cluster".
  std::map<std::size_t, std::vector<std::size_t>> byFile;
  for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
    if (graph.nodes[i].kind == GraphNode::Kind::Record) byFile[graph.nodes[i].ref.file].push_back(i);
  }
  for (const auto& [file, nodes] : byFile) {
    // Without a focus file, every script gets the focus colour.
    const bool focus = !graph.focus || *graph.focus == file;
    dot += "  subgraph cluster_" + std::to_string(file) + " {\n    label=\"" + DotText(index.NpcFiles()[file].name) +
           "\";\n";
    for (std::size_t i : nodes) {
      const GraphNode& n = graph.nodes[i];
      // The colour for an empty record takes precedence over the focus colours.
      const char* fill = n.emptyRecord ? "#f4c7c3" : focus ? "#cfe2f3" : "#fff2cc";
      dot += "    n" + std::to_string(i) + " [label=\"" + DotText(n.label) + "\", fillcolor=\"" + fill + "\"];\n";
    }
    dot += "  }\n";
  }
  // End nodes belong to no script's box, so they are written at the top level.
  for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
    const GraphNode& n = graph.nodes[i];
    if (n.kind == GraphNode::Kind::Record) continue;
    const char* style = n.kind == GraphNode::Kind::Mercenary ? "shape=ellipse, fillcolor=\"#d9ead3\""
                                                              : "shape=octagon, fillcolor=\"#f4c7c3\"";
    dot += "  n" + std::to_string(i) + " [label=\"" + DotText(n.label) + "\", " + style + "];\n";
  }
  // Edges come after the nodes and outside the clusters, since naming a node in a DOT subgraph
  // would also make it a member of that box.
  for (const GraphEdge& e : graph.edges) {
    dot += "  n" + std::to_string(e.from) + " -> n" + std::to_string(e.to) +
           (e.broken ? " [color=red, style=dashed]" : "") + ";\n";
  }
  dot += "}\n";
  return dot;
}

}  // namespace zelkor::modindex
