/*
 * Defines how the 32 bytes of a record divide into fields and reads values and captions by that
 * layout. The field table is the single source: a cell map is computed from it at compile time,
 * and every lookup by position goes through that map after a range check. A record arrives as
 * hexadecimal text, ParseRecordHex makes bytes of it, and FieldValue combines them according to
 * the field's form.
 */
#include "semantics/RecordField.h"

#include <cstdio>

namespace zelkor::semantics {

namespace {

// The rows must cover cells 0 to 31 without gap or overlap: each start is the previous start plus
// its width, as in 20 + 2 = 22. FieldValue and FieldCaption treat Word as two bytes whatever the
// width says, so form and width must agree.
constexpr std::array<RecordField, 21> kFields = {{
    {0, 2, FieldForm::Word, "fireMode", std::nullopt},
    {2, 2, FieldForm::Word, "npcItemOrCondition", CodeKind::I},
    {4, 2, FieldForm::Word, "triggerTrue", CodeKind::T},
    {6, 2, FieldForm::Word, "triggerFalse", CodeKind::T},
    {8, 1, FieldForm::Byte, "questReceived", CodeKind::Qi},
    {9, 1, FieldForm::Byte, "firstDay", std::nullopt},
    {10, 1, FieldForm::Byte, "lastDay", std::nullopt},
    {11, 1, FieldForm::Byte, "actionCode", CodeKind::A},
    {12, 1, FieldForm::Byte, "leadership", std::nullopt},
    {13, 1, FieldForm::Byte, "phraseNumber", std::nullopt},
    {14, 1, FieldForm::Byte, "phraseCount", std::nullopt},
    {15, 1, FieldForm::Byte, "questGiven", CodeKind::Qi},
    {16, 1, FieldForm::Byte, "questCompleted", CodeKind::Qo},
    {17, 1, FieldForm::Byte, "targetNpc", CodeKind::N},
    {18, 1, FieldForm::Byte, "targetRecord", std::nullopt},
    {19, 1, FieldForm::Byte, "spareByte", std::nullopt},
    {20, 2, FieldForm::Word, "triggerSet", CodeKind::T},
    {22, 2, FieldForm::Word, "playerItemOrCondition", CodeKind::I},
    {24, 2, FieldForm::Word, "moveToGrid", std::nullopt},
    {26, 2, FieldForm::Word, "reactionCode", CodeKind::R},
    {28, 4, FieldForm::Bytes, "spareBytes", std::nullopt},
}};

// The field index of every cell, so that a hover costs one table read.
constexpr std::array<int, kRecordByteCount> kFieldOfCell = [] {
  // Starts as all zeros, so a cell that no row covered would silently count as part of field 0.
  std::array<int, kRecordByteCount> map{};
  for (int f = 0; f < static_cast<int>(kFields.size()); ++f) {
    for (int b = 0; b < kFields[f].width; ++b) map[kFields[f].start + b] = f;
  }
  return map;
}();

// The value of every hexadecimal digit character, -1 for any other byte.
constexpr std::array<std::int8_t, 256> kHexDigit = [] {
  std::array<std::int8_t, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[c] = c >= '0' && c <= '9'   ? static_cast<std::int8_t>(c - '0')
               : c >= 'A' && c <= 'F' ? static_cast<std::int8_t>(c - 'A' + 10)
               : c >= 'a' && c <= 'f' ? static_cast<std::int8_t>(c - 'a' + 10)
                                      : static_cast<std::int8_t>(-1);
  }
  return table;
}();

// The cast matters where char is signed: a byte of 0x80 or above would otherwise be a negative
// index.
int HexDigit(char c) { return kHexDigit[static_cast<unsigned char>(c)]; }

}  // namespace

const std::array<RecordField, 21>& RecordFields() { return kFields; }

const RecordField* FieldAtStart(int start) {
  if (start < 0 || start >= kRecordByteCount) return nullptr;
  const RecordField& f = kFields[kFieldOfCell[start]];
  // Null for a cell inside a field: 2 finds its row, 3 does not. FieldStart(3) gives the 2 to ask
  // with.
  return f.start == start ? &f : nullptr;
}

int FieldStart(int position) {
  if (position < 0 || position >= kRecordByteCount) return -1;
  return kFields[kFieldOfCell[position]].start;
}

// Captions count bytes from 1 and describe the whole field: cell 3 lies in the field at 2 and
// gives " (03-04 as Word)". A position outside the record returns the default info.
FieldCaptionInfo FieldCaption(int position) {
  FieldCaptionInfo info;
  if (position < 0 || position >= kRecordByteCount) return info;
  const RecordField& f = kFields[kFieldOfCell[position]];
  info.start = f.start;
  char buffer[64];
  switch (f.form) {
    case FieldForm::Word:
      std::snprintf(buffer, sizeof buffer, " (%02d-%02d as Word)", f.start + 1, f.start + 2);
      break;
    case FieldForm::Byte:
      std::snprintf(buffer, sizeof buffer, " (%d as Byte)", f.start + 1);
      break;
    case FieldForm::Bytes:
      std::snprintf(buffer, sizeof buffer, " (29-32 as Bytes)");
      break;
  }
  info.caption = buffer;
  return info;
}

std::optional<RecordBytes> ParseRecordHex(std::string_view recordHex) {
  if (recordHex.size() != kRecordHexDigits) return std::nullopt;
  RecordBytes bytes{};
  int invalid = 0;
  for (int i = 0; i < kRecordByteCount; ++i) {
    const int hi = HexDigit(recordHex[2 * i]);
    const int lo = HexDigit(recordHex[2 * i + 1]);
    invalid |= hi | lo;  // any -1 sets the sign bit
    // A bad digit still stores a meaningless byte here, but the sign test after the loop then
    // discards the whole record.
    bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  if (invalid < 0) return std::nullopt;
  return bytes;
}

int FieldValue(const RecordBytes& record, int start) {
  if (start < 0 || start >= kRecordByteCount) return 0;
  const RecordField& f = kFields[kFieldOfCell[start]];
  switch (f.form) {
    case FieldForm::Byte: return record[f.start];
    // Low byte first: F4 01 is 244 + 256 * 1 = 500, and FF FF gives the largest value, 65535.
    case FieldForm::Word: return record[f.start] + 256 * record[f.start + 1];
    case FieldForm::Bytes:
      // Not a number but a flag: 0 when the last four bytes are all zero, else 1.
      return (record[28] | record[29] | record[30] | record[31]) != 0 ? 1 : 0;
  }
  return 0;
}

int FieldValue(std::string_view recordHex, int start) {
  const auto bytes = ParseRecordHex(recordHex);
  // Text that does not parse is read as 32 zero bytes and gives 0, so the result cannot tell bad
  // text from a real zero.
  return FieldValue(bytes ? *bytes : RecordBytes{}, start);
}

// Takes the record number as shown but the cell counted from 0: record 7, cell 3 gives "07:04
// (03-04 as Word)".
std::string PositionText(int recordNumber, int cell) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", recordNumber, cell + 1);
  return buffer + FieldCaption(cell).caption;
}

}  // namespace zelkor::semantics
