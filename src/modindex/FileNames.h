#pragma once
// What the game reads from the names of the files in its NPC data folder: the profile number
// of a script, the kind of a dialogue file, and which dialogue file a script's phrases are in.
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/DialogueKind.h"

namespace zelkor::modindex {

inline constexpr int kQueenProfile = 75;
inline constexpr int kElliotProfile = 135;
inline constexpr int kQueenSceneBase = 160;   // the Queen's script of meanwhile scene m is 160 + m
inline constexpr int kElliotSceneBase = 180;  // Elliot's is 180 + m
inline constexpr int kSceneCount = 17;        // scenes 0..16
inline constexpr int kFirstBartender = 151;   // 151..154 all speak from 151's file
inline constexpr int kLastBartender = 154;
inline constexpr int kMercenaryScript = 0;    // 000.npc: the shared script of the player's mercs
inline constexpr int kLastPlayerMercenary = 56;  // AIM, MERC and IMP (0..56) always run 000.npc

// The name in lower case (ASCII letters only; the game's names are ASCII).
std::string LowerName(std::string_view name);
// The name without its last extension.
std::string_view Stem(std::string_view fileName);
// True for "*.npc" and "*.edt" in any letter case.
bool IsNpcFileName(std::string_view fileName);
bool IsDialogueFileName(std::string_view fileName);

// The profile number of an NPC script file, read as the game reads it: the leading digits of a
// name that starts with one (at most three), "057.npc" 57, "97.npc" 97; none for "A2.NPC".
std::optional<int> ProfileFromNpcName(std::string_view fileName);
// True when the name is exactly the game's three-digit form ("057.npc"), which wins when two
// files give the same number.
bool IsCanonicalNumberedName(std::string_view fileName);

// The kind of a dialogue file by its name: digits only NPC dialogue ("057.EDT"), "D_" and
// digits NPC comments ("D_057.EDT"), anything else civilian dialogue ("CIV01.EDT", "A2.EDT").
dialogue::DialogueKind DialogueKindFromName(std::string_view fileName);
// The number of "NNN.EDT" and "D_NNN.EDT"; none for other names.
std::optional<int> ProfileFromDialogueName(std::string_view fileName);

// The meanwhile scene (0..16) a script of that profile number belongs to, and whose it is.
struct SceneOf {
  int scene = 0;
  int owner = 0;  // kQueenProfile or kElliotProfile
};
std::optional<SceneOf> MeanwhileScene(int profile);

// The profile whose dialogue file holds the phrases of a script of that profile number: the
// Queen's for her scenes, Elliot's for his, 151 for the four bartenders, the profile itself
// otherwise; none for 000.npc, whose records the mercenaries speak from their own files.
std::optional<int> SpeakingProfile(int profile);

// The dialogue file name the game opens for a profile: "075.EDT".
std::string DialogueNameOfProfile(int profile);
// The dialogue file name for a script without a number: the same stem, "A2.NPC" -> "A2.EDT".
std::string DialogueNameOfUnnumbered(std::string_view npcFileName);

}  // namespace zelkor::modindex
