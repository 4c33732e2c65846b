#pragma once
// The names that the open-source engine gives to the codes of script records, as constant
// data: one table per .cpp file, rows in ascending code order, only the codes that have a name.
#include <span>
#include <string_view>

namespace zelkor::interop {

struct EngineName {
  int code;
  std::string_view name;
};

extern const std::span<const EngineName> kEngineProfileNames;        // profiles 0 to 169
extern const std::span<const EngineName> kEngineItemNames;           // items by item number
extern const std::span<const EngineName> kEngineQuestNames;          // quests by quest number
extern const std::span<const EngineName> kEngineApproachNames;       // byte 12
extern const std::span<const EngineName> kEngineUserInterfaceNames;  // bytes 23-24, 65000 to 65003
extern const std::span<const EngineName> kFactNames;                 // fact identifiers, for comments

}  // namespace zelkor::interop
