#pragma once
// Reading the files of a mod folder into index entries.
#include <string>
#include <vector>

#include "modindex/IndexTypes.h"

namespace zelkor::modindex {

struct FolderFiles {
  std::vector<NpcFileEntry> npcFiles;            // sorted by name
  std::vector<DialogueFileEntry> dialogueFiles;  // sorted by name
  std::string error;                             // the folder could not be listed
};

// The *.npc and *.edt files directly in folder, read. Sub-folders are not entered: the game
// reads one flat folder.
FolderFiles ReadFolderFiles(const std::string& folder);

// One script from its bytes (1600 of them, else the entry carries the size error).
NpcFileEntry NpcEntryFromBytes(std::string name, std::string path, std::string_view bytes);
// One dialogue file from its bytes; the kind comes from the name.
DialogueFileEntry DialogueEntryFromBytes(std::string name, std::string path, std::string_view bytes);

}  // namespace zelkor::modindex
