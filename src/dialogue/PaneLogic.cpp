/*
 * Applies the pane's phrase commands to a DialogueFile. The two moving functions set currentIndex
 * only after a range check against lastIndex, and TakePhraseText then stores the typed text in the
 * phrase that index names. Nothing is drawn here: the caller acts on the returned values.
 */
#include "dialogue/PaneLogic.h"

#include "dialogue/DialogueInfo.h"
#include "dialogue/PaneText.h"
#include "dialogue/PhraseCodec.h"

namespace zelkor::dialogue {

MoveOutcome MovePhrase(DialogueFile& file, PhraseMove move) {
  if (!file.HasFile() || file.lastIndex == 0) return MoveOutcome::NoFile;
  const int current = file.currentIndex;
  int target = current;
  switch (move) {
    case PhraseMove::Home: target = 0; break;
    case PhraseMove::Back: target = current - 1; break;
    case PhraseMove::Next: target = current + 1; break;
    case PhraseMove::End: target = file.lastIndex; break;
    case PhraseMove::FirstFilled:
    case PhraseMove::LastFilled: {
      // The found phrase is shown through Next from the one before it, so it always moves.
      const auto found = move == PhraseMove::FirstFilled ? FirstFilledPhrase(file.phrases) : LastFilledPhrase(file.phrases);
      if (!found || *found > file.lastIndex) return MoveOutcome::Beep;
      file.currentIndex = static_cast<std::uint16_t>(*found);
      return MoveOutcome::Moved;
    }
  }
  // With lastIndex 142, Next from 142 gives 143 and Back from 0 gives -1, so both beep; Home at 0
  // beeps because nothing would change.
  if (target < 0 || target > file.lastIndex || target == current) return MoveOutcome::Beep;
  file.currentIndex = static_cast<std::uint16_t>(target);
  return MoveOutcome::Moved;
}

bool JumpToRecordPhrase(DialogueFile& file, int phraseNumber, bool autoShowPhrase) {
  if (!autoShowPhrase || !file.HasFile() || file.lastIndex == 0) return false;
  // Must come before the cast below, which would turn -1 into 65535.
  if (phraseNumber < 0 || phraseNumber > file.lastIndex) return false;
  file.currentIndex = static_cast<std::uint16_t>(phraseNumber);
  return true;
}

PhraseTextUpdate TakePhraseText(DialogueFile& file, std::string_view typed) {
  PhraseTextUpdate u;
  u.text = FilterStorable(RemoveCrLfPairs(typed), file.edition);
  u.textChanged = u.text != typed;
  const int limit = PanePhraseLimit(file.kind);
  // Counted in characters after the filtering, not in bytes: "Да" is 2, though UTF-8 takes four
  // bytes for it.
  const std::size_t length = PhraseLength(u.text);
  u.lengthText = LengthText(length, limit);
  u.overLimit = length > static_cast<std::size_t>(limit);
  if (file.HasFile() && file.currentIndex < file.phrases.size()) file.phrases[file.currentIndex] = u.text;
  // Asked after the store above, so that the answer covers the new text.
  u.modified = file.HasFile() && IsDialogueModified(file);
  return u;
}

}  // namespace zelkor::dialogue
