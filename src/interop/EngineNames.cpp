/*
 * Keeps two-way tables of codes and names, fills them from the compiled-in rows, and lays a mod's
 * JSON files over them. LoadModNames has TakeFile collect the entries into maps of its own and
 * moves those into the caller's tables with NameTable::Set only when no error was found. A failed
 * load therefore leaves the caller's names as they were. FactName stands apart: it searches a
 * sorted compiled-in table directly.
 */
#include "interop/EngineNames.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

#include "interop/tables/EngineTables.h"
#include "l10n/Tr.h"
#include "platform/FileReader.h"
#include "platform/PathText.h"

namespace zelkor::interop {
namespace {

namespace fs = std::filesystem;

void Fill(NameTable& table, std::span<const EngineName> rows) {
  for (const EngineName& row : rows) table.Set(row.code, std::string(row.name));
}

// A mod's name file larger than this is no name file.
constexpr std::size_t kLargestNameFile = 64u << 20;

std::optional<std::string> ReadWhole(const fs::path& path) {
  platform::WholeFile read = platform::ReadWholeFile(platform::FromFsPath(path), kLargestNameFile);
  if (!read.ok()) return std::nullopt;
  return std::move(read.bytes);
}

// One of a mod's files: an array of objects, each with a number key and internalName.
// The names found go into `found`; a name given twice, or an entry without the two keys, is an
// error of the file.
void TakeFile(const fs::path& path, const char* numberKey, int largest, std::map<int, std::string>& found,
              std::map<std::string, int>& seen, ModNamesResult& result) {
  std::error_code ec;
  // An absent file is no error here; LoadModNames notices when none was read.
  if (!fs::is_regular_file(path, ec)) return;
  const std::string file = path.string();
  const auto text = ReadWhole(path);
  if (!text) {
    result.errors.push_back(l10n::Format(ZTR("EngineNames", "%1: файл не читается"), {file}));
    return;
  }
  // The last two arguments turn exceptions off, so bad JSON comes back as a discarded value, and
  // allow comments in the file.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_array()) {
    result.errors.push_back(l10n::Format(ZTR("EngineNames", "%1: это не массив JSON"), {file}));
    return;
  }
  result.filesRead.push_back(file);
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const nlohmann::json& entry = doc[i];
    const auto number = entry.is_object() ? entry.find(numberKey) : entry.end();
    const auto name = entry.is_object() ? entry.find("internalName") : entry.end();
    if (!entry.is_object() || number == entry.end() || name == entry.end()) {
      result.errors.push_back(l10n::Format(ZTR("EngineNames", "%1: запись %2 без %3 или internalName"),
                                           {file, std::to_string(i), numberKey}));
      continue;
    }
    // The range is tested on the JSON number itself, so the later get<int> cannot cut a huge value
    // down to a plausible code.
    if (!number->is_number_integer() || *number < 0 || *number > largest || !name->is_string() ||
        name->get_ref<const std::string&>().empty()) {
      result.errors.push_back(l10n::Format(ZTR("EngineNames", "%1: запись %2: неверное значение %3 или internalName"),
                                           {file, std::to_string(i), numberKey}));
      continue;
    }
    const int code = number->get<int>();
    const std::string& text = name->get_ref<const std::string&>();
    // A name may come again with the same code; a second code for it is refused, because a
    // NameTable name leads to one code.
    if (const auto other = seen.find(text); other != seen.end() && other->second != code) {
      result.errors.push_back(l10n::Format(ZTR("EngineNames", "%1: имя %2 дано номерам %3 и %4"),
                                           {file, text, std::to_string(other->second), std::to_string(code)}));
      continue;
    }
    seen[text] = code;
    // When a code comes twice with different names, the last one read stays.
    found[code] = text;
  }
}

}  // namespace

void NameTable::Set(int code, std::string name) {
  if (code < 0) return;
  if (static_cast<std::size_t>(code) >= names_.size()) names_.resize(static_cast<std::size_t>(code) + 1);
  std::string& slot = names_[static_cast<std::size_t>(code)];
  // The old name must leave codes_ while the slot still holds it, or CodeOf would go on finding a
  // name the code has lost.
  if (!slot.empty()) codes_.erase(slot);
  // Another code may hold the new name. With 1=A and 2=B, Set(1, "B") drops A, empties the slot of
  // 2 and leaves 1=B.
  if (const auto other = codes_.find(name); other != codes_.end()) {
    names_[static_cast<std::size_t>(other->second)].clear();
    codes_.erase(other);
  }
  // The map takes its copy before the move below empties `name`.
  codes_.emplace(name, code);
  slot = std::move(name);
}

const std::string* NameTable::NameOf(int code) const {
  if (code < 0 || static_cast<std::size_t>(code) >= names_.size()) return nullptr;
  const std::string& name = names_[static_cast<std::size_t>(code)];
  return name.empty() ? nullptr : &name;
}

std::optional<int> NameTable::CodeOf(std::string_view name) const {
  const auto it = codes_.find(std::string(name));
  if (it == codes_.end()) return std::nullopt;
  return it->second;
}

EngineNames BuiltInEngineNames() {
  EngineNames names;
  Fill(names.profiles, kEngineProfileNames);
  Fill(names.items, kEngineItemNames);
  Fill(names.quests, kEngineQuestNames);
  Fill(names.approaches, kEngineApproachNames);
  return names;
}

const EngineNames& DefaultEngineNames() {
  static const EngineNames names = BuiltInEngineNames();
  return names;
}

std::optional<std::string_view> FactName(int fact) {
  // The binary search needs kFactNames in ascending order of code. It stops at the first row not
  // below `fact`, which may be a different number, hence the comparison after it.
  const auto it = std::lower_bound(kFactNames.begin(), kFactNames.end(), fact,
                                   [](const EngineName& row, int code) { return row.code < code; });
  if (it == kFactNames.end() || it->code != fact) return std::nullopt;
  return it->name;
}

ModNamesResult LoadModNames(EngineNames& names, const std::string& folder) {
  ModNamesResult result;
  const fs::path dir(folder);
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    result.errors.push_back(l10n::Format(ZTR("EngineNames", "%1: папка не найдена"), {folder}));
    return result;
  }
  std::map<int, std::string> profiles, items;
  std::map<std::string, int> profileNames, itemNames;
  TakeFile(dir / "mercs-profile-info.json", "profileID", 255, profiles, profileNames, result);
  // The item files share one pair of maps, so a name given to two codes is caught across files,
  // and a later file's name for a code replaces an earlier one.
  for (const char* file : {"weapons.json", "magazines.json", "armours.json", "explosives.json", "items.json"})
    TakeFile(dir / file, "itemIndex", 65535, items, itemNames, result);
  if (result.filesRead.empty() && result.errors.empty())
    result.errors.push_back(
        l10n::Format(ZTR("EngineNames", "%1: нет ни mercs-profile-info.json, ни файлов предметов"), {folder}));
  if (!result.ok()) return result;
  // Names may trade places: with 1=A and 2=B built in, a mod's 1=B first clears 2, and its 2=A
  // then fills it again.
  for (auto& [code, name] : profiles) names.profiles.Set(code, std::move(name));
  for (auto& [code, name] : items) names.items.Set(code, std::move(name));
  return result;
}

}  // namespace zelkor::interop
