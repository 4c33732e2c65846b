/*
 * Holds the fixed table of limits and texts for the three dialogue kinds and the lookups into it.
 * The rest of the dialogue code takes its entry counts and sizes from KindInfo, and the other
 * functions turn a last index, an option name or a file type position into a kind.
 */
#include "dialogue/DialogueKind.h"

#include <array>
#include <cctype>
#include <string>

namespace zelkor::dialogue {
namespace {

constexpr const char* C = "DialogueKind";

// KindInfo picks rows by position, so their order must match its switch. The numbers in a row
// depend on each other: 143 entries give last index 142, and 143 × 480 bytes give 68640, with a
// phrase limit of 480 / 2 = 240.
constexpr std::array<DialogueKindInfo, 3> kKinds = {{
    {DialogueKind::NpcDialogue, 143, 142, 480, 240, 68640, "NPC_NEW.EDT",
     {C, ZTR_NOOP("DialogueKind", "(Тип: Диалоги НПЦ)")}, {C, ZTR_NOOP("DialogueKind", "Диалоги НПЦ")},
     {C, ZTR_NOOP("DialogueKind", "(всего может быть 143 [0-142] фразы по 480 байт)")},
     {C, ZTR_NOOP("DialogueKind", "(Диалоги НПЦ).EDT|*.EDT|все файлы|*.*")}, "npc"},
    {DialogueKind::NpcComments, 35, 34, 480, 240, 16800, "REM_NEW.EDT",
     {C, ZTR_NOOP("DialogueKind", "(Тип: Коментарии НПЦ)")}, {C, ZTR_NOOP("DialogueKind", "Комментарии НПЦ")},
     {C, ZTR_NOOP("DialogueKind", "(всего может быть 35 [0-34] фразы по 480 байт)")},
     {C, ZTR_NOOP("DialogueKind", "(Комметтарии НПЦ).EDT|*.EDT|все файлы|*.*")}, "comments"},
    {DialogueKind::CivilianDialogue, 15, 14, 320, 160, 4800, "CIV_NEW.EDT",
     {C, ZTR_NOOP("DialogueKind", "(Тип: Диалоги гражданских)")}, {C, ZTR_NOOP("DialogueKind", "Диалоги гражд-их")},
     {C, ZTR_NOOP("DialogueKind", "(всего может быть 15 [0-14] фраз по 320 байт)")},
     {C, ZTR_NOOP("DialogueKind", "(Диалоги гражданских).EDT|*.EDT|все файлы|*.*")}, "civ"},
}};

}  // namespace

const DialogueKindInfo& KindInfo(DialogueKind kind) {
  switch (kind) {
    case DialogueKind::NpcDialogue: return kKinds[0];
    case DialogueKind::NpcComments: return kKinds[1];
    case DialogueKind::CivilianDialogue: return kKinds[2];
  }
  // Reached only by a value outside the enumerators; the reference returned is valid even then.
  return kKinds[0];
}

std::optional<DialogueKind> KindFromLastIndex(int lastIndex) {
  for (const auto& k : kKinds) {
    if (k.lastIndex == lastIndex) return k.kind;
  }
  return std::nullopt;
}

std::optional<DialogueKind> KindFromOptionName(std::string_view name) {
  std::string lower;
  // tolower is undefined for negative values other than EOF, which a plain char above 127 can
  // become, hence the unsigned cast.
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& k : kKinds) {
    if (k.optionName == lower) return k.kind;
  }
  return std::nullopt;
}

DialogueKind KindFromOpenFilterIndex(int zeroBasedIndex) {
  // The open dialog lists civilians second and comments third, the reverse of the enum, so the
  // index cannot simply be cast. Index 0 and anything out of range give NpcDialogue.
  switch (zeroBasedIndex) {
    case 1: return DialogueKind::CivilianDialogue;
    case 2: return DialogueKind::NpcComments;
    default: return DialogueKind::NpcDialogue;
  }
}

}  // namespace zelkor::dialogue
