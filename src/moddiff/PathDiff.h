#pragma once
// Diff of two files or two mod folders: the review that zelkor-tool diff prints.
#include <string>
#include <vector>

#include <optional>

#include "dialogue/TextEdition.h"
#include "moddiff/PhraseDiff.h"
#include "moddiff/RecordDiff.h"
#include "semantics/CodeListFile.h"

namespace zelkor::moddiff {

enum class Only { Both, A, B };

struct FileDiff {
  std::string a, b;  // the paths; empty on the side that has no such file
  Only only = Only::Both;
  bool isNpc = true;
  std::string error;  // a side could not be read
  std::string layoutA, layoutB;  // the scripts' layouts ("ub", "ja") when they differ, else empty
  std::vector<RecordDiff> records;
  std::vector<PhraseDiff> phrases;
};

struct DiffReport {
  std::vector<FileDiff> files;  // the files that differ, exist on one side only, or cannot be read
  std::size_t compared = 0;     // pairs compared
  std::string error;            // the paths cannot be compared at all
  [[nodiscard]] bool Differs() const;
  [[nodiscard]] bool HasErrors() const;  // error, or a file that could not be read
};

// Two files (NPC or dialogue by extension; the second dialogue file is read as the first one's
// kind) or two folders; an archive is a folder, and a loose folder lies over the archive `over`
// names or the one beside it (modindex::ReadFolderFiles).
DiffReport DiffPaths(const std::string& a, const std::string& b, const semantics::CodeListFolder& lists,
                     std::optional<dialogue::TextEdition> edition = std::nullopt,
                     const std::optional<std::string>& over = std::nullopt);

// The review as text: one line a field or phrase, files on one side named.
std::string DiffText(const DiffReport& report);
// What could not be compared, one line each (a file that cannot be read, with its reason), for
// standard error; empty when everything was compared.
std::string DiffErrorText(const DiffReport& report);

}  // namespace zelkor::moddiff
