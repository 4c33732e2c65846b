#pragma once
// The right side of the dry-run window: a trace as a tree (the record that fires or the
// standard quote, the lines as the character says them, the effects, the chain beneath).
#include <QTreeWidget>

#include "simulate/CodeNames.h"
#include "simulate/Trace.h"

namespace zelkor::ui::simulate {

// Item data: the script file's path and the record number (from 1) a double click opens.
inline constexpr int kTracePathRole = Qt::UserRole + 1;
inline constexpr int kTraceRecordRole = Qt::UserRole + 2;

// Sets tree up so that a line longer than its width wraps onto more lines instead of being cut.
void WrapTraceLines(QTreeWidget& tree);

// Fills tree with the conversation; folder gives the script files' paths.
void FillTrace(QTreeWidget& tree, const zelkor::simulate::Conversation& conversation,
               const zelkor::simulate::CodeNames& names, const QString& folder);

}  // namespace zelkor::ui::simulate
