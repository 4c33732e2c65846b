#include "l10n/Tr.h"

namespace zelkor::l10n {

namespace {
Language g_language = Language::Russian;

void ReplaceCount(std::string& text, long long n) {
  const std::string number = std::to_string(n);
  for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
    text.replace(at, 2, number);
}
}  // namespace

Language CurrentLanguage() { return g_language; }
void SetLanguage(Language language) { g_language = language; }

// The catalogs of the other languages are not compiled in yet: every text answers as written.
const char* Tr(const char*, const char* source) { return source; }
const char* TrCode(const char*, const char* source, const char*) { return source; }

std::string TrN(const char*, const char* source, long long n) {
  std::string text = source;
  ReplaceCount(text, n);
  return text;
}

std::string Format(std::string_view templ, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(templ.size() + 16);
  for (std::size_t i = 0; i < templ.size(); ++i) {
    if (templ[i] == '%' && i + 1 < templ.size() && templ[i + 1] >= '1' && templ[i + 1] <= '9') {
      const std::size_t index = static_cast<std::size_t>(templ[i + 1] - '1');
      if (index < args.size()) {
        out += *(args.begin() + index);
        ++i;
        continue;
      }
    }
    out += templ[i];
  }
  return out;
}

}  // namespace zelkor::l10n
