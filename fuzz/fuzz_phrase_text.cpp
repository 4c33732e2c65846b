// The text reader of "zelkor-tool edt import": any text either is refused with a line number
// or gives phrases a dialogue file can hold, which export and import again unchanged.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "dialogue/DialogueKind.h"
#include "dialogue/PhraseCodec.h"
#include "dialogue/PhraseText.h"

using namespace zelkor::dialogue;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static constexpr DialogueKind kKinds[] = {DialogueKind::NpcDialogue, DialogueKind::NpcComments,
                                            DialogueKind::CivilianDialogue};
  const DialogueKind kind = kKinds[data[0] % 3];
  const auto& info = KindInfo(kind);
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const PhraseTextResult parsed = ParsePhraseText(text, kind);
  if (!parsed.ok()) {
    FUZZ_CHECK(parsed.errorLine >= 0);
    FUZZ_CHECK(!parsed.error.empty());
    return 0;
  }
  FUZZ_CHECK(parsed.phrases.size() == static_cast<std::size_t>(info.entryCount));
  for (const auto& p : parsed.phrases) {
    FUZZ_CHECK(!FirstUnstorable(p).has_value());
    FUZZ_CHECK(PhraseLength(p) <= static_cast<std::size_t>(info.phraseLimit));
  }

  // Exported and imported again: the same phrases.
  const std::string exported = ExportPhraseText(parsed.phrases);
  const PhraseTextResult again = ParsePhraseText(exported, kind);
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(again.phrases == parsed.phrases);

  // And a dialogue file holds them as they are.
  const auto encoded = EncodeFile(parsed.phrases, kind);
  FUZZ_CHECK(encoded.has_value());
  const auto* e = reinterpret_cast<const std::uint8_t*>(encoded->data());
  FUZZ_CHECK(DecodeFile(std::span<const std::uint8_t>(e, encoded->size()), kind) == parsed.phrases);
  return 0;
}
