// The character widths of the listing's line breaking: pixels of the 8-point MS Sans Serif at
// 96 dpi, as the hidden edit box of the listing measures them, so that every system breaks
// the lines alike.
#include "dialogue/PhraseListing.h"

#include <string_view>

namespace zelkor::dialogue {
namespace {

struct WidthGroup {
  std::u32string_view characters;
  int pixels;
};

// Characters whose width differs from their class's.
constexpr WidthGroup kGroups[] = {
    {U" il.,:;'!|I", 2},
    {U"jftr-()\"/[]{}`", 3},
    {U"mw", 7},
    {U"MW", 9},
    {U"жшщыюм", 7},
    {U"ЖШЩЫЮМ", 9},
};

}  // namespace

int ListingCharWidth(char32_t c) {
  for (const WidthGroup& g : kGroups)
    if (g.characters.find(c) != std::u32string_view::npos) return g.pixels;
  if ((c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9')) return 5;
  if (c >= U'A' && c <= U'Z') return 7;
  if (c < 0x80) return 5;
  if ((c >= 0x430 && c <= 0x44F) || c == 0x451) return 5;  // Cyrillic small letters
  if ((c >= 0x410 && c <= 0x42F) || c == 0x401) return 7;  // Cyrillic capitals
  if (c < 0x2E80) return 6;                                 // other letters and signs
  return 12;                                                // CJK and Hangul, full width
}

}  // namespace zelkor::dialogue
