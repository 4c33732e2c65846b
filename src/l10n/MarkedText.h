#pragma once
// A marked text kept as a named constant: wherever it is read, it reads in the current
// language, so a constant shared by the core, the editor and the tool needs no call at each use.
//   inline constexpr l10n::MarkedText kTitle{"Context", ZTR_NOOP("Context", "Текст")};
#include <string_view>

#include "l10n/Tr.h"

namespace zelkor::l10n {

struct MarkedText {
  const char* context;
  const char* source;  // the Russian text as written

  [[nodiscard]] std::string_view View() const { return Tr(context, source); }
  operator std::string_view() const { return View(); }  // NOLINT: used as a plain text everywhere
  friend bool operator==(const MarkedText& a, std::string_view b) { return a.View() == b; }
};

}  // namespace zelkor::l10n
