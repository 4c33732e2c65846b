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

#include "ScriptFixture.h"
#include "modindex/ModIndex.h"
#include "semantics/CodeListFile.h"
#include "simulate/Simulator.h"

namespace zelkor::simulate::test {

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
    ASSERT_TRUE(WriteScript((path_ / name).string(), records));
  }
  void Dialogue(const std::string& name, const std::map<int, std::string>& lines = {}) {
    ASSERT_TRUE(WriteDialogue((path_ / name).string(), lines));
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
