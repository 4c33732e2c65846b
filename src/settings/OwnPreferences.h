#pragma once
// Preferences of our own that the settings file does not know (its listing is exact): a second
// small file beside it, UTF-8 lines "key=value". Unknown keys are kept as they are, so a newer
// program's preferences survive an older one.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FileWriter.h"

namespace zelkor::settings {

struct OwnPreferences {
  std::vector<std::pair<std::string, std::string>> entries;  // in file order

  [[nodiscard]] std::optional<std::string> Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
};

// The preference file beside a settings file: "Zelkor.ini" gives "Zelkor.prefs.ini".
std::string OwnPreferencesPath(std::string_view settingsFilePath);

// Lines "key=value" (CR LF or LF); empty lines, lines starting with ';' or '[' and lines
// without '=' are skipped; a later key replaces an earlier one.
OwnPreferences ParseOwnPreferences(std::string_view text);
std::string FormatOwnPreferences(const OwnPreferences& preferences);

// The file's preferences; none when it is missing or cannot be read.
OwnPreferences ReadOwnPreferences(const std::string& path);
[[nodiscard]] platform::WriteResult WriteOwnPreferences(const std::string& path, const OwnPreferences& preferences);

// The edition a new dialogue file starts in.
inline constexpr std::string_view kNewDialogueEditionKey = "newDialogueEdition";

}  // namespace zelkor::settings
