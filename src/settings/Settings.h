#pragma once
// The values the editor keeps between runs: one field per key of the settings file, plus the
// one derived flag the options dialog shows beside them. Geometry is in twips.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelkor::settings {

// Design client area of the main window and the outer size it has with its frame; the resize
// handler never lets the outer size fall below kMinWindowWidth x kMinWindowHeight.
inline constexpr int kDesignClientWidth = 8880;
inline constexpr int kDesignClientHeight = 6315;
inline constexpr int kDesignWindowWidth = 9000;
inline constexpr int kDesignWindowHeight = 7005;
inline constexpr int kMinWindowWidth = 9000;
inline constexpr int kMinWindowHeight = 7000;

// Design positions of the two splitter bars: Pic3's top and Pic1's left.
inline constexpr int kDesignSplitterTop = 3000;
inline constexpr int kDesignSplitterLeft = 4500;
// Start-up limits of the bars: Pic1's left at least 500, Pic3's top at least 1430.
inline constexpr int kMinSplitterLeft = 500;
inline constexpr int kMinSplitterTop = 1430;

// Help pane alignment values as the file stores them.
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 1;
inline constexpr int kAlignCentre = 2;

inline constexpr std::int32_t kWhite = 16777215;  // 0x00FFFFFF

struct Settings {
  // [POSITION], twips (window values are the outer geometry).
  float windowTop = 0;
  float windowLeft = 0;
  float windowWidth = kDesignWindowWidth;
  float windowHeight = kDesignWindowHeight;
  float splitterTop = kDesignSplitterTop;    // Pic3's top
  float splitterLeft = kDesignSplitterLeft;  // Pic1's left
  float helpFontSize = 8;                    // points, 8 to 14
  int helpAlignment = kAlignLeft;            // 0 left, 1 right, 2 centred

  // [INTERFACE]
  bool showHints = false;
  bool noCloseAnimation = false;
  bool askBeforeReplace = true;
  bool autoShowPhrase = true;
  std::string dialogueFontName = "MS Sans Serif";  // UTF-8
  float dialogueFontSize = 9.75f;                  // points
  bool dialogueBold = false;
  bool dialogueItalic = false;
  std::int32_t dialogueBackColor = kWhite;  // 0x00BBGGRR, negative for a system colour
  bool rememberDialoguePath = false;
  bool autoLoadDialogue = false;
  // Not stored: the opposite of rememberDialoguePath (the options dialog shows them as a pair).
  bool dialogueNameFromScript = true;

  // [HISTORY], UTF-8
  std::string npcPath;
  std::string dialoguePath;

  bool operator==(const Settings&) const = default;
};

// The keys of the file in the order a line is matched against them.
enum class SettingsKey {
  Top, Left, Width, Height, wTop, wLeft, Path, sPath, ToolTip, Animation, FlagOverwrite,
  lSize, lAlig, ShowMessages, edtTxtFontName, edtTxtFontSize, edtTxtBold, edtTxtItalic,
  edtTxtFon, RemebPath, AutoLoad,
};
inline constexpr std::size_t kSettingsKeyCount = 21;

// How a key's value is taken from its line: everything after "=", or only the one
// character right after it (so "ToolTip=10" reads "1" and "ToolTip=" reads "").
enum class ReadRule { RestOfLine, FirstCharacter };

struct SettingsKeyInfo {
  SettingsKey key;
  std::string_view name;  // exactly as written in the file, letter case included
  ReadRule rule;
};

inline constexpr std::array<SettingsKeyInfo, kSettingsKeyCount> kSettingsKeys = {{
    {SettingsKey::Top, "Top", ReadRule::RestOfLine},
    {SettingsKey::Left, "Left", ReadRule::RestOfLine},
    {SettingsKey::Width, "Width", ReadRule::RestOfLine},
    {SettingsKey::Height, "Height", ReadRule::RestOfLine},
    {SettingsKey::wTop, "wTop", ReadRule::RestOfLine},
    {SettingsKey::wLeft, "wLeft", ReadRule::RestOfLine},
    {SettingsKey::Path, "Path", ReadRule::RestOfLine},
    {SettingsKey::sPath, "sPath", ReadRule::RestOfLine},
    {SettingsKey::ToolTip, "ToolTip", ReadRule::FirstCharacter},
    {SettingsKey::Animation, "Animation", ReadRule::FirstCharacter},
    {SettingsKey::FlagOverwrite, "FlagOverwrite", ReadRule::FirstCharacter},
    {SettingsKey::lSize, "lSize", ReadRule::RestOfLine},
    {SettingsKey::lAlig, "lAlig", ReadRule::RestOfLine},
    {SettingsKey::ShowMessages, "ShowMessages", ReadRule::FirstCharacter},
    {SettingsKey::edtTxtFontName, "edtTxtFontName", ReadRule::RestOfLine},
    {SettingsKey::edtTxtFontSize, "edtTxtFontSize", ReadRule::RestOfLine},
    {SettingsKey::edtTxtBold, "edtTxtBold", ReadRule::FirstCharacter},
    {SettingsKey::edtTxtItalic, "edtTxtItalic", ReadRule::FirstCharacter},
    {SettingsKey::edtTxtFon, "edtTxtFon", ReadRule::RestOfLine},
    {SettingsKey::RemebPath, "RemebPath", ReadRule::FirstCharacter},
    {SettingsKey::AutoLoad, "AutoLoad", ReadRule::FirstCharacter},
}};

constexpr std::string_view SettingsKeyName(SettingsKey key) {
  return kSettingsKeys[static_cast<std::size_t>(key)].name;
}

}  // namespace zelkor::settings
