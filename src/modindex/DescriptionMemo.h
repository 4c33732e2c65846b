#pragma once
// Field descriptions for a whole folder of records. A field's description depends only on its
// value, the one companion byte it is read with and the layout, and the same few values recur
// across hundreds of files, so each distinct case is described once.
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "semantics/CodeListFile.h"
#include "semantics/Description.h"
#include "semantics/RecordField.h"

namespace zelkor::modindex {

class DescriptionMemo {
 public:
  explicit DescriptionMemo(const semantics::CodeListFolder& lists) : lists_(lists) {}

  // DescribeField of the field starting at offset field of a record (fileType "ub" or "ja").
  const semantics::FieldDescription& Describe(const semantics::RecordBytes& record, int field,
                                              std::string_view fileType);

 private:
  const semantics::CodeListFolder& lists_;
  std::unordered_map<std::uint32_t, semantics::FieldDescription> memo_;
  semantics::FieldDescription scratch_;  // records that cannot be memoised (all zero)
};

// The description as one line: text and bold suffix.
std::string DescriptionLine(const semantics::FieldDescription& description);

}  // namespace zelkor::modindex
