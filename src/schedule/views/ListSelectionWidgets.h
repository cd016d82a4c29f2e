#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

class QListWidget;

namespace vanto {

// The lists are check lists: an entry counts as chosen when its box is
// ticked, whatever row is highlighted.

// The stored text of the list's ticked entries (their item data).
QString EncodeListSelection(const QListWidget &list);
// Which entries of a list the stored text names (by their item data), one
// flag per entry.
QVector<bool> DecodeListSelection(const QListWidget &list, const QVariant &stored);
// Ticks (without unticking others) each of the first count entries that is
// flagged; returns the stored text of those entries.
QString ApplyListSelection(QListWidget &list, const QVector<bool> &flags, int count);

} // namespace vanto
