#include "ui/common/PathFit.h"

namespace zelkor::ui {
namespace {
bool IsSeparator(char c) { return c == '\\' || c == '/'; }
}

std::vector<std::string> ShortenedPathForms(const std::string& path, const std::string& fileName) {
  std::vector<std::string> separators;
  std::vector<std::size_t> cuts;  // positions just after each separator
  for (std::size_t i = 0; i < path.size(); ++i)
    if (IsSeparator(path[i])) cuts.push_back(i + 1);
  std::vector<std::string> forms;
  if (cuts.size() < 2) return forms;  // no folder to drop
  // The last cut is the full folder; the forms start one folder further up.
  for (std::size_t k = cuts.size() - 1; k-- > 0;) {
    const std::string prefix = path.substr(0, cuts[k]);
    const char sep = path[cuts[k] - 1];
    forms.push_back(prefix + "..." + sep + fileName);
  }
  return forms;
}

std::string FitPath(const std::string& path, const std::string& fileName, int panelWidth, int margin,
                    const std::function<int(const std::string&)>& width) {
  if (width(path) + margin <= panelWidth) return path;
  const auto forms = ShortenedPathForms(path, fileName);
  if (forms.empty()) return path;
  for (const auto& form : forms)
    if (width(form) + margin <= panelWidth) return form;
  return forms.back();
}

}  // namespace zelkor::ui
