#pragma once
// The names the engine's JSON form uses for profiles, items, quests and approaches: the
// built-in tables, optionally replaced or extended by a mod's own profile and item files.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelkor::interop {

// Code <-> name of one kind. A code has at most one name and a name at most one code.
class NameTable {
 public:
  // Gives the code this name; the code's old name, and the name's old code, lose it.
  void Set(int code, std::string name);
  // The name of a code, or nullptr when the code has none.
  [[nodiscard]] const std::string* NameOf(int code) const;
  [[nodiscard]] std::optional<int> CodeOf(std::string_view name) const;
  [[nodiscard]] std::size_t size() const { return codes_.size(); }

 private:
  std::vector<std::string> names_;  // by code; empty: no name
  std::unordered_map<std::string, int> codes_;
};

struct EngineNames {
  NameTable profiles;
  NameTable items;
  NameTable quests;
  NameTable approaches;
};

// The compiled-in names (a copy, so that a mod's names can be laid over it).
[[nodiscard]] EngineNames BuiltInEngineNames();

// The same, built once for the whole program.
[[nodiscard]] const EngineNames& DefaultEngineNames();

// The fact identifier of a fact number, or nothing when the fact has no name.
[[nodiscard]] std::optional<std::string_view> FactName(int fact);

struct ModNamesResult {
  std::vector<std::string> filesRead;  // the files that were there and were taken
  std::vector<std::string> errors;     // one line per file or entry that could not be taken
  [[nodiscard]] bool ok() const { return errors.empty(); }
};

// Lays the names of a mod's folder over `names`: mercs-profile-info.json (profileID,
// internalName) and the item files weapons, magazines, armours, explosives, items .json
// (itemIndex, internalName). A code the mod names gets that name; other codes keep theirs.
// Missing files are skipped; a folder with none of them is an error.
[[nodiscard]] ModNamesResult LoadModNames(EngineNames& names, const std::string& folder);

}  // namespace zelkor::interop
