#pragma once
// The editions of the game and how each stores the characters of a phrase.
//
// Every edition keeps a phrase as 16-bit little-endian units. A unit above 33 holds its value
// plus one, a unit of 33 or less the value itself; the writer stores a value above 32 plus one.
// What the value means depends on the edition:
// - Russian: the character's Windows-1251 code (the byte walk of PhraseCodec, kept as it is);
// - Unicode (English, German, French, Chinese, Korean, ...): the code point; the English files
//   carry three letters of the DOS code page (128, 130, 135), read as Ç, é and ç;
// - Polish: the code point, but the Polish letters went through the wrong code page; they are
//   read as the letters and written back as the damaged values, so the game still reads them.
// One unit is one character, so the phrase limit stays the same in every edition and
// characters outside the Basic Multilingual Plane cannot be stored.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/DialogueKind.h"

namespace zelkor::dialogue {

enum class TextEdition { Russian, Unicode, Polish };

inline constexpr std::array<TextEdition, 3> kTextEditions = {TextEdition::Russian, TextEdition::Unicode,
                                                             TextEdition::Polish};

// The short label of the dialogue pane's status bar: "RU 1251", "Unicode", "PL".
std::string_view EditionLabel(TextEdition edition);
// The name on the zelkor-tool command line: "russian", "unicode", "polish".
std::string_view EditionOptionName(TextEdition edition);
// The edition of a command-line name, any letter case; nothing for another name.
std::optional<TextEdition> EditionFromOptionName(std::string_view name);
// How messages name the edition's encoding: "Windows-1251", "Unicode", "Unicode (польское издание)".
std::string_view EditionEncodingName(TextEdition edition);

// True when a phrase of the edition can hold the character and read it back unchanged.
bool IsStorable(char32_t codePoint, TextEdition edition);
// The text without the characters the edition cannot hold (and without malformed UTF-8).
std::string FilterStorable(std::string_view utf8, TextEdition edition);
// The position, in characters, of the first character the edition cannot hold, or nothing.
std::optional<std::size_t> FirstUnstorable(std::string_view utf8, TextEdition edition);

// Decodes one entry (or the incomplete last piece of a file) into its phrase.
std::string DecodeEntry(std::span<const std::uint8_t> entry, TextEdition edition);
// The entry's bytes (EntrySize of the kind, zero-padded) for a phrase already cut to the kind's
// limit; nothing when the phrase is longer or holds a character the edition cannot store.
std::optional<std::string> EncodeEntry(std::string_view phrase, DialogueKind kind, TextEdition edition);

// Decodes a whole file into lastIndex + 1 phrases, as the Russian DecodeFile does.
std::vector<std::string> DecodeFile(std::span<const std::uint8_t> bytes, DialogueKind kind, TextEdition edition);
// Encodes the phrases as a save writes them (EntriesToWrite entries); nothing, with `badIndex`
// naming the phrase, when one is too long or holds a character the edition cannot store.
std::optional<std::string> EncodeFile(const std::vector<std::string>& phrases, DialogueKind kind,
                                      TextEdition edition, int* badIndex = nullptr);

namespace detail {
// How a phrase of the Unicode editions is written: `Best` takes blocks of characters at once
// where the processor has the instructions for it, `Plain` one character at a time. Both give
// the same bytes; `Plain` is there to compare against.
enum class EncodeWay { Best, Plain };
// True when `Best` writes in blocks on this processor.
bool BlockEncoding();
std::optional<std::string> EncodeEntry(std::string_view phrase, DialogueKind kind, TextEdition edition,
                                       EncodeWay way);
}  // namespace detail

struct EditionGuess {
  TextEdition edition = TextEdition::Russian;
  // False when the bytes do not tell: `edition` is then the fallback the caller gave.
  bool certain = false;
  // The bytes read alike in every edition (an empty file, or only plain ASCII letters, digits
  // and signs); never certain.
  bool readsAlike = false;
};

// The edition of a file's bytes. Only the text of each phrase counts (bytes after a terminator
// are leftovers of the game's tools) when the kind is known; without it every unit counts.
// Any unit above 256 other than the Polish damaged letters means Unicode (Chinese, Korean, ...);
// Cyrillic letters of the Windows-1251 range side by side (inside words) mean Russian; the
// Polish damaged letters that are no letter in Western text mean Polish; anything else is
// Unicode. A text with only a few letters beyond ASCII gives the fallback, not certain.
EditionGuess GuessEdition(std::span<const std::uint8_t> bytes, std::optional<DialogueKind> kind = std::nullopt,
                          TextEdition fallback = TextEdition::Russian);

}  // namespace zelkor::dialogue
