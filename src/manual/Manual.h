#pragma once
// The user's manual as one HTML page, in the current language: what the editor is for, its
// window, every record field with the help pane's own text, the keys, the dialogue pane, the
// options and zelkor-tool. F1 opens it where no help file of the old format is found.
#include <string>
#include <string_view>

namespace zelkor::manual {

inline constexpr const char* kManualFileName = "Zelkor.html";

// The manual's file in a language: "Zelkor.html" in Russian, "Zelkor.<code>.html" in another
// ("Zelkor.en.html"; the pseudo language reads the English one).
[[nodiscard]] std::string ManualFileName(std::string_view languageCode);

// The whole page, UTF-8.
[[nodiscard]] std::string BuildManualHtml();

}  // namespace zelkor::manual
