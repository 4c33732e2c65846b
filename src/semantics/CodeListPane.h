#pragma once
// The items of the code list pane: every code of one kind with its bytes and name, from the
// kind's list file when present, else from the built-in table.
#include <string>
#include <string_view>
#include <vector>

#include "semantics/CodeListFile.h"

namespace zelkor::semantics {

// The pane holds at most this many items read from a list file.
inline constexpr int kPaneItemLimit = 32735;
// Added after the items when the limit stopped reading.
inline constexpr std::string_view kPaneAbortItem = "Error - аварийное прерывание";

// "№_31 (1F 00) Данный сектор безопасен" for the word kinds T, I, R; "№_0 (00) Барри" for the
// byte kinds N, Qi, Qo, A (which show the low byte only, also for a larger code).
std::string PaneItemText(CodeKind kind, int code, std::string_view name);

// The message shown when the item limit is reached; line is the data line being read (cut to
// 47 characters + "..." when longer than 50) and itemsAdded the number of items so far.
std::string PaneLimitMessage(std::string_view line, int itemsAdded);

struct PaneFill {
  std::vector<std::string> items;  // in order; on a read error empty
  std::vector<int> codes;          // the code of each item; -1 for the abort item
  bool fromListFile = false;
  std::string sourcePath;          // the list file read, empty for the built-in table
  std::string limitMessage;        // non-empty when the limit stopped reading (exclamation)
  std::string error;               // "Error N ..." when the list file could not be read (critical)
};

// What the pane's tool tip says of its list: "Список: Триггеры — встроенный", or
// "Список: Триггеры — файл /path/Trigg.txt" for a list read from its file.
std::string PaneSourceText(CodeKind kind, const PaneFill& fill);

// The items of kind: from its list file in lists when present, else one per built-in code.
PaneFill FillCodeList(CodeKind kind, const CodeListFolder& lists);

// The items of a list file at path read with the pane's rules.
PaneFill ReadPaneItems(CodeKind kind, const std::string& path);

}  // namespace zelkor::semantics
