#pragma once
// The bytes of dialogue entries and the characters a phrase may hold.
//
// A phrase is UTF-8 inside the program. In the file every character is a 16-bit unit made
// from its Windows-1251 code: a space is 0x20 0x00, any other code a is a + 1. The store only
// ever holds characters that survive that round trip ("storable" characters): everything of
// code page 1251 except the codes 0 and 31, whose units read back as other characters.
// The one byte the code page leaves undefined, 0x98, stands for U+0098 so that bytes read
// from any file come back unchanged when saved.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/DialogueKind.h"

namespace zelkor::dialogue {

// The code page code of a storable character, or nothing.
std::optional<std::uint8_t> StorableCode(char32_t codePoint);
bool IsStorable(char32_t codePoint);

// The character of a code as the dialogue files use it (0x98 is U+0098).
char32_t CodeToUnicode(std::uint8_t code);

// The text with every character removed that the store cannot hold (also malformed UTF-8).
// The editor passes typed and pasted text through it.
std::string FilterStorable(std::string_view utf8);

// The position, in characters, of the first character the store cannot hold, or nothing.
std::optional<std::size_t> FirstUnstorable(std::string_view utf8);

// Length of a phrase in characters (code points; a malformed byte counts as one).
std::size_t PhraseLength(std::string_view utf8);

// The text as code page bytes (0x98 included, ASCII controls as they are); characters the
// code page cannot hold become `replacement`.
std::string ToCodePage(std::string_view utf8, char replacement = '?');

// The first `limit` characters of the text.
std::string CutToLimit(std::string_view utf8, std::size_t limit);

// Decodes one entry (or the incomplete last piece of a file) into its phrase.
std::string DecodeEntry(std::span<const std::uint8_t> entry);

// Decodes a whole file's bytes into lastIndex + 1 phrases. Whole entries are decoded in
// order; an incomplete last entry is decoded too, because translation tools cut files right
// after the last terminator. Entries past the kind's slots are ignored.
std::vector<std::string> DecodeFile(std::span<const std::uint8_t> bytes, DialogueKind kind);

// The number of entries a save writes: one more than the highest filled phrase, or
// lastIndex when every phrase is empty.
int EntriesToWrite(const std::vector<std::string>& phrases, DialogueKind kind);

// Encodes the phrases as a save writes them. Each written phrase must already be cut to the
// kind's limit and hold only storable characters; returns nothing (and `badIndex`, when
// given, names the phrase) otherwise.
std::optional<std::string> EncodeFile(const std::vector<std::string>& phrases, DialogueKind kind,
                                      int* badIndex = nullptr);

}  // namespace zelkor::dialogue
