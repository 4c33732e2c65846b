#pragma once
// The machinery of one dry run: the state as it changes, the game's single dialogue queue and
// the traces being built. Internal to the simulator.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "modindex/ModIndex.h"
#include "simulate/CodeNames.h"
#include "simulate/Eligibility.h"
#include "simulate/ScriptRecord.h"
#include "simulate/Simulator.h"
#include "simulate/Trace.h"

namespace zelkor::simulate {

class Run {
 public:
  Run(const modindex::ModIndex& index, const CodeNames& names, const GameState& state)
      : index_(index), names_(names), state_(state) {}

  // Opens the conversation and works the queue off; returns the root trace's node.
  Conversation Talk(std::optional<int> profile, std::optional<std::size_t> file);

 private:
  struct Node {
    Trace trace;
    std::vector<std::size_t> children;
  };
  enum class EventKind { Action, Gift, Move, Trigger, GivenApproach };
  struct Event {
    EventKind kind = EventKind::Action;
    std::size_t owner = 0;  // the node that queued it
    int profile = 0;
    std::size_t file = 0;
    int value = 0;          // action, item, grid, record (from 0) or approach
    int record = 0;         // the record (from 0) that queued it
  };

  // One call of the game's conversation routine; returns the node it filled.
  std::size_t ConverseFull(int profile, int approach, int record, std::optional<std::size_t> parent);
  void ConverseInto(std::size_t node, int profile, std::size_t file, int approach, int record);
  void Default(std::size_t node, int profile, std::size_t file, int approach, int record);
  void InitialQuote(std::size_t node, int profile, std::size_t file);
  void GiveItem(std::size_t node, int profile, std::size_t file);
  void Initiating(std::size_t node, int profile, std::size_t file);
  void HintFile(std::size_t node, std::size_t file);
  void StandardQuote(std::size_t node, int profile, std::size_t file, int approach);
  void SayStandard(std::size_t node, std::size_t file, int quote);
  void Fire(std::size_t node, int profile, std::size_t file, int record, int approach);
  void Speech(std::size_t node, std::size_t file, const ScriptRecord& r);
  void Gift(std::size_t node, int profile, std::size_t file, int record, const ScriptRecord& r);
  void Movement(std::size_t node, int profile, std::size_t file, int record, const ScriptRecord& r);
  void Arrived(std::size_t node, int profile, std::size_t file, int record, bool alreadyThere);
  void HandOver(std::size_t node, int record, const ScriptRecord& r, int profile);
  void TriggerRecord(std::size_t node, int target, int record, bool immediately);
  void TriggerWithApproach(std::size_t node, int target, int approach);
  void QueueAction(std::size_t node, int profile, int action, int record, const std::string& when);
  void DoAction(const Event& e);
  void Reload(std::size_t file);  // the script as in the file again: SAID as the file has it
  void Process(const Event& e);

  // The first record eligible in a scan of 0..49, or nothing.
  std::optional<int> Scan(int profile, std::size_t file, int approach, ItemTest test, int givenItem = 0) const;
  [[nodiscard]] Verdict Check(int profile, std::size_t file, int record, const Consideration& how, bool explain) const;
  [[nodiscard]] ScriptRecord RecordAt(std::size_t file, int record) const;
  [[nodiscard]] int RecordCount(std::size_t file) const;
  // Where a character's lines come from: a recruited character in the talk panel still speaks
  // from its own dialogue file, though it runs the mercenaries' script.
  [[nodiscard]] const modindex::DialogueFileEntry* DialogueFor(int profile, std::size_t file) const;
  [[nodiscard]] bool Spent() const { return fired_ >= kChainLimit; }
  Trace& T(std::size_t node) { return nodes_[node].trace; }
  std::size_t NewNode(std::optional<std::size_t> parent);
  Trace Build(std::size_t node);

  const modindex::ModIndex& index_;
  const CodeNames& names_;
  GameState state_;
  std::deque<Event> queue_;
  std::vector<Node> nodes_;
  int fired_ = 0;
  bool endless_ = false;
};

}  // namespace zelkor::simulate
