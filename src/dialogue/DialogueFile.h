#pragma once
// The one dialogue file in memory, and opening, reading and writing it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/DialogueKind.h"
#include "dialogue/TextEdition.h"
#include "platform/FileWriter.h"

namespace zelkor::dialogue {

// How the file's edition was chosen: named by the user or caller, guessed from the bytes, or
// the fallback because the bytes read alike in every edition.
enum class EditionSource { Chosen, Guessed, Fallback };

struct DialogueFile {
  std::optional<DialogueKind> kind;   // none while no file is loaded or created
  std::uint16_t lastIndex = 0;        // 142, 34, 14; 0 without a file
  std::vector<std::string> phrases;   // UTF-8, indices 0..lastIndex (empty without a file)
  std::string loadedText;             // phrases joined as after the last load; empty after New
  std::vector<std::string> loadedPhrases;  // the phrases one by one as after the last load
  std::uint16_t currentIndex = 0;     // the phrase the pane shows
  std::string path;                   // full path on disk
  std::string fileName;               // path's file name, proposed in the dialogs
  bool isNew = false;                 // created by New and not saved yet
  TextEdition edition = TextEdition::Russian;  // how the phrases are stored; a save writes it
  EditionSource editionSource = EditionSource::Chosen;
  std::vector<std::uint8_t> loadedBytes;  // the file's bytes as last read or written, for another edition

  [[nodiscard]] bool HasFile() const { return kind.has_value(); }
};

// All phrases joined without separator.
std::string JoinPhrases(const std::vector<std::string>& phrases);

// True when the phrases differ from what was loaded, or the file is new. Phrase by phrase:
// text moved from one phrase to another is a change too, although the joined text is the same.
[[nodiscard]] bool IsDialogueModified(const DialogueFile& file);

// Empties the store for a new file of the kind and edition; path and fileName stay.
void NewDialogue(DialogueFile& file, DialogueKind kind, TextEdition edition = TextEdition::Russian);

enum class OpenError { None, TooSmall, TooLarge, ReadFailed };

struct OpenResult {
  OpenError error = OpenError::None;
  std::string message;  // lines separated by '\n'
  std::string title;    // message box title
  [[nodiscard]] bool ok() const { return error == OpenError::None; }
};

inline constexpr l10n::MarkedText kSizeMessageTitle{"DialogueFile", ZTR_NOOP("DialogueFile", "Zelkor некоректный размер")};
inline constexpr l10n::MarkedText kReadErrorText{"Common", ZTR_NOOP("Common", "Ошибка во время чтения файла")};
inline constexpr l10n::MarkedText kWriteErrorText{"Common", ZTR_NOOP("Common", "Ошибка во время сохранения файла")};

// The size check alone: the too-small or too-large message for a file of that size.
OpenResult CheckSize(const std::string& path, std::uintmax_t size, DialogueKind kind);

// Checks the file's size against the kind; when it passes, sets kind, lastIndex, path and
// fileName. On failure the store is unchanged.
[[nodiscard]] OpenResult CheckFormatSize(DialogueFile& file, const std::string& path, DialogueKind kind);

// Reads `path` into the phrases and loadedText in the file's edition, clamps currentIndex,
// clears isNew. Needs a kind (set by CheckFormatSize). On failure the store is unchanged.
[[nodiscard]] OpenResult ReadFormat(DialogueFile& file);

// CheckFormatSize and ReadFormat as one step: when either fails the store is left exactly as
// it was before (a failed open never leaves a half-switched kind or path behind). Without an
// edition the edition is guessed from the bytes, and is `fallback` when they read alike in
// every edition.
[[nodiscard]] OpenResult OpenDialogueFile(DialogueFile& file, const std::string& path, DialogueKind kind,
                                          std::optional<TextEdition> edition = std::nullopt,
                                          TextEdition fallback = TextEdition::Russian);

// Reads the phrases again in another edition: a loaded file from loadedBytes (edits are
// dropped; ask to save first), a new file keeps its phrases. Refused, with nothing changed,
// when a phrase of a new file holds a character the edition cannot store; returns the index of
// that phrase then.
[[nodiscard]] std::optional<int> ChangeEdition(DialogueFile& file, TextEdition edition);

// The phrases of a dialogue file for readers that only want the text.
struct DialoguePhrases {
  std::vector<std::string> phrases;  // UTF-8, lastIndex + 1 of the kind
  TextEdition edition = TextEdition::Russian;
  bool guessed = false;              // the edition came from the bytes (also when they read alike)
  bool certain = false;              // given, or guessed from text that only one edition reads so
  OpenResult error;
  [[nodiscard]] bool ok() const { return error.ok(); }
};

// Opens the file as OpenDialogueFile does and hands back its phrases.
DialoguePhrases ReadDialoguePhrases(const std::string& path, DialogueKind kind,
                                    std::optional<TextEdition> edition = std::nullopt);

enum class SaveError { None, NoFile, ReadOnly, Unstorable, WriteFailed };

struct SaveResult {
  SaveError error = SaveError::None;
  std::string message;                 // what the user is told
  platform::WriteResult write;         // details of a failed write
  [[nodiscard]] bool ok() const { return error == SaveError::None; }
};

// Cuts the phrases to the kind's limit (in the store too), writes them to `path` through a
// safe replace and then holds exactly what the file holds, as after a fresh read. On any
// failure nothing on disk changes and the store stays modified.
[[nodiscard]] SaveResult WriteFormat(DialogueFile& file);

}  // namespace zelkor::dialogue
