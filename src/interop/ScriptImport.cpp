// Reading a file of the engine's form back into records, refusing everything the form does not
// allow, and laying the records over a base file.
#include <algorithm>
#include <charconv>
#include <set>

#include "interop/JsonReader.h"
#include "interop/ScriptJson.h"
#include "l10n/Tr.h"

namespace zelkor::interop {
namespace {

using json = JsonValue;

// A string is first looked up as a name and only then read as a number, so "75" and 75 give the
// same profile. The end check refuses "75a", and the test for a minus refuses "-0", which would
// otherwise parse as 0. Numbers outside 0 to 255 give nullopt in both forms.
std::optional<int> Profile(const json& v, const EngineNames& names) {
  if (v.IsString()) {
    if (const auto code = names.profiles.CodeOf(v.text)) return code;
    const std::string_view text = v.text;
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || text.size() > 3 || text[0] == '-' || ec != std::errc() || end != text.data() + text.size() ||
        number > 255)
      return std::nullopt;
    return number;
  }
  if (v.IsInteger() && v.integer >= 0 && v.integer <= 255) return static_cast<int>(v.integer);
  return std::nullopt;
}

// Adds one array entry to the result. An error that leaves nothing to go on, such as a missing
// profile, ends the entry; others are noted and reading continues, so one run reports as many
// mistakes as it can. The set of profiles is shared by all entries of the file.
void ReadEntry(const json& entry, std::size_t position, const EngineNames& names, std::set<int>& profiles,
               ParsedScripts& out) {
  const std::string element = std::to_string(position);
  if (!entry.IsObject()) {
    out.errors.push_back({{}, -1, {},
                          l10n::Format(ZTR("ScriptImport", "элемент %1: ожидается объект с ключами profile и records"),
                                       {element})});
    return;
  }
  const json* profileValue = entry.Find("profile");
  if (!profileValue) {
    out.errors.push_back(
        {{}, -1, "profile", l10n::Format(ZTR("ScriptImport", "элемент %1: нет ключа profile"), {element})});
    return;
  }
  ImportedScript script;
  // The label keeps the profile as the file spells it, so that messages about this entry can be
  // matched to the text.
  script.label = profileValue->IsString() ? std::string(profileValue->text) : profileValue->Brief();
  const auto profile = Profile(*profileValue, names);
  if (!profile) {
    out.errors.push_back({script.label, -1, "profile", ZTR("ScriptImport", "неизвестный профиль")});
    return;
  }
  script.profile = *profile;
  // From here on the profile number may change from the character's to the scene's. The owner is
  // checked first, because only two profiles have scene numbers to map to.
  if (const json* scene = entry.Find("meanwhileIndex")) {
    // A scene's script of the Queen or Elliot goes back to the scene's own file.
    if (*profile != kQueenProfile && *profile != kElliotProfile) {
      out.errors.push_back(
          {script.label, -1, "meanwhileIndex", ZTR("ScriptImport", "сцены «тем временем» есть только у QUEEN и ELLIOT")});
      return;
    }
    if (!scene->IsInteger() || scene->integer < 0 || scene->integer >= kSceneCount) {
      out.errors.push_back({script.label, -1, "meanwhileIndex",
                            l10n::Format(ZTR("ScriptImport", "%1 вне пределов 0-%2"),
                                         {scene->Brief(), std::to_string(kSceneCount - 1)})});
      return;
    }
    // Reverses MeanwhileOf: profile 75 with scene 3 becomes 163, and profile 135 with scene 3
    // becomes 183.
    script.profile = static_cast<int>(scene->integer) + (*profile == kQueenProfile ? kQueenSceneBase : kElliotSceneBase);
  }
  // Duplicates are looked for after the scene number is worked out, so profile 75 may appear once
  // plainly and once for each scene, while the same scene given twice is an error.
  if (!profiles.insert(script.profile).second)
    out.errors.push_back({script.label, -1, "profile", ZTR("ScriptImport", "профиль указан второй раз")});
  for (const JsonMember& m : entry.members)
    if (m.key != "profile" && m.key != "records" && m.key != "meanwhileIndex")
      out.errors.push_back({script.label, -1, std::string(m.key), ZTR("ScriptImport", "неизвестный ключ")});
  const json* records = entry.Find("records");
  if (!records || !records->IsArray()) {
    out.errors.push_back({script.label, -1, "records", ZTR("ScriptImport", "нет массива records")});
    return;
  }
  std::set<int> indices;
  for (const json& record : records->elements) {
    // A record that is not an object gets a null index too and is reported in the same way as one
    // without the key.
    const json* index = record.IsObject() ? record.Find("index") : nullptr;
    if (!index) {
      out.errors.push_back({script.label, -1, "index", ZTR("ScriptImport", "запись без index")});
      continue;
    }
    // The range is checked on the reader's integer before it is narrowed to int below.
    if (!index->IsInteger() || index->integer < 0 || index->integer > kLastFormIndex) {
      out.errors.push_back(
          {script.label, -1, "index", l10n::Format(ZTR("ScriptImport", "index %1 вне пределов 0-49"), {index->Brief()})});
      continue;
    }
    const int i = static_cast<int>(index->integer);
    // The index is claimed before the record's content is read, so a second record with the same
    // index is reported even if the first one fails to parse.
    if (!indices.insert(i).second) {
      out.errors.push_back({script.label, i, "index", ZTR("ScriptImport", "index указан второй раз")});
      continue;
    }
    // The error list goes along so that the reader of the record can add its own findings; a
    // record that yields nothing is left out.
    if (auto bytes = RecordFromJson(record, names, script.label, i, out.errors)) script.records.emplace_back(i, *bytes);
  }
  // The file may list records in any order. Their indices are unique by now, so comparing the
  // index alone settles the order.
  std::sort(script.records.begin(), script.records.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // An entry with errors noted along the way may still be added here; ParseScripts throws away all
  // scripts if there was any error.
  out.scripts.push_back(std::move(script));
}

}  // namespace

ParsedScripts ParseScripts(std::string_view text, const EngineNames& names) {
  ParsedScripts out;
  const JsonDocument doc = ReadJson(text);
  if (!doc.ok()) {
    out.errors.push_back({{}, -1, {}, l10n::Format(ZTR("ScriptImport", "файл не читается как JSON: %1"), {doc.error})});
    return out;
  }
  // A key given twice: JSON readers keep one of the two, so such a file is refused.
  for (const std::string& key : doc.duplicateKeys) {
    out.errors.push_back({{}, -1, key, ZTR("ScriptImport", "ключ повторяется в одном объекте")});
  }
  // Repeated keys do not stop the reading, but a root that is not an array does, since there are
  // no entries to go through.
  if (!doc.root.IsArray()) {
    out.errors.push_back({{}, -1, {}, ZTR("ScriptImport", "файл должен быть массивом JSON")});
    return out;
  }
  std::set<int> profiles;
  for (std::size_t i = 0; i < doc.root.elements.size(); ++i) ReadEntry(doc.root.elements[i], i, names, profiles, out);
  // All or nothing: one error anywhere in the file leaves no script to apply, so a caller cannot
  // import half of a faulty file.
  if (!out.ok()) out.scripts.clear();
  return out;
}

std::vector<Diagnostic> LayoutRefusals(const ImportedScript& script, npcfile::NpcLayout layout) {
  std::vector<Diagnostic> refusals;
  // Indices start at 0, so with 49 records the last one that fits is 48 and index 49 is refused.
  const int count = static_cast<int>(npcfile::RecordCountOf(layout));
  for (const auto& [index, bytes] : script.records)
    if (index >= count)
      refusals.push_back({script.label, index, "index",
                          l10n::Format(ZTR("ScriptImport", "в файле формата Buka только %1 записей (0-%2)"),
                                       {std::to_string(count), std::to_string(count - 1)})});
  return refusals;
}

std::vector<std::string> ApplyScript(const ImportedScript& script, const std::vector<std::string>* base,
                                     npcfile::NpcLayout layout) {
  const std::size_t count = npcfile::RecordCountOf(layout);
  std::vector<std::string> records(count, npcfile::kEmptyRecord);
  // The result has exactly the layout's number of records. A longer base is cut off, and a shorter
  // one leaves the remaining records empty.
  if (base)
    for (std::size_t i = 0; i < count && i < base->size(); ++i) records[i] = (*base)[i];
  for (const auto& [index, bytes] : script.records) {
    // Indices outside the layout are passed over without a message. LayoutRefusals is what reports
    // those past the end, so it has to be asked separately.
    if (index < 0 || static_cast<std::size_t>(index) >= count) continue;
    std::string hex;
    hex.reserve(npcfile::kRecordHexLength);
    for (const std::uint8_t b : bytes) {
      // The high half of the byte comes first: 0xA7 gives "A7". Two digits per byte make up the
      // record's hex text.
      hex += "0123456789ABCDEF"[b >> 4];
      hex += "0123456789ABCDEF"[b & 15];
    }
    records[static_cast<std::size_t>(index)] = std::move(hex);
  }
  return records;
}

std::optional<int> ProfileFromFileName(std::string_view fileName) {
  // Both kinds of slash end the folder part on every platform, so digits in folder names are not
  // taken for the profile.
  const std::size_t slash = fileName.find_last_of("/\\");
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  int number = 0;
  std::size_t digits = 0;
  // Reading stops after three digits, which keeps the number at 999 or less and rules out
  // overflow. Leading zeros do no harm: "057" adds up to 57.
  while (digits < fileName.size() && fileName[digits] >= '0' && fileName[digits] <= '9' && digits < 3) {
    number = number * 10 + (fileName[digits] - '0');
    ++digits;
  }
  // No digit at all is told apart from "000", which is profile 0.
  if (digits == 0) return std::nullopt;
  return number;
}

}  // namespace zelkor::interop
