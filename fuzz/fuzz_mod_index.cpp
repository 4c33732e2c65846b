// The mod index and its checks on a folder made from any bytes: a few scripts (either layout,
// names with and without numbers, meanwhile and bartender numbers) and dialogue files, cut from
// the input. Every answer must name records that exist, and every chain must agree both ways.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "modindex/ChainGraph.h"
#include "modindex/Checks.h"
#include "modindex/FolderReader.h"
#include "modindex/ModIndex.h"

using namespace zelkor::modindex;

namespace {

// Names the index treats differently: plain numbers, the Queen and Elliot and their scenes,
// the bartenders, the mercenaries' script, a hint file.
constexpr const char* kNpcNames[] = {"057.npc", "075.NPC", "135.npc", "161.npc", "181.npc",
                                     "152.npc", "000.npc", "A2.NPC", "58.npc", "058.npc"};
constexpr const char* kEdtNames[] = {"057.EDT", "075.edt", "135.EDT", "151.EDT", "A2.EDT", "D_057.EDT", "058.EDT"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const unsigned npcMask = static_cast<unsigned char>(input[0]) | (static_cast<unsigned char>(input[1]) & 3u) << 8;
  std::string_view rest = input.substr(2);
  FolderFiles files;
  // Each chosen script takes the next 1600 bytes of the input (zero-filled when it runs out).
  for (std::size_t i = 0; i < std::size(kNpcNames); ++i) {
    if ((npcMask & (1u << i)) == 0) continue;
    std::string bytes(rest.substr(0, 1600));
    rest.remove_prefix(std::min<std::size_t>(1600, rest.size()));
    bytes.resize(1600, '\0');
    files.npcFiles.push_back(NpcEntryFromBytes(kNpcNames[i], kNpcNames[i], bytes));
  }
  // What is left is shared among the dialogue files, in pieces of any length.
  for (std::size_t i = 0; i < std::size(kEdtNames) && !rest.empty(); ++i) {
    const std::size_t take = std::min<std::size_t>(rest.size(), static_cast<unsigned char>(rest[0]) * 37u + 1);
    const std::string_view bytes = rest.substr(1, take - 1);
    files.dialogueFiles.push_back(DialogueEntryFromBytes(kEdtNames[i], kEdtNames[i], bytes));
    // The read for the checks tells the same phrases holding text, in every edition, without
    // decoding them.
    for (int e = -1; e < static_cast<int>(zelkor::dialogue::kTextEditions.size()); ++e) {
      std::optional<zelkor::dialogue::TextEdition> edition;
      if (e >= 0) edition = zelkor::dialogue::kTextEditions[static_cast<std::size_t>(e)];
      const DialogueFileEntry full = e < 0 ? files.dialogueFiles.back()
                                           : DialogueEntryFromBytes(kEdtNames[i], kEdtNames[i], bytes, edition);
      const auto checks = DialogueEntryForChecks(kEdtNames[i], kEdtNames[i], bytes, edition);
      if (!checks) {
        FUZZ_CHECK(!edition && !full.editionCertain);
        continue;
      }
      FUZZ_CHECK(checks->error == full.error && checks->PhraseCount() == full.phrases.size());
      for (std::size_t n = 0; n < full.phrases.size(); ++n) FUZZ_CHECK(checks->HasText(n) == !full.phrases[n].empty());
    }
    rest.remove_prefix(take);
  }
  std::sort(files.npcFiles.begin(), files.npcFiles.end(), [](auto& a, auto& b) { return a.name < b.name; });
  static const zelkor::semantics::CodeListFolder lists("/nonexistent-zelkor-lists",
                                                       zelkor::semantics::ListPresence::Snapshot);
  const ModIndex index = ModIndex::FromFiles("fuzz", std::move(files), lists);

  for (const Occurrence& o : index.Occurrences()) {
    FUZZ_CHECK(index.Record(o.at) != nullptr);
    FUZZ_CHECK(!index.NpcFiles()[o.at.file].IsEmptyRecord(o.at.record));
    FUZZ_CHECK(!o.description.empty());
  }
  for (const ChainLink& link : index.Chains()) {
    FUZZ_CHECK(index.ChainFrom(link.from) == &link);
    for (const RecordRef& t : link.targets) {
      FUZZ_CHECK(index.Record(t) != nullptr);
      const auto into = index.ChainsInto(t);
      FUZZ_CHECK(std::find(into.begin(), into.end(), &link) != into.end());
    }
  }
  for (std::size_t f = 0; f < index.NpcFiles().size(); ++f) {
    for (int r = 1; r <= index.NpcFiles()[f].RecordCount(); ++r) {
      for (const SpokenPhrase& p : index.PhrasesSaid(RecordRef{f, r})) FUZZ_CHECK(p.number >= 0 && p.number < 255);
      for (const Occurrence& o : index.ChainOccurrences(RecordRef{f, r})) FUZZ_CHECK(index.Record(o.at) != nullptr);
    }
    const ChainGraph graph = BuildChainGraph(index, f);
    for (const GraphEdge& e : graph.edges) FUZZ_CHECK(e.from < graph.nodes.size() && e.to < graph.nodes.size());
    FUZZ_CHECK(ChainGraphDot(graph, index).rfind("digraph chains {", 0) == 0);
  }
  const auto findings = CheckIndex(index, lists);
  for (const Finding& f : findings) {
    FUZZ_CHECK(!f.message.empty());
    if (f.at) FUZZ_CHECK(index.Record(*f.at) != nullptr);
  }
  return 0;
}
