/*
 * Merges three versions of a script or dialogue file, first as whole files, then piece by piece.
 * TakeWholeFile settles the merge when one side can be taken as it is or when one side deleted the
 * file. Otherwise records go through MergeRecord and phrases through a loop, both asking Choose
 * for a side. Side values index the base, ours, theirs arrays, so the order of that enum must
 * stay. Conflicts collect in the result, and one without a chosen side makes Resolved false.
 * EncodeMerged turns a result into file bytes, ConflictLine a conflict into text.
 */
#include "moddiff/Merge3.h"

#include <algorithm>
#include <cstdio>

#include "dialogue/TextEdition.h"
#include "moddiff/DiffTexts.h"
#include "moddiff/PhraseDiff.h"
#include "npcfile/RecordStore.h"

namespace zelkor::moddiff {
namespace {

using modindex::DialogueFileEntry;
using modindex::NpcFileEntry;


// Nothing means the conflict stays open. The values cannot simply be cast, since Prefer::None has
// the same number as Side::Base.
std::optional<Side> Preferred(Prefer prefer) {
  switch (prefer) {
    case Prefer::None: return std::nullopt;
    case Prefer::Ours: return Side::Ours;
    case Prefer::Theirs: return Side::Theirs;
  }
  return std::nullopt;
}

// Two missing files are equal, while a missing and an existing one differ.
bool SameFile(const NpcFileEntry* a, const NpcFileEntry* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->fileType == b->fileType && a->records == b->records;
}

// Past the end, or without a file, the static empty string is returned, so the reference stays
// valid and Merge3 can keep its address.
const std::string& PhraseAt(const DialogueFileEntry* file, std::size_t i) {
  static const std::string kNone;
  return file != nullptr && i < file->phrases.size() ? file->phrases[i] : kNone;
}

std::size_t PhraseCount(const DialogueFileEntry* file) { return file != nullptr ? file->phrases.size() : 0; }

// Same text in every phrase; a phrase past a file's end counts as empty.
bool SameFile(const DialogueFileEntry* a, const DialogueFileEntry* b) {
  if (a == nullptr || b == nullptr) return a == b;
  const std::size_t n = std::max(PhraseCount(a), PhraseCount(b));
  for (std::size_t i = 0; i < n; ++i)
    if (PhraseAt(a, i) != PhraseAt(b, i)) return false;
  return true;
}

// Which side a three-way choice takes, or nothing for a conflict.
template <class T, class Same>
std::optional<Side> Choose(const T& base, const T& ours, const T& theirs, Same same) {
  // Agreement of both sides is tested first, so the same change made twice is no conflict. With
  // base 5, ours 7 and theirs 5 the last test gives Ours; with 5, 7 and 9 every test fails. Base
  // is never returned.
  if (same(ours, theirs)) return Side::Ours;
  if (same(ours, base)) return Side::Theirs;
  if (same(theirs, base)) return Side::Ours;
  return std::nullopt;
}

// A file deleted on one side and changed on the other: the whole file is the conflict.
template <class Entry>
Conflict FileConflict(const Entry* ours, Prefer prefer) {
  Conflict c;
  c.kind = ConflictKind::DeletedFile;
  const std::string deleted(texts::kFileDeleted), changed(texts::kFileChanged);
  // The caller makes sure exactly one side is missing, so if it is not ours that was deleted, it
  // is theirs.
  c.texts = {"", ours == nullptr ? deleted : changed, ours == nullptr ? changed : deleted};
  c.chosen = Preferred(prefer);
  return c;
}

// The choice between whole files; true when it settles the merge: a side taken as it is, or a
// file deleted on one side and changed on the other (a conflict, taken as the preferred side).
template <class Entry, class Result>
bool TakeWholeFile(const std::array<const Entry*, 3>& files, Prefer prefer, Result& result) {
  std::optional<Side> whole =
      Choose(files[0], files[1], files[2], [](const Entry* a, const Entry* b) { return SameFile(a, b); });
  // A missing side still undecided here means the base existed and the other side changed it. Two
  // differing files without a base are not caught and go on to the piecewise merge.
  if (!whole && (files[1] == nullptr || files[2] == nullptr)) {
    result.conflicts.push_back(FileConflict(files[1], prefer));
    whole = result.conflicts.back().chosen;
    // The merge is over, yet sameAs stays empty; callers test it before reading a file.
    if (!whole) return true;
  }
  if (!whole) return false;
  result.sameAs = whole;
  // The side taken may be the one that deleted the file, and then the result is "no file".
  result.present = files[static_cast<int>(*whole)] != nullptr;
  return true;
}

// The tests run in order, absent, all empty, standard record, and only a record that is none of
// these gets the list of fields differing from the base.
std::string RecordState(const RecordSide& side, const RecordSide& base) {
  if (side.absent) return std::string(texts::kRecordAbsent);
  if (modindex::IsEmptyRecord(side.bytes)) return std::string(texts::kRecordDeletedFully);
  if (side.bytes == StandardRecord()) return std::string(texts::kRecordDeletedStandard);
  std::string fields;
  for (const semantics::RecordField& f : semantics::RecordFields()) {
    if (SameField(side.bytes, base.bytes, f)) continue;
    fields += (fields.empty() ? "" : ", ") + std::string(f.name);
  }
  return texts::Fill(texts::kRecordChanged, {fields});
}

RecordBytes MergeRecord(int record, const std::array<RecordSide, 3>& s, Prefer prefer, modindex::DescriptionMemo& memo,
                        std::vector<Conflict>& conflicts) {
  const RecordSide& base = s[0];
  const RecordSide& ours = s[1];
  const RecordSide& theirs = s[2];
  const auto sameBytes = [](const RecordSide& a, const RecordSide& b) { return a.bytes == b.bytes; };
  // Only the bytes are compared, so an absent record and a present one with equal bytes count as
  // the same.
  if (const auto side = Choose(base, ours, theirs, sameBytes)) return s[static_cast<int>(*side)].bytes;
  // Deleted on both sides, each its own way: a field-by-field mix of the two would be neither.
  if (IsDeletedRecord(ours.bytes) && IsDeletedRecord(theirs.bytes)) return ours.bytes;
  // All three versions differ at this point. If the base was itself a deleted record, nothing was
  // deleted by one side, and the fields are merged as usual.
  if (!IsDeletedRecord(base.bytes) && IsDeletedRecord(ours.bytes) != IsDeletedRecord(theirs.bytes)) {
    Conflict c;
    c.kind = ConflictKind::DeletedRecord;
    c.record = record;
    c.texts = {std::string(texts::kRecordBase), RecordState(ours, base), RecordState(theirs, base)};
    c.chosen = Preferred(prefer);
    conflicts.push_back(c);
    // An open conflict still returns a record, the base's, so that the list keeps one entry per
    // record number.
    return c.chosen ? s[static_cast<int>(*c.chosen)].bytes : base.bytes;
  }
  // Starting from the base means that a field left in open conflict keeps the base's value.
  RecordBytes merged = base.bytes;
  for (const semantics::RecordField& f : semantics::RecordFields()) {
    const auto sameField = [&f](const RecordSide& a, const RecordSide& b) { return SameField(a.bytes, b.bytes, f); };
    std::optional<Side> side = Choose(base, ours, theirs, sameField);
    if (!side) {
      Conflict c;
      c.kind = ConflictKind::Field;
      c.record = record;
      // The address outlives this loop inside the conflict, so RecordFields must refer to a
      // lasting table.
      c.field = &f;
      for (int i = 0; i < 3; ++i) {
        c.values[i] = FieldNumber(s[i].bytes, f);
        c.texts[i] = DescribeSide(s[i], f, memo);
      }
      // Setting side as well lets the copy below take the preferred value.
      c.chosen = side = Preferred(prefer);
      conflicts.push_back(std::move(c));
    }
    if (side) CopyField(merged, s[static_cast<int>(*side)].bytes, f);
  }
  return merged;
}

std::string FileTypeText(const NpcFileEntry* file) { return file != nullptr ? file->fileType : std::string(texts::kNoFile); }

}  // namespace

std::string_view SideName(Side side) {
  switch (side) {
    case Side::Base: return "base";
    case Side::Ours: return "ours";
    case Side::Theirs: return "theirs";
  }
  return "";
}

// With no conflicts at all this is true.
bool NpcMergeResult::Resolved() const {
  return std::all_of(conflicts.begin(), conflicts.end(), [](const Conflict& c) { return c.chosen.has_value(); });
}

// An Edition conflict never gets a chosen side, so a result holding one stays unresolved even when
// a side is preferred.
bool DialogueMergeResult::Resolved() const {
  return std::all_of(conflicts.begin(), conflicts.end(), [](const Conflict& c) { return c.chosen.has_value(); });
}

NpcMergeResult Merge3(const NpcFileEntry* base, const NpcFileEntry* ours, const NpcFileEntry* theirs, Prefer prefer,
                      modindex::DescriptionMemo& memo) {
  NpcMergeResult result;
  const std::array<const NpcFileEntry*, 3> files = {base, ours, theirs};
  if (TakeWholeFile(files, prefer, result)) {
    if (const NpcFileEntry* file = result.sameAs ? files[static_cast<int>(*result.sameAs)] : nullptr) {
      result.fileType = file->fileType;
      result.records = file->records;
    }
    return result;
  }

  // The layout is merged as one more field; with two values it only conflicts without a base.
  const auto sameType = [](const NpcFileEntry* a, const NpcFileEntry* b) {
    // Unlike in SameFile, two missing files are not equal here. Only the base can be missing by
    // now, and a missing base must not match any layout.
    return a != nullptr && b != nullptr && a->fileType == b->fileType;
  };
  std::optional<Side> layoutSide = Choose(base, ours, theirs, sameType);
  const auto layoutConflict = [&](int record) {
    Conflict c;
    c.kind = ConflictKind::Layout;
    c.record = record;
    c.texts = {FileTypeText(base), FileTypeText(ours), FileTypeText(theirs)};
    c.chosen = Preferred(prefer);
    result.conflicts.push_back(c);
    return c.chosen;
  };
  // Record 0 marks a conflict over the layout of the whole file; ConflictLine chooses its text by
  // it.
  if (!layoutSide) layoutSide = layoutConflict(0);
  // An open layout conflict falls back to ours, so that the records are still merged and their
  // conflicts listed too.
  result.fileType = files[static_cast<int>(layoutSide.value_or(Side::Ours))]->fileType;

  std::vector<RecordBytes> merged;
  std::size_t conflictsBeforeLast = 0;
  for (int r = 1; r <= kRecordNumbers; ++r) {
    const std::array<RecordSide, 3> sides = {SideOf(base, r), SideOf(ours, r), SideOf(theirs, r)};
    // Overwritten in every round, so after the loop it holds the count from before the last
    // record.
    conflictsBeforeLast = result.conflicts.size();
    merged.push_back(MergeRecord(r, sides, prefer, memo, result.conflicts));
  }
  // Looking at the last conflict is enough, because all conflicts of a record get the same
  // preference.
  const bool lastUnresolved = result.conflicts.size() > conflictsBeforeLast && !result.conflicts.back().chosen;
  // A Buka file has no record 50: a merged record 50 that says something cannot be kept in it.
  if (result.fileType == npcfile::kFileTypeBuka && !lastUnresolved && !modindex::IsEmptyRecord(merged.back())) {
    // Example: ours was converted to "ja" and theirs filled record 50 of a "ub" file. Preferring
    // theirs brings back "ub" and keeps the record; preferring ours stays with "ja", and the
    // resize below cuts it off.
    if (const auto chosen = layoutConflict(kRecordNumbers)) {
      result.fileType = files[static_cast<int>(*chosen)]->fileType;
    }
  }
  const auto layout = npcfile::LayoutOf(result.fileType);
  merged.resize(npcfile::RecordCountOf(layout));
  result.records = std::move(merged);
  return result;
}

DialogueMergeResult Merge3(const DialogueFileEntry* base, const DialogueFileEntry* ours,
                           const DialogueFileEntry* theirs, Prefer prefer) {
  DialogueMergeResult result;
  const std::array<const DialogueFileEntry*, 3> files = {base, ours, theirs};
  if (TakeWholeFile(files, prefer, result)) {
    if (const DialogueFileEntry* file = result.sameAs ? files[static_cast<int>(*result.sameAs)] : nullptr) {
      result.phrases = file->phrases;
      result.entryFrom.assign(file->phrases.size(), *result.sameAs);
    }
    return result;
  }
  result.edition = (ours != nullptr ? ours : theirs)->edition;
  // The base's length is left out, so phrases both sides cut off do not return. With 120, 100 and
  // 110 phrases the result has 110, and ours counts as empty from phrase 100 on.
  const std::size_t n = std::max(PhraseCount(ours), PhraseCount(theirs));
  result.recoded.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::array<const std::string*, 3> p = {&PhraseAt(base, i), &PhraseAt(ours, i), &PhraseAt(theirs, i)};
    std::optional<Side> side = Choose(p[0], p[1], p[2], [](const std::string* a, const std::string* b) { return *a == *b; });
    if (!side) {
      Conflict c;
      c.kind = ConflictKind::Phrase;
      c.record = static_cast<int>(i);
      c.texts = {*p[0], *p[1], *p[2]};
      c.chosen = side = Preferred(prefer);
      result.conflicts.push_back(c);
    }
    // An open conflict is filled with the base's phrase and entry to keep the numbering in place.
    const Side from = side.value_or(Side::Base);
    result.phrases.push_back(*p[static_cast<int>(from)]);
    result.entryFrom.push_back(from);
    // An entry of a file in another edition cannot be copied: its units would be read wrongly.
    const DialogueFileEntry* source = files[static_cast<int>(from)];
    // Open conflicts and empty phrases need no new encoding; for them recoded stays empty and the
    // raw entry is used.
    if (side && source != nullptr && source->edition != result.edition && !p[static_cast<int>(from)]->empty()) {
      auto entry = dialogue::EncodeEntry(*p[static_cast<int>(from)], source->kind, result.edition);
      if (entry) {
        result.recoded[i] = std::move(*entry);
      } else {
        // No side is set as chosen, since a preference cannot make the text fit the result's
        // encoding.
        Conflict c;
        c.kind = ConflictKind::Edition;
        c.record = static_cast<int>(i);
        c.texts = {*p[0], *p[1], *p[2]};
        result.conflicts.push_back(c);
      }
    }
  }
  return result;
}

std::string EncodeMerged(const NpcMergeResult& merged) {
  std::string bytes;
  bytes.reserve(npcfile::kNpcFileSize);
  const bool buka = merged.fileType == npcfile::kFileTypeBuka;
  // The length is given because the marker contains zero bytes, at which a plain C string append
  // would stop.
  if (buka) bytes.append("\x39\x00\x35\x00", npcfile::kBukaHeaderSize);
  for (const RecordBytes& r : merged.records) bytes.append(reinterpret_cast<const char*>(r.data()), r.size());
  // Fifty records of 32 bytes already make 1600; 49 make 1568, and the marker and zeros fill the
  // other 32.
  bytes.resize(npcfile::kNpcFileSize, '\0');
  return bytes;
}

std::string EncodeMerged(const DialogueMergeResult& merged, dialogue::DialogueKind kind,
                         const std::array<std::string_view, 3>& sides) {
  const auto size = static_cast<std::size_t>(dialogue::KindInfo(kind).entrySize);
  std::string bytes;
  for (std::size_t i = 0; i < merged.entryFrom.size(); ++i) {
    // After a whole-file result recoded has no elements, hence the size test.
    if (i < merged.recoded.size() && !merged.recoded[i].empty()) {
      bytes += merged.recoded[i];
      continue;
    }
    const std::string_view source = sides[static_cast<int>(merged.entryFrom[i])];
    const std::size_t start = i * size;
    // The start is checked first because substr throws when it lies beyond the end of the source.
    std::string entry(start < source.size() ? source.substr(start, size) : std::string_view{});
    // An incomplete last entry stays as short as it was; inside the file it is padded.
    if (entry.size() < size && (i + 1 < merged.entryFrom.size() || entry.empty())) entry.resize(size, '\0');
    bytes += entry;
  }
  return bytes;
}

std::string ConflictLine(const Conflict& c) {
  std::string line;
  const std::string record = RecordTitle(c.record);
  switch (c.kind) {
    case ConflictKind::Field:
      // The field pointer is set for this kind only, so no other case may dereference it.
      line = texts::Fill(texts::kFieldConflict, {record, FieldPlace(*c.field), c.field->name});
      for (int i = 0; i < 3; ++i) {
        line += "\n  " + std::string(SideName(static_cast<Side>(i))) + ": " + std::to_string(c.values[i]) + " (" +
                c.texts[i] + ")";
      }
      break;
    case ConflictKind::DeletedRecord:
      line = texts::Fill(texts::kRecordConflict, {record});
      // Starts at 1, because the base's text would only say that the record is the original one.
      for (int i = 1; i < 3; ++i) line += "\n  " + std::string(SideName(static_cast<Side>(i))) + ": " + c.texts[i];
      break;
    case ConflictKind::Layout:
      line = c.record == 0 ? texts::kLayoutConflict : texts::kRecord50Conflict;
      for (int i = 0; i < 3; ++i) line += "\n  " + std::string(SideName(static_cast<Side>(i))) + ": " + c.texts[i];
      break;
    case ConflictKind::Phrase:
      line = texts::Fill(texts::kPhraseConflict, {PhraseTitle(c.record)});
      for (int i = 0; i < 3; ++i) {
        line += "\n  " + texts::Fill(texts::kSidePhrase, {SideName(static_cast<Side>(i)), c.texts[i]});
      }
      break;
    case ConflictKind::Edition:
      line = texts::Fill(texts::kEditionConflict, {PhraseTitle(c.record)});
      break;
    case ConflictKind::DeletedFile:
      line = texts::kFileConflict;
      // The base is skipped here too, as FileConflict leaves its text empty.
      for (int i = 1; i < 3; ++i) line += "\n  " + std::string(SideName(static_cast<Side>(i))) + ": " + c.texts[i];
      break;
  }
  if (c.chosen) line += "\n  " + texts::Fill(texts::kChosen, {SideName(*c.chosen)});
  return line;
}

}  // namespace zelkor::moddiff
