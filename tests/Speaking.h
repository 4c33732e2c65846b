#pragma once
// The language for the life of a test's object, and back to Russian (the language every test
// starts in) when it ends, also when an assertion leaves the test early.
#include <string_view>

#include "l10n/Tr.h"

namespace zelkor::test {

class Speaking {
 public:
  explicit Speaking(l10n::Language language) { l10n::SetLanguage(language); }
  ~Speaking() { l10n::SetLanguage(l10n::Language::Russian); }
  Speaking(const Speaking&) = delete;
  Speaking& operator=(const Speaking&) = delete;
};

// True when the UTF-8 text holds a letter of the Cyrillic blocks (U+0400..U+04FF).
inline bool HasCyrillic(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xD0 && lead <= 0xD3) return true;
  }
  return false;
}

}  // namespace zelkor::test
