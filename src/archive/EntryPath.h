#pragma once
// Naming one file inside an archive ("Data/NPCData.slf:057.npc"), reading it, and the archive
// a mod's loose folder overrides.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelkor::archive {

// True for a name ending in ".slf" in any letter case.
bool IsArchiveName(std::string_view path);

struct EntryRef {
  std::string archive;
  std::string entry;
};

// The archive and entry of "ARCHIVE.slf:ENTRY". A loose file of that very name stays a loose
// file; nothing either for a path without ".slf:" or with nothing after it.
std::optional<EntryRef> SplitEntryPath(const std::string& path);
// "ARCHIVE:ENTRY", the form every message and listing shows.
std::string JoinEntryPath(std::string_view archive, std::string_view entry);

// The file's own name: an archive entry's name without its folders, else the path's last part.
std::string OwnFileName(const std::string& path);

// The path of a file beside this one, named `name`: in the same archive for an entry (found
// there in any letter case), else in the same folder as given. Nothing when an archive has none.
std::optional<std::string> EntryBeside(const std::string& path, std::string_view name);

// The mercenaries' dialogue files that go with a mod folder or archive of NPC data: a MercEDT
// folder beside it (read over its own archive), else MercEDT.slf beside it or in Data beside
// it (names in any letter case). Nothing when there are none.
std::optional<std::string> MercenaryFilesBeside(const std::string& npcData);

// Where the game would read a loose copy of an archive's entry: the folder named as the archive
// beside it (the mod folder's NPCData beside NPCData.slf, found in any letter case) and the
// entry's own name: "Data/NPCData.slf:057.npc" gives "Data/NPCData/057.npc". Nothing for a path
// that names no entry.
std::optional<std::string> LoosePathFor(const std::string& entryPath);

// The bytes of the entry, or nothing with the message (naming archive and entry) in error.
// At most `limit` bytes are read.
std::optional<std::string> ReadEntryBytes(const EntryRef& ref, std::string& error, std::uint64_t limit = UINT64_MAX);

// The size of the entry in bytes; nothing, with the message in error, when the archive or the
// entry cannot be read.
std::optional<std::uint64_t> EntrySize(const EntryRef& ref, std::string& error);

// True for an entry directly in the library's folder: no folder in its name.
bool IsTopLevelEntry(std::string_view entryName);

// The relative path, '/' between folders, that an entry is extracted to; nothing for a name
// that could end up outside the target folder or cannot name a file: empty, absolute, with a
// drive letter, a ".." part, an empty part or a NUL.
std::optional<std::string> SafeRelativePath(std::string_view entryName);

// The archive a mod's NPCData or MercEDT folder overrides when the folder's files are read as
// the game reads them: FOLDER.slf beside it, or Data/FOLDER.slf beside it (names in any letter
// case). Nothing for other folders or when there is none.
std::optional<std::string> ArchiveBeside(const std::string& folder);

}  // namespace zelkor::archive
