// The dialogue file reader for the kind NpcDialogue.
#include "DialogueRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return zelkor::fuzz::DialogueRoundTrip(zelkor::dialogue::DialogueKind::NpcDialogue, data, size);
}
