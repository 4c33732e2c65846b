/*
 * Reads script and dialogue files into ModFile values, one at a time or a whole folder at once,
 * and lines up the sides of a diff or merge by lower-case name. A file that fails still yields a
 * ModFile, with the reason in its error and neither entry set. The groups hold bare pointers into
 * the SideFiles they were built from, so those must outlive the groups and their vectors must not
 * change meanwhile.
 */
#include "moddiff/ModFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "archive/EntryPath.h"
#include "moddiff/DiffTexts.h"
#include "modindex/FileNames.h"
#include "modindex/FolderReader.h"
#include "platform/PathText.h"

namespace zelkor::moddiff {
namespace {

namespace fs = std::filesystem;

ModFile FromNpcEntry(modindex::NpcFileEntry e) {
  ModFile f{e.name, e.path, true, std::nullopt, std::nullopt, e.error};
  // The name, path and error were copied into f above, so e can be moved from here.
  if (e.Readable()) f.npc = std::move(e);
  return f;
}

ModFile FromDialogueEntry(modindex::DialogueFileEntry e) {
  ModFile f{e.name, e.path, false, std::nullopt, std::nullopt, e.error};
  if (e.error.empty()) f.dialogue = std::move(e);
  return f;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, std::string& error) {
  // A path that splits into an archive and an entry is read from the archive; any other is taken
  // as a file on disk.
  if (const auto entry = archive::SplitEntryPath(path)) return archive::ReadEntryBytes(*entry, error);
  return modindex::ReadFileBytes(platform::ToFsPath(path), error);
}

ModFile ReadModFile(const std::string& path, const std::string& kindFrom,
                    std::optional<dialogue::TextEdition> edition) {
  const std::string name = archive::OwnFileName(path);
  ModFile f{name, path, modindex::IsNpcFileName(name), std::nullopt, std::nullopt, {}};
  // The name alone decides the kind, so a file of neither kind is refused before its bytes are
  // read.
  if (!f.isNpc && !modindex::IsDialogueFileName(name)) {
    f.error = texts::Fill(texts::kNotAGameFile, {name});
    return f;
  }
  const auto bytes = ReadFileBytes(path, f.error);
  if (!bytes) return f;
  if (f.isNpc) return FromNpcEntry(modindex::NpcEntryFromBytes(name, path, *bytes));
  modindex::DialogueFileEntry e = modindex::DialogueEntryFromBytes(kindFrom.empty() ? name : kindFrom, path, *bytes, edition);
  // The entry was parsed under kindFrom when one was given, so its own name is put back for
  // reports and output paths.
  e.name = name;
  return FromDialogueEntry(std::move(e));
}

SideFiles ReadModFolder(const std::string& folder, std::optional<dialogue::TextEdition> edition,
                        const std::optional<std::string>& over) {
  modindex::FolderFiles read = modindex::ReadFolderFiles(folder, edition, over);
  SideFiles side;
  side.error = read.error;
  for (auto& e : read.npcFiles) side.files.push_back(FromNpcEntry(std::move(e)));
  for (auto& e : read.dialogueFiles) side.files.push_back(FromDialogueEntry(std::move(e)));
  // Scripts and dialogues share this map. It points into side.files, so it is filled once that
  // vector has stopped growing.
  std::map<std::string, const ModFile*> seen;
  for (const ModFile& f : side.files) {
    const auto [it, fresh] = seen.emplace(modindex::LowerName(f.name), &f);
    // The first clash is the one reported, and a listing error from the reader is not overwritten.
    if (!fresh && side.error.empty()) {
      side.error = texts::Fill(texts::kSameNameTwice, {folder, it->second->name, f.name});
    }
  }
  return side;
}

template <std::size_t N>
std::vector<FileGroup<N>> GroupByName(const std::array<const SideFiles*, N>& sides) {
  std::map<std::string, FileGroup<N>> groups;
  for (std::size_t s = 0; s < N; ++s) {
    if (sides[s] == nullptr) continue;
    for (const ModFile& f : sides[s]->files) {
      FileGroup<N>& g = groups[modindex::LowerName(f.name)];
      g.key = modindex::LowerName(f.name);
      g.isNpc = f.isNpc;
      // The first file of a side keeps the slot if a second has the same lower-case name.
      if (g.files[s] == nullptr) g.files[s] = &f;
    }
  }
  std::vector<FileGroup<N>> out;
  out.reserve(groups.size());
  for (auto& [key, g] : groups) out.push_back(std::move(g));
  return out;
}

// The template body lives in this source file, so the sizes other sources link against have to be
// instantiated here.
template std::vector<FileGroup<2>> GroupByName<2>(const std::array<const SideFiles*, 2>&);
template std::vector<FileGroup<3>> GroupByName<3>(const std::array<const SideFiles*, 3>&);

bool IsFolder(const std::string& path) {
  std::error_code ec;
  // With an error code is_directory does not throw: a missing path gives false and goes on to the
  // archive test.
  return fs::is_directory(platform::ToFsPath(path), ec) || modindex::IsArchiveFolder(path);
}

}  // namespace zelkor::moddiff
