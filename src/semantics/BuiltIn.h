#pragma once
// Lookups in the built-in code tables (the game's codes with their names, written in Russian
// and translated by code into the current language).
#include <string>
#include <string_view>
#include <vector>

#include "semantics/CodeKind.h"

namespace zelkor::semantics {

// The name of a code given as decimal text, in the current language: the name (for triggers
// from 400 on with " UB" appended when not empty), the empty text for a listed code without a
// name, or "?" for a code the table does not list or a text that is not a number.
std::string BuiltInName(CodeKind kind, std::string_view codeText);

// The same name as written, in Russian whatever the language: what the code list files hold.
std::string BuiltInRussianName(CodeKind kind, std::string_view codeText);

// The name a code list file's entry shows: in a language other than Russian, an entry that is
// exactly the built-in Russian name of its code (the user has not renamed it) shows the
// built-in name in that language; any other entry shows as the user wrote it.
std::string ShownListName(CodeKind kind, int code, std::string_view entry);

// The codes of the table in listing order: 0 up to the table's last code for N, T, I, Qi and
// Qo, the action code list for A and the reaction code list for R.
const std::vector<int>& BuiltInCodes(CodeKind kind);

}  // namespace zelkor::semantics
