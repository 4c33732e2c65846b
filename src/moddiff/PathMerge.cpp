/*
 * Merges three files or three folders and writes the result only when no file has an error or an
 * open conflict. MergePaths reads the sides, MergeGroup decides the outcome for each name,
 * OutputBytes builds the contents, and ReplaceFiles writes them in one call. Arrays of three hold
 * base, ours and theirs in that order throughout. The merge runs once for the decision and again
 * for the bytes, so both runs must get the same entries and the same prefer.
 */
#include "moddiff/PathMerge.h"

#include <algorithm>
#include <filesystem>

#include "moddiff/DiffTexts.h"
#include "moddiff/ModFiles.h"
#include "modindex/DescriptionMemo.h"
#include "npcfile/Common.h"
#include "platform/FileWriter.h"
#include "platform/PathText.h"

namespace zelkor::moddiff {
namespace {

namespace fs = std::filesystem;

// Gives Merge3 a null pointer for a side that lacks the file or has no parsed entry of that type.
// The general template has no body; the two specializations below supply the supported types.
template <class Entry>
const Entry* EntryOf(const ModFile* f);
template <>
const modindex::NpcFileEntry* EntryOf(const ModFile* f) {
  return f != nullptr && f->npc ? &*f->npc : nullptr;
}
template <>
const modindex::DialogueFileEntry* EntryOf(const ModFile* f) {
  return f != nullptr && f->dialogue ? &*f->dialogue : nullptr;
}

FileMerge MergeGroup(const std::array<const ModFile*, 3>& files, const std::string& output, bool outputIsFolder,
                     Prefer prefer, modindex::DescriptionMemo& memo) {
  FileMerge m;
  // Base gives the name only when both ours and theirs lack the file.
  const ModFile* named = files[1] != nullptr ? files[1] : files[2] != nullptr ? files[2] : files[0];
  m.name = named->name;
  m.isNpc = named->isNpc;
  // For folders the name is joined to output, so "out" and "a.npc" give a.npc inside out; for
  // single files output is already the full path.
  m.output = outputIsFolder ? platform::FromFsPath(platform::ToFsPath(output) / platform::ToFsPath(m.name)) : output;
  for (const ModFile* f : files) {
    if (f == nullptr) continue;
    // Later sides overwrite earlier ones here, so with errors in both base and theirs the message
    // is about theirs.
    if (f->isNpc != m.isNpc) m.error = texts::Fill(texts::kDifferentKinds, {named->name, f->name});
    else if (!f->error.empty()) m.error = f->path + ": " + f->error;
  }
  // present is still true on this return, which keeps MergeText from also listing the failed file
  // as deleted.
  if (!m.error.empty()) return m;
  if (m.isNpc) {
    const NpcMergeResult r = Merge3(EntryOf<modindex::NpcFileEntry>(files[0]), EntryOf<modindex::NpcFileEntry>(files[1]),
                                    EntryOf<modindex::NpcFileEntry>(files[2]), prefer, memo);
    m.present = r.present;
    m.sameAs = r.sameAs;
    m.conflicts = r.conflicts;
  } else {
    const DialogueMergeResult r =
        Merge3(EntryOf<modindex::DialogueFileEntry>(files[0]), EntryOf<modindex::DialogueFileEntry>(files[1]),
               EntryOf<modindex::DialogueFileEntry>(files[2]), prefer);
    m.present = r.present;
    m.sameAs = r.sameAs;
    m.conflicts = r.conflicts;
  }
  return m;
}

// The bytes of one merged file, read from the sides again so that an unchanged file is copied
// byte for byte.
std::optional<std::string> OutputBytes(const FileMerge& m, const std::array<const ModFile*, 3>& files, Prefer prefer,
                                       modindex::DescriptionMemo& memo, std::string& error) {
  // A side without the file keeps an empty string here.
  std::array<std::string, 3> bytes;
  for (int i = 0; i < 3; ++i) {
    if (files[i] == nullptr) continue;
    // When the result equals one side, that side alone is read. The cast makes the numeric values
    // of Side indexes into files, so their order must stay base, ours, theirs.
    if (m.sameAs && static_cast<int>(*m.sameAs) != i) continue;
    auto read = ReadFileBytes(files[i]->path, error);
    if (!read) {
      error = files[i]->path + ": " + error;
      return std::nullopt;
    }
    bytes[i] = std::move(*read);
  }
  if (m.sameAs) return bytes[static_cast<int>(*m.sameAs)];
  if (m.isNpc) {
    // MergeGroup kept just present, sameAs and the conflicts, so the merged records are worked out
    // again here.
    return EncodeMerged(Merge3(EntryOf<modindex::NpcFileEntry>(files[0]), EntryOf<modindex::NpcFileEntry>(files[1]),
                               EntryOf<modindex::NpcFileEntry>(files[2]), prefer, memo));
  }
  const auto* ours = EntryOf<modindex::DialogueFileEntry>(files[1]);
  const DialogueMergeResult r = Merge3(EntryOf<modindex::DialogueFileEntry>(files[0]), ours,
                                       EntryOf<modindex::DialogueFileEntry>(files[2]), prefer);
  // The kind comes from ours, or from theirs when ours has no entry. One of them must have one,
  // since any is dereferenced next.
  const auto* any = ours != nullptr ? ours : EntryOf<modindex::DialogueFileEntry>(files[2]);
  return EncodeMerged(r, any->kind, {bytes[0], bytes[1], bytes[2]});
}

}  // namespace

bool MergeReport::Unresolved() const {
  // A conflict that has a chosen side does not block writing; it is still listed by MergeText.
  return std::any_of(files.begin(), files.end(), [](const FileMerge& f) {
    return std::any_of(f.conflicts.begin(), f.conflicts.end(), [](const Conflict& c) { return !c.chosen; });
  });
}

bool MergeReport::HasErrors() const {
  return !error.empty() || std::any_of(files.begin(), files.end(), [](const FileMerge& f) { return !f.error.empty(); });
}

MergeReport MergePaths(const std::string& base, const std::string& ours, const std::string& theirs,
                       const std::string& output, Prefer prefer, const semantics::CodeListFolder& lists,
                       std::optional<dialogue::TextEdition> edition, const std::optional<std::string>& over) {
  MergeReport report;
  modindex::DescriptionMemo memo(lists);
  // Base sets the mode, and the other two must match it: three files or three folders.
  const bool folders = IsFolder(base);
  if (IsFolder(ours) != folders || IsFolder(theirs) != folders) {
    report.error = texts::kMergeNeedsThree;
    return report;
  }
  std::vector<std::array<const ModFile*, 3>> groups;
  // groups points into these vectors, so they must stay unchanged until the last output has been
  // built.
  std::array<SideFiles, 3> sides;
  if (!folders) {
    const std::array<std::string, 3> paths = {base, ours, theirs};
    for (int i = 0; i < 3; ++i) {
      // Ours and theirs are read as base's dialogue kind, so base has to be read first.
      sides[i].files.push_back(ReadModFile(paths[i], i == 0 ? std::string() : sides[0].files[0].name, edition));
    }
    groups.push_back({&sides[0].files[0], &sides[1].files[0], &sides[2].files[0]});
  } else {
    sides = {ReadModFolder(base, edition, over), ReadModFolder(ours, edition, over),
             ReadModFolder(theirs, edition, over)};
    // The first folder with an error, in the order base, ours, theirs, stops the merge before
    // anything is grouped.
    for (const SideFiles& s : sides) {
      if (!s.error.empty()) {
        report.error = s.error;
        return report;
      }
    }
    for (const FileGroup<3>& g : GroupByName<3>({&sides[0], &sides[1], &sides[2]})) groups.push_back(g.files);
  }
  // Keeps report.files[i] in step with groups[i], which the output loop below relies on.
  for (const auto& g : groups) report.files.push_back(MergeGroup(g, output, folders, prefer, memo));
  // One open conflict or one failed file holds back the whole output, including files that merged
  // without trouble.
  if (report.Unresolved() || report.HasErrors()) return report;

  // Every output is made before the first is written, and they replace the old files together:
  // a failure leaves the output folder as it was, naming the file that stopped it.
  std::vector<std::string> contents;
  // Positions in report.files of the files that get an output. With files 0, 1 and 2 where 1 is
  // deleted, merged is {0, 2} and contents[1] belongs to file 2.
  std::vector<std::size_t> merged;
  contents.reserve(groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    FileMerge& m = report.files[i];
    if (!m.present) continue;
    auto bytes = OutputBytes(m, groups[i], prefer, memo, m.error);
    // OutputBytes has already put the reason into m.error, so HasErrors is true for this report.
    if (!bytes) return report;
    contents.push_back(std::move(*bytes));
    merged.push_back(i);
  }
  if (folders) {
    std::error_code ec;
    // An output folder that already exists is not an error. It is created only after the contents
    // are ready, so a failed read leaves no new folder behind.
    fs::create_directories(platform::ToFsPath(output), ec);
    if (ec) {
      report.error = texts::Fill(texts::kFolderNotMade, {output, ec.message()});
      return report;
    }
  }
  std::vector<platform::FileToWrite> outputs;
  for (std::size_t k = 0; k < merged.size(); ++k) outputs.push_back({report.files[merged[k]].output, contents[k]});
  if (const platform::FilesWriteResult w = platform::ReplaceFiles(outputs); !w.ok()) {
    // w.failed counts within outputs, so it goes through merged to find the file: with merged {0,
    // 2}, a failure at 1 belongs to report.files[2].
    FileMerge& m = report.files[merged[w.failed]];
    m.error = texts::Fill(texts::kWriteFailed, {m.output, npcfile::FileErrorReason(npcfile::ErrorKind::Save,
                                                                                    w.write.errorCode, w.write.errorText)});
    return report;
  }
  // Set nowhere else, so every earlier return leaves written false.
  report.written = true;
  return report;
}

std::string MergeText(const MergeReport& report) {
  if (!report.error.empty()) return report.error + "\n";
  std::string out;
  for (const FileMerge& f : report.files) {
    // A file can show both an error and conflicts: its conflicts were resolved, then reading it
    // again or writing it failed.
    if (!f.error.empty()) out += texts::Fill(texts::kFileError, {f.name, f.error}) + "\n";
    for (const Conflict& c : f.conflicts) out += f.name + ": " + ConflictLine(c) + "\n";
    if (f.error.empty() && !f.present) out += texts::Fill(texts::kFileDeletedNotWritten, {f.name}) + "\n";
  }
  return out;
}

}  // namespace zelkor::moddiff
