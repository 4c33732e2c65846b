#pragma once
// The file icon of the status bars and its "modified" variant, shown while a file has unsaved
// changes, so that a change is never invisible.
#include <QPixmap>
#include <QString>

class QLabel;

namespace zelkor::ui {

// The NPC file icon, with a red mark in its corner when modified.
QPixmap FileIcon(bool modified);

// The tool tip of the icon while its file has unsaved changes.
QString ModifiedToolTip();

// Shows the state on an icon label: the modified variant and its tool tip, or, when unmodified,
// `plain` (a null pixmap leaves the label empty) without a tool tip.
void ShowModifiedMark(QLabel& icon, bool modified, const QPixmap& plain);

}  // namespace zelkor::ui
