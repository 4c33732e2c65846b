/*
 * Compares two files or two folders and turns the outcome into text. DiffPaths reads both sides
 * and hands each pair to Compare, which appends to the report what differs, is missing on one side
 * or could not be read. DiffText then prints the differences and DiffErrorText the failures, both
 * from that one report.
 */
#include "moddiff/PathDiff.h"

#include <algorithm>

#include "moddiff/DiffTexts.h"
#include "moddiff/ModFiles.h"
#include "modindex/DescriptionMemo.h"

namespace zelkor::moddiff {
namespace {

// The pair compared; the report keeps it only when something differs.
void Compare(const ModFile* a, const ModFile* b, modindex::DescriptionMemo& memo, DiffReport& report) {
  FileDiff d;
  d.a = a != nullptr ? a->path : "";
  d.b = b != nullptr ? b->path : "";
  // At least one of a and b must be non-null; GroupByName makes a group only for a file it has
  // seen.
  d.isNpc = (a != nullptr ? a : b)->isNpc;
  if (a == nullptr || b == nullptr) {
    d.only = a == nullptr ? Only::B : Only::A;
    report.files.push_back(std::move(d));
    return;
  }
  // Files on one side only have returned above and are not counted: ten equal pairs and one extra
  // file give compared 10 and one entry in files.
  ++report.compared;
  // The kind and error checks must come before the branches below, which dereference npc or
  // dialogue without testing them.
  if (a->isNpc != b->isNpc) {
    d.error = texts::Fill(texts::kDifferentKinds, {a->name, b->name});
  } else if (!a->error.empty() || !b->error.empty()) {
    // When both sides failed, the reason given is the first side's.
    d.error = !a->error.empty() ? a->path + ": " + a->error : b->path + ": " + b->error;
  } else if (a->isNpc) {
    // The game reads the two layouts differently, so equal records alone do not make equal files.
    if (a->npc->fileType != b->npc->fileType) {
      d.layoutA = a->npc->fileType;
      d.layoutB = b->npc->fileType;
    }
    d.records = DiffRecords(*a->npc, *b->npc, memo);
  } else {
    d.phrases = DiffPhrases(*a->dialogue, *b->dialogue);
  }
  if (!d.error.empty() || !d.layoutA.empty() || !d.records.empty() || !d.phrases.empty())
    report.files.push_back(std::move(d));
}

}  // namespace

// A pair that could not be compared is in files too, so it counts as differing. A report-level
// error leaves files empty and shows in HasErrors instead.
bool DiffReport::Differs() const { return !files.empty(); }

bool DiffReport::HasErrors() const {
  return !error.empty() ||
         std::any_of(files.begin(), files.end(), [](const FileDiff& f) { return !f.error.empty(); });
}

DiffReport DiffPaths(const std::string& a, const std::string& b, const semantics::CodeListFolder& lists,
                     std::optional<dialogue::TextEdition> edition, const std::optional<std::string>& over) {
  DiffReport report;
  modindex::DescriptionMemo memo(lists);
  const bool folderA = IsFolder(a), folderB = IsFolder(b);
  // A path that does not exist is no folder, so two missing files pass this test and get their
  // error from ReadModFile.
  if (folderA != folderB) {
    report.error = texts::Fill(texts::kDiffNeedsPair, {a, b});
    return report;
  }
  if (!folderA) {
    const ModFile fa = ReadModFile(a, {}, edition);
    // The first file's name is passed as kindFrom, so the second dialogue is parsed as the same
    // kind whatever it is called.
    const ModFile fb = ReadModFile(b, fa.name, edition);
    Compare(&fa, &fb, memo, report);
    return report;
  }
  const SideFiles sa = ReadModFolder(a, edition, over), sb = ReadModFolder(b, edition, over);
  // An error in either folder stops the whole diff, since pairing by name needs two complete lists
  // without clashes.
  if (!sa.error.empty() || !sb.error.empty()) {
    report.error = !sa.error.empty() ? sa.error : sb.error;
    return report;
  }
  // The groups point into sa and sb, which stay alive until the loop ends.
  for (const FileGroup<2>& g : GroupByName<2>({&sa, &sb})) Compare(g.files[0], g.files[1], memo, report);
  return report;
}

std::string DiffText(const DiffReport& report) {
  std::string out;
  if (!report.error.empty()) return report.error + "\n";
  for (const FileDiff& f : report.files) {
    // One-sided files have no records or phrases, so a single line stands for them.
    if (f.only == Only::A) {
      out += texts::Fill(texts::kOnlyInFirst, {f.a}) + "\n";
      continue;
    }
    if (f.only == Only::B) {
      out += texts::Fill(texts::kOnlyInSecond, {f.b}) + "\n";
      continue;
    }
    if (!f.error.empty()) continue;  // DiffErrorText says it, on standard error
    out += "--- " + f.a + "\n+++ " + f.b + "\n";
    if (!f.layoutA.empty()) out += texts::Fill(texts::kLayoutLine, {f.layoutA, f.layoutB}) + "\n";
    for (const RecordDiff& r : f.records)
      for (const FieldDiff& d : r.fields) out += DiffLine(r.record, d) + "\n";
    for (const PhraseDiff& p : f.phrases) out += DiffLine(p) + "\n";
  }
  return out;
}

std::string DiffErrorText(const DiffReport& report) {
  if (!report.error.empty()) return report.error + "\n";
  std::string out;
  for (const FileDiff& f : report.files)
    if (!f.error.empty()) out += f.error + "\n";
  return out;
}

}  // namespace zelkor::moddiff
