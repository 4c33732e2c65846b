#pragma once
// Whole files of the engine's JSON form of script records: an array of
// { "profile": NAME, "records": [...] }, exported from NPC script files and read back.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "interop/Diagnostic.h"
#include "interop/EngineNames.h"
#include "interop/RecordForm.h"
#include "npcfile/RecordStore.h"

namespace zelkor::interop {

struct ScriptToExport {
  int profile = 0;                                    // the file's number: 160-176 and 180-196 are scenes
  std::vector<std::string> records;                   // as the store holds them, 64 hex digits each
  const std::vector<std::string>* phrases = nullptr;  // the NPC's phrases for the comments, or none
  bool asMeanwhile = false;  // a scene's script is written as its character's with meanwhileIndex, else refused
};

// The Queen's and Elliot's scripts of the meanwhile scenes: 160 + M and 180 + M.
inline constexpr int kQueenProfile = 75;
inline constexpr int kElliotProfile = 135;
inline constexpr int kQueenSceneBase = 160;
inline constexpr int kElliotSceneBase = 180;
inline constexpr int kSceneCount = 17;

struct MeanwhileScript {
  int owner = 0;  // kQueenProfile or kElliotProfile
  int scene = 0;  // 0..16
};
[[nodiscard]] std::optional<MeanwhileScript> MeanwhileOf(int profile);

struct ExportResult {
  std::string text;                  // the file, four spaces per level, ending in a line break
  std::vector<Diagnostic> warnings;  // values written as numbers, bytes the form does not keep
  std::vector<Diagnostic> refusals;  // scripts left out (a scene's script not asked for); text is empty then
  [[nodiscard]] bool ok() const { return refusals.empty(); }
};

// One array entry per script in the given order, records in index order without the all-zero
// ones, keys in the form's order. With comments: the phrase after quoteNum and the fact's
// identifier after factMustBeTrue, factMustBeFalse and setFactTrue.
[[nodiscard]] ExportResult ExportScripts(const std::vector<ScriptToExport>& scripts, const EngineNames& names,
                                         bool comments);

struct ImportedScript {
  int profile = 0;  // the file's number: a meanwhileIndex makes the Queen's or Elliot's the scene's
  std::string label;                                // the profile as the file gives it
  std::vector<std::pair<int, RecordBytes>> records; // the listed records in index order
};

struct ParsedScripts {
  std::vector<ImportedScript> scripts;  // in the file's order
  std::vector<Diagnostic> errors;       // every refusal; scripts is empty when there is any
  [[nodiscard]] bool ok() const { return errors.empty(); }
};

// Reads a file of the form (// and /* */ comments allowed) and checks every rule of it.
[[nodiscard]] ParsedScripts ParseScripts(std::string_view text, const EngineNames& names);

// The records the Buka layout has no room for (index 49), as refusals.
[[nodiscard]] std::vector<Diagnostic> LayoutRefusals(const ImportedScript& script, npcfile::NpcLayout layout);

// The records of a file in the layout: the listed ones over those of base, or over all-zero
// records when there is no base. A base of the other layout lends its records by index.
[[nodiscard]] std::vector<std::string> ApplyScript(const ImportedScript& script,
                                                   const std::vector<std::string>* base, npcfile::NpcLayout layout);

// The profile number of a file name: its leading decimal digits ("057.npc" is 57, "101a.npc"
// 101); nothing when it does not start with a digit.
[[nodiscard]] std::optional<int> ProfileFromFileName(std::string_view fileName);

// The profile as the form names it: its name, or its number when it has none.
[[nodiscard]] std::string ProfileLabel(int profile, const EngineNames& names);

// "057.npc": the file name import writes for a profile.
[[nodiscard]] std::string NpcFileNameOf(int profile);

}  // namespace zelkor::interop
