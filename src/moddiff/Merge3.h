#pragma once
// Three-way merge of NPC script files (field by field) and dialogue files (phrase by phrase).
// A field changed on one side only takes that change; changed the same way on both sides, it
// takes it; changed differently on both, it is a conflict. A record deleted on one side (all
// zero or the standard record) and changed on the other is a conflict of the whole record.
// Conflicts are resolved only when a side is preferred, and every such choice is reported.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modindex/DescriptionMemo.h"
#include "modindex/IndexTypes.h"
#include "moddiff/RecordDiff.h"

namespace zelkor::moddiff {

enum class Side { Base, Ours, Theirs };
enum class Prefer { None, Ours, Theirs };

std::string_view SideName(Side side);  // "base", "ours", "theirs"

enum class ConflictKind {
  Field,            // a field changed differently on both sides
  DeletedRecord,    // a record deleted on one side and changed on the other
  Layout,           // the layouts disagree with the records (record 50 in a Buka file)
  Phrase,           // a phrase changed differently on both sides
  DeletedFile,      // a file deleted on one side and changed on the other
  Edition,          // a phrase taken from a file of another edition that the result's cannot hold
};

struct Conflict {
  ConflictKind kind = ConflictKind::Field;
  int record = 0;  // from 1 for records; the phrase number for phrases
  const semantics::RecordField* field = nullptr;  // Field only
  std::array<std::uint32_t, 3> values{};          // base, ours, theirs (Field)
  std::array<std::string, 3> texts;               // base, ours, theirs: descriptions or phrases
  std::optional<Side> chosen;                     // the side taken when one was preferred
};

// One side of a merge; nullptr stands for a file that is not there.
struct NpcMergeResult {
  bool present = true;            // false: the merged result is "no file"
  std::string fileType = "ub";
  std::vector<RecordBytes> records;  // 50 or 49
  std::optional<Side> sameAs;     // the result is exactly this side's file (its bytes can be kept)
  std::vector<Conflict> conflicts;
  [[nodiscard]] bool Resolved() const;  // every conflict has a chosen side
};

NpcMergeResult Merge3(const modindex::NpcFileEntry* base, const modindex::NpcFileEntry* ours,
                      const modindex::NpcFileEntry* theirs, Prefer prefer, modindex::DescriptionMemo& memo);

struct DialogueMergeResult {
  bool present = true;
  std::vector<std::string> phrases;
  std::vector<Side> entryFrom;    // per phrase: the side whose entry bytes are written
  // The edition of the result (ours', else theirs'); a phrase from a side of another edition
  // is written anew in it, its entry given here (empty for the entries taken as they are).
  dialogue::TextEdition edition = dialogue::TextEdition::Russian;
  std::vector<std::string> recoded;
  std::optional<Side> sameAs;
  std::vector<Conflict> conflicts;
  [[nodiscard]] bool Resolved() const;
};

DialogueMergeResult Merge3(const modindex::DialogueFileEntry* base, const modindex::DialogueFileEntry* ours,
                           const modindex::DialogueFileEntry* theirs, Prefer prefer);

// The 1600 bytes of a merged script: the records, framed by the marker and a zero tail for the
// Buka layout, as the editor writes files.
std::string EncodeMerged(const NpcMergeResult& merged);
// The bytes of a merged dialogue file: every entry is the raw entry of the side it came from,
// so the text of any edition passes through untouched (phrases of a side in another edition
// are written in the result's edition). sides are the base, ours and theirs
// files' bytes.
std::string EncodeMerged(const DialogueMergeResult& merged, dialogue::DialogueKind kind,
                         const std::array<std::string_view, 3>& sides);

// The review line of one conflict, with " → взято: ours" when it was resolved.
std::string ConflictLine(const Conflict& conflict);

}  // namespace zelkor::moddiff
