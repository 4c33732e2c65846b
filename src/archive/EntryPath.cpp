/*
 * Resolves paths that may name either a loose file or one file inside an archive. SplitEntryPath
 * decides which of the two a string is, and the functions that accept either form start from its
 * answer. ReadEntryBytes and EntrySize take the pair already split and open the archive anew on
 * each call, so nothing is cached between them. The lookups of neighbouring folders and archives
 * go through FindChild, which lets names differ in ASCII case even on a case-sensitive file
 * system.
 */
#include "archive/EntryPath.h"

#include <filesystem>

#include "archive/SlfArchive.h"
#include "l10n/Tr.h"
#include "platform/PathText.h"

namespace zelkor::archive {
namespace {

namespace fs = std::filesystem;

// Folds ASCII letters byte by byte, so the result has the same length and offsets as the input.
// SplitEntryPath relies on that when it cuts the original path at a position found in the lowered
// copy. Other letters match only by identical bytes.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The child of that name in any letter case: the game's files come from Windows.
std::optional<fs::path> FindChild(const fs::path& folder, std::string_view name, bool wantFolder) {
  std::error_code ec;
  const auto fits = [&](const fs::path& p) {
    return wantFolder ? fs::is_directory(p, ec) : fs::is_regular_file(p, ec);
  };
  // The exact spelling wins over siblings that differ in case; without it the first match in
  // directory order, which is unspecified, would be taken.
  if (const fs::path exact = folder / platform::ToFsPath(name); fits(exact)) return exact;
  const std::string wanted = Lower(name);
  // An empty folder is the parent of a bare file name and means the current directory, which the
  // iterator needs spelled as ".". A folder that can't be listed ends the loop and counts as no
  // match.
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (Lower(platform::FromFsPath(it->path().filename())) == wanted && fits(it->path())) return it->path();
  }
  return std::nullopt;
}

}  // namespace

bool IsArchiveName(std::string_view path) {
  // The strict comparison refuses a bare ".slf", which has no name before the extension.
  return path.size() > 4 && Lower(path.substr(path.size() - 4)) == ".slf";
}

std::optional<EntryRef> SplitEntryPath(const std::string& path) {
  // The name first: every file read asks, and only a name with ".slf:" costs a look at the disk.
  const std::string lower = Lower(path);
  // The first ".slf:" splits the path. In "Data/NPCData.slf:057.npc" it is found at 12, so the
  // archive is the first 16 characters and the entry starts at 17. Position 0 would leave the
  // archive without a name.
  const auto at = lower.find(".slf:");
  if (at == std::string::npos || at == 0 || at + 5 >= path.size()) return std::nullopt;
  std::error_code ec;
  if (fs::exists(platform::ToFsPath(path), ec)) return std::nullopt;
  return EntryRef{path.substr(0, at + 4), path.substr(at + 5)};
}

std::string JoinEntryPath(std::string_view archive, std::string_view entry) {
  std::string out(archive);
  out += ':';
  out += entry;
  return out;
}

std::string OwnFileName(const std::string& path) {
  // Without a separator find_last_of gives npos, and adding 1 wraps it to 0, so the whole entry
  // name is kept.
  if (const auto ref = SplitEntryPath(path)) return ref->entry.substr(ref->entry.find_last_of("\\/") + 1);
  return platform::FromFsPath(platform::ToFsPath(path).filename());
}

std::optional<std::string> EntryBeside(const std::string& path, std::string_view name) {
  const auto ref = SplitEntryPath(path);
  // For a loose path the result is only composed; whether the file exists is left to the caller.
  if (!ref) return platform::FromFsPath(platform::ToFsPath(path).parent_path() / platform::ToFsPath(name));
  std::string error;
  const auto slf = SlfArchive::Open(ref->archive, error);
  if (!slf) return std::nullopt;
  const auto slash = ref->entry.find_last_of("\\/");
  // The separator stays on the folder, so the new name can be appended directly; an entry at the
  // top level gets an empty prefix.
  const std::string folder = slash == std::string::npos ? std::string() : ref->entry.substr(0, slash + 1);
  const SlfEntry* entry = slf->Find(folder + std::string(name));
  if (entry == nullptr) return std::nullopt;
  return JoinEntryPath(ref->archive, entry->name);
}

std::optional<std::string> MercenaryFilesBeside(const std::string& npcData) {
  fs::path own = platform::ToFsPath(npcData);
  // A trailing slash leaves an empty last part; dropping it first makes the next parent_path step
  // out of the folder instead of staying in it.
  if (!own.has_filename()) own = own.parent_path();
  const fs::path beside = own.parent_path();
  if (auto folder = FindChild(beside, "MercEDT", true)) return platform::FromFsPath(*folder);
  if (auto slf = FindChild(beside, "MercEDT.slf", false)) return platform::FromFsPath(*slf);
  if (auto data = FindChild(beside, "Data", true)) {
    if (auto slf = FindChild(*data, "MercEDT.slf", false)) return platform::FromFsPath(*slf);
  }
  return std::nullopt;
}

std::optional<std::string> LoosePathFor(const std::string& entryPath) {
  const auto ref = SplitEntryPath(entryPath);
  if (!ref) return std::nullopt;
  const fs::path archive = platform::ToFsPath(ref->archive);
  const std::string stem = platform::FromFsPath(archive.stem());
  // When no such folder exists the path is still returned, built from the archive's own stem;
  // nothing is created on disk.
  const fs::path folder = FindChild(archive.parent_path(), stem, true).value_or(archive.parent_path() / archive.stem());
  return platform::FromFsPath(folder / platform::ToFsPath(OwnFileName(entryPath)));
}

std::optional<std::string> ReadEntryBytes(const EntryRef& ref, std::string& error, std::uint64_t limit) {
  auto slf = SlfArchive::Open(ref.archive, error);
  if (!slf) return std::nullopt;
  const SlfEntry* entry = slf->Find(ref.entry);
  if (entry == nullptr) {
    error = l10n::Format(ZTR("archive", "В архиве %1 нет файла %2"), {ref.archive, ref.entry});
    return std::nullopt;
  }
  return slf->Read(*entry, error, limit);
}

std::optional<std::uint64_t> EntrySize(const EntryRef& ref, std::string& error) {
  const auto slf = SlfArchive::Open(ref.archive, error);
  if (!slf) return std::nullopt;
  const SlfEntry* entry = slf->Find(ref.entry);
  if (entry == nullptr) {
    error = l10n::Format(ZTR("archive", "В архиве %1 нет файла %2"), {ref.archive, ref.entry});
    return std::nullopt;
  }
  // The length comes from the archive's table; the entry's data is not read.
  return entry->length;
}

bool IsTopLevelEntry(std::string_view entryName) {
  return entryName.find_first_of("\\/") == std::string_view::npos;
}

std::optional<std::string> SafeRelativePath(std::string_view entryName) {
  if (entryName.empty() || entryName.find('\0') != std::string_view::npos) return std::nullopt;
  // A drive ("C:"), a stream ("a:b") or an absolute path has no place in an entry's name.
  if (entryName.find(':') != std::string_view::npos) return std::nullopt;
  // Rebuilds the name part by part: "a\b/c" becomes "a/b/c". A leading, trailing or doubled
  // separator yields an empty part, and that check is what refuses absolute paths.
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = entryName.find_first_of("\\/", start);
    const std::string_view part = entryName.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    if (!out.empty()) out += '/';
    out += part;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

std::optional<std::string> ArchiveBeside(const std::string& folder) {
  fs::path own = platform::ToFsPath(folder);
  if (!own.has_filename()) own = own.parent_path();  // "NPCData/"
  const std::string name = platform::FromFsPath(own.filename());
  const std::string lower = Lower(name);
  if (lower != "npcdata" && lower != "mercedt") return std::nullopt;
  const fs::path parent = own.parent_path();
  // Only the extension is added to the folder's own spelling; FindChild absorbs any difference in
  // case.
  const std::string archiveName = name + ".slf";
  if (auto found = FindChild(parent, archiveName, false)) return platform::FromFsPath(*found);
  if (auto data = FindChild(parent, "Data", true)) {
    if (auto found = FindChild(*data, archiveName, false)) return platform::FromFsPath(*found);
  }
  return std::nullopt;
}

}  // namespace zelkor::archive
