/*
 * Moves one event's columns between a Recordset's current row and an EventValues, and compares
 * such values when a save decides what changed. Reading passes each column through one normalising
 * step, so numbers and times arrive in a single type whatever the database returned. The
 * comparisons normalise both sides again, because values set elsewhere may not have come through
 * the reader.
 */
#include "EventValues.h"

#include "database/Recordset.h"

#include <QTime>

namespace vanto::entry {

namespace {

// Folds the integer types into qint64 and turns any null or invalid variant into a plain Null, so
// later type tests need to know only a few types. Text and other types pass unchanged.
QVariant normalised(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return QVariant();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QVariant(v.toLongLong());
    case QMetaType::Double: {
        const double d = v.toDouble();
        // A whole double becomes an integer: 3.0 turns into 3 and equals a stored integer 3, while
        // 2.5 stays a double.
        if (d == double(qint64(d)))
            return QVariant(qint64(d));
        return v;
    }
    // Only the clock time is kept, so 08:30 on two different dates counts as the same time.
    case QMetaType::QDateTime:
        return QVariant(v.toDateTime().time());
    default:
        return v;
    }
}

QVariant column(const Recordset &rows, const char *name)
{
    return normalised(rows.value(QLatin1String(name)));
}

// Two times or two integers compare by value; any other pairing compares as text, so the number 4
// equals the text "4". Nulls would compare as empty text here, which is why differs and sameGiven
// rule them out first.
bool equalValues(const QVariant &a, const QVariant &b)
{
    const QVariant x = normalised(a);
    const QVariant y = normalised(b);
    if (x.typeId() == QMetaType::QTime && y.typeId() == QMetaType::QTime)
        return x.toTime() == y.toTime();
    if (x.typeId() == QMetaType::LongLong && y.typeId() == QMetaType::LongLong)
        return x.toLongLong() == y.toLongLong();
    return x.toString() == y.toString();
}

} // namespace

EventValues readEventValues(const Recordset &rows)
{
    EventValues v;
    v.EventId = column(rows, "Event_ID");
    v.EventSequence = column(rows, "Event_Sequence");
    v.EventType = column(rows, "Event_Type");
    v.ActivityId = column(rows, "Activity_ID");
    v.Description = column(rows, "Description");
    v.LocationId = column(rows, "Location_ID");
    v.Day = column(rows, "Day");
    v.Start = column(rows, "Start");
    v.End = column(rows, "End");
    v.Duration = column(rows, "Duration");
    v.ModeId = column(rows, "Mode_Id");
    v.VehicleId = column(rows, "Vehicle_ID");
    v.Origin = column(rows, "Origin");
    v.Destination = column(rows, "Destination");
    v.InvolvedPersons = column(rows, "Involved_Persons");
    return v;
}

// Event_ID, Event_Sequence and Event_Type are read but not written, so the row keeps its identity.
// A Null in v is written too and replaces what the column held.
void writeEventValues(Recordset &rows, const EventValues &v)
{
    rows.setValue(QStringLiteral("Activity_ID"), v.ActivityId);
    rows.setValue(QStringLiteral("Description"), v.Description);
    rows.setValue(QStringLiteral("Location_ID"), v.LocationId);
    rows.setValue(QStringLiteral("Day"), v.Day);
    rows.setValue(QStringLiteral("Start"), v.Start);
    rows.setValue(QStringLiteral("End"), v.End);
    rows.setValue(QStringLiteral("Duration"), v.Duration);
    rows.setValue(QStringLiteral("Mode_Id"), v.ModeId);
    rows.setValue(QStringLiteral("Vehicle_ID"), v.VehicleId);
    rows.setValue(QStringLiteral("Origin"), v.Origin);
    rows.setValue(QStringLiteral("Destination"), v.Destination);
    rows.setValue(QStringLiteral("Involved_Persons"), v.InvolvedPersons);
}

bool differs(const QVariant &a, const QVariant &b)
{
    return !a.isNull() && !b.isNull() && !equalValues(a, b);
}

bool sameGiven(const QVariant &a, const QVariant &b)
{
    return !a.isNull() && !b.isNull() && equalValues(a, b);
}

// From Null to 5 is a change, from 5 to 5.0 is not, and from 5 to Null is not, since differs
// rejects the Null and the old value was given.
bool isChangedFrom(const QVariant &newValue, const QVariant &oldValue)
{
    return differs(newValue, oldValue) || (oldValue.isNull() && !newValue.isNull());
}

bool isBlank(const QVariant &v)
{
    // In Qt 6 a variant holding an empty QString is not null, so the text needs its own test.
    return v.isNull() || v.toString().isEmpty();
}

} // namespace vanto::entry
