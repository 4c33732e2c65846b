#pragma once
// The help pane texts, one per record field.
#include <string>
#include <string_view>

namespace zelkor::semantics {

// The help text of the field whose start offset is written in decimal as key ("0", "2", ...,
// "28"): the header line, an empty line, then the explanation lines joined by CR LF. Any
// other key is returned unchanged.
std::string HelpInfo(std::string_view key);

// The same for a field start given as a number.
std::string HelpInfo(int fieldStart);

}  // namespace zelkor::semantics
