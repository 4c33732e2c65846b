#pragma once
// The fixed texts of the manual: its sections and the key table.
#include <span>
#include <string_view>

namespace zelkor::manual {

struct ManualSection {
  std::string_view title;
  std::string_view html;  // paragraphs, already marked up
};

struct KeyRow {
  std::string_view key;
  std::string_view action;
};

std::span<const ManualSection> IntroSections();
std::span<const KeyRow> KeyRows();
std::span<const ManualSection> ClosingSections();

}  // namespace zelkor::manual
