/*
 * Decides from raw record values which fields earn a warning or remark, without composing text.
 * RecordFindings walks the fields once, setting the bit numbered by each flagged field's start
 * byte; some rules also read a neighbouring byte, so the whole record is needed. FieldHasFinding
 * maps a cell to its field's start and tests that bit.
 */
#include "semantics/Findings.h"

namespace zelkor::semantics {

namespace {

bool PhraseNumberFinding(int value, int count) {
  if (value == 255) return count != 1;
  // The phrases must end within 0 to 142: start 140 with count 3 passes, with count 4 it is
  // flagged.
  if (value <= 142) return count == 0 || count > 143 || value + count > 143;
  return true;  // beyond the file's last phrase
}

bool PhraseCountFinding(int value, int first) {
  if (first == 255) return value != 1;
  if (first > 142 || first + value > 143) return true;
  return value == 0;
}

}  // namespace

std::uint32_t RecordFindings(const RecordBytes& record, std::string_view fileType) {
  bool empty = true;
  for (std::uint8_t b : record) empty = empty && b == 0;
  std::uint32_t found = 0;
  for (const RecordField& f : RecordFields()) {
    if (empty) {
      found |= 1u << f.start;  // "the record is empty" is itself a warning
      continue;
    }
    const int value = FieldValue(record, f.start);
    bool finding = false;
    switch (f.start) {
      case 0: finding = value != 0 && value != 2 && value != 4; break;
      case 4:
      case 6:
      case 20: finding = value != 65535 && value > 499; break;
      // Bytes 9 and 10 form a range whose end must exceed its start, so 5 and 5 flags both fields.
      case 9: finding = value == 255 || !(record[10] != 0 && record[10] > value); break;
      case 10: finding = record[9] == 255 || value <= record[9]; break;
      case 12: finding = value >= 101; break;
      case 13: finding = PhraseNumberFinding(value, record[14]); break;
      case 14: finding = PhraseCountFinding(value, record[13]); break;
      case 17: finding = value != 255 && value > 169; break;
      case 18: finding = value != 255 && ((fileType == "ja" && value >= 49) || (fileType == "ub" && value >= 50)); break;
      case 19:
      case 28: finding = value != 0; break;
      default: break;  // items, quests, names, coordinates: never a finding
    }
    if (finding) found |= 1u << f.start;
  }
  return found;
}

bool FieldHasFinding(const RecordBytes& record, int field, std::string_view fileType) {
  const int start = FieldStart(field);
  // The start is tested first because shifting by -1 is undefined.
  return start >= 0 && (RecordFindings(record, fileType) >> start & 1u) != 0;
}

}  // namespace zelkor::semantics
