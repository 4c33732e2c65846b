// Writing scripts in the engine's form, laid out as the engine's own file is: four spaces per
// level, comments after the value and its comma.
#include <cstdio>

#include "interop/ScriptJson.h"
#include "l10n/Tr.h"

namespace zelkor::interop {
namespace {

void Indent(std::string& out, int level) { out.append(static_cast<std::size_t>(level) * 4, ' '); }

// Writes the object from its opening brace, without indenting it, and stops right after the
// closing brace. The caller has already indented or written a key on that line, and adds the
// comma, comment or line break that follows.
void WriteObject(std::string& out, const std::vector<FormMember>& members, int level) {
  out += "{\n";
  for (std::size_t i = 0; i < members.size(); ++i) {
    const FormMember& m = members[i];
    Indent(out, level + 1);
    out += '"';
    out += m.key;
    out += "\": ";
    // An empty value marks a member that is itself an object. Other values go out exactly as
    // given, so they must already be JSON text, quotes included.
    if (m.value.empty()) WriteObject(out, m.members, level + 1);
    else out += m.value;
    // The comma has to come before the comment: after the slashes it would be part of the comment
    // and the JSON would break.
    if (i + 1 < members.size()) out += ',';
    if (!m.comment.empty()) {
      out += " // ";
      out += m.comment;
    }
    out += '\n';
  }
  Indent(out, level);
  out += '}';
}

bool AllZero(const RecordBytes& r) {
  for (const std::uint8_t b : r)
    if (b != 0) return false;
  return true;
}

}  // namespace

std::string ProfileLabel(int profile, const EngineNames& names) {
  if (const std::string* name = names.profiles.NameOf(profile)) return *name;
  return std::to_string(profile);
}

std::string NpcFileNameOf(int profile) {
  // Sixteen bytes hold even the longest int: 11 characters for the lowest negative number, 4 for
  // the extension and the closing zero. The width of 3 only pads, so 7 gives "007.npc" and 1234
  // keeps its four digits.
  char name[16];
  std::snprintf(name, sizeof name, "%03d.npc", profile);
  return name;
}

std::optional<MeanwhileScript> MeanwhileOf(int profile) {
  // With base 160 and 17 scenes the range is 160 to 176, so 163 is scene 3 of profile 75. The
  // numbers 177 to 179 lie between the two ranges and count as ordinary profiles.
  if (profile >= kQueenSceneBase && profile < kQueenSceneBase + kSceneCount)
    return MeanwhileScript{kQueenProfile, profile - kQueenSceneBase};
  if (profile >= kElliotSceneBase && profile < kElliotSceneBase + kSceneCount)
    return MeanwhileScript{kElliotProfile, profile - kElliotSceneBase};
  return std::nullopt;
}

ExportResult ExportScripts(const std::vector<ScriptToExport>& scripts, const EngineNames& names, bool comments) {
  ExportResult result;
  // The game loads a scene's script from its own file; an entry under the Queen's or Elliot's
  // profile would be taken as that character's everyday script.
  for (const ScriptToExport& script : scripts) {
    const auto scene = MeanwhileOf(script.profile);
    if (!scene || script.asMeanwhile) continue;
    result.refusals.push_back(
        {std::to_string(script.profile), -1, "profile",
         l10n::Format(ZTR("ScriptExport", "сценарий сцены «тем временем» №_%1 персонажа %2 не записан: игра загружает "
                                          "сцены из их файлов .npc, а запись JSON с профилем %2 стала бы его обычным "
                                          "сценарием"),
                      {std::to_string(scene->scene), ProfileLabel(scene->owner, names)})});
  }
  // The loop above gathers the refusals of all scripts before anything is written, so the caller
  // sees them together and the text is still empty.
  if (!result.refusals.empty()) return result;
  std::string& out = result.text;
  out.reserve(16 + scripts.size() * 65536);  // a file of 50 full records with comments stays below
  out += '[';
  for (std::size_t s = 0; s < scripts.size(); ++s) {
    const ScriptToExport& script = scripts[s];
    const auto scene = MeanwhileOf(script.profile);
    // A scene's script goes out under its owner: 183 becomes profile 135 with meanwhileIndex 3.
    const int profile = scene ? scene->owner : script.profile;
    const std::string label = ProfileLabel(profile, names);
    const std::string* name = names.profiles.NameOf(profile);
    if (!name) {
      result.warnings.push_back({label, -1, "profile", ZTR("ScriptExport", "у этого номера нет имени; записан числом")});
    }
    if (scene) {
      result.warnings.push_back(
          {label, -1, "meanwhileIndex",
           l10n::Format(ZTR("ScriptExport", "сценарий сцены «тем временем» №_%1 записан с meanwhileIndex: игра "
                                            "загружает сцены из их файлов .npc и прочтёт эту запись как обычный "
                                            "сценарий %2"),
                        {std::to_string(scene->scene), label})});
    }
    out += s == 0 ? "\n" : ",\n";
    Indent(out, 1);
    out += "{\n";
    Indent(out, 2);
    out += "\"profile\": ";
    // A name is quoted as a JSON string; without one the label is the bare number and stands as a
    // JSON number.
    out += name ? JsonString(*name) : label;
    out += ",\n";
    if (scene) {
      Indent(out, 2);
      out += "\"meanwhileIndex\": " + std::to_string(scene->scene) + ",\n";
    }
    Indent(out, 2);
    out += "\"records\": [";
    const ExportContext context{names, comments, script.phrases, label, &result.warnings};
    // Skipped records make the loop index useless for placing commas. If record 0 is all zero and
    // record 1 is not, record 1 is the first one written and must get no comma.
    bool first = true;
    for (std::size_t i = 0; i < script.records.size(); ++i) {
      const auto bytes = semantics::ParseRecordHex(script.records[i]);
      if (!bytes || AllZero(*bytes)) continue;
      out += first ? "\n" : ",\n";
      first = false;
      Indent(out, 3);
      // The index passed on is the position in the script's list, so records after a skipped one
      // keep their own numbers.
      WriteObject(out, RecordMembers(*bytes, static_cast<int>(i), context), 3);
    }
    // When no record was written the brackets stay together as "[]" on the key's line.
    if (!first) {
      out += '\n';
      Indent(out, 2);
    }
    out += "]\n";
    Indent(out, 1);
    out += '}';
  }
  out += scripts.empty() ? "]\n" : "\n]\n";
  return result;
}

}  // namespace zelkor::interop
