#pragma once
// The three kinds of dialogue file and what each kind allows. The kind is never read from
// the file: the user picks it when opening, and a file keeps it until another is opened.
#include <cstdint>
#include <optional>
#include <string_view>

#include "l10n/MarkedText.h"

namespace zelkor::dialogue {

enum class DialogueKind { NpcDialogue, NpcComments, CivilianDialogue };

struct DialogueKindInfo {
  DialogueKind kind;
  int entryCount;              // phrase slots: 143, 35, 15
  std::uint16_t lastIndex;     // entryCount - 1: 142, 34, 14
  int entrySize;               // bytes of one entry: 480 or 320
  int phraseLimit;             // characters of one phrase: entrySize / 2
  int largestSize;             // entryCount * entrySize
  std::string_view defaultName;    // proposed name for a new file: "NPC_NEW.EDT"
  l10n::MarkedText label;          // in the size messages: "(Тип: Диалоги НПЦ)"
  l10n::MarkedText kindName;       // in the information window: "Диалоги НПЦ"
  l10n::MarkedText capacityLine;   // last line of the too-large message
  l10n::MarkedText saveFilter;     // filter text of the save dialog
  std::string_view optionName;     // name on the zelkor-tool command line: npc, comments, civ
};

const DialogueKindInfo& KindInfo(DialogueKind kind);

// The kind whose lastIndex is the value (142, 34, 14); nothing for any other value.
std::optional<DialogueKind> KindFromLastIndex(int lastIndex);

// The kind named on the command line ("npc", "comments", "civ"), any letter case.
std::optional<DialogueKind> KindFromOptionName(std::string_view name);

// Texts of the open dialog. The chosen file type decides the kind: the first type is
// NpcDialogue, the second CivilianDialogue, the third NpcComments.
inline constexpr l10n::MarkedText kOpenDialogTitle{"DialogueKind",
                                                   ZTR_NOOP("DialogueKind", "ОТКРЫТИЕ (SPEECH).EDT ФАЙЛА...")};
inline constexpr l10n::MarkedText kOpenDialogFilter{
    "DialogueKind", ZTR_NOOP("DialogueKind",
                             "Диалоги НПЦ (<3номера>.EDT)|*.edt|Гражд.(<CIV+2н.>.EDTили <сектор>.EDT)|*.edt|"
                             "Комменнтарии НПЦ (<D_+3номера>.EDT)|*.edt")};
DialogueKind KindFromOpenFilterIndex(int zeroBasedIndex);
inline constexpr l10n::MarkedText kSaveDialogTitle{"DialogueKind", ZTR_NOOP("DialogueKind", "СОХРАНИТЬ EDT ФАЙЛ КАК...")};

}  // namespace zelkor::dialogue
