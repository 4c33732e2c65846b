#pragma once
// The 21 fields of a 32-byte NPC record: where each lies, its form, its caption in the record
// view and the value it holds. Records arrive as the store keeps them, 64 hexadecimal digits.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "semantics/CodeKind.h"

namespace zelkor::semantics {

inline constexpr int kRecordByteCount = 32;
inline constexpr int kRecordHexDigits = 64;

enum class FieldForm { Byte, Word, Bytes };  // Bytes: the four spare bytes 29-32

struct RecordField {
  int start;                       // offset 0..31 of the field's first byte
  int width;                       // 1, 2 or 4 bytes
  FieldForm form;
  std::string_view name;           // fireMode, npcItemOrCondition, ...
  std::optional<CodeKind> codes;   // the code table that names the field's values
};

// The fields in record order.
const std::array<RecordField, 21>& RecordFields();

// The field that starts at offset start, or nullptr when no field starts there.
const RecordField* FieldAtStart(int start);

// The field a cell belongs to and the caption shown beside the cell's position.
struct FieldCaptionInfo {
  int start = -1;        // -1 for a position outside 0..31
  std::string caption;   // " (01-02 as Word)", " (9 as Byte)", " (29-32 as Bytes)"
};
FieldCaptionInfo FieldCaption(int position);

// Just the start of the field a cell belongs to (-1 outside 0..31), without building a caption.
int FieldStart(int position);

// The 32 bytes of a record text, or nothing unless it is 64 hexadecimal digits (upper or
// lower case).
using RecordBytes = std::array<std::uint8_t, kRecordByteCount>;
std::optional<RecordBytes> ParseRecordHex(std::string_view recordHex);

// The value of the field containing offset start: a byte 0..255, a little-endian word
// 0..65535, or for the spare bytes 1 when any of them is not zero and 0 otherwise.
int FieldValue(const RecordBytes& record, int start);
// The same on the record text; a text that is not 64 hexadecimal digits counts as zeros.
int FieldValue(std::string_view recordHex, int start);

// The position panel text for record number recordNumber (1-based) and cell 0..31:
// "05:03 (03-04 as Word)".
std::string PositionText(int recordNumber, int cell);

}  // namespace zelkor::semantics
