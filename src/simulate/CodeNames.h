#pragma once
// The names the dry run's texts give codes: from the folder's code list files when present,
// else from the built-in tables, shown as the record description shows them ("№_40 <name>").
#include <string>

#include "semantics/CodeListFile.h"

namespace zelkor::simulate {

// The name of an approach code in the current language, or "?" for a code outside 0..30.
[[nodiscard]] std::string ApproachName(int approach);

class CodeNames {
 public:
  explicit CodeNames(const semantics::CodeListFolder& lists) : lists_(lists) {}
  [[nodiscard]] std::string Fact(int fact) const;          // "№_40 <name>"
  [[nodiscard]] std::string QuestCondition(int value) const;  // byte 09's code table
  [[nodiscard]] std::string Quest(int quest) const;         // a quest given or closed
  [[nodiscard]] std::string Approach(int approach) const;       // a record's byte 12, by its code table
  [[nodiscard]] std::string TriedApproach(int approach) const;  // the approach the game tries
  [[nodiscard]] std::string Item(int item) const;
  [[nodiscard]] std::string Npc(int profile) const;
  [[nodiscard]] std::string Action(int action) const;
  [[nodiscard]] const semantics::CodeListFolder& Lists() const { return lists_; }

 private:
  [[nodiscard]] std::string Tagged(int field, int value) const;
  const semantics::CodeListFolder& lists_;
};

}  // namespace zelkor::simulate
