#pragma once
// The dry run over a mod folder's index: a conversation from a game state, and for one record
// the first check that keeps it from firing.
#include <cstddef>
#include <optional>
#include <string>

#include "modindex/ModIndex.h"
#include "simulate/CodeNames.h"
#include "simulate/Eligibility.h"
#include "simulate/Trace.h"

namespace zelkor::simulate {

// How many records one conversation may fire before its chain counts as endless.
inline constexpr int kChainLimit = 200;

// The conversation with the character of profile npc, with state.approach (and for a trigger
// state.triggerRecord), through every hand-over until the chain ends.
Conversation Converse(const modindex::ModIndex& index, const CodeNames& names, int npc, const GameState& state);
// The same for one script file of the index (hint files have no profile).
Conversation ConverseFile(const modindex::ModIndex& index, const CodeNames& names, std::size_t file,
                          const GameState& state);

struct WhyNotAnswer {
  bool fires = false;            // the record passes every check for the state's approach
  std::optional<Check> check;    // the first failing check
  std::string message;           // "сработает" or why not
  std::optional<int> earlier;    // passes, but this earlier record (from 1) wins the scan
};

// Why record (from 1) of a script file does or does not fire with the state.
WhyNotAnswer WhyNot(const modindex::ModIndex& index, const CodeNames& names, modindex::RecordRef record,
                    const GameState& state);

// The script file a profile's records come from with this state: a meanwhile scene's file for
// the Queen and Elliot, 000 for player mercenaries and recruited characters, else the profile's
// own file.
std::optional<std::size_t> ScriptOf(const modindex::ModIndex& index, int profile, const GameState& state);

// The profile a script file runs as, whose memory (grid, inventory, last day spoken to) counts:
// the Queen or Elliot for a meanwhile scene's file, else the file's own number; none for hint files.
std::optional<int> RunsAs(const modindex::ModIndex& index, std::size_t file);

// A record as the game holds it while playing: the file's SAID bit gone when the game cleared it.
ScriptRecord RecordInPlay(const modindex::ModIndex& index, std::size_t file, int record, const GameState& state);

// The lower-case file name the state keeps SAID flags under.
std::string SaidKey(const modindex::ModIndex& index, std::size_t file);

}  // namespace zelkor::simulate
