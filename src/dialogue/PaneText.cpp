/*
 * Builds the pane's panel texts and derives dialogue file names from the arguments alone, without
 * keeping state, so the functions can be called in any order.
 */
#include "dialogue/PaneText.h"
#include "platform/PathText.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

namespace zelkor::dialogue {

int PanePhraseLimit(std::optional<DialogueKind> kind) {
  return kind == DialogueKind::CivilianDialogue ? KindInfo(DialogueKind::CivilianDialogue).phraseLimit
                                                : KindInfo(DialogueKind::NpcDialogue).phraseLimit;
}

std::string LengthText(std::size_t length, int limit) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%03zu:%d", length, limit);
  return buf;
}

std::string PositionText(int currentIndex, int lastIndex) {
  char buf[48];
  // The layout follows the last index alone; the widths are minimums, so a longer number is
  // written in full.
  if (lastIndex == KindInfo(DialogueKind::NpcDialogue).lastIndex) {
    std::snprintf(buf, sizeof buf, "(%03d:%03d)", currentIndex, lastIndex);
  } else {
    std::snprintf(buf, sizeof buf, "(%02d:%02d)", currentIndex, lastIndex);
  }
  return buf;
}

std::string RemoveCrLfPairs(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only the pair is dropped, a CR or LF on its own stays: "a\r\nb\n" gives "ab\n".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

std::string DerivedDialogueName(std::string_view npcName) {
  // Something must stand before the extension: ".npc" alone becomes ".npc.EDT".
  if (npcName.size() >= 5) {
    std::string tail;
    // toupper is undefined for negative values, which bytes beyond ASCII can be as plain char,
    // hence the cast.
    for (char c : npcName.substr(npcName.size() - 4)) tail += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (tail == ".NPC") return std::string(npcName.substr(0, npcName.size() - 3)) + "EDT";
  }
  return std::string(npcName) + ".EDT";
}

std::string DerivedDialoguePath(const std::string& npcPath) {
  // Only the name changes: the folder keeps its text and separators as given.
  std::filesystem::path p = platform::ToFsPath(npcPath);
  p.replace_filename(platform::ToFsPath(DerivedDialogueName(platform::FromFsPath(p.filename()))));
  return platform::FromFsPath(p);
}

}  // namespace zelkor::dialogue
