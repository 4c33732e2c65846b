// The engine's names of the quests, by quest number.
#include "interop/tables/EngineTables.h"

namespace zelkor::interop {

namespace {

// Pairs quest numbers with their names in ascending order. Numbers 23 and 24 have no row, so
// position and code part ways at the end: the row at position 23 holds quest 25.
constexpr EngineName kRows[] = {
    {0, "DELIVER_LETTER"},
    {1, "FOOD_ROUTE"},
    {2, "KILL_TERRORISTS"},
    {3, "KINGPIN_IDOL"},
    {4, "KINGPIN_MONEY"},
    {5, "RUNAWAY_JOEY"},
    {6, "RESCUE_MARIA"},
    {7, "CHITZENA_IDOL"},
    {8, "HELD_IN_ALMA"},
    {9, "INTERROGATION"},
    {10, "ARMY_FARM"},
    {11, "FIND_SCIENTIST"},
    {12, "DELIVER_VIDEO_CAMERA"},
    {13, "BLOODCATS"},
    {14, "FIND_HERMIT"},
    {15, "CREATURES"},
    {16, "CHOPPER_PILOT"},
    {17, "ESCORT_SKYRIDER"},
    {18, "FREE_DYNAMO"},
    {19, "ESCORT_TOURISTS"},
    {20, "FREE_CHILDREN"},
    {21, "LEATHER_SHOP_DREAM"},
    {22, "FREE_SHANK"},
    {25, "KILL_DEIDRANNA"},
};

}  // namespace

// Look rows up by code, not by position, because of the gap.
constinit const std::span<const EngineName> kEngineQuestNames = kRows;

}  // namespace zelkor::interop
