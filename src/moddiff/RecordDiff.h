#pragma once
// What differs between two NPC script files, record by record and field by field, with the
// description of each value as the record view would show it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modindex/DescriptionMemo.h"
#include "modindex/IndexTypes.h"
#include "semantics/RecordField.h"

namespace zelkor::moddiff {

using semantics::RecordBytes;

inline constexpr int kRecordNumbers = 50;  // records are matched by number 1..50 in both layouts

// The record text "delete standard" writes, as bytes: the neutral record of an unused slot.
const RecordBytes& StandardRecord();
// True for a record that says nothing: all zero, or the standard record.
bool IsDeletedRecord(const RecordBytes& record);

// The value of a field as a number: a byte, a little-endian word, or the four spare bytes as
// one little-endian 32-bit number (so that every change of them shows).
std::uint32_t FieldNumber(const RecordBytes& record, const semantics::RecordField& field);
// True when the field's bytes are the same in both records.
bool SameField(const RecordBytes& a, const RecordBytes& b, const semantics::RecordField& field);
// Copies the field's bytes from one record into another.
void CopyField(RecordBytes& to, const RecordBytes& from, const semantics::RecordField& field);
// "байты 05-06", "байт 09", "байты 29-32".
std::string FieldPlace(const semantics::RecordField& field);

// Record number (from 1) of a file, or nothing when the file has no such record (record 50 of a
// Buka file, any record of a file that could not be read).
std::optional<RecordBytes> RecordAt(const modindex::NpcFileEntry& file, int record);

// One side of a record as the diff and the merge see it: its bytes (zeros when absent) and
// whether it exists at all.
struct RecordSide {
  RecordBytes bytes{};
  bool absent = true;
  std::string fileType = "ub";
};
RecordSide SideOf(const modindex::NpcFileEntry* file, int record);

// The description line of a field of one side ("Запись не существует" for an absent record).
std::string DescribeSide(const RecordSide& side, const semantics::RecordField& field, modindex::DescriptionMemo& memo);

struct FieldDiff {
  const semantics::RecordField* field = nullptr;
  std::uint32_t a = 0, b = 0;
  std::string aText, bText;
};

struct RecordDiff {
  int record = 0;  // from 1
  bool aAbsent = false, bAbsent = false;
  std::vector<FieldDiff> fields;  // in record order
};

// The records whose bytes differ, matched by number; an absent record counts as 32 zero bytes
// (so record 50 of a Buka file equals an empty record 50), but its description says it does
// not exist.
std::vector<RecordDiff> DiffRecords(const modindex::NpcFileEntry& a, const modindex::NpcFileEntry& b,
                                    modindex::DescriptionMemo& memo);

// "Запись 07".
std::string RecordTitle(int record);
// The review line of one field: "Запись 07, байты 05-06: 40 → 41 (… → …)".
std::string DiffLine(int record, const FieldDiff& diff);

}  // namespace zelkor::moddiff
