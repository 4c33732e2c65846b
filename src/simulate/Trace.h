#pragma once
// What a dry run of a conversation tells: which record fired (or which standard quote was
// said), the lines spoken, every effect in the game's order, and the records it handed on to.
#include <optional>
#include <string>
#include <vector>

#include "simulate/GameState.h"

namespace zelkor::simulate {

struct SaidPhrase {
  int phrase = 0;
  std::string text;     // UTF-8; empty when the line is empty (then it is not spoken)
  bool inFile = false;  // the dialogue file holds an entry with that number
};

enum class EffectKind { SetFact, StartQuest, EndQuest, GiftItem, Ui, Action, Move, Trigger };

// "setFact", "startQuest", ...: the names the tool's JSON uses.
const char* EffectKindName(EffectKind kind);

struct Effect {
  EffectKind kind = EffectKind::Action;
  int value = 0;              // fact, quest, item or UI code, action, grid, record (from 1)
  bool queued = false;        // waits in the dialogue queue; else it happens at once
  std::string text;           // what it does, in the current language
  std::optional<int> targetNpc;  // triggers: the profile handed to (0: a mercenary's own quote)
};

struct Trace {
  int profile = -1;                   // the character whose records ran (-1: a hint file)
  std::string file;                   // the script file, as on disk; empty when there is none
  std::optional<std::size_t> fileIndex;  // into the index's script files
  int approach = 0;                   // the approach the records were tested with
  std::optional<int> record;          // the record that fired, from 1
  std::optional<int> standardQuote;   // the standard quote said when no record fired
  std::vector<SaidPhrase> said;
  std::vector<Effect> effects;
  std::vector<std::string> notes;     // what else the game does or leaves to its own code
  std::string stopped;                // a hand-over that fired nothing: why
  std::vector<Trace> chain;           // what this one handed on to, in the order it ran
};

struct Conversation {
  Trace trace;
  GameState state;      // after the whole conversation and its chains
  bool endless = false; // the chain was cut by the guard against endless chains
};

}  // namespace zelkor::simulate
