#pragma once
// What the cross-reference window lists for each node of its tree: the tree's nodes and the
// table rows of one node, taken from the mod index.
#include <QString>
#include <optional>
#include <vector>

#include "modindex/Checks.h"
#include "modindex/ModIndex.h"

namespace zelkor::ui::xref {

// The five branches of the tree, in order.
enum class Branch { Problems, Facts, Quests, Items, Chains };

// One node of the tree: a whole branch, or one code of it (a severity for problems, a script
// for chains), or for chains one record of a script.
struct XrefNode {
  Branch branch = Branch::Problems;
  std::optional<int> code;    // fact, quest, item; the severity for problems; the file for chains
  std::optional<int> record;  // chains: one record of that file
  bool operator==(const XrefNode&) const = default;
};

// "Проблемы", "Триггеры", "Квесты", "Предметы", "Цепочки".
QString BranchTitle(Branch branch);

struct XrefChild {
  XrefNode node;
  QString title;
  std::vector<XrefChild> children;  // chains: the records of a script
};

// The children of a branch: the severities found, the codes that occur, the scripts with
// hand-overs (and their records that hand over or are handed to).
std::vector<XrefChild> BranchChildren(Branch branch, const modindex::ModIndex& index,
                                      const std::vector<modindex::Finding>& findings,
                                      const semantics::CodeListFolder& lists);

struct XrefRow {
  QString path;      // the script to open; empty for a finding about a dialogue file
  QString file;      // its name, as the table shows it
  int record = 0;    // from 1; 0 for a finding about a whole file
  int fieldStart = -1;
  QString field;     // "triggerTrue (05-06 as Word)"
  QString role;      // what the record does, in words
  QString description;
};

std::vector<XrefRow> NodeRows(const XrefNode& node, const modindex::ModIndex& index,
                              const std::vector<modindex::Finding>& findings);

}  // namespace zelkor::ui::xref
