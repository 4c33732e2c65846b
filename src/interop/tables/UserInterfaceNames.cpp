// The values of bytes 23-24 that switch the game's interface instead of handing over an item.
#include "interop/tables/EngineTables.h"

namespace zelkor::interop {

namespace {

constexpr EngineName kRows[] = {
    {65000, "TURN_UI_OFF"},
    {65001, "TURN_UI_ON"},
    {65002, "SPECIAL_TURN_UI_OFF"},
    {65003, "SPECIAL_TURN_UI_ON"},
};

}  // namespace

constinit const std::span<const EngineName> kEngineUserInterfaceNames = kRows;

}  // namespace zelkor::interop
