/*
 * Turns diagnostics into message text, joining the known parts of the place with commas and
 * putting them before the text.
 */
#include "interop/Diagnostic.h"

#include "l10n/Tr.h"

namespace zelkor::interop {

std::string FormatDiagnostic(const Diagnostic& d) {
  std::string line;
  auto part = [&line](const std::string& piece) {
    if (!line.empty()) line += ", ";
    line += piece;
  };
  if (!d.profile.empty()) part(l10n::Format(ZTR("Diagnostic", "профиль %1"), {d.profile}));
  // Index 0 is a real record, so only a negative index counts as unknown.
  if (d.index >= 0) part("index " + std::to_string(d.index));
  if (!d.key.empty()) part(d.key);
  return line.empty() ? d.text : line + ": " + d.text;
}

std::string FormatDiagnostics(const std::vector<Diagnostic>& list) {
  std::string text;
  for (const Diagnostic& d : list) text += FormatDiagnostic(d) + "\n";
  return text;
}

}  // namespace zelkor::interop
