#pragma once
// What the dialogue pane's commands do to the store, without the window: moving between
// phrases, the jump to a record's phrase, and taking the text of the text box.
#include <string>
#include <string_view>

#include "dialogue/DialogueFile.h"

namespace zelkor::dialogue {

enum class PhraseMove { Home, Back, Next, End, FirstFilled, LastFilled };

// Moved: currentIndex changed, show the phrase. Beep: at the end already (or nothing filled
// for the jumps). NoFile: no file loaded or created; the pane shows "Файл не открыт!".
enum class MoveOutcome { Moved, Beep, NoFile };

[[nodiscard]] MoveOutcome MovePhrase(DialogueFile& file, PhraseMove move);

// The jump to the phrase named by byte 14 of a record: moves when the switch is on, a file is
// there and the value is a phrase of it (0xFF, no phrase, changes nothing). True when moved.
bool JumpToRecordPhrase(DialogueFile& file, int phraseNumber, bool autoShowPhrase);

struct PhraseTextUpdate {
  std::string text;        // what the text box is to hold; differs from the typed text when
                           // CR LF pairs or characters the file cannot hold were taken out
  bool textChanged = false;
  std::string lengthText;  // "007:240"
  bool overLimit = false;  // show the text in red
  bool modified = false;   // the Save button's state
};

// Runs on every change of the text box: removes CR LF pairs and characters the file's edition
// cannot hold, stores the text as the current phrase (only while there is a file) and gives
// the panel texts. Text longer than the limit is kept; saving cuts it.
PhraseTextUpdate TakePhraseText(DialogueFile& file, std::string_view typed);

}  // namespace zelkor::dialogue
