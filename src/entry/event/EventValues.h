#pragma once

#include <QString>
#include <QVariant>

namespace vanto {

class Recordset;

namespace entry {

// The columns of one Schedule version that saving an event reads and
// decides on. Null stays Null; times are QTime, numbers qint64.
struct EventValues
{
    QVariant EventId;
    QVariant EventSequence;
    QVariant EventType;
    QVariant ActivityId;
    QVariant Description;
    QVariant LocationId;
    QVariant Day;
    QVariant Start;
    QVariant End;
    QVariant Duration;
    QVariant ModeId;
    QVariant VehicleId;
    QVariant Origin;
    QVariant Destination;
    QVariant InvolvedPersons;
};

// The current row's values.
EventValues readEventValues(const Recordset &rows);
// Writes the values the save may change back into the current row.
void writeEventValues(Recordset &rows, const EventValues &v);

// Whether new counts as a change from old: a different value, or a value
// where there was Null. A comparison with Null is never a difference, so a
// value going to Null alone is not a change.
bool isChangedFrom(const QVariant &newValue, const QVariant &oldValue);
// Both given and different.
bool differs(const QVariant &a, const QVariant &b);
// Both given and equal.
bool sameGiven(const QVariant &a, const QVariant &b);
// Null or an empty text.
bool isBlank(const QVariant &v);

} // namespace entry
} // namespace vanto
