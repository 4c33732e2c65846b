// The questions the index answers from its tables.
#include "modindex/ModIndex.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "modindex/FileNames.h"

namespace zelkor::modindex {

// Answers questions about a built index: which records name a code, what one record names, who
// hands control to whom and which phrases are said. Lookups by file go through the name and
// profile tables. Lookups by record check the reference with Record and then use Slot to reach the
// per-record tables, which hold positions in occurrences_ and chains_. The pointers handed out
// lead into the index's own lists, so they hold only while the index lives and stays unchanged.
std::string_view RoleName(Role role) {
  switch (role) {
    case Role::Sets: return "sets";
    case Role::RequiresTrue: return "requires-true";
    case Role::RequiresFalse: return "requires-false";
    case Role::Requires: return "requires";
    case Role::Gives: return "gives";
    case Role::Closes: return "closes";
    case Role::Holds: return "holds";
    case Role::HandsOver: return "hands-over";
    case Role::PassesTo: return "passes-to";
    case Role::PassedFrom: return "passed-from";
    case Role::Says: return "says";
  }
  return "";
}

std::string_view SubjectName(Subject subject) {
  switch (subject) {
    case Subject::Fact: return "fact";
    case Subject::Quest: return "quest";
    case Subject::Item: return "item";
    case Subject::Chain: return "chain";
    case Subject::Phrase: return "phrase";
  }
  return "";
}

bool IsEmptyRecord(const semantics::RecordBytes& record) {
  // Asked of every record many times over: four words instead of 32 bytes.
  static_assert(sizeof(semantics::RecordBytes) == 4 * sizeof(std::uint64_t));
  std::uint64_t words[4];
  // Copied rather than cast, as a byte array need not be aligned for 64-bit words. The byte order
  // does not matter when the question is only whether all bits are zero.
  std::memcpy(words, record.data(), sizeof words);
  return (words[0] | words[1] | words[2] | words[3]) == 0;
}

bool NpcFileEntry::HasRecord(int record) const { return record >= 1 && record <= RecordCount(); }

// A number outside the file counts as empty too, so the range need not be checked first. The
// modindex:: is needed because the member hides the free function of the same name.
bool NpcFileEntry::IsEmptyRecord(int record) const {
  return !HasRecord(record) || modindex::IsEmptyRecord(records[static_cast<std::size_t>(record - 1)]);
}

std::optional<std::size_t> ModIndex::NpcFileOfProfile(int profile) const {
  const auto it = npcByProfile_.find(profile);
  if (it == npcByProfile_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::size_t> ModIndex::NpcFileByName(std::string_view name) const {
  const auto it = npcByName_.find(LowerName(name));
  if (it == npcByName_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::size_t> ModIndex::DialogueFileByName(std::string_view name) const {
  const auto it = dialogueByName_.find(LowerName(name));
  if (it == dialogueByName_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::size_t> ModIndex::DialogueOfProfile(int profile) const {
  const auto speaker = SpeakingProfile(profile);
  if (!speaker) return std::nullopt;
  return DialogueFileByName(DialogueNameOfProfile(*speaker));
}

const semantics::RecordBytes* ModIndex::Record(RecordRef ref) const {
  if (ref.file >= npcFiles_.size() || !npcFiles_[ref.file].HasRecord(ref.record)) return nullptr;
  return &npcFiles_[ref.file].records[static_cast<std::size_t>(ref.record - 1)];
}

std::string ModIndex::RecordName(RecordRef ref) const {
  const std::string name = ref.file < npcFiles_.size() ? npcFiles_[ref.file].name : std::string("?");
  return name + ":" + std::to_string(ref.record);
}

// The builder adds positions file by file and record by record, so the result comes in that order.
std::vector<const Occurrence*> ModIndex::Find(const CodeMap& map, int code) const {
  std::vector<const Occurrence*> found;
  const auto it = map.find(code);
  if (it == map.end()) return found;
  found.reserve(it->second.size());
  for (std::size_t i : it->second) found.push_back(&occurrences_[i]);
  return found;
}

std::vector<const Occurrence*> ModIndex::Of(Subject subject, int code) const {
  switch (subject) {
    case Subject::Fact: return OfFact(code);
    case Subject::Quest: return OfQuest(code);
    case Subject::Item: return OfItem(code);
    case Subject::Chain:
    case Subject::Phrase: break;
  }
  // Chains by target NPC (byte 18) and phrases by number are rarer questions: a scan will do.
  std::vector<const Occurrence*> found;
  for (const Occurrence& o : occurrences_) {
    if (o.subject == subject && o.code == code) found.push_back(&o);
  }
  return found;
}

std::vector<int> ModIndex::Codes(Subject subject) const {
  const CodeMap* map = subject == Subject::Fact ? &facts_ : subject == Subject::Quest ? &quests_
                     : subject == Subject::Item ? &items_ : nullptr;
  std::vector<int> codes;
  if (map != nullptr) {
    for (const auto& [code, list] : *map) codes.push_back(code);
  } else {
    for (const Occurrence& o : occurrences_)
      if (o.subject == subject) codes.push_back(o.code);
  }
  // unique drops only equal neighbours, so the sort has to come first. The scan above yields a
  // code once per occurrence, not once in all.
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  return codes;
}

// Does not check ref: callers ask Record first or take ref from a stored link. With files of 50
// and 49 records firstSlot_ holds 0 and 50, so record 3 of the second file has slot 50 + 2 = 52.
std::size_t ModIndex::Slot(RecordRef ref) const {
  return firstSlot_[ref.file] + static_cast<std::size_t>(ref.record - 1);
}

std::vector<const Occurrence*> ModIndex::At(RecordRef ref) const {
  std::vector<const Occurrence*> found;
  if (Record(ref) == nullptr) return found;
  const auto [first, last] = atRecord_[Slot(ref)];
  for (std::size_t i = first; i < last; ++i) found.push_back(&occurrences_[i]);
  return found;
}

const ChainLink* ModIndex::ChainFrom(RecordRef ref) const {
  if (Record(ref) == nullptr) return nullptr;
  const auto& link = chainFrom_[Slot(ref)];
  return link ? &chains_[*link] : nullptr;
}

std::vector<const ChainLink*> ModIndex::ChainsInto(RecordRef ref) const {
  std::vector<const ChainLink*> found;
  if (Record(ref) == nullptr) return found;
  for (std::size_t i : chainsInto_[Slot(ref)]) found.push_back(&chains_[i]);
  return found;
}

// Returns copies, because the receiving side is shown by changing role and other in the giving
// record's occurrence. A record that hands over to itself appears twice, once as PassesTo and once
// as PassedFrom.
std::vector<Occurrence> ModIndex::ChainOccurrences(RecordRef ref) const {
  std::vector<Occurrence> found;
  for (const Occurrence* o : At(ref)) {
    if (o->subject == Subject::Chain) found.push_back(*o);
  }
  for (const ChainLink* link : ChainsInto(ref)) {
    const auto [first, last] = atRecord_[Slot(link->from)];
    for (std::size_t i = first; i < last; ++i) {
      const Occurrence& o = occurrences_[i];
      if (o.subject != Subject::Chain) continue;
      Occurrence in = o;
      in.role = Role::PassedFrom;
      // The stored occurrence names only the first target, while a hand-over to the Queen or
      // Elliot may have several; here it must be the record asked about.
      in.other = ref;
      found.push_back(std::move(in));
    }
  }
  return found;
}

std::optional<std::string> ModIndex::MercenaryQuote(int profile, int quote) const {
  for (const DialogueFileEntry& f : mercenaryFiles_) {
    // A file that is too short, or whose text there is empty, is passed over, so a later file of
    // the same profile may still give the quote.
    if (f.profile != profile || quote < 0 || static_cast<std::size_t>(quote) >= f.phrases.size()) continue;
    if (!f.phrases[static_cast<std::size_t>(quote)].empty()) return f.phrases[static_cast<std::size_t>(quote)];
  }
  return std::nullopt;
}

std::vector<const DialogueFileEntry*> ModIndex::MercenaryFilesWithQuote(int quote) const {
  std::vector<const DialogueFileEntry*> out;
  for (const DialogueFileEntry& f : mercenaryFiles_)
    if (quote >= 0 && static_cast<std::size_t>(quote) < f.phrases.size() && !f.phrases[static_cast<std::size_t>(quote)].empty())
      out.push_back(&f);
  return out;
}

const DialogueFileEntry* ModIndex::DialogueOf(std::size_t npcFile) const {
  if (npcFile >= npcFiles_.size() || !npcFiles_[npcFile].dialogue) return nullptr;
  return &dialogueFiles_[*npcFiles_[npcFile].dialogue];
}

std::vector<SpokenPhrase> ModIndex::PhrasesSaid(RecordRef ref) const {
  std::vector<SpokenPhrase> said;
  const semantics::RecordBytes* bytes = Record(ref);
  if (bytes == nullptr || (*bytes)[13] == 0xFF) return said;
  const DialogueFileEntry* file = DialogueOf(ref.file);
  const int first = (*bytes)[13];
  // The phrase numbers stop at 254: 255 is "none" and never a phrase.
  const int last = std::min(first + (*bytes)[14] - 1, 254);
  // With first 250 and a count of 10 the sum 259 is cut to 254, which leaves five phrases. A count
  // of 0 puts last below first and leaves none.
  for (int n = first; n <= last; ++n) {
    SpokenPhrase p;
    p.number = n;
    // Without a dialogue file, or past its end, the number is still listed, with inFile false and
    // no text.
    if (file != nullptr && n < static_cast<int>(file->phrases.size())) {
      p.inFile = true;
      p.text = file->phrases[static_cast<std::size_t>(n)];
    }
    said.push_back(std::move(p));
  }
  return said;
}

}  // namespace zelkor::modindex
