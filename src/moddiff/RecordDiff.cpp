/*
 * Compares two script files by record number, then field by field within each record whose bytes
 * differ. DiffRecords takes each side from SideOf, which turns a missing file or record into zero
 * bytes plus an absent flag, so the comparison itself needs no special case. The flag matters
 * again in DescribeSide, where it selects the description of a record that does not exist. The
 * field helpers work on byte ranges given by RecordField, whose start counts from 0, while record
 * numbers count from 1.
 */
#include "moddiff/RecordDiff.h"

#include <algorithm>
#include <cstdio>

#include "moddiff/DiffTexts.h"
#include "npcfile/RecordStore.h"
#include "semantics/Description.h"

namespace zelkor::moddiff {
namespace {

std::string TwoDigits(int n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

}  // namespace

const RecordBytes& StandardRecord() {
  // Parsed once on first use and then shared by reference. The result is dereferenced directly, so
  // the constant must be valid record hex.
  static const RecordBytes record = *semantics::ParseRecordHex(npcfile::kDeletedStandardRecord);
  return record;
}

bool IsDeletedRecord(const RecordBytes& record) {
  return modindex::IsEmptyRecord(record) || record == StandardRecord();
}

std::uint32_t FieldNumber(const RecordBytes& record, const semantics::RecordField& field) {
  std::uint32_t value = 0;
  // Runs from the highest byte down to build a little-endian value: the bytes 0x28 0x01 give 0x01,
  // then 0x01 << 8 | 0x28 = 296.
  for (int i = field.width; i-- > 0;) value = value << 8 | record[field.start + i];
  return value;
}

bool SameField(const RecordBytes& a, const RecordBytes& b, const semantics::RecordField& field) {
  return std::equal(a.begin() + field.start, a.begin() + field.start + field.width, b.begin() + field.start);
}

void CopyField(RecordBytes& to, const RecordBytes& from, const semantics::RecordField& field) {
  std::copy_n(from.begin() + field.start, field.width, to.begin() + field.start);
}

std::string FieldPlace(const semantics::RecordField& field) {
  // Printed positions count from 1: start 4 with width 2 gives 05 and 06, and start 8 with width 1
  // gives 09.
  if (field.width == 1) return texts::Fill(texts::kByte, {TwoDigits(field.start + 1)});
  return texts::Fill(texts::kBytes, {TwoDigits(field.start + 1), TwoDigits(field.start + field.width)});
}

std::optional<RecordBytes> RecordAt(const modindex::NpcFileEntry& file, int record) {
  if (record < 1 || record > file.RecordCount()) return std::nullopt;
  return file.records[static_cast<std::size_t>(record - 1)];
}

RecordSide SideOf(const modindex::NpcFileEntry* file, int record) {
  RecordSide side;
  if (file == nullptr) return side;
  // An empty file type keeps the default of RecordSide, so the description still has a layout to
  // work with.
  if (!file->fileType.empty()) side.fileType = file->fileType;
  if (const auto bytes = RecordAt(*file, record)) {
    side.bytes = *bytes;
    side.absent = false;
  }
  return side;
}

std::string DescribeSide(const RecordSide& side, const semantics::RecordField& field, modindex::DescriptionMemo& memo) {
  const int at = side.absent ? semantics::kNoRecordField : field.start;
  return modindex::DescriptionLine(memo.Describe(side.bytes, at, side.fileType));
}

std::vector<RecordDiff> DiffRecords(const modindex::NpcFileEntry& a, const modindex::NpcFileEntry& b,
                                    modindex::DescriptionMemo& memo) {
  std::vector<RecordDiff> diffs;
  for (int r = 1; r <= kRecordNumbers; ++r) {
    const RecordSide sa = SideOf(&a, r);
    const RecordSide sb = SideOf(&b, r);
    // The absent flag is not compared, so a missing record against an all-zero one is no
    // difference.
    if (sa.bytes == sb.bytes) continue;
    RecordDiff d{r, sa.absent, sb.absent, {}};
    for (const semantics::RecordField& f : semantics::RecordFields()) {
      if (SameField(sa.bytes, sb.bytes, f)) continue;
      // The entry keeps a pointer to the field, so the field table must outlive the diff; DiffLine
      // reads the position through it.
      d.fields.push_back(FieldDiff{&f, FieldNumber(sa.bytes, f), FieldNumber(sb.bytes, f), DescribeSide(sa, f, memo),
                                   DescribeSide(sb, f, memo)});
    }
    diffs.push_back(std::move(d));
  }
  return diffs;
}

std::string RecordTitle(int record) {
  return texts::Fill(texts::kRecord, {TwoDigits(record)});
}

std::string DiffLine(int record, const FieldDiff& diff) {
  return texts::Fill(texts::kFieldLine, {RecordTitle(record), FieldPlace(*diff.field), std::to_string(diff.a),
                                         std::to_string(diff.b), diff.aText, diff.bText});
}

}  // namespace zelkor::moddiff
