/*
 * Answers questions about rules that lie outside the script records, from fixed tables and a few
 * small formulas. The functions keep no state of their own; FactValue reads the GameState it is
 * given. Eligibility tests facts through it, while the effects code uses the tables to decide
 * which facts to leave alone and which actions to explain.
 */
#include "simulate/GameCode.h"

#include <algorithm>
#include <array>

namespace zelkor::simulate {

namespace {

// CheckFact's recomputed facts.
constexpr std::array kComputedFacts = {
    15,  25,  31,  32,  33,  46,  47,  48,  50,  51,  65,  68,  70,  71,  72,  73,  74,  75,  76,  77,
    78,  79,  81,  82,  83,  85,  87,  96,  97,  101, 108, 109, 110, 111, 112, 113, 117, 122, 135, 136,
    137, 138, 140, 141, 142, 143, 144, 146, 157, 164, 167, 168, 170, 171, 172, 173, 174, 175, 176, 177,
    178, 186, 187, 189, 190, 191, 193, 208, 209, 210, 211, 212, 214, 216, 217, 218, 219, 221, 227, 230,
    231, 232, 233, 234, 235, 236, 239, 242, 243, 244, 245, 248, 256, 257, 259, 261, 264, 270, 280, 284,
    289, 291, 292, 294, 295, 296, 297, 299, 300, 303, 304, 319, 324, 325, 326, 327, 328, 329, 330, 331,
    332, 337, 338, 340, 341, 342, 354, 355, 356, 357, 359, 362, 365, 368};

// The actions of the talk logic that pick a record (or nothing) by the game's own state.
constexpr std::array kActionsDecidedByGame = {
    29,  32,  33,  34,  35,  37,  110, 118, 120, 124, 128, 133, 134, 135, 143, 144, 145, 146, 148,
    155, 156, 160, 161, 162, 164, 169, 180, 181, 183, 185, 186, 187, 190, 191, 192, 195, 196, 205,
    207, 208, 212, 213, 215, 216, 217, 218, 219, 220, 221, 224, 226, 229, 232, 238, 239, 246, 249,
    250, 253, 263, 295, 296, 297, 298};

constexpr std::array kOwnMoneyLogic = {87, 89, 107, 79, 115, 80, 69, 131, 92, 86};  // Darren ... Kingpin
constexpr std::array kHostileOnRefusal = {140, 141, 142, 143, 144, 145};             // Jim ... Tyrone

// A linear search, so the lists used with it may stand in any order, as kOwnMoneyLogic does.
template <typename Array>
bool Holds(const Array& a, int v) {
  return std::find(a.begin(), a.end(), v) != a.end();
}

}  // namespace

// The binary search needs kComputedFacts in ascending order; an entry out of place could be
// missed.
bool IsComputedFact(int fact) { return std::binary_search(kComputedFacts.begin(), kComputedFacts.end(), fact); }

// The formulas read the stored values directly, so fact 342 takes fact 85 as entered although 85
// is itself a computed fact.
bool FactValue(const GameState& state, int fact) {
  switch (fact) {
    case 264: return state.Fact(265) && state.Fact(266);
    case 342: return state.Fact(84) && state.Fact(85);
    case 365: return !state.Fact(41);
    default: return state.Fact(fact);
  }
}

bool ActionDecidedByGame(int action) { return Holds(kActionsDecidedByGame, action); }
bool HasOwnMoneyLogic(int profile) { return Holds(kOwnMoneyLogic, profile); }
bool TurnsHostileOnRefusedItem(int profile) { return Holds(kHostileOnRefusal, profile); }

// Heads 249, 250 and 252 to 254 become 249, while 251 stays itself. Folding a folded item changes
// nothing.
int NormalisedGivenItem(int given) {
  if (given == item::kHead2 || given == 250 || (given >= 252 && given <= item::kHead7)) return item::kHead2;
  if (given == item::kMoney || given == item::kSilver || given == item::kGold) return item::kMoney;
  if (given == item::kWine || given == item::kBeer) return item::kAlcohol;
  return given;
}

}  // namespace zelkor::simulate
