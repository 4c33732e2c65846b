// Diff and three-way merge on scripts and dialogue files cut from any bytes: the merge rules must
// agree with each other (a side merged with itself, an unchanged side, a preferred side leaves
// nothing open) and what a merge writes must read back as the merged result.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "dialogue/TextEdition.h"
#include "moddiff/Merge3.h"
#include "moddiff/RecordDiff.h"
#include "modindex/FolderReader.h"

using namespace zelkor;
using namespace zelkor::moddiff;

namespace {

// The next 1600 bytes as a script (zero-filled when the input runs out); the first byte of the
// input decides whether each script starts with the Buka marker.
std::string TakeScript(std::string_view& rest, bool buka) {
  std::string bytes(rest.substr(0, 1600));
  rest.remove_prefix(std::min<std::size_t>(1600, rest.size()));
  bytes.resize(1600, '\0');
  if (buka) bytes.replace(0, 4, std::string("\x39\x00\x35\x00", 4));
  return bytes;
}

bool SameRecords(const NpcMergeResult& a, const modindex::NpcFileEntry& b) {
  return a.fileType == b.fileType && a.records == b.records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const unsigned layouts = data[0];
  std::array<modindex::NpcFileEntry, 3> npc;
  for (int i = 0; i < 3; ++i) npc[i] = modindex::NpcEntryFromBytes("057.npc", "", TakeScript(rest, layouts & (1u << i)));
  static const semantics::CodeListFolder lists("/nonexistent-zelkor-lists", semantics::ListPresence::Snapshot);
  modindex::DescriptionMemo memo(lists);

  FUZZ_CHECK(DiffRecords(npc[0], npc[0], memo).empty());
  const bool differ = !DiffRecords(npc[0], npc[1], memo).empty();
  for (int r = 1; r <= kRecordNumbers; ++r) {
    if (!differ) FUZZ_CHECK(SideOf(&npc[0], r).bytes == SideOf(&npc[1], r).bytes);
  }
  // A side against itself, and an unchanged side, give the other side whole.
  FUZZ_CHECK(SameRecords(Merge3(&npc[0], &npc[1], &npc[1], Prefer::None, memo), npc[1]));
  FUZZ_CHECK(SameRecords(Merge3(&npc[0], &npc[0], &npc[2], Prefer::None, memo), npc[2]));
  FUZZ_CHECK(SameRecords(Merge3(&npc[0], &npc[1], &npc[0], Prefer::None, memo), npc[1]));
  const NpcMergeResult open = Merge3(&npc[0], &npc[1], &npc[2], Prefer::None, memo);
  for (Prefer prefer : {Prefer::Ours, Prefer::Theirs}) {
    const NpcMergeResult r = Merge3(&npc[0], &npc[1], &npc[2], prefer, memo);
    FUZZ_CHECK(r.Resolved());
    FUZZ_CHECK(r.conflicts.size() >= open.conflicts.size());
    if (open.conflicts.empty()) FUZZ_CHECK(r.records == open.records && r.fileType == open.fileType);
    // What is written reads back as the merge.
    const std::string bytes = EncodeMerged(r);
    FUZZ_CHECK(bytes.size() == 1600);
    const auto back = modindex::NpcEntryFromBytes("057.npc", "", bytes);
    FUZZ_CHECK(back.fileType == r.fileType);
    FUZZ_CHECK(back.records == r.records);
    for (const Conflict& c : r.conflicts) FUZZ_CHECK(!ConflictLine(c).empty());
  }

  // Three dialogue files of one edition from what is left, in pieces of any length.
  std::array<std::string, 3> edt;
  for (int i = 0; i < 3 && !rest.empty(); ++i) {
    const std::size_t take = std::min<std::size_t>(rest.size(), static_cast<unsigned char>(rest[0]) * 23u + 1);
    edt[i] = std::string(rest.substr(1, take - 1));
    rest.remove_prefix(take);
  }
  std::array<modindex::DialogueFileEntry, 3> d;
  for (int i = 0; i < 3; ++i) d[i] = modindex::DialogueEntryFromBytes("057.EDT", "", edt[i], dialogue::TextEdition::Russian);
  for (Prefer prefer : {Prefer::Ours, Prefer::Theirs}) {
    const DialogueMergeResult r = Merge3(&d[0], &d[1], &d[2], prefer);
    FUZZ_CHECK(r.Resolved());
    FUZZ_CHECK(r.entryFrom.size() == r.phrases.size());
    const std::string bytes = r.sameAs ? edt[static_cast<int>(*r.sameAs)]
                                       : EncodeMerged(r, dialogue::DialogueKind::NpcDialogue, {edt[0], edt[1], edt[2]});
    const auto back = dialogue::DecodeFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                                           dialogue::DialogueKind::NpcDialogue, dialogue::TextEdition::Russian);
    for (std::size_t i = 0; i < r.phrases.size(); ++i) FUZZ_CHECK(back[i] == r.phrases[i]);
  }
  return 0;
}
