/*
 * Copies a core file dialog description into a request, converting its strings, filter patterns
 * and filter number.
 */
#include "ui/common/DialogSpecs.h"

namespace zelkor::ui {

FileDialogRequest ToRequest(const npcfile::FileDialogSpec& dlg) {
  FileDialogRequest r;
  r.title = QString::fromStdString(dlg.title);
  for (const auto& f : dlg.filters) {
    const QString pattern = f.pattern == "*.*" ? QStringLiteral("*") : QString::fromStdString(f.pattern);
    r.filters << QStringLiteral("%1 (%2)").arg(QString::fromStdString(f.label), pattern);
  }
  // Filter 3 becomes index 2; both 0 and 1 become 0, so the index is never negative.
  r.filterIndex = std::max(0, dlg.initialFilter - 1);
  r.initialDir = QString::fromStdString(dlg.initialPath);
  r.fileName = QString::fromStdString(dlg.proposedName);
  r.mustExist = dlg.mustExist;
  r.confirmOverwrite = dlg.confirmOverwrite;
  return r;
}

}  // namespace zelkor::ui
