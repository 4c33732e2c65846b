#pragma once
// Whether one record may fire: the game's checks in the game's order, the first failing one
// named and explained.
#include <optional>
#include <string>

#include "simulate/CodeNames.h"
#include "simulate/GameState.h"
#include "simulate/ScriptRecord.h"

namespace zelkor::simulate {

enum class Check { Item, Grid, Said, Quest, TriggerTrue, TriggerFalse, Approach, Day, Opinion };

// "item", "grid", "said", "quest", "triggerTrue", ...: the names the tool's JSON uses.
const char* CheckName(Check check);

// How the item/grid condition of bytes 03-04 is tested for this consideration.
enum class ItemTest {
  Skip,  // triggers' pre-check, approach scans, hint files
  Scan,  // full scans: the NPC must hold the item or stand on the grid
  Give,  // the item-giving scan: the item given (folded) or "any item"
};

struct Consideration {
  int approach = approach::kFriendly;
  int desire = 0;
  ItemTest itemTest = ItemTest::Scan;
  int givenItem = 0;        // folded, for ItemTest::Give
  bool hasProfile = true;   // false for hint files: day 254 is then a plain first day
  int profile = 0;          // whose inventory, grid and last-spoken day count
};

struct Verdict {
  std::optional<Check> failed;  // none: the record passes
  std::string message;          // why it fails, in Russian; empty when it passes
  [[nodiscard]] bool Passes() const { return !failed.has_value(); }
};

// The checks of one record. said is the record's SAID bit (file or play). names may be null
// when only the outcome is wanted (scans that look at many records).
Verdict Consider(const ScriptRecord& record, bool said, const GameState& state, const Consideration& how,
                 const CodeNames* names);

}  // namespace zelkor::simulate
