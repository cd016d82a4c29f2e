#pragma once

#include <QList>
#include <QTime>
#include <QVariant>

namespace vanto {

class Recordset;

namespace entry {

// Copies the Schedule rows' current event to each of the given days as a new
// event (type "N"); the event itself stays as it is. All copies are stored
// together or none. False when no copy was stored (the member was told).
bool RepeatEvent(Recordset &rows, const QList<int> &days);

// Whether an event from start to end may be cut at t: strictly inside it.
// A missing start or end leaves no time inside.
bool isSplitTimeInside(const QVariant &start, const QVariant &end, const QTime &t);

// Cuts the rows' current event at t into two new events (type "S"), the
// first ending and the second starting at t, and retires the event. All
// three rows are stored together or none.
bool SplitEvent(Recordset &rows, const QTime &t);

} // namespace entry
} // namespace vanto
