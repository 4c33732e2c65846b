#pragma once
// A warning or a refusal about one place of a script file in the engine's JSON form.
#include <string>
#include <vector>

namespace zelkor::interop {

struct Diagnostic {
  std::string profile;  // the profile as the file names it; empty before any profile is known
  int index = -1;       // the record's index; -1 when it is not about one record
  std::string key;      // the key concerned; empty when none
  std::string text;
};

// "MIGUEL, index 3, requiredItem: ..." with the parts that are known.
[[nodiscard]] std::string FormatDiagnostic(const Diagnostic& d);

// All of them, one per line, each line ending in '\n'.
[[nodiscard]] std::string FormatDiagnostics(const std::vector<Diagnostic>& list);

}  // namespace zelkor::interop
