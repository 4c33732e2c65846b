#pragma once
// The user's manual as one HTML page, in Russian: what the editor is for, its window, every
// record field with the help pane's own text, the keys, the dialogue pane, the options and
// zelkor-tool. F1 opens it where no help file of the old format is found.
#include <string>

namespace zelkor::manual {

inline constexpr const char* kManualFileName = "Zelkor.html";

// The whole page, UTF-8.
[[nodiscard]] std::string BuildManualHtml();

}  // namespace zelkor::manual
