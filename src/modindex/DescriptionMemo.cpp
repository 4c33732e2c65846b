/*
 * Describes record fields through a cache. Describe snaps the offset to the start of its field,
 * packs the inputs of the description into a key and calls DescribeField only for a key it has not
 * met. All-zero records and offsets outside the record bypass the cache, and the reference
 * returned for them holds its text only until the next such call.
 */
#include "modindex/DescriptionMemo.h"

#include <string>

#include "modindex/IndexTypes.h"

namespace zelkor::modindex {
namespace {

// The byte a field's description also reads: the day fields read each other, and so do the
// phrase number and the phrase count.
int CompanionOffset(int field) {
  switch (field) {
    case 9: return 10;
    case 10: return 9;
    case 13: return 14;
    case 14: return 13;
    default: return -1;
  }
}

}  // namespace

const semantics::FieldDescription& DescriptionMemo::Describe(const semantics::RecordBytes& record, int field,
                                                             std::string_view fileType) {
  if (IsEmptyRecord(record) || field < 0 || field >= semantics::kRecordByteCount) {
    scratch_ = semantics::DescribeField(record, field, fileType, lists_);
    return scratch_;
  }
  const int start = semantics::FieldStart(field);
  const int companion = CompanionOffset(start);
  const auto value = static_cast<std::uint32_t>(semantics::FieldValue(record, start));
  // Bits from the top: field start, companion byte (17 to 24), value (1 to 16), layout (0). Phrase
  // 5 with count 3 in "ub" gives 13 << 25 | 3 << 17 | 5 << 1. A value wider than 16 bits would run
  // into the companion's bits.
  const std::uint32_t key = static_cast<std::uint32_t>(start) << 25 |
                            (companion < 0 ? 0u : std::uint32_t{record[companion]}) << 17 | value << 1 |
                            (fileType == "ja" ? 1u : 0u);
  auto [it, inserted] = memo_.try_emplace(key);
  if (inserted) it->second = semantics::DescribeField(record, start, fileType, lists_);
  return it->second;
}

std::string DescriptionLine(const semantics::FieldDescription& description) {
  return description.text + description.suffix;
}

}  // namespace zelkor::modindex
