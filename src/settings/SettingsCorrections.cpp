/*
 * Turns the raw texts of a settings file into usable settings in three steps: values are laid over
 * the start-up settings, then the window is corrected against the screen, then the splitters
 * against the client area. Each step takes a Settings by value or const reference and returns the
 * changed copy, and the later ones rely on the sizes the earlier ones settled. With no file at
 * all, the start-up settings are merely centred.
 */
#include "settings/SettingsCorrections.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "settings/SettingsNumbers.h"

namespace zelkor::settings {
namespace {

// An absent key counts as off, just like any text other than "1".
bool IsOne(const std::optional<std::string>& text) { return text && *text == "1"; }

// An absent or unparsable text leaves the target untouched, so the start-up value already in it
// stands.
void TakeSingle(const std::optional<std::string>& text, char sep, float& into) {
  if (!text) return;
  if (const auto v = ParseSingle(*text, sep)) into = *v;
}

std::optional<double> Number(const std::optional<std::string>& text, char sep) {
  if (!text) return std::nullopt;
  return ParseNumber(*text, sep);
}

}  // namespace

float HelpFontSizeFromText(const std::optional<std::string>& text, char sep) {
  const auto v = Number(text, sep);
  return v ? static_cast<float>(std::clamp(*v, 8.0, 14.0)) : 8.0f;
}

int HelpAlignmentFromText(const std::optional<std::string>& text, char sep) {
  const auto v = Number(text, sep);
  // Clamping comes before rounding, which keeps the result within 0 to 2 whatever the file holds:
  // 7 gives 2 and -3 gives 0.
  return v ? static_cast<int>(RoundHalfEven(std::clamp(*v, 0.0, 2.0))) : kAlignLeft;
}

float DialogueFontSizeFromText(const std::optional<std::string>& text, char sep) {
  const auto v = Number(text, sep);
  // The fallback of 10 is not the 9.75 a default Settings starts with: a file lacking this key
  // changes the size, while having no file does not.
  return v ? static_cast<float>(std::clamp(*v, 4.0, 18.0)) : 10.0f;
}

void ApplyRememberPath(Settings& settings, const std::optional<std::string>& text) {
  settings.rememberDialoguePath = IsOne(text);
  settings.dialogueNameFromScript = !settings.rememberDialoguePath;
}

Settings ApplySettingsValues(const SettingsFileValues& file, const Settings& startup, char sep) {
  using K = SettingsKey;
  Settings s = startup;
  TakeSingle(file[K::Top], sep, s.windowTop);
  TakeSingle(file[K::Left], sep, s.windowLeft);
  TakeSingle(file[K::Width], sep, s.windowWidth);
  TakeSingle(file[K::Height], sep, s.windowHeight);
  TakeSingle(file[K::wTop], sep, s.splitterTop);
  TakeSingle(file[K::wLeft], sep, s.splitterLeft);

  if (IsOne(file[K::ToolTip])) s.showHints = true;  // hints can only be turned on here
  // Unlike ToolTip, these switches are assigned even when their key is absent, so a start-up value
  // of true, as askBeforeReplace has by default, becomes false.
  s.noCloseAnimation = IsOne(file[K::Animation]);
  s.askBeforeReplace = IsOne(file[K::FlagOverwrite]);
  s.autoShowPhrase = IsOne(file[K::ShowMessages]);
  s.helpFontSize = HelpFontSizeFromText(file[K::lSize], sep);
  s.helpAlignment = HelpAlignmentFromText(file[K::lAlig], sep);

  // A font needs a name; without one the text box keeps the font it has.
  if (file[K::edtTxtFontName] && !file[K::edtTxtFontName]->empty()) s.dialogueFontName = *file[K::edtTxtFontName];
  s.dialogueFontSize = DialogueFontSizeFromText(file[K::edtTxtFontSize], sep);
  s.dialogueBold = IsOne(file[K::edtTxtBold]);
  s.dialogueItalic = IsOne(file[K::edtTxtItalic]);
  if (const auto colour = Number(file[K::edtTxtFon], sep)) {
    const std::int64_t c = RoundHalfEven(*colour);
    // The range is checked in 64 bits before narrowing; a number outside 32 bits leaves the
    // start-up colour in place.
    if (c >= std::numeric_limits<std::int32_t>::min() && c <= std::numeric_limits<std::int32_t>::max())
      s.dialogueBackColor = static_cast<std::int32_t>(c);
  }
  ApplyRememberPath(s, file[K::RemebPath]);
  s.autoLoadDialogue = IsOne(file[K::AutoLoad]);

  // Presence is tested, not content: a bare "Path=" clears the start-up path, while a missing line
  // keeps it.
  if (file[K::Path]) s.npcPath = *file[K::Path];
  if (file[K::sPath]) s.dialoguePath = *file[K::sPath];
  return s;
}

float CorrectWindowHeight(float height, int screenHeight) {
  // An oversized window drops to the minimum and is not cut to the screen: on a screen 11520 high,
  // 11720 is kept but 11721 becomes 7000.
  if (height > screenHeight + 200.0 || height < kMinWindowHeight) return kMinWindowHeight;
  return height;
}

float CorrectWindowWidth(float width, int screenWidth) {
  if (width > screenWidth + 200.0 || width < kMinWindowWidth) return kMinWindowWidth;
  return width;
}

float CorrectWindowTop(float top, float windowHeight, int screenHeight) {
  if (top > screenHeight - 300.0 || top < -200.0)
    return static_cast<float>(WholeDivide(static_cast<double>(screenHeight) - windowHeight, 2));
  return top;
}

float CorrectWindowLeft(float left, float windowWidth, int screenWidth) {
  // The test is on the left edge plus the least width: a window may hang off the left side
  // as long as a little of it stays on the screen.
  if (left > screenWidth - 300.0 || static_cast<double>(left) + kMinWindowWidth < -200.0)
    return static_cast<float>(WholeDivide(static_cast<double>(screenWidth) - windowWidth, 2));
  return left;
}

Settings CorrectWindowGeometry(Settings s, ScreenSize screen) {
  // Sizes go first because centring in the top and left corrections uses the window's height and
  // width.
  s.windowHeight = CorrectWindowHeight(s.windowHeight, screen.height);
  s.windowWidth = CorrectWindowWidth(s.windowWidth, screen.width);
  s.windowTop = CorrectWindowTop(s.windowTop, s.windowHeight, screen.height);
  s.windowLeft = CorrectWindowLeft(s.windowLeft, s.windowWidth, screen.width);
  return s;
}

float CorrectSplitterLeft(float left, float windowWidth, int clientWidth) {
  // The limit is measured on the client area but the fallback on the outer width: with a client
  // width of 8880 and a window width of 9000, anything above 5030 becomes 3000.
  if (left < kMinSplitterLeft || left > clientWidth - 3850.0)
    return static_cast<float>(WholeDivide(windowWidth, 3));
  return left;
}

float CorrectSplitterTop(float top, float windowHeight, int clientHeight) {
  if (top < kMinSplitterTop || top > clientHeight - 1450.0)
    return static_cast<float>(WholeDivide(windowHeight, 2));
  return top;
}

Settings CorrectSplitters(Settings s, ClientSize client) {
  s.splitterLeft = CorrectSplitterLeft(s.splitterLeft, s.windowWidth, client.width);
  s.splitterTop = CorrectSplitterTop(s.splitterTop, s.windowHeight, client.height);
  return s;
}

// Sizes are not checked here, so a window wider than the screen gets a negative left.
Settings CentreWindow(Settings s, ScreenSize screen) {
  s.windowLeft = static_cast<float>(WholeDivide(static_cast<double>(screen.width) - s.windowWidth, 2));
  s.windowTop = static_cast<float>(WholeDivide(static_cast<double>(screen.height) - s.windowHeight, 2));
  return s;
}

Settings SettingsFromFile(const std::optional<SettingsFileValues>& file, const Settings& startup,
                          ScreenSize screen, FrameSize frame, char sep) {
  if (!file) return CentreWindow(startup, screen);
  Settings s = CorrectWindowGeometry(ApplySettingsValues(*file, startup, sep), screen);
  // The client size must come from the corrected window, not from the file's numbers: 9000 x 7005
  // less the default frame of 120 x 690 leaves 8880 x 6315.
  const ClientSize client{static_cast<int>(RoundHalfEven(s.windowWidth)) - frame.width,
                          static_cast<int>(RoundHalfEven(s.windowHeight)) - frame.height};
  return CorrectSplitters(s, client);
}

}  // namespace zelkor::settings
