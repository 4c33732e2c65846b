#include "modindex/Checks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>

#include "modindex/CheckTexts.h"
#include "modindex/DescriptionMemo.h"
#include "semantics/Description.h"
#include "semantics/Findings.h"

namespace zelkor::modindex {
namespace {

using std::to_string;

constexpr int kTriggerTrueField = 4;
constexpr int kPhraseField = 13;
constexpr int kQuestReceivedField = 8;
constexpr int kQuestGivenField = 15;
constexpr int kTargetNpcField = 17;
constexpr int kFirstDayField = 9;
constexpr int kLastDayField = 10;
constexpr int kPhraseCountField = 14;
constexpr int kLastPhrase = 142;

// The quests the game starts itself, whatever the records say: quest 0 when a game starts, the
// others on events, in meanwhile scenes and through dialogue actions.
constexpr int kQuestsTheGameStarts[] = {0, 4, 8, 9, 11, 13, 15, 17, 19};

bool TheGameStarts(int quest) {
  return std::find(std::begin(kQuestsTheGameStarts), std::end(kQuestsTheGameStarts), quest) !=
         std::end(kQuestsTheGameStarts);
}

constexpr std::string_view kCheckKeys[] = {
    "file-unreadable",   "chain-missing-npc", "chain-unreadable-npc", "chain-beyond-last-record",
    "chain-empty-record", "mercenary-quote",  "dialogue-missing",     "phrase-missing",
    "phrase-empty",      "quest-never-given", "quest-game-started",   "fact-never-set",
    "lint",
};

// One of kCheckKeys, checked when compiled.
consteval std::string_view Key(std::string_view key) {
  for (std::string_view k : kCheckKeys)
    if (k == key) return k;
  throw "not a check key";
}

// A field whose warning only repeats the fault its companion byte reports: one finding per fault.
// Both days speak of a first day of FF (kept on the first day) or of a last day that is not
// after it (kept on the last day); both phrase bytes of a count that does not fit (kept on the
// count) or of a phrase number past the file (kept on the number).
bool RepeatsItsCompanion(const semantics::RecordBytes& b, int field) {
  switch (field) {
    case kFirstDayField: return b[kFirstDayField] != 0xFF;
    case kLastDayField: return b[kFirstDayField] == 0xFF;
    case kPhraseField: return b[kPhraseField] <= kLastPhrase || b[kPhraseField] == 0xFF;
    case kPhraseCountField: return b[kPhraseField] > kLastPhrase && b[kPhraseField] != 0xFF;
  }
  return false;
}

// "176.npc": the script name the game opens for a profile.
std::string ScriptNameOf(int profile) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d.npc", profile);
  return name;
}

class Checker {
 public:
  Checker(const ModIndex& index, const semantics::CodeListFolder& lists) : x_(index), lists_(lists), memo_(lists) {}

  std::vector<Finding> Run() {
    UnreadableFiles();
    for (const ChainLink& link : x_.Chains()) Chain(link);
    for (std::size_t f = 0; f < x_.NpcFiles().size(); ++f) {
      Phrases(f);
      Lint(f);
    }
    Quests();
    Facts();
    // Their numbers are sorted, so that each finding is moved once rather than swapped about.
    std::vector<std::uint32_t> order(out_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(order.begin(), order.end(), [this](std::uint32_t i, std::uint32_t j) {
      const Finding &a = out_[i], &b = out_[j];
      if (const int c = a.file.compare(b.file); c != 0) return c < 0;
      if (a.record != b.record) return a.record < b.record;
      return a.fieldStart < b.fieldStart;
    });
    std::vector<Finding> sorted;
    sorted.reserve(out_.size());
    for (std::uint32_t i : order) sorted.push_back(std::move(out_[i]));
    out_ = std::move(sorted);
    DropLintRepeatingAnError();
    return std::move(out_);
  }

 private:
  void Add(RecordRef at, int fieldStart, Severity severity, std::string_view check, std::string message) {
    Finding f;
    f.check = check;
    f.file = x_.NpcFiles()[at.file].name;
    f.record = at.record;
    f.fieldStart = fieldStart;
    f.field = semantics::FieldAtStart(fieldStart)->name;
    f.severity = severity;
    f.message = std::move(message);
    f.at = at;
    out_.push_back(std::move(f));
  }

  void AddFile(const std::string& name, std::string message) {
    Finding f;
    f.check = Key("file-unreadable");
    f.file = name;
    f.severity = Severity::Error;
    f.message = std::move(message);
    out_.push_back(std::move(f));
  }

  // A hand-over or phrase that the folder check finds missing is the fault the field's own
  // warning names too (a record past 50, a phrase past 142): the folder's finding says more.
  void DropLintRepeatingAnError() {
    // The findings are sorted: those of one field of one record stand together.
    const auto sameField = [](const Finding& a, const Finding& b) {
      return a.file == b.file && a.record == b.record && a.fieldStart == b.fieldStart;
    };
    std::vector<Finding> kept;
    kept.reserve(out_.size());
    for (std::size_t from = 0; from < out_.size();) {
      std::size_t to = from + 1;
      while (to < out_.size() && sameField(out_[from], out_[to])) ++to;
      const bool error = std::any_of(out_.begin() + static_cast<std::ptrdiff_t>(from),
                                     out_.begin() + static_cast<std::ptrdiff_t>(to), [](const Finding& f) {
                                       return f.severity == Severity::Error && f.check != Key("lint");
                                     });
      for (std::size_t i = from; i < to; ++i)
        if (!(error && out_[i].check == Key("lint"))) kept.push_back(std::move(out_[i]));
      from = to;
    }
    out_ = std::move(kept);
  }

  void UnreadableFiles() {
    for (const NpcFileEntry& e : x_.NpcFiles())
      if (!e.Readable()) AddFile(e.name, texts::Fill(texts::kUnreadableFile, {e.error}));
    for (const DialogueFileEntry& e : x_.DialogueFiles())
      if (!e.error.empty()) AddFile(e.name, texts::Fill(texts::kUnreadableFile, {e.error}));
  }

  void Chain(const ChainLink& link) {
    const std::string record = to_string(link.targetRecord + 1);
    switch (link.status) {
      case ChainStatus::Linked:
      case ChainStatus::MercenaryQuote: return;
      case ChainStatus::NoTargetFile: {
        // A file of the target that is there but unreadable, else the one file that was wanted
        // (the scene's own for the Queen and Elliot in a meanwhile scene), else none at all.
        for (int profile : link.profiles) {
          if (const auto f = x_.NpcFileOfProfile(profile)) {
            Add(link.from, kTargetNpcField, Severity::Error, Key("chain-unreadable-npc"),
                texts::Fill(texts::kTargetUnreadable, {to_string(link.targetNpc), x_.NpcFiles()[*f].name}));
            return;
          }
        }
        if (link.profiles.size() == 1 && link.profiles.front() != link.targetNpc) {
          Add(link.from, kTargetNpcField, Severity::Error, Key("chain-missing-npc"),
              texts::Fill(texts::kNoSceneFile, {to_string(link.targetNpc), ScriptNameOf(link.profiles.front())}));
          return;
        }
        Add(link.from, kTargetNpcField, Severity::Error, Key("chain-missing-npc"), texts::Fill(texts::kNoTargetFile, {to_string(link.targetNpc)}));
        return;
      }
      case ChainStatus::BeyondLastRecord: {
        // One target file: name it and its last record; several (the Queen's and Elliot's
        // scenes): none of them has it.
        const std::vector<std::size_t>& files = link.files;
        if (files.size() == 1) {
          const NpcFileEntry& file = x_.NpcFiles()[files.front()];
          Add(link.from, kTargetNpcField + 1, Severity::Error, Key("chain-beyond-last-record"),
              texts::Fill(texts::kBeyondLastRecord, {record, file.name, to_string(file.RecordCount())}));
        } else {
          Add(link.from, kTargetNpcField + 1, Severity::Error, Key("chain-beyond-last-record"),
              texts::Fill(texts::kBeyondLastRecordAny, {record, to_string(link.targetProfile)}));
        }
        return;
      }
      case ChainStatus::EmptyRecord:
        Add(link.from, kTargetNpcField + 1, Severity::Error, Key("chain-empty-record"),
            texts::Fill(texts::kEmptyTarget, {record, x_.NpcFiles()[link.targets.front().file].name}));
        return;
    }
  }

  void Phrases(std::size_t f) {
    const NpcFileEntry& file = x_.NpcFiles()[f];
    if (!file.Readable() || file.dialogueName.empty()) return;  // 000.npc: the mercs' own files
    const DialogueFileEntry* dialogue = x_.DialogueOf(f);
    // A dialogue file that could not be read is reported once, as a file; its phrases are unknown.
    if (dialogue != nullptr && !dialogue->error.empty()) return;
    std::optional<RecordRef> firstSpeaker;
    int speakers = 0;
    for (int r = 1; r <= file.RecordCount(); ++r) {
      const RecordRef at{f, r};
      const auto& b = *x_.Record(at);
      if (IsEmptyRecord(b) || b[13] == 0xFF || b[14] == 0) continue;
      ++speakers;
      if (!firstSpeaker) firstSpeaker = at;
      if (dialogue == nullptr) continue;
      const int first = b[13];
      const int last = first + b[14] - 1;
      const int lastInFile = static_cast<int>(dialogue->PhraseCount()) - 1;
      if (first > lastInFile) {
        Add(at, kPhraseField, Severity::Error, Key("phrase-missing"),
            texts::Fill(texts::kPhraseBeyondFile, {to_string(first), dialogue->name, to_string(lastInFile)}));
        continue;
      }
      if (last > lastInFile) {
        Add(at, kPhraseField + 1, Severity::Error, Key("phrase-missing"),
            texts::Fill(texts::kPhrasesPastEnd,
                        {to_string(first), to_string(last), dialogue->name, to_string(lastInFile)}));
      }
      std::string empty;
      for (int n = first; n <= std::min(last, lastInFile); ++n) {
        if (dialogue->HasText(static_cast<std::size_t>(n))) continue;
        empty += (empty.empty() ? "№_" : ", №_") + to_string(n);
      }
      if (!empty.empty())
        Add(at, kPhraseField, Severity::Warning, Key("phrase-empty"), texts::Fill(texts::kEmptyPhrases, {dialogue->name, empty}));
    }
    if (dialogue == nullptr && firstSpeaker) {
      Add(*firstSpeaker, kPhraseField, Severity::Error, Key("dialogue-missing"),
          texts::Fill(texts::kNoDialogueFile, {to_string(speakers), file.dialogueName}));
    }
  }

  // What `lint` reports: every warning or bold remark of the non-empty records' fields, once per
  // fault. Byte 19 of a hand-over to the closest mercenary (byte 18 zero) is his quote number, so
  // a record-number remark there is not true: what the game does is said instead.
  void Lint(std::size_t f) {
    const NpcFileEntry& file = x_.NpcFiles()[f];
    for (int r = 1; r <= file.RecordCount(); ++r) {
      if (file.IsEmptyRecord(r)) continue;
      const auto& bytes = file.records[static_cast<std::size_t>(r - 1)];
      // Which fields have a remark is told from the values; only those printed are described.
      const std::uint32_t remarks = semantics::RecordFindings(bytes, file.fileType);
      if (remarks == 0) continue;
      const auto remark = [&](int start) { return (remarks >> start & 1u) != 0; };
      for (const semantics::RecordField& field : semantics::RecordFields()) {
        if (!remark(field.start)) continue;
        if (field.start == kTargetNpcField + 1 && bytes[kTargetNpcField] == 0) {
          Add(RecordRef{f, r}, field.start, Severity::Info, Key("mercenary-quote"),
              texts::Fill(texts::kMercenaryQuote, {to_string(bytes[kTargetNpcField + 1])}));
          continue;
        }
        const int companion = field.start == kFirstDayField     ? kLastDayField
                              : field.start == kLastDayField    ? kFirstDayField
                              : field.start == kPhraseField     ? kPhraseCountField
                              : field.start == kPhraseCountField ? kPhraseField
                                                                 : -1;
        if (companion >= 0 && remark(companion) && RepeatsItsCompanion(bytes, field.start)) continue;
        Add(RecordRef{f, r}, field.start, Severity::Warning, Key("lint"),
            DescriptionLine(memo_.Describe(bytes, field.start, file.fileType)));
      }
    }
  }

  void Quests() {
    std::set<int> given;
    for (int code : x_.Codes(Subject::Quest)) {
      for (const Occurrence* o : x_.OfQuest(code))
        if (o->role == Role::Gives) given.insert(code);
    }
    for (int code : x_.Codes(Subject::Quest)) {
      if (given.count(code) != 0) continue;
      for (const Occurrence* o : x_.OfQuest(code)) {
        // Byte 9 above 100 asks for a quest not started (101..) or done (201..), which needs
        // no giver; only "in progress" does.
        if (o->role == Role::Gives || (o->role == Role::Requires && code >= 100)) continue;
        const bool required = o->role == Role::Requires;
        const int field = required ? kQuestReceivedField : kQuestGivenField;
        const std::string name = semantics::FieldValueName(field, code, lists_);
        if (TheGameStarts(code)) {
          Add(o->at, o->fieldStart, Severity::Info, Key("quest-game-started"),
              texts::Fill(required ? texts::kQuestRequiredGameStarts : texts::kQuestClosedGameStarts,
                          {to_string(code), name}));
          continue;
        }
        Add(o->at, o->fieldStart, Severity::Warning, Key("quest-never-given"),
            texts::Fill(required ? texts::kQuestRequiredNotGiven : texts::kQuestClosedNotGiven, {to_string(code), name}));
      }
    }
  }

  void Facts() {
    for (int code : x_.Codes(Subject::Fact)) {
      const auto occurrences = x_.OfFact(code);
      const bool set = std::any_of(occurrences.begin(), occurrences.end(),
                                   [](const Occurrence* o) { return o->role == Role::Sets; });
      if (set) continue;
      for (const Occurrence* o : occurrences) {
        if (o->role != Role::RequiresTrue) continue;
        Add(o->at, o->fieldStart, Severity::Info, Key("fact-never-set"),
            texts::Fill(texts::kFactNotSet, {to_string(code), semantics::FieldValueName(kTriggerTrueField, code, lists_)}));
      }
    }
  }

  const ModIndex& x_;
  const semantics::CodeListFolder& lists_;
  DescriptionMemo memo_;
  std::vector<Finding> out_;
};

}  // namespace

std::string_view SeverityText(Severity severity) {
  switch (severity) {
    case Severity::Error: return texts::kError;
    case Severity::Warning: return texts::kWarning;
    case Severity::Info: return texts::kInfo;
  }
  return "";
}

std::string_view SeverityName(Severity severity) {
  switch (severity) {
    case Severity::Error: return "error";
    case Severity::Warning: return "warning";
    case Severity::Info: return "info";
  }
  return "";
}

std::span<const std::string_view> CheckKeys() { return kCheckKeys; }

std::vector<Finding> CheckIndex(const ModIndex& index, const semantics::CodeListFolder& lists) {
  return Checker(index, lists).Run();
}

bool HasProblems(const std::vector<Finding>& findings) {
  return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return f.severity != Severity::Info; });
}

}  // namespace zelkor::modindex
