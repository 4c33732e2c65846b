#pragma once
// Reading a dialogue file of one kind from any bytes, writing it and reading it again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "FuzzCheck.h"
#include "FuzzTempDir.h"
#include "dialogue/DialogueFile.h"
#include "dialogue/PhraseCodec.h"
#include "dialogue/PhraseListing.h"
#include "dialogue/TextEdition.h"

namespace zelkor::fuzz {

inline void WriteBytes(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline int DialogueRoundTrip(dialogue::DialogueKind kind, const std::uint8_t* data, std::size_t size) {
  using namespace zelkor::dialogue;
  const auto& info = KindInfo(kind);
  const std::span<const std::uint8_t> bytes(data, size);

  // In memory, in every edition: decoding gives every slot, each phrase storable; what a save
  // writes of them decodes to the same phrases.
  std::vector<std::string> phrases;
  for (const TextEdition edition : kTextEditions) {
    std::vector<std::string> decoded = DecodeFile(bytes, kind, edition);
    FUZZ_CHECK(decoded.size() == static_cast<std::size_t>(info.entryCount));
    for (auto& p : decoded) {
      FUZZ_CHECK(!FirstUnstorable(p, edition).has_value());
      FUZZ_CHECK(FilterStorable(p, edition) == p);
      if (PhraseLength(p) > static_cast<std::size_t>(info.phraseLimit)) p = CutToLimit(p, info.phraseLimit);
      FUZZ_CHECK(PhraseLength(p) <= static_cast<std::size_t>(info.phraseLimit));
    }
    if (edition != TextEdition::Russian) {
      // The block writer and the one-character walk write every phrase alike.
      for (const auto& p : decoded) {
        FUZZ_CHECK(detail::EncodeEntry(p, kind, edition, detail::EncodeWay::Best) ==
                   detail::EncodeEntry(p, kind, edition, detail::EncodeWay::Plain));
      }
      // And any bytes at all as a phrase, malformed ones too.
      for (std::size_t from = 0; from < std::min<std::size_t>(size, 8); ++from) {
        const std::string_view raw(reinterpret_cast<const char*>(data) + from, std::min<std::size_t>(size - from, 1100));
        FUZZ_CHECK(detail::EncodeEntry(raw, kind, edition, detail::EncodeWay::Best) ==
                   detail::EncodeEntry(raw, kind, edition, detail::EncodeWay::Plain));
      }
    }
    int bad = -2;
    const auto encoded = EncodeFile(decoded, kind, edition, &bad);
    FUZZ_CHECK(encoded.has_value());
    FUZZ_CHECK(bad == -1);
    FUZZ_CHECK(encoded->size() % static_cast<std::size_t>(info.entrySize) == 0);
    FUZZ_CHECK(encoded->size() <= static_cast<std::size_t>(info.largestSize));
    const auto* e = reinterpret_cast<const std::uint8_t*>(encoded->data());
    FUZZ_CHECK(DecodeFile(std::span<const std::uint8_t>(e, encoded->size()), kind, edition) == decoded);
    if (edition == TextEdition::Russian) {
      // The Windows-1251 form has a walk of its own; both must agree.
      FUZZ_CHECK(DecodeFile(bytes, kind, edition) == DecodeFile(bytes, kind));
      phrases = decoded;
    }
  }

  // The listing of any phrases can be built.
  if (kind == DialogueKind::NpcDialogue) {
    const std::string listing = BuildPhraseListing(phrases, FixedCharacterWrap());
    FUZZ_CHECK(!EncodeListing(listing).empty());
  }

  // On disk: open, save elsewhere, open again.
  const auto dir = FuzzTempDir();
  const auto source = dir / "in.edt";
  const auto target = dir / "out.edt";
  WriteBytes(source, data, size);
  DialogueFile file;
  const OpenResult opened = OpenDialogueFile(file, source.string(), kind);
  const bool sizeOk = size >= static_cast<std::size_t>(info.entrySize) && size <= static_cast<std::size_t>(info.largestSize);
  FUZZ_CHECK(opened.ok() == sizeOk);
  if (!opened.ok()) {
    FUZZ_CHECK(!file.HasFile());
    FUZZ_CHECK(!opened.message.empty());
    return 0;
  }
  // The file opens in the edition its bytes show, and a save writes that edition back.
  FUZZ_CHECK(!IsDialogueModified(file));
  FUZZ_CHECK(file.phrases == DecodeFile(bytes, kind, file.edition));
  std::vector<std::string> expected = file.phrases;
  for (auto& p : expected) p = CutToLimit(p, info.phraseLimit);
  const TextEdition edition = file.edition;
  file.path = target.string();
  const SaveResult saved = WriteFormat(file);
  FUZZ_CHECK(saved.ok());
  FUZZ_CHECK(file.phrases == expected);
  FUZZ_CHECK(!IsDialogueModified(file));
  DialogueFile again;
  FUZZ_CHECK(OpenDialogueFile(again, target.string(), kind, edition).ok());
  FUZZ_CHECK(again.phrases == expected);
  return 0;
}

}  // namespace zelkor::fuzz
