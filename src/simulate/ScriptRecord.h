#pragma once
// One record's fields as the game reads them from its 32 bytes.
#include <cstdint>

#include "semantics/RecordField.h"

namespace zelkor::simulate {

inline constexpr int kNone8 = 255;       // byte fields: none
inline constexpr int kNone16 = 65535;    // word fields: none
inline constexpr int kLastCheckedFact = 368;  // conditions on higher facts are dropped on load
inline constexpr int kMustBeNewDay = 254;

namespace flag {
inline constexpr int kSaid = 0x0001, kEraseOnceSaid = 0x0002, kOncePerConvo = 0x0004;
}

struct ScriptRecord {
  int flags = 0;
  int requiredItem = 0;   // > 0 an item, < 0 minus a grid, 0 nothing (signed word)
  int factTrue = kNone16;  // already without the conditions the game drops on load
  int factFalse = kNone16;
  int quest = kNone8;
  int firstDay = 0;
  int lastDay = 0;
  int approach = 0;
  int opinion = 0;
  int quote = kNone8;
  int quoteCount = 0;
  int startQuest = kNone8;
  int endQuest = kNone8;
  int triggerNpc = kNone8;
  int triggerRecord = 0;
  int setFact = kNone16;
  int giftItem = 0;
  int goToGrid = kNone16;
  int action = 0;         // signed word
  int rawFactTrue = kNone16;   // as in the file
  int rawFactFalse = kNone16;
};

ScriptRecord DecodeRecord(const semantics::RecordBytes& bytes);

}  // namespace zelkor::simulate
