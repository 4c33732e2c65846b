#pragma once
// The settings file beside the executable: its name, its text form and reading and writing it.
// Reading gives the raw text each key had (SettingsFileValues); SettingsCorrections.h turns
// that into a Settings value with the program's corrections applied.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileWriter.h"
#include "settings/Settings.h"

namespace zelkor::settings {

// Lines longer than this are cut to it before they are matched.
inline constexpr std::size_t kMaxSettingsLine = 260;

// folder + separator (when the folder lacks one) + base name with its first letter upper case
// and the rest lower case + ".ini": ("C:\Tools", "ZELKOR") gives "C:\Tools\Zelkor.ini".
std::string SettingsFilePath(std::string_view folder, std::string_view executableBaseName);
// The same for the running executable (platform::ExecutableDir / ExecutableBaseName).
std::string SettingsFilePath();

// The raw value text of every key found in a file (UTF-8), by the key's read rule; a key that
// is absent has no value. A later line with the same key replaces an earlier one.
struct SettingsFileValues {
  std::array<std::optional<std::string>, kSettingsKeyCount> values;

  const std::optional<std::string>& operator[](SettingsKey key) const {
    return values[static_cast<std::size_t>(key)];
  }
  std::optional<std::string>& operator[](SettingsKey key) { return values[static_cast<std::size_t>(key)]; }
  bool operator==(const SettingsFileValues&) const = default;
};

// Parses the bytes of a settings file (code page 1251, lines ended by CR LF, CR or LF). Empty
// lines and lines starting with ";" or "[" are ignored, every line is cut to 260 characters,
// and a key matches only at the very start of a line, spelled exactly and followed by "=".
SettingsFileValues ParseSettingsText(std::string_view bytes);

// Matches one line (already without its line end) and stores its value; false when the line
// is ignored. ParseSettingsText is this over every line.
bool ParseSettingsLine(std::string_view line, SettingsFileValues& into);

// The whole listing of the file in code page 1251 with CR LF line ends. The first line names
// the executable's base name in upper case. Numbers use `decimalSeparator` for fractions.
// Text values that hold a line break cannot be stored and are written empty.
std::string FormatSettingsText(const Settings& settings, std::string_view executableBaseName,
                               char decimalSeparator);

// Reads and parses a settings file; nothing when it does not exist, cannot be read or is
// empty (the caller then keeps its defaults and centres the window). Any size and content
// is safe: lines are read one at a time and cut to 260 characters.
std::optional<SettingsFileValues> ReadSettingsFile(const std::string& path);

enum class SettingsWriteOutcome { Written, ReadOnlyLocation, Failed };
struct SettingsWriteResult {
  SettingsWriteOutcome outcome = SettingsWriteOutcome::Written;
  platform::WriteResult write;  // the details of a failed write
  [[nodiscard]] bool ok() const { return outcome == SettingsWriteOutcome::Written; }
};

// Writes the listing to path through platform::ReplaceFile, so a failure leaves the old file
// as it was. A read-only location (platform::CheckWritableLocation) is never written.
[[nodiscard]] SettingsWriteResult WriteSettingsFile(const std::string& path, const Settings& settings,
                                                    std::string_view executableBaseName,
                                                    char decimalSeparator);

// The two operations as start-up and exit use them: the running executable's settings file,
// numbers in the decimal separator of the user's locale.
std::optional<SettingsFileValues> ReadProgramSettings();
[[nodiscard]] SettingsWriteResult WriteProgramSettings(const Settings& settings);

}  // namespace zelkor::settings
