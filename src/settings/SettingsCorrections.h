#pragma once
// From the values found in the settings file to the Settings the program runs with: the read
// rules of each key and the corrections that keep the window on the screen and the splitter
// bars inside the window. Pure functions; sizes in twips.
#include <optional>
#include <string>

#include "settings/Settings.h"
#include "settings/SettingsFile.h"

namespace zelkor::settings {

struct ScreenSize {
  int width = 0;
  int height = 0;
};
struct ClientSize {
  int width = 0;
  int height = 0;
};
// Outer size minus client size of the main window (border, caption and menu).
struct FrameSize {
  int width = kDesignWindowWidth - kDesignClientWidth;
  int height = kDesignWindowHeight - kDesignClientHeight;
};

// Takes every value found in the file over `startup` (the values the program starts with):
// window and splitter numbers that parse (others keep the start-up value), the switches by
// their "1" rules (ToolTip can only turn hints on; the others are off unless "1"), the clamped
// help and dialogue font sizes and alignment, the font name when one is given, the colour when
// it is a whole 32-bit number, the RemebPath pair and each path whose key is present. No
// geometry correction.
Settings ApplySettingsValues(const SettingsFileValues& file, const Settings& startup, char decimalSeparator);

// Above screen height + 200 or below 7000: 7000.
float CorrectWindowHeight(float height, int screenHeight);
// Above screen width + 200 or below 9000: 9000.
float CorrectWindowWidth(float width, int screenWidth);
// Above screen height - 300 or below -200: (screen height - window height) \ 2.
float CorrectWindowTop(float top, float windowHeight, int screenHeight);
// Above screen width - 300, or left + 9000 below -200: (screen width - window width) \ 2.
float CorrectWindowLeft(float left, float windowWidth, int screenWidth);
// The four corrections in their order: height, width, top, left.
Settings CorrectWindowGeometry(Settings settings, ScreenSize screen);

// Pic1's left below 500 or above client width - 3850: (window width) \ 3.
float CorrectSplitterLeft(float left, float windowWidth, int clientWidth);
// Pic3's top below 1430 or above client height - 1450: (window height) \ 2.
float CorrectSplitterTop(float top, float windowHeight, int clientHeight);
// Both, against the client size the corrected window has.
Settings CorrectSplitters(Settings settings, ClientSize client);

// lSize: a number clamped to 8..14; anything else (absent included) 8.
float HelpFontSizeFromText(const std::optional<std::string>& text, char decimalSeparator);
// lAlig: a number clamped to 0..2 and rounded; anything else 0.
int HelpAlignmentFromText(const std::optional<std::string>& text, char decimalSeparator);
// edtTxtFontSize: a number clamped to 4..18; anything else 10.
float DialogueFontSizeFromText(const std::optional<std::string>& text, char decimalSeparator);
// RemebPath: "1" remembers the last dialogue path and stops deriving it from the script name;
// anything else the other way round.
void ApplyRememberPath(Settings& settings, const std::optional<std::string>& text);

// The window at its current size, centred: left = (screen width - width) \ 2, top likewise.
Settings CentreWindow(Settings settings, ScreenSize screen);

// The whole of reading: with no usable file, `startup` centred on the screen; otherwise the
// file's values, the window corrections, and the splitter corrections against the client size
// that the corrected window has with `frame`. The paths are taken as they are: checking that
// they still name files is the caller's job.
Settings SettingsFromFile(const std::optional<SettingsFileValues>& file, const Settings& startup,
                          ScreenSize screen, FrameSize frame, char decimalSeparator);

}  // namespace zelkor::settings
