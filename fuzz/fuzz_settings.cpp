// The settings file parser on any bytes: parsed, formatted and parsed again gives the same
// Settings; the start-up corrections accept whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "npcfile/Cp1251.h"
#include "settings/SettingsCorrections.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsNumbers.h"

using namespace zelkor::settings;

namespace {

// What a text value becomes once it has been through the file: the file is one line per value
// in the code page, so a value with a line break is written empty and characters the code
// page lacks become "?".
std::string ThroughFile(const std::string& utf8) {
  if (utf8.find_first_of("\r\n") != std::string::npos) return {};
  return zelkor::npcfile::Cp1251ToUtf8(zelkor::npcfile::Utf8ToCp1251(utf8, '?'));
}

// A float as the file holds it (seven significant digits).
float ThroughFile(float value, char sep) {
  const auto back = ParseSingle(FormatSingle(value, sep), sep);
  FUZZ_CHECK(back.has_value());
  return *back;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const char sep = data[0] & 1 ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const SettingsFileValues values = ParseSettingsText(text);
  const Settings startup;
  const Settings first = ApplySettingsValues(values, startup, sep);

  // Parsing line by line gives the same values as parsing the whole text.
  FUZZ_CHECK(ParseSettingsText(std::string(text) + "\r\n") == values);

  const std::string written = FormatSettingsText(first, "zelkor", sep);
  const Settings second = ApplySettingsValues(ParseSettingsText(written), startup, sep);

  // Everything the file can hold comes back as it was.
  Settings expected = first;
  expected.windowTop = ThroughFile(first.windowTop, sep);
  expected.windowLeft = ThroughFile(first.windowLeft, sep);
  expected.windowWidth = ThroughFile(first.windowWidth, sep);
  expected.windowHeight = ThroughFile(first.windowHeight, sep);
  expected.splitterTop = ThroughFile(first.splitterTop, sep);
  expected.splitterLeft = ThroughFile(first.splitterLeft, sep);
  expected.helpFontSize = ThroughFile(first.helpFontSize, sep);
  expected.dialogueFontSize = ThroughFile(first.dialogueFontSize, sep);
  expected.npcPath = ThroughFile(first.npcPath);
  expected.dialoguePath = ThroughFile(first.dialoguePath);
  const std::string font = ThroughFile(first.dialogueFontName);
  if (!font.empty()) expected.dialogueFontName = font;  // an empty name keeps the start-up font
  FUZZ_CHECK(second == expected);

  // Once through the file, the text is a fixed point.
  FUZZ_CHECK(FormatSettingsText(second, "zelkor", sep) == FormatSettingsText(
      ApplySettingsValues(ParseSettingsText(FormatSettingsText(second, "zelkor", sep)), startup, sep), "zelkor", sep));

  // The start-up corrections on whatever came in, for a few screens.
  static constexpr ScreenSize kScreens[] = {{0, 0}, {19200, 14400}, {28800, 16200}, {-1, 1 << 30}};
  for (const ScreenSize& screen : kScreens) {
    const Settings s = SettingsFromFile(values, startup, screen, FrameSize{}, sep);
    FUZZ_CHECK(s.windowWidth >= kMinWindowWidth || screen.width + 200.0 >= s.windowWidth);
    FUZZ_CHECK(s.helpFontSize >= 8 && s.helpFontSize <= 14);
    FUZZ_CHECK(s.helpAlignment >= 0 && s.helpAlignment <= 2);
    FUZZ_CHECK(s.dialogueFontSize >= 4 && s.dialogueFontSize <= 18);
  }
  return 0;
}
