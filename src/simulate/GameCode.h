#pragma once
// What the game's own code decides beside the records: the facts it computes, the characters
// and actions with logic of their own, the items it folds together when they are given.
#include "simulate/GameState.h"

namespace zelkor::simulate {

// Profiles the talk logic treats specially.
namespace profile {
inline constexpr int kLastPlayerMerc = 56;  // AIM, MERC and IMP mercenaries run 000's records
inline constexpr int kMiguel = 57, kConrad = 70, kQueen = 75, kJoe = 79, kKingpin = 86, kDarren = 87,
                     kGeneral = 120, kElliot = 135, kNoProfile = 200;
inline constexpr int kOswald = 156, kCalvin = 157, kCarl = 158, kFred = 106, kMatt = 148;
}  // namespace profile

namespace item {
inline constexpr int kAnyItem = 1000, kAnyRifle = 1001;
inline constexpr int kMoney = 219, kAlcohol = 245, kHead2 = 249, kHead4 = 251, kHead7 = 254, kWine = 255,
                     kBeer = 256, kSilver = 325, kGold = 326;
inline constexpr int kUiOff = 65000, kUiOn = 65001, kSpecialUiOff = 65002, kSpecialUiOn = 65003;
}  // namespace item

namespace fact {
inline constexpr int kSectorSafe = 31, kNpcIsEnemy = 81, kLargeMoney = 127, kSmallMoney = 128,
                     kItemPoorCondition = 199, kDarrenRecord11 = 281;
}

// True for the facts the game recomputes at every check (a script's value is overwritten).
bool IsComputedFact(int fact);

// The value of a fact as the game's check sees it: a computed fact the game derives from other
// facts alone (PABLO_BRIBED is the negation of fact 41, ...) is derived, every other one is the
// state's value (for the computed ones that is the user's input).
bool FactValue(const GameState& state, int fact);

// True for the actions whose next record the game's code chooses (prompts, battle results,
// towns held, ...): the dry run names them and follows no branch.
bool ActionDecidedByGame(int action);

// True for the characters whose handling of money given to them is their own code.
bool HasOwnMoneyLogic(int profile);

// True for the characters who turn hostile when nothing they have fits a given item.
bool TurnsHostileOnRefusedItem(int profile);

// The item a given item counts as (money, alcohol and heads fold together).
int NormalisedGivenItem(int item);

}  // namespace zelkor::simulate
