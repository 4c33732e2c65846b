#pragma once
// The files that diff and merge work on: one file, or every script and dialogue file of a
// folder, read through the mod index's reader and paired by name in any letter case.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/TextEdition.h"
#include "modindex/IndexTypes.h"

namespace zelkor::moddiff {

// One file of one side as read: exactly one of npc and dialogue is set when it could be read.
struct ModFile {
  std::string name;   // as on disk
  std::string path;
  bool isNpc = true;
  std::optional<modindex::NpcFileEntry> npc;
  std::optional<modindex::DialogueFileEntry> dialogue;
  std::string error;  // why it could not be read
};

// The file at path; kindFrom, when given, is the name whose dialogue kind the file is read as
// (so that two dialogue files of one kind compare whatever their names). Phrases are read in
// `edition`, or without one in the edition the bytes show.
ModFile ReadModFile(const std::string& path, const std::string& kindFrom = {},
                    std::optional<dialogue::TextEdition> edition = std::nullopt);

// The whole file, or nothing with the reason in error.
std::optional<std::string> ReadFileBytes(const std::string& path, std::string& error);

// The files of up to three sides that share one name (any letter case).
template <std::size_t N>
struct FileGroup {
  std::string key;                         // the name in lower case
  bool isNpc = true;
  std::array<const ModFile*, N> files{};  // nullptr where the side has no such file
};

struct SideFiles {
  std::vector<ModFile> files;  // sorted by name
  std::string error;           // the folder could not be listed, or two names differ only by case
};

// Every *.npc and *.edt of a folder or an archive, the phrases read as the mod index reads
// them; a loose folder lies over the archive `over` names or the one beside it (ReadFolderFiles).
SideFiles ReadModFolder(const std::string& folder, std::optional<dialogue::TextEdition> edition = std::nullopt,
                        const std::optional<std::string>& over = std::nullopt);

// The files of the sides grouped by name, in the order of the lower-case names.
template <std::size_t N>
std::vector<FileGroup<N>> GroupByName(const std::array<const SideFiles*, N>& sides);

// True when the path names a folder or an archive read as one.
bool IsFolder(const std::string& path);

}  // namespace zelkor::moddiff
