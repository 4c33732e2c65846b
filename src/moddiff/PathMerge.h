#pragma once
// Three-way merge of files or whole mod folders into an output file or folder. Nothing is
// written while a conflict is left unresolved or a file cannot be read; every output file is
// written through a safe replace.
#include <string>
#include <vector>

#include "moddiff/Merge3.h"
#include "semantics/CodeListFile.h"

namespace zelkor::moddiff {

struct FileMerge {
  std::string name;    // the output name (ours' spelling, else theirs', else base's)
  std::string output;  // where it goes
  bool isNpc = true;
  bool present = true;  // false: deleted by the merge, nothing written
  std::optional<Side> sameAs;
  std::vector<Conflict> conflicts;
  std::string error;   // a side could not be read, or the write failed
};

struct MergeReport {
  std::vector<FileMerge> files;  // every file of the three sides
  std::string error;             // the paths cannot be merged at all
  bool written = false;          // the outputs were written
  [[nodiscard]] bool Unresolved() const;  // a conflict without a chosen side
  [[nodiscard]] bool HasErrors() const;
};

// Merges base, ours and theirs (three files or three folders) into output; archives and `over`
// as for DiffPaths. Output is always loose files.
MergeReport MergePaths(const std::string& base, const std::string& ours, const std::string& theirs,
                       const std::string& output, Prefer prefer, const semantics::CodeListFolder& lists,
                       std::optional<dialogue::TextEdition> edition = std::nullopt,
                       const std::optional<std::string>& over = std::nullopt);

// The listing: every conflict (with what was taken when resolved), the files deleted, errors.
std::string MergeText(const MergeReport& report);

}  // namespace zelkor::moddiff
