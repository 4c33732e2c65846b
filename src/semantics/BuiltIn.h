#pragma once
// Lookups in the built-in code tables (the game's codes with their Russian names).
#include <string>
#include <string_view>
#include <vector>

#include "semantics/CodeKind.h"

namespace zelkor::semantics {

// The name of a code given as decimal text: the name (for triggers from 400 on with " UB"
// appended when not empty), the empty text for a listed code without a name, or "?" for a
// code the table does not list or a text that is not a number.
std::string BuiltInName(CodeKind kind, std::string_view codeText);

// The codes of the table in listing order: 0 up to the table's last code for N, T, I, Qi and
// Qo, the action code list for A and the reaction code list for R.
const std::vector<int>& BuiltInCodes(CodeKind kind);

}  // namespace zelkor::semantics
