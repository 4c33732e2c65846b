#pragma once
// Script and dialogue files written field by field for the dry-run tests (no test framework
// here, so the editor's window tests use it too).
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "dialogue/DialogueFile.h"
#include "semantics/RecordField.h"

namespace zelkor::simulate::test {

// A record with every condition and effect off: fires for friendly, direct and triggers.
struct Rec {
  int flags = 0, item = 0, factTrue = 65535, factFalse = 65535, quest = 255, firstDay = 0, lastDay = 255,
      approach = 0, opinion = 255, quote = 255, count = 0, startQuest = 255, endQuest = 255, triggerNpc = 255,
      triggerRecord = 0, setFact = 65535, gift = 0, goTo = 65535, action = 0;

  [[nodiscard]] semantics::RecordBytes Bytes() const {
    semantics::RecordBytes b{};
    auto word = [&b](int at, int v) {
      b[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(v & 0xFF);
      b[static_cast<std::size_t>(at) + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    };
    word(0, flags);
    word(2, item);
    word(4, factTrue);
    word(6, factFalse);
    const int bytes[] = {quest, firstDay, lastDay, approach, opinion, quote, count, startQuest, endQuest, triggerNpc, triggerRecord};
    for (int i = 0; i < 11; ++i) b[static_cast<std::size_t>(8 + i)] = static_cast<std::uint8_t>(bytes[i]);
    word(20, setFact);
    word(22, gift);
    word(24, goTo);
    word(26, action);
    return b;
  }
};

// A 1600-byte script with records by number from 1; the others are empty (never fire).
inline bool WriteScript(const std::string& path, const std::map<int, Rec>& records) {
  std::string bytes(1600, '\0');
  for (const auto& [number, rec] : records) {
    const auto b = rec.Bytes();
    std::copy(b.begin(), b.end(), bytes.begin() + 32 * (number - 1));
  }
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A dialogue file whose line n reads "Фраза n" unless given.
inline bool WriteDialogue(const std::string& path, const std::map<int, std::string>& lines = {}) {
  dialogue::DialogueFile file;
  dialogue::NewDialogue(file, dialogue::DialogueKind::NpcDialogue);
  for (std::size_t n = 0; n < file.phrases.size(); ++n) file.phrases[n] = "Фраза " + std::to_string(n);
  for (const auto& [n, text] : lines) file.phrases[static_cast<std::size_t>(n)] = text;
  file.path = path;
  return dialogue::WriteFormat(file).ok();
}

}  // namespace zelkor::simulate::test
