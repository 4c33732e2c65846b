#pragma once
// The code list folder the tool's commands read names from.
#include <optional>
#include <string>

namespace zelkor::tool {

// The folder named with --lists, or when that is empty the editor's own list folder, so the
// tool and the editor read the same lists. A --lists that names no folder (missing, or a file)
// is refused with a message and exit status 2.
std::string ListFolderOr(const std::string& lists);

inline constexpr const char* kOverHelp =
    "The game's archive (Data/NPCData.slf) that the folder's loose files override, as the game reads them; "
    "by default NPCData.slf or Data/NPCData.slf beside an NPCData folder";

// The archive --over names, or nothing when it is empty: then the one beside the folder is read.
inline std::optional<std::string> OverOption(const std::string& over) {
  return over.empty() ? std::nullopt : std::optional<std::string>(over);
}

inline constexpr const char* kListsHelp =
    "Folder of the code list files (default: the editor's list folder: $ZELKOR_HOME, else the program's "
    "folder when it can be written, else the user's data folder)";

}  // namespace zelkor::tool
