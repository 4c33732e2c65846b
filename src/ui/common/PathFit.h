#pragma once
// Fitting a file path into a status-bar panel by cutting it back at folder boundaries:
// "C:\Games\Ja2\Data\NPCData\057.npc" may become "C:\Games\...\057.npc".
#include <functional>
#include <string>
#include <vector>

namespace zelkor::ui {

// The shortened forms in the order they are tried: each folder prefix of path that drops at
// least the last folder, longest first, down to the root, followed by "..." + separator +
// fileName. Both "\" and "/" count as separators; the form keeps the path's own separator.
std::vector<std::string> ShortenedPathForms(const std::string& path, const std::string& fileName);

// What the panel shows: the whole path when it fits, else the first shortened form that fits,
// else the root form. width(text) measures a text; a text fits when width + margin <= panelWidth.
std::string FitPath(const std::string& path, const std::string& fileName, int panelWidth, int margin,
                    const std::function<int(const std::string&)>& width);

}  // namespace zelkor::ui
