#pragma once
// The small texts and rules of the dialogue pane that need no window.
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/DialogueKind.h"
#include "l10n/MarkedText.h"

namespace zelkor::dialogue {

// The limit the length panel compares with: 160 for civilian dialogue, 240 otherwise (also
// without a file).
int PanePhraseLimit(std::optional<DialogueKind> kind);

// "007:240": the length with at least three digits, a colon and the limit.
std::string LengthText(std::size_t length, int limit);

// "(005:142)" for NPC dialogue files, "(05:34)" for the other kinds.
std::string PositionText(int currentIndex, int lastIndex);

// The text without its CR LF pairs (pasted text must stay one phrase).
std::string RemoveCrLfPairs(std::string_view text);

// The dialogue file name belonging to an NPC script file name: "057.npc" gives "057.EDT",
// "57" gives "57.EDT", "ab.c" gives "ab.c.EDT".
std::string DerivedDialogueName(std::string_view npcFileName);

// The dialogue file beside an NPC script file: its folder and DerivedDialogueName.
std::string DerivedDialoguePath(const std::string& npcPath);

inline constexpr l10n::MarkedText kFilePanelNew{"PaneText", ZTR_NOOP("PaneText", "Новый")};
inline constexpr l10n::MarkedText kFilePanelNoFile{"PaneText", ZTR_NOOP("PaneText", "Файл не открыт!")};

}  // namespace zelkor::dialogue
