#pragma once
// The index of one mod folder: every NPC script file and dialogue file in it, and every place
// where a record names a fact, a quest, an item, another record or its phrases. Built once, it
// answers each question from tables, so the tool, the editor window and the checks ask it the
// same things.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dialogue/TextEdition.h"
#include "modindex/FolderReader.h"
#include "modindex/IndexTypes.h"
#include "semantics/CodeListFile.h"

namespace zelkor::modindex {

class ModIndex {
 public:
  // Indexes every *.npc and *.edt (any letter case) directly in folder. The names of codes in
  // the descriptions come from lists (use ListPresence::Snapshot for batch work). A folder that
  // cannot be listed gives an empty index whose ReadError() says why; files that cannot be read
  // are listed with their error. Phrases are read in `edition` when given, else in the edition
  // the dialogue files show (ReadFolderFiles).
  // The folder may be an archive, and a loose folder lies over the archive `over` names or the
  // one found beside it (ReadFolderFiles).
  // With ReadDepth::Checks the index holds what CheckIndex asks and no more: the dialogue
  // files tell only which phrases hold text (DialogueEntryForChecks), the occurrences and
  // hand-overs carry no descriptions, and the mercenaries' files are not read.
  static ModIndex Build(const std::string& folder, const semantics::CodeListFolder& lists,
                        std::optional<dialogue::TextEdition> edition = std::nullopt,
                        const std::optional<std::string>& over = std::nullopt, ReadDepth depth = ReadDepth::Full);

  // The index of files already read (ReadFolderFiles, or files made in memory).
  static ModIndex FromFiles(std::string folder, FolderFiles files, const semantics::CodeListFolder& lists);

  [[nodiscard]] const std::string& Folder() const { return folder_; }
  [[nodiscard]] const std::string& ReadError() const { return readError_; }

  // --- Files --------------------------------------------------------------------------------
  [[nodiscard]] const std::vector<NpcFileEntry>& NpcFiles() const { return npcFiles_; }
  [[nodiscard]] const std::vector<DialogueFileEntry>& DialogueFiles() const { return dialogueFiles_; }
  // The script of a profile: the file "NNN.npc" when present, else another name giving that
  // number ("97.npc").
  [[nodiscard]] std::optional<std::size_t> NpcFileOfProfile(int profile) const;
  [[nodiscard]] std::optional<std::size_t> NpcFileByName(std::string_view name) const;  // any case
  [[nodiscard]] std::optional<std::size_t> DialogueFileByName(std::string_view name) const;
  // The dialogue file the phrases of a profile's records come from (075.EDT for the Queen's
  // meanwhile scripts 160-176, 151.EDT for the bartenders 151-154), when it is in the folder.
  [[nodiscard]] std::optional<std::size_t> DialogueOfProfile(int profile) const;
  // The record's bytes, or nullptr when the file or the record does not exist.
  [[nodiscard]] const semantics::RecordBytes* Record(RecordRef ref) const;
  // "057.NPC:3" for messages.
  [[nodiscard]] std::string RecordName(RecordRef ref) const;

  // --- Facts, quests, items -----------------------------------------------------------------
  [[nodiscard]] const std::vector<Occurrence>& Occurrences() const { return occurrences_; }
  [[nodiscard]] std::vector<const Occurrence*> OfFact(int fact) const { return Find(facts_, fact); }
  [[nodiscard]] std::vector<const Occurrence*> OfQuest(int quest) const { return Find(quests_, quest); }
  [[nodiscard]] std::vector<const Occurrence*> OfItem(int item) const { return Find(items_, item); }
  [[nodiscard]] std::vector<const Occurrence*> Of(Subject subject, int code) const;
  // The codes that occur at all, in increasing order.
  [[nodiscard]] std::vector<int> Codes(Subject subject) const;
  // Every occurrence held by one record, in field order (chains as passes-to).
  [[nodiscard]] std::vector<const Occurrence*> At(RecordRef ref) const;

  // --- Chains -------------------------------------------------------------------------------
  [[nodiscard]] const std::vector<ChainLink>& Chains() const { return chains_; }
  // The hand-over a record makes (at most one per record), or nullptr.
  [[nodiscard]] const ChainLink* ChainFrom(RecordRef ref) const;
  // The hand-overs that may reach a record.
  [[nodiscard]] std::vector<const ChainLink*> ChainsInto(RecordRef ref) const;
  // The chain occurrences of a record: its own hand-over as passes-to and every hand-over into
  // it as passed-from (each naming the handing record, with the other end in `other`).
  [[nodiscard]] std::vector<Occurrence> ChainOccurrences(RecordRef ref) const;

  // --- Mercenaries ---------------------------------------------------------------------------
  // The mercenaries' dialogue files found with the folder (archive::MercenaryFilesBeside), read
  // as NPC dialogue; empty when there are none.
  [[nodiscard]] const std::vector<DialogueFileEntry>& MercenaryFiles() const { return mercenaryFiles_; }
  // Quote `quote` of the mercenary of that profile, when his file is at hand and holds it.
  [[nodiscard]] std::optional<std::string> MercenaryQuote(int profile, int quote) const;
  // The files that hold a non-empty quote `quote`, in the order of their names.
  [[nodiscard]] std::vector<const DialogueFileEntry*> MercenaryFilesWithQuote(int quote) const;

  // --- Phrases ------------------------------------------------------------------------------
  // The dialogue file of a script, when it is in the folder.
  [[nodiscard]] const DialogueFileEntry* DialogueOf(std::size_t npcFile) const;
  // The phrases a record says, from its script's dialogue file (empty when it says nothing).
  [[nodiscard]] std::vector<SpokenPhrase> PhrasesSaid(RecordRef ref) const;

 private:
  using CodeMap = std::unordered_map<int, std::vector<std::size_t>>;
  [[nodiscard]] std::vector<const Occurrence*> Find(const CodeMap& map, int code) const;
  [[nodiscard]] std::size_t Slot(RecordRef ref) const;  // index into the per-record tables
  friend class IndexBuilder;

  std::string folder_;
  std::string readError_;
  std::vector<NpcFileEntry> npcFiles_;
  std::vector<DialogueFileEntry> dialogueFiles_;
  std::vector<DialogueFileEntry> mercenaryFiles_;
  std::unordered_map<int, std::size_t> npcByProfile_;
  std::unordered_map<std::string, std::size_t> npcByName_;       // lower-case names
  std::unordered_map<std::string, std::size_t> dialogueByName_;  // lower-case names
  std::vector<Occurrence> occurrences_;
  CodeMap facts_, quests_, items_;
  std::vector<std::size_t> firstSlot_;                  // per file: its first record's slot
  // Per slot: the occurrences it holds, [first, second) of occurrences_: a record's stand
  // together, as they are added record by record.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> atRecord_;
  std::vector<std::optional<std::size_t>> chainFrom_;   // per slot: the hand-over it makes
  std::vector<std::vector<std::size_t>> chainsInto_;    // per slot: hand-overs reaching it
  std::vector<ChainLink> chains_;
};

}  // namespace zelkor::modindex
