// Building the index: the files, then the occurrences of every non-empty record, then the
// hand-overs with their targets resolved the way the game resolves them.
#include <algorithm>

#include "archive/EntryPath.h"
#include "modindex/DescriptionMemo.h"
#include "modindex/FileNames.h"
#include "modindex/FolderReader.h"
#include "modindex/ModIndex.h"

namespace zelkor::modindex {

// Turns the files of a folder into the tables a ModIndex answers from. Run moves the files into
// the index, enters them in the name tables, ties scripts to their dialogue files and lays out one
// slot per record, and only then walks the non-empty records. RecordOccurrences appends what each
// of them names, and a record that passes control also gets a ChainLink with its targets looked
// up. The tables refer to files, occurrences and links by position, so none of these lists may be
// reordered once filled.
class IndexBuilder {
 public:
  IndexBuilder(ModIndex& index, const semantics::CodeListFolder& lists, bool describe)
      : x_(index), memo_(lists), describe_(describe) {}

  // The order matters: LinkDialogues searches the table NameTables fills, and Add and Chain write
  // into the places Slots lays out. All files must be in the index before the first record, since
  // a hand-over may lead to a later file.
  void Run(FolderFiles files) {
    x_.readError_ = std::move(files.error);
    x_.npcFiles_ = std::move(files.npcFiles);
    x_.dialogueFiles_ = std::move(files.dialogueFiles);
    NameTables();
    LinkDialogues();
    Slots();
    for (std::size_t f = 0; f < x_.npcFiles_.size(); ++f) {
      const NpcFileEntry& file = x_.npcFiles_[f];
      for (int r = 1; r <= file.RecordCount(); ++r) {
        if (file.IsEmptyRecord(r)) continue;
        RecordOccurrences(RecordRef{f, r});
      }
    }
  }

 private:
  void NameTables() {
    for (std::size_t i = 0; i < x_.npcFiles_.size(); ++i) {
      const NpcFileEntry& e = x_.npcFiles_[i];
      x_.npcByName_.emplace(LowerName(e.name), i);
      if (!e.profile) continue;
      auto [it, inserted] = x_.npcByProfile_.emplace(*e.profile, i);
      // "057.npc" wins over "57.npc"; among equals the first name in order stays.
      if (!inserted && !IsCanonicalNumberedName(x_.npcFiles_[it->second].name) && IsCanonicalNumberedName(e.name)) {
        it->second = i;
      }
    }
    for (std::size_t i = 0; i < x_.dialogueFiles_.size(); ++i) {
      x_.dialogueByName_.emplace(LowerName(x_.dialogueFiles_[i].name), i);
    }
  }

  void LinkDialogues() {
    for (NpcFileEntry& e : x_.npcFiles_) {
      if (e.profile) {
        const auto speaker = SpeakingProfile(*e.profile);
        if (!speaker) continue;
        e.dialogueName = DialogueNameOfProfile(*speaker);
      } else {
        e.dialogueName = DialogueNameOfUnnumbered(e.name);
      }
      e.dialogue = x_.DialogueFileByName(e.dialogueName);
      // When the file is present its spelling on disk replaces the derived name; when it is
      // missing the derived name stays and tells which file was looked for.
      if (e.dialogue) e.dialogueName = x_.dialogueFiles_[*e.dialogue].name;
    }
  }

  // Gives every record, empty ones too, a place in three flat tables. firstSlot_ is the number of
  // records in the files before this one, so no file may gain or lose records afterwards.
  void Slots() {
    std::size_t slots = 0;
    x_.firstSlot_.reserve(x_.npcFiles_.size());
    for (const NpcFileEntry& e : x_.npcFiles_) {
      x_.firstSlot_.push_back(slots);
      slots += e.records.size();
    }
    x_.atRecord_.resize(slots);
    x_.chainFrom_.resize(slots);
    x_.chainsInto_.resize(slots);
  }

  void Add(Subject subject, Role role, RecordRef at, int start, int code, ModIndex::CodeMap* map) {
    const NpcFileEntry& file = x_.npcFiles_[at.file];
    const semantics::RecordBytes& bytes = file.records[static_cast<std::size_t>(at.record - 1)];
    Occurrence o;
    o.subject = subject;
    o.code = code;
    o.role = role;
    o.at = at;
    o.fieldStart = start;
    o.field = semantics::FieldAtStart(start)->name;
    if (describe_) o.description = DescriptionLine(memo_.Describe(bytes, start, file.fileType));
    const std::size_t index = x_.occurrences_.size();
    x_.occurrences_.push_back(std::move(o));
    // The range is half-open, and equal ends mean nothing was added yet. If a record's first
    // occurrence has index 7 the range becomes 7 to 8, and the next one makes it 7 to 9. This
    // works only because a record's occurrences are added in one go, with none of another record
    // in between.
    auto& held = x_.atRecord_[x_.Slot(at)];
    if (held.first == held.second) held.first = static_cast<std::uint32_t>(index);
    held.second = static_cast<std::uint32_t>(index + 1);
    if (map != nullptr) (*map)[code].push_back(index);
  }

  // Offsets count from 0 here, while the comments on Role count bytes from 1: offset 8 is byte 09.
  // An unused fact is 0xFFFF and an unused quest 0xFF; item codes outside 1 to 350 are passed
  // over.
  void RecordOccurrences(RecordRef at) {
    const NpcFileEntry& file = x_.npcFiles_[at.file];
    const semantics::RecordBytes& b = file.records[static_cast<std::size_t>(at.record - 1)];
    const auto word = [&b](int start) { return semantics::FieldValue(b, start); };
    // Field order, so that a record's occurrences read like the record.
    if (const int item = word(2); item >= 1 && item <= 350) Add(Subject::Item, Role::Holds, at, 2, item, &x_.items_);
    if (const int fact = word(4); fact != 0xFFFF) Add(Subject::Fact, Role::RequiresTrue, at, 4, fact, &x_.facts_);
    if (const int fact = word(6); fact != 0xFFFF) Add(Subject::Fact, Role::RequiresFalse, at, 6, fact, &x_.facts_);
    if (b[8] != 0xFF) Add(Subject::Quest, Role::Requires, at, 8, b[8], &x_.quests_);
    if (b[13] != 0xFF && b[14] != 0) Add(Subject::Phrase, Role::Says, at, 13, b[13], nullptr);
    if (b[15] != 0xFF) Add(Subject::Quest, Role::Gives, at, 15, b[15], &x_.quests_);
    if (b[16] != 0xFF) Add(Subject::Quest, Role::Closes, at, 16, b[16], &x_.quests_);
    if (b[17] != 0xFF) {
      // Must come directly before Chain, which takes its description from the last occurrence and
      // writes the first target back into it.
      Add(Subject::Chain, Role::PassesTo, at, 17, b[17], nullptr);
      Chain(at, b[17], b[18]);
    }
    if (const int fact = word(20); fact != 0xFFFF) Add(Subject::Fact, Role::Sets, at, 20, fact, &x_.facts_);
    if (const int item = word(22); item >= 1 && item <= 350) {
      Add(Subject::Item, Role::HandsOver, at, 22, item, &x_.items_);
    }
  }

  // The profiles whose scripts a hand-over to targetProfile may reach from file `from`.
  static std::vector<int> TargetProfiles(const NpcFileEntry& from, int targetProfile) {
    // The AIM, MERC and IMP mercenaries have no script of their own: the game runs 000.npc's
    // records for them, as for every character on the player's team.
    if (targetProfile <= kLastPlayerMercenary) return {kMercenaryScript};
    const bool queen = targetProfile == kQueenProfile;
    if (!queen && targetProfile != kElliotProfile) return {targetProfile};
    // A hand-over to the Queen from Elliot's file 196 belongs to scene 16 and so gives 160 + 16 =
    // 176 alone.
    const int base = queen ? kQueenSceneBase : kElliotSceneBase;
    // During scene m the game runs the Queen from 160+m and Elliot from 180+m; a scene's files
    // only ever run during that scene.
    if (const auto scene = from.profile ? MeanwhileScene(*from.profile) : std::nullopt) return {base + scene->scene};
    // From outside a scene the bytes do not tell which file will run, so all are candidates. The
    // profile's own number goes first, and ReadableFiles and Resolve keep the order, so its record
    // becomes the first target when it qualifies.
    std::vector<int> profiles{targetProfile};
    for (int m = 0; m < kSceneCount; ++m) profiles.push_back(base + m);
    return profiles;
  }

  // The readable scripts of those profiles.
  std::vector<std::size_t> ReadableFiles(const std::vector<int>& profiles) const {
    std::vector<std::size_t> files;
    for (int profile : profiles) {
      if (const auto f = x_.NpcFileOfProfile(profile); f && x_.npcFiles_[*f].Readable()) files.push_back(*f);
    }
    return files;
  }

  // Byte 18 decides where to look: 0 nowhere, 1 in the same file, any other value in the files of
  // that profile. The link is stored even when no target is found, and its status then tells why.
  void Chain(RecordRef at, int targetNpc, int targetRecord) {
    const NpcFileEntry& from = x_.npcFiles_[at.file];
    ChainLink link;
    link.from = at;
    link.targetNpc = targetNpc;
    link.targetRecord = targetRecord;
    link.description = x_.occurrences_.back().description;
    std::vector<std::size_t> files;
    if (targetNpc == 0) {
      link.kind = ChainKind::Mercenary;
      link.status = ChainStatus::MercenaryQuote;
    } else if (targetNpc == 1) {
      link.kind = ChainKind::Self;
      link.targetProfile = from.profile.value_or(-1);
      if (from.profile) link.profiles = {*from.profile};
      files.push_back(at.file);
    } else {
      link.kind = ChainKind::Profile;
      link.targetProfile = targetNpc;
      link.profiles = TargetProfiles(from, targetNpc);
      files = ReadableFiles(link.profiles);
    }
    if (link.kind != ChainKind::Mercenary) Resolve(link, files);
    link.files = std::move(files);
    const std::size_t index = x_.chains_.size();
    x_.chainFrom_[x_.Slot(at)] = index;
    // With the status EmptyRecord the targets are empty records, so these too can be asked who
    // hands over to them.
    for (const RecordRef& t : link.targets) x_.chainsInto_[x_.Slot(t)].push_back(index);
    if (!link.targets.empty()) x_.occurrences_.back().other = link.targets.front();
    x_.chains_.push_back(std::move(link));
  }

  void Resolve(ChainLink& link, const std::vector<std::size_t>& files) {
    if (files.empty()) {
      link.status = ChainStatus::NoTargetFile;
      return;
    }
    // Byte 19 counts from 0 and records count from 1, so a 4 in byte 19 means record 5.
    const int record = link.targetRecord + 1;
    // Empty records are kept aside: one filled record in any of the files is enough for Linked,
    // and the empty ones are then dropped.
    std::vector<RecordRef> empty;
    for (std::size_t f : files) {
      const NpcFileEntry& file = x_.npcFiles_[f];
      if (record > file.RecordCount()) continue;
      (file.IsEmptyRecord(record) ? empty : link.targets).push_back(RecordRef{f, record});
    }
    if (!link.targets.empty()) {
      link.status = ChainStatus::Linked;
    } else if (!empty.empty()) {
      link.status = ChainStatus::EmptyRecord;
      link.targets = std::move(empty);
    } else {
      link.status = ChainStatus::BeyondLastRecord;
    }
  }

  ModIndex& x_;
  DescriptionMemo memo_;
  bool describe_;  // the occurrences and hand-overs carry their descriptions
};

ModIndex ModIndex::Build(const std::string& folder, const semantics::CodeListFolder& lists,
                         std::optional<dialogue::TextEdition> edition, const std::optional<std::string>& over,
                         ReadDepth depth) {
  ModIndex index;
  index.folder_ = folder;
  IndexBuilder(index, lists, depth == ReadDepth::Full).Run(ReadFolderFiles(folder, edition, over, depth));
  if (index.readError_.empty() && depth == ReadDepth::Full) {
    if (const auto mercenaries = archive::MercenaryFilesBeside(folder)) {
      // Phrases of the closest mercenary (byte 18 equal to 0) come from these.
      FolderFiles merc = ReadFolderFiles(*mercenaries, edition);
      for (DialogueFileEntry& e : merc.dialogueFiles)
        if (e.error.empty() && e.kind == dialogue::DialogueKind::NpcDialogue && e.profile) index.mercenaryFiles_.push_back(std::move(e));
    }
  }
  return index;
}

// Indexes files the caller has already read. The descriptions are made in any case, but
// mercenaryFiles_ stays empty, so MercenaryQuote finds nothing in such an index.
ModIndex ModIndex::FromFiles(std::string folder, FolderFiles files, const semantics::CodeListFolder& lists) {
  ModIndex index;
  index.folder_ = std::move(folder);
  IndexBuilder(index, lists, true).Run(std::move(files));
  return index;
}

}  // namespace zelkor::modindex
