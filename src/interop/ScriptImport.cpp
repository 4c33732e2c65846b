// Reading a file of the engine's form back into records, refusing everything the form does not
// allow, and laying the records over a base file.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <set>

#include "interop/ScriptJson.h"

namespace zelkor::interop {
namespace {

using nlohmann::json;

// A key given twice in one object: JSON readers keep one of them and drop the other, so such
// a file is refused instead.
struct DuplicateKeys {
  std::vector<std::set<std::string>> open;
  std::set<std::string> found;

  bool operator()(int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) {
      open.emplace_back();
    } else if (event == json::parse_event_t::object_end) {
      if (!open.empty()) open.pop_back();
    } else if (event == json::parse_event_t::key && !open.empty() && parsed.is_string()) {
      if (!open.back().insert(parsed.get<std::string>()).second) found.insert(parsed.get<std::string>());
    }
    return true;
  }
};

// An integer value, unsigned ones beyond the signed range held as the largest signed value.
std::optional<std::int64_t> Integer(const json& v) {
  if (v.is_number_unsigned()) {
    const std::uint64_t u = v.get<std::uint64_t>();
    return u > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<std::int64_t>();
  return std::nullopt;
}

std::optional<int> Profile(const json& v, const EngineNames& names) {
  if (v.is_string()) {
    if (const auto code = names.profiles.CodeOf(v.get_ref<const std::string&>())) return code;
    const std::string& text = v.get_ref<const std::string&>();
    if (!text.empty() && text.size() <= 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      const int n = std::stoi(text);
      if (n <= 255) return n;
    }
    return std::nullopt;
  }
  if (const auto n = Integer(v); n && *n >= 0 && *n <= 255) return static_cast<int>(*n);
  return std::nullopt;
}

void ReadEntry(const json& entry, std::size_t position, const EngineNames& names, std::set<int>& profiles,
               ParsedScripts& out) {
  const std::string where = "элемент " + std::to_string(position);
  if (!entry.is_object()) {
    out.errors.push_back({{}, -1, {}, where + ": ожидается объект с ключами profile и records"});
    return;
  }
  const auto profileValue = entry.find("profile");
  if (profileValue == entry.end()) {
    out.errors.push_back({{}, -1, "profile", where + ": нет ключа profile"});
    return;
  }
  ImportedScript script;
  script.label = profileValue->is_string() ? profileValue->get<std::string>() : profileValue->dump();
  const auto profile = Profile(*profileValue, names);
  if (!profile) {
    out.errors.push_back({script.label, -1, "profile", "неизвестный профиль"});
    return;
  }
  script.profile = *profile;
  if (!profiles.insert(script.profile).second)
    out.errors.push_back({script.label, -1, "profile", "профиль указан второй раз"});
  for (const auto& [key, value] : entry.items())
    if (key != "profile" && key != "records") out.errors.push_back({script.label, -1, key, "неизвестный ключ"});
  const auto records = entry.find("records");
  if (records == entry.end() || !records->is_array()) {
    out.errors.push_back({script.label, -1, "records", "нет массива records"});
    return;
  }
  std::set<int> indices;
  for (const json& record : *records) {
    const auto index = record.is_object() ? record.find("index") : record.end();
    if (!record.is_object() || index == record.end()) {
      out.errors.push_back({script.label, -1, "index", "запись без index"});
      continue;
    }
    const auto number = Integer(*index);
    if (!number || *number < 0 || *number > kLastFormIndex) {
      out.errors.push_back({script.label, -1, "index", "index " + index->dump() + " вне пределов 0-49"});
      continue;
    }
    const int i = static_cast<int>(*number);
    if (!indices.insert(i).second) {
      out.errors.push_back({script.label, i, "index", "index указан второй раз"});
      continue;
    }
    if (auto bytes = RecordFromJson(record, names, script.label, i, out.errors)) script.records.emplace_back(i, *bytes);
  }
  std::sort(script.records.begin(), script.records.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  out.scripts.push_back(std::move(script));
}

}  // namespace

ParsedScripts ParseScripts(std::string_view text, const EngineNames& names) {
  ParsedScripts out;
  DuplicateKeys duplicates;
  json doc;
  try {
    doc = json::parse(text.begin(), text.end(), std::ref(duplicates), true, true);
  } catch (const json::exception& e) {
    out.errors.push_back({{}, -1, {}, std::string("файл не читается как JSON: ") + e.what()});
    return out;
  }
  for (const std::string& key : duplicates.found)
    out.errors.push_back({{}, -1, key, "ключ повторяется в одном объекте"});
  if (!doc.is_array()) {
    out.errors.push_back({{}, -1, {}, "файл должен быть массивом JSON"});
    return out;
  }
  std::set<int> profiles;
  for (std::size_t i = 0; i < doc.size(); ++i) ReadEntry(doc[i], i, names, profiles, out);
  if (!out.ok()) out.scripts.clear();
  return out;
}

std::vector<Diagnostic> LayoutRefusals(const ImportedScript& script, npcfile::NpcLayout layout) {
  std::vector<Diagnostic> refusals;
  const int count = static_cast<int>(npcfile::RecordCountOf(layout));
  for (const auto& [index, bytes] : script.records)
    if (index >= count)
      refusals.push_back({script.label, index, "index",
                          "в файле формата Buka только " + std::to_string(count) + " записей (0-" +
                              std::to_string(count - 1) + ")"});
  return refusals;
}

std::vector<std::string> ApplyScript(const ImportedScript& script, const std::vector<std::string>* base,
                                     npcfile::NpcLayout layout) {
  const std::size_t count = npcfile::RecordCountOf(layout);
  std::vector<std::string> records(count, npcfile::kEmptyRecord);
  if (base)
    for (std::size_t i = 0; i < count && i < base->size(); ++i) records[i] = (*base)[i];
  for (const auto& [index, bytes] : script.records) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) continue;
    std::string hex;
    hex.reserve(npcfile::kRecordHexLength);
    for (const std::uint8_t b : bytes) {
      hex += "0123456789ABCDEF"[b >> 4];
      hex += "0123456789ABCDEF"[b & 15];
    }
    records[static_cast<std::size_t>(index)] = std::move(hex);
  }
  return records;
}

std::optional<int> ProfileFromFileName(std::string_view fileName) {
  const std::size_t slash = fileName.find_last_of("/\\");
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  int number = 0;
  std::size_t digits = 0;
  while (digits < fileName.size() && fileName[digits] >= '0' && fileName[digits] <= '9' && digits < 3) {
    number = number * 10 + (fileName[digits] - '0');
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  return number;
}

}  // namespace zelkor::interop
