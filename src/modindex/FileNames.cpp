/*
 * Turns file names into profile numbers and dialogue kinds, and profile numbers back into the
 * names of the files that hold the phrases. Number parsing works on the stem, so the extension
 * plays no part in it. SpeakingProfile maps scene and bartender scripts to the profile whose
 * dialogue file they share, which is the number DialogueNameOfProfile needs to name that file.
 */
#include "modindex/FileNames.h"

#include <cstdio>

namespace zelkor::modindex {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

bool HasExtension(std::string_view fileName, std::string_view lowerExtension) {
  // The name must be longer than the extension, so a file called just ".npc" is not accepted; the
  // test also keeps the subtraction below from wrapping.
  if (fileName.size() <= lowerExtension.size()) return false;
  return LowerName(fileName.substr(fileName.size() - lowerExtension.size())) == lowerExtension;
}

std::optional<int> Number(std::string_view digits) {
  // Three digits at most: more would not be a profile and could overflow.
  if (!AllDigits(digits) || digits.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

std::string LowerName(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string_view Stem(std::string_view fileName) {
  const auto dot = fileName.rfind('.');
  return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}

bool IsNpcFileName(std::string_view fileName) { return HasExtension(fileName, ".npc"); }
bool IsDialogueFileName(std::string_view fileName) { return HasExtension(fileName, ".edt"); }

std::optional<int> ProfileFromNpcName(std::string_view fileName) {
  const std::string_view stem = Stem(fileName);
  std::size_t n = 0;
  while (n < stem.size() && n < 3 && IsDigit(stem[n])) ++n;
  // Only the first three digits are read: "0571.npc" gives 57.
  return n == 0 ? std::nullopt : Number(stem.substr(0, n));
}

bool IsCanonicalNumberedName(std::string_view fileName) {
  const std::string_view stem = Stem(fileName);
  return stem.size() == 3 && AllDigits(stem);
}

dialogue::DialogueKind DialogueKindFromName(std::string_view fileName) {
  const std::string_view stem = Stem(fileName);
  if (AllDigits(stem)) return dialogue::DialogueKind::NpcDialogue;
  // The length test keeps both index reads in range and asks for at least one character after
  // "D_", which must then be digits.
  if (stem.size() > 2 && (stem[0] == 'D' || stem[0] == 'd') && stem[1] == '_' && AllDigits(stem.substr(2))) {
    return dialogue::DialogueKind::NpcComments;
  }
  return dialogue::DialogueKind::CivilianDialogue;
}

std::optional<int> ProfileFromDialogueName(std::string_view fileName) {
  const std::string_view stem = Stem(fileName);
  switch (DialogueKindFromName(fileName)) {
    // A stem of more than three digits is still NPC dialogue but has no profile: Number refuses
    // "0570".
    case dialogue::DialogueKind::NpcDialogue: return Number(stem);
    case dialogue::DialogueKind::NpcComments: return Number(stem.substr(2));
    case dialogue::DialogueKind::CivilianDialogue: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<SceneOf> MeanwhileScene(int profile) {
  // The upper bound is exclusive: 160 to 176 are the Queen's, so 163 is scene 3, while 177 to 179
  // are in neither range and give none.
  if (profile >= kQueenSceneBase && profile < kQueenSceneBase + kSceneCount) {
    return SceneOf{profile - kQueenSceneBase, kQueenProfile};
  }
  if (profile >= kElliotSceneBase && profile < kElliotSceneBase + kSceneCount) {
    return SceneOf{profile - kElliotSceneBase, kElliotProfile};
  }
  return std::nullopt;
}

std::optional<int> SpeakingProfile(int profile) {
  if (profile == kMercenaryScript) return std::nullopt;
  if (const auto scene = MeanwhileScene(profile)) return scene->owner;
  if (profile >= kFirstBartender && profile <= kLastBartender) return kFirstBartender;
  return profile;
}

std::string DialogueNameOfProfile(int profile) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%03d.EDT", profile);
  return buffer;
}

std::string DialogueNameOfUnnumbered(std::string_view npcFileName) {
  return std::string(Stem(npcFileName)) + ".EDT";
}

}  // namespace zelkor::modindex
