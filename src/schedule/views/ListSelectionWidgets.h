#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

class QListWidget;

namespace vanto {

// Which entries of a list a stored selection text names, one flag per
// entry; filled by DecodeListSelection, read by ApplyListSelection.
extern QVector<bool> ListSelectionFlags;

// The lists are check lists: an entry counts as chosen when its box is
// ticked, whatever row is highlighted.

// The stored text of the list's ticked entries (their item data).
QString EncodeListSelection(const QListWidget &list);
// Flags the entries whose item data the text names; returns the entry count.
int DecodeListSelection(const QListWidget &list, const QVariant &stored);
// Ticks (without unticking others) each of the first count entries that is
// flagged; returns the stored text of those entries.
QString ApplyListSelection(QListWidget &list, int count);

} // namespace vanto
