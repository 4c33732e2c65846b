// The parts of the settings file that ask the platform where the file lives and whether it may
// be written there.
#include "platform/Paths.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsNumbers.h"

namespace zelkor::settings {

std::string SettingsFilePath() {
  return SettingsFilePath(platform::ExecutableDir(), platform::ExecutableBaseName());
}

SettingsWriteResult WriteSettingsFile(const std::string& path, const Settings& settings,
                                      std::string_view executableBaseName, char decimalSeparator) {
  SettingsWriteResult result;
  if (platform::CheckWritableLocation(path).readOnly) {
    result.outcome = SettingsWriteOutcome::ReadOnlyLocation;
    return result;
  }
  result.write = platform::ReplaceFile(path, FormatSettingsText(settings, executableBaseName, decimalSeparator));
  if (!result.write.ok()) result.outcome = SettingsWriteOutcome::Failed;
  return result;
}

std::optional<SettingsFileValues> ReadProgramSettings() { return ReadSettingsFile(SettingsFilePath()); }

SettingsWriteResult WriteProgramSettings(const Settings& settings) {
  return WriteSettingsFile(SettingsFilePath(), settings, platform::ExecutableBaseName(),
                           DecimalSeparatorFromEnvironment());
}

}  // namespace zelkor::settings
