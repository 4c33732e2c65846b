#pragma once
// The built-in code tables: the game's codes with their short Russian names, as constant data.
// Each table is defined in a .cpp of its own; BuiltIn.cpp indexes them for lookups. Every name
// is a string literal marked ZTR_CODE_NOOP(context, name, code) with the table's context and
// its own code, so that its translation is found by code and not by the Russian text.
//
// A row with an empty name is a code the table lists without naming it; a code with no row is
// not listed at all. In the item, character and quest names a backslash separates the meaning
// in JA2 from the one in UB ("-" before it: none in JA2); in trigger and action names it reads
// as "or". A leading "?" marks an uncertain meaning.
#include <span>
#include <string_view>

namespace zelkor::semantics {

struct CodeName {
  int code;
  std::string_view name;
};

// Rows in ascending code order, every code of the range present.
extern const std::span<const CodeName> kTriggerTable;          // game facts, 0 to 499
extern const std::span<const CodeName> kItemTable;             // items, 0 to 350
extern const std::span<const CodeName> kNpcTable;              // character names, 0 to 169
extern const std::span<const CodeName> kAcceptedQuestTable;    // quests as accepted, 0 to 29
extern const std::span<const CodeName> kCompletedQuestTable;   // the same quests completed, 0 to 29

// Rows in ascending code order, only the codes the game uses.
extern const std::span<const CodeName> kActionTable;    // the player's actions toward the NPC
extern const std::span<const CodeName> kReactionTable;  // the NPC's reactions

// String resources 0 and 1: the action and reaction codes in listing order, each decimal code
// followed by a backslash.
extern const std::string_view kActionCodeListResource;
extern const std::string_view kReactionCodeListResource;

}  // namespace zelkor::semantics
