#pragma once
// Mod folders made for one test: script files from records written field by field, dialogue
// files with numbered lines, and the dry run over them.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "dialogue/DialogueFile.h"
#include "modindex/ModIndex.h"
#include "semantics/CodeListFile.h"
#include "simulate/Simulator.h"

namespace zelkor::simulate::test {

// A record with every condition and effect off: fires for friendly, direct and triggers.
struct Rec {
  int flags = 0, item = 0, factTrue = 65535, factFalse = 65535, quest = 255, firstDay = 0, lastDay = 255,
      approach = 0, opinion = 255, quote = 255, count = 0, startQuest = 255, endQuest = 255, triggerNpc = 255,
      triggerRecord = 0, setFact = 65535, gift = 0, goTo = 65535, action = 0;

  [[nodiscard]] semantics::RecordBytes Bytes() const {
    semantics::RecordBytes b{};
    auto word = [&b](int at, int v) {
      b[at] = static_cast<std::uint8_t>(v & 0xFF);
      b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    };
    word(0, flags);
    word(2, item);
    word(4, factTrue);
    word(6, factFalse);
    const int bytes[] = {quest, firstDay, lastDay, approach, opinion, quote, count, startQuest, endQuest, triggerNpc, triggerRecord};
    for (int i = 0; i < 11; ++i) b[8 + i] = static_cast<std::uint8_t>(bytes[i]);
    word(20, setFact);
    word(22, gift);
    word(24, goTo);
    word(26, action);
    return b;
  }
};

class Folder {
 public:
  Folder() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("zelkor-sim-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  // Records by number from 1; the others are empty (32 zero bytes, which never fire).
  void Script(const std::string& name, const std::map<int, Rec>& records) {
    std::string bytes(1600, '\0');
    for (const auto& [number, rec] : records) {
      const auto b = rec.Bytes();
      std::copy(b.begin(), b.end(), bytes.begin() + 32 * (number - 1));
    }
    std::ofstream(path_ / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Line n reads "Фраза n" unless given.
  void Dialogue(const std::string& name, const std::map<int, std::string>& lines = {}) {
    dialogue::DialogueFile file;
    dialogue::NewDialogue(file, dialogue::DialogueKind::NpcDialogue);
    for (std::size_t n = 0; n < file.phrases.size(); ++n) file.phrases[n] = "Фраза " + std::to_string(n);
    for (const auto& [n, text] : lines) file.phrases[static_cast<std::size_t>(n)] = text;
    file.path = (path_ / name).string();
    ASSERT_TRUE(dialogue::WriteFormat(file).ok());
  }
  [[nodiscard]] std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

inline const semantics::CodeListFolder& BuiltInLists() {
  static const semantics::CodeListFolder lists(std::filesystem::temp_directory_path().string() + "/zelkor-no-lists",
                                               semantics::ListPresence::Snapshot);
  return lists;
}

// The index of a folder and the dry runs over it.
struct Sim {
  explicit Sim(const std::string& folder) : index(modindex::ModIndex::Build(folder, BuiltInLists())), names(BuiltInLists()) {}
  [[nodiscard]] Conversation Talk(int npc, const GameState& state) const { return Converse(index, names, npc, state); }
  [[nodiscard]] WhyNotAnswer Why(const std::string& file, int record, const GameState& state) const {
    return WhyNot(index, names, {index.NpcFileByName(file).value_or(9999), record}, state);
  }
  modindex::ModIndex index;
  CodeNames names;
};

inline GameState With(int approach) {
  GameState s;
  s.approach = approach;
  return s;
}

// The effects of a trace as "kind value q|i" words, for comparing orders at a glance.
inline std::vector<std::string> EffectWords(const Trace& t) {
  std::vector<std::string> words;
  for (const auto& e : t.effects) words.push_back(std::string(EffectKindName(e.kind)) + " " + std::to_string(e.value) + (e.queued ? " q" : " i"));
  return words;
}

}  // namespace zelkor::simulate::test
