#pragma once
// The fixture folders of the mod index and an index built over one of them.
#include <string>

#include "modindex/ModIndex.h"
#include "semantics/CodeListFile.h"

namespace zelkor::modindex::test {

inline std::string FixtureFolder(const std::string& name) { return std::string(ZELKOR_FIXTURES) + "/modindex/" + name; }

// No code list files there: the built-in names.
inline const semantics::CodeListFolder& BuiltInNames() {
  static const semantics::CodeListFolder lists(FixtureFolder("no-lists"), semantics::ListPresence::Snapshot);
  return lists;
}

inline ModIndex IndexOf(const std::string& fixture) { return ModIndex::Build(FixtureFolder(fixture), BuiltInNames()); }

// The record of a file by name; fails the test when the file is not indexed.
inline RecordRef Ref(const ModIndex& index, const std::string& file, int record) {
  const auto f = index.NpcFileByName(file);
  return RecordRef{f.value_or(static_cast<std::size_t>(-1)), record};
}

}  // namespace zelkor::modindex::test
