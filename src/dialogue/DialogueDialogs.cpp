/*
 * Builds the descriptions of the three dialogue file dialogs; nothing is shown here and the
 * DialogueFile is only read. Each builder fills a fresh FileDialogSpec, with SplitFilter turning
 * the kind's or dialog's filter text into entries. After an open dialog closes,
 * KindOfOpenDialogEntry turns the selected entry back into the kind to open the file as.
 */
#include "dialogue/DialogueDialogs.h"

#include <vector>

#include "dialogue/DialogueSave.h"
#include "dialogue/PhraseListing.h"

namespace zelkor::dialogue {
namespace {

// "label|pattern|label|pattern" into its entries.
std::vector<npcfile::FilterEntry> SplitFilter(std::string_view text) {
  // "a|b|c|d" gives four parts and so two entries. Text without a bar gives one part and no entry,
  // because a label without a pattern is dropped.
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
  npcfile::FileDialogSpec dlg;
  dlg.title = std::string(kOpenDialogTitle);
  dlg.filters = SplitFilter(kOpenDialogFilter);
  dlg.initialFilter = 1;
  dlg.mustExist = true;
  dlg.proposedName = file.fileName;
  dlg.initialPath = file.path.empty() ? programFolder : file.path;
  return dlg;
}

// Entries count from 1 and the filter index from 0: entry 2 becomes index 1, CivilianDialogue.
DialogueKind KindOfOpenDialogEntry(int entry) { return KindFromOpenFilterIndex(entry - 1); }

npcfile::FileDialogSpec SaveDialogueAsDialog(const DialogueFile& file, const std::string& programFolder) {
  npcfile::FileDialogSpec dlg;
  dlg.title = std::string(kSaveDialogTitle);
  // With no kind set yet, the NpcDialogue filter stands in.
  dlg.filters = SplitFilter(KindInfo(file.kind.value_or(DialogueKind::NpcDialogue)).saveFilter);
  dlg.initialFilter = 1;
  dlg.confirmOverwrite = true;
  dlg.proposedName = ProposedSaveName(file);
  dlg.initialPath = file.path.empty() ? programFolder : file.path;
  return dlg;
}

npcfile::FileDialogSpec ListingDialog(const std::string& programFolder) {
  npcfile::FileDialogSpec dlg;
  dlg.title = std::string(kListingDialogTitle);
  dlg.filters = SplitFilter(kListingDialogFilter);
  dlg.initialFilter = 1;
  dlg.confirmOverwrite = true;
  dlg.proposedName = std::string(kListingDefaultName);
  dlg.initialPath = programFolder;
  return dlg;
}

}  // namespace zelkor::dialogue
