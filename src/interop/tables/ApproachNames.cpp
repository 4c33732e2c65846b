// The engine's names of the player's approaches (byte 12), by approach code.
#include "interop/tables/EngineTables.h"

namespace zelkor::interop {

namespace {

// Pairs approach codes 0 to 30 with their names, one row per code without gaps and in ascending
// order, which new rows must keep.
constexpr EngineName kRows[] = {
    {0, "NONE"},
    {1, "FRIENDLY"},
    {2, "DIRECT"},
    {3, "THREATEN"},
    {4, "RECRUIT"},
    {5, "REPEAT"},
    {6, "GIVINGITEM"},
    {7, "NPC_INITIATING_CONV"},
    {8, "NPC_INITIAL_QUOTE"},
    {9, "NPC_WHOAREYOU"},
    {10, "TRIGGER_NPC"},
    {11, "GIVEFIRSTAID"},
    {12, "SPECIAL_INITIAL_QUOTE"},
    {13, "ENEMY_NPC_QUOTE"},
    {14, "DECLARATION_OF_HOSTILITY"},
    {15, "EPC_IN_WRONG_SECTOR"},
    {16, "EPC_WHO_IS_RECRUITED"},
    {17, "INITIAL_QUOTE"},
    {18, "CLOSING_SHOP"},
    {19, "SECTOR_NOT_SAFE"},
    {20, "DONE_SLAPPED"},
    {21, "DONE_PUNCH_0"},
    {22, "DONE_PUNCH_1"},
    {23, "DONE_PUNCH_2"},
    {24, "DONE_OPEN_STRUCTURE"},
    {25, "DONE_GET_ITEM"},
    {26, "DONE_GIVING_ITEM"},
    {27, "DONE_TRAVERSAL"},
    {28, "BUYSELL"},
    {29, "ONE_OF_FOUR_STANDARD"},
    {30, "FRIENDLY_DIRECT_OR_RECRUIT"},
};

}  // namespace

// The span only points at the rows, which live as long as the program. constinit fixes it at
// compile time, so static initialisers elsewhere can use it in any order.
constinit const std::span<const EngineName> kEngineApproachNames = kRows;

}  // namespace zelkor::interop
