#pragma once
// Whether a field's description would be a warning or carry a bold remark, decided from the
// values alone: a batch check over thousands of records asks this first and composes the
// description only for the fields it prints.
#include <cstdint>
#include <string_view>

#include "semantics/RecordField.h"

namespace zelkor::semantics {

// True exactly when DescribeField(record, field, fileType, any lists) is a warning or has a
// suffix; field is any cell of the field.
bool FieldHasFinding(const RecordBytes& record, int field, std::string_view fileType);

// The same for every field of the record at once: bit N is set when the field starting at
// byte N has a finding.
std::uint32_t RecordFindings(const RecordBytes& record, std::string_view fileType);

}  // namespace zelkor::semantics
