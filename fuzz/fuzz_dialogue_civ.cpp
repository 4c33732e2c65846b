// The dialogue file reader for the kind CivilianDialogue.
#include "DialogueRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return zelkor::fuzz::DialogueRoundTrip(zelkor::dialogue::DialogueKind::CivilianDialogue, data, size);
}
