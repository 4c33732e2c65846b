#include "dialogue/DialogueDialogs.h"

#include <vector>

#include "dialogue/DialogueSave.h"
#include "dialogue/PhraseListing.h"

namespace zelkor::dialogue {
namespace {

// "label|pattern|label|pattern" into its entries.
std::vector<npcfile::FilterEntry> SplitFilter(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    parts.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  std::vector<npcfile::FilterEntry> entries;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) entries.push_back({parts[i], parts[i + 1]});
  return entries;
}

}  // namespace

npcfile::FileDialogSpec OpenDialogueDialog(const DialogueFile& file, const std::string& programFolder) {
  npcfile::FileDialogSpec spec;
  spec.title = std::string(kOpenDialogTitle);
  spec.filters = SplitFilter(kOpenDialogFilter);
  spec.initialFilter = 1;
  spec.mustExist = true;
  spec.proposedName = file.fileName;
  spec.initialPath = file.path.empty() ? programFolder : file.path;
  return spec;
}

DialogueKind KindOfOpenDialogEntry(int entry) { return KindFromOpenFilterIndex(entry - 1); }

npcfile::FileDialogSpec SaveDialogueAsDialog(const DialogueFile& file, const std::string& programFolder) {
  npcfile::FileDialogSpec spec;
  spec.title = std::string(kSaveDialogTitle);
  spec.filters = SplitFilter(KindInfo(file.kind.value_or(DialogueKind::NpcDialogue)).saveFilter);
  spec.initialFilter = 1;
  spec.confirmOverwrite = true;
  spec.proposedName = ProposedSaveName(file);
  spec.initialPath = file.path.empty() ? programFolder : file.path;
  return spec;
}

npcfile::FileDialogSpec ListingDialog(const std::string& programFolder) {
  npcfile::FileDialogSpec spec;
  spec.title = std::string(kListingDialogTitle);
  spec.filters = SplitFilter(kListingDialogFilter);
  spec.initialFilter = 1;
  spec.confirmOverwrite = true;
  spec.proposedName = std::string(kListingDefaultName);
  spec.initialPath = programFolder;
  return spec;
}

}  // namespace zelkor::dialogue
