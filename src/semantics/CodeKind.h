#pragma once
// The seven kinds of game code that the built-in tables and the code list files name.
#include <array>
#include <optional>
#include <string_view>

#include "l10n/Tr.h"

namespace zelkor::semantics {

enum class CodeKind { N, T, I, Qi, Qo, A, R };

inline constexpr std::array<CodeKind, 7> kAllCodeKinds = {
    CodeKind::N, CodeKind::T, CodeKind::I, CodeKind::Qi, CodeKind::Qo, CodeKind::A, CodeKind::R};

// The letter code callers name a table by: "N", "T", "I", "Qi", "Qo", "A", "R".
constexpr std::string_view CodeKindLetter(CodeKind kind) {
  switch (kind) {
    case CodeKind::N: return "N";
    case CodeKind::T: return "T";
    case CodeKind::I: return "I";
    case CodeKind::Qi: return "Qi";
    case CodeKind::Qo: return "Qo";
    case CodeKind::A: return "A";
    case CodeKind::R: return "R";
  }
  return "";
}

// What the lists are called where the user sees them: "Триггеры", "Имена", ... in the current
// language.
inline std::string_view CodeKindTitle(CodeKind kind) {
  switch (kind) {
    case CodeKind::N: return ZTR("CodeKind", "Имена");
    case CodeKind::T: return ZTR("CodeKind", "Триггеры");
    case CodeKind::I: return ZTR("CodeKind", "Предметы");
    case CodeKind::Qi: return ZTR("CodeKind", "Принимаемые квесты");
    case CodeKind::Qo: return ZTR("CodeKind", "Завершенные квесты");
    case CodeKind::A: return ZTR("CodeKind", "Воздействия");
    case CodeKind::R: return ZTR("CodeKind", "Реакции");
  }
  return "";
}

// The kind for its letter code (exact spelling), or nothing.
constexpr std::optional<CodeKind> CodeKindFromLetter(std::string_view letter) {
  for (CodeKind k : kAllCodeKinds) {
    if (CodeKindLetter(k) == letter) return k;
  }
  return std::nullopt;
}

}  // namespace zelkor::semantics
