#pragma once
// Reading the files of a mod folder into index entries.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/TextEdition.h"
#include "modindex/IndexTypes.h"

namespace zelkor::modindex {

struct FolderFiles {
  std::vector<NpcFileEntry> npcFiles;            // sorted by name
  std::vector<DialogueFileEntry> dialogueFiles;  // sorted by name
  std::string error;                             // the folder could not be listed
  std::string archive;                           // the archive read as the folder or beneath it
};

// True for an existing *.slf file: every reader of a folder reads it as one.
bool IsArchiveFolder(const std::string& path);

// The *.npc and *.edt files directly in folder, read. Sub-folders are not entered: the game
// reads one flat folder. The folder may be an archive (IsArchiveFolder), its entries then named
// "ARCHIVE:ENTRY". A loose folder lies over the archive `over` names, or without one over the
// archive found beside it (archive::ArchiveBeside), an empty `over` naming none: its files win
// over the archive's of the same name in any letter case, as in the game. The phrases are read in `edition` when one is given; otherwise each
// file in the edition its bytes show, and a file whose bytes do not tell in the edition most
// files of the folder show (one mod is one edition), Russian when none does.
// With ReadDepth::Checks the dialogue files are read as DialogueEntryForChecks reads them, each
// file as it is read (a file that needs the folder's edition to tell has the folder read in full).
FolderFiles ReadFolderFiles(const std::string& folder, std::optional<dialogue::TextEdition> edition = std::nullopt,
                            const std::optional<std::string>& over = std::nullopt, ReadDepth depth = ReadDepth::Full);

// The whole file, or nothing with the reason in error.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::string& error);

// One script from its bytes (1600 of them, else the entry carries the size error).
NpcFileEntry NpcEntryFromBytes(std::string name, std::string path, std::string_view bytes);
// One dialogue file from its bytes; the kind comes from the name. The phrases are read in
// `edition`, or without one in the edition the bytes show (Russian when they do not tell).
DialogueFileEntry DialogueEntryFromBytes(std::string name, std::string path, std::string_view bytes,
                                         std::optional<dialogue::TextEdition> edition = std::nullopt);
// The same entry for the checks alone (textsRead false): which entries hold text, told from the
// bytes without decoding a phrase, as DialogueEntryFromBytes would decode them in `edition`.
// Without an edition only a lone non-zero last byte needs one (a character to the Russian
// edition alone): the file's own bytes then tell it, and when they do not, nothing is returned.
std::optional<DialogueFileEntry> DialogueEntryForChecks(std::string name, std::string path, std::string_view bytes,
                                                        std::optional<dialogue::TextEdition> edition = std::nullopt);

}  // namespace zelkor::modindex
