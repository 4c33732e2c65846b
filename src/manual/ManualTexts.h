#pragma once
// The fixed texts of the manual: its sections, the key table and the table of zelkor-tool commands.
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

// One zelkor-tool command: its synopsis after "zelkor-tool " (plain text) and what it does (marked up).
struct ToolRow {
  std::string_view synopsis;
  std::string_view action;
};

std::span<const ManualSection> IntroSections();
std::span<const KeyRow> KeyRows();
std::span<const ManualSection> ClosingSections();
// The zelkor-tool section's paragraph, followed on the page by the table of ToolRows().
ManualSection ToolSection();
std::span<const ToolRow> ToolRows();

}  // namespace zelkor::manual
