#pragma once
// Names of the game's approach codes 0..30, for the approach a dry run tries.
#include <array>
#include <string_view>

namespace zelkor::simulate {

inline constexpr int kApproachCount = 31;
// As written (Russian), by code.
extern const std::array<std::string_view, kApproachCount> kApproachNames;

}  // namespace zelkor::simulate
