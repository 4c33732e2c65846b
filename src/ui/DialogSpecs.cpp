/*
 * Translates a toolkit-neutral file dialog description into the Qt request.
 */
#include "ui/DialogSpecs.h"

namespace zelkor::ui {

FileDialogRequest ToRequest(const npcfile::FileDialogSpec& spec) {
  FileDialogRequest r;
  r.title = QString::fromStdString(spec.title);
  for (const auto& f : spec.filters) {
    // As a wildcard "*.*" demands a dot, while "*" also matches names without an extension.
    const QString pattern = f.pattern == "*.*" ? QStringLiteral("*") : QString::fromStdString(f.pattern);
    r.filters << QStringLiteral("%1 (%2)").arg(QString::fromStdString(f.label), pattern);
  }
  // Filters count from 1 in the spec and from 0 here: 3 becomes 2, and 0 stays 0.
  r.filterIndex = std::max(0, spec.initialFilter - 1);
  r.initialDir = QString::fromStdString(spec.initialPath);
  r.fileName = QString::fromStdString(spec.proposedName);
  r.mustExist = spec.mustExist;
  r.confirmOverwrite = spec.confirmOverwrite;
  return r;
}

}  // namespace zelkor::ui
