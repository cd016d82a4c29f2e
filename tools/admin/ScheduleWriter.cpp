/*
 * Stores the steps of a member's day as rows of the Schedule table, through one insert statement
 * that is prepared once and bound anew for each row. add gives a step a fresh event id and stores
 * it as the first version; write stores whichever version the caller names. Both rely on stepTime
 * and stepMinutes to turn the step's texts into stored times and a duration.
 */
#include "ScheduleWriter.h"

#include "schedule/HouseholdVehicles.h"

namespace vanto::admin {

namespace {

QVariant text(const char *s)
{
    // A null pointer becomes an empty QVariant, while an empty string stays a text value.
    return s ? QVariant(QString::fromUtf8(s)) : QVariant();
}

} // namespace

QTime stepTime(const char *text)
{
    // Callers recognise a missing time by isValid() being false.
    if (!text)
        return {};
    // QTime ends before midnight and cannot hold 24:00, so the last second of the day stands for
    // it.
    if (qstrcmp(text, "24:00") == 0)
        return QTime(23, 59, 59);
    return QTime::fromString(QString::fromLatin1(text), QStringLiteral("HH:mm"));
}

// A step from 22:30 to 24:00 gives 1440 - 1350 = 90. Both times must lie on the same day, with the
// end not before the start.
int stepMinutes(const Step &step)
{
    const QTime b = stepTime(step.start), e = stepTime(step.end);
    if (!b.isValid() || !e.isValid())
        return step.minutes;
    // The end of the day counts as minute 1440.
    const int end = e == QTime(23, 59, 59) ? 1440 : e.hour() * 60 + e.minute();
    return end - (b.hour() * 60 + b.minute());
}

// Type and Travel_Required are fixed in the SQL text and take no placeholder, so the bind numbers
// in write do not match column positions after Type.
ScheduleWriter::ScheduleWriter(Connection &db, int groupId)
    : m_insert(db, QStringLiteral(
                       "INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
                       "Event_Sequence, Current, Type, Activity_Status, Event_Type, Activity_ID, "
                       "Location_ID, Mode_Id, Vehicle_ID, Start, \"End\", Duration, Know_Act_Time, "
                       "Travel_Required, Description, Origin, Destination, Involved_Persons, "
                       "EntryDate) VALUES (?, ?, ?, ?, ?, ?, ?, 'A', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "0, ?, ?, ?, ?, ?)")),
      m_groupId(groupId)
{
}

int ScheduleWriter::add(const EventPlace &where, const Step &step)
{
    const int id = newEventId();
    write(id, 1, true, where, step);
    return id;
}

// Only inserts: an earlier version of the event keeps the Current value it was written with.
void ScheduleWriter::write(int eventId, int sequence, bool current, const EventPlace &where,
                           const Step &step)
{
    const bool trip = step.activity == 0;
    const QTime start = stepTime(step.start);
    // A trip never gets an End here, even when the step has one: 08:00 to 08:20 is stored as its
    // Start and a Duration of 20.
    const bool timeKnown = !trip && start.isValid() && step.end;
    m_insert.reset();
    m_insert.bind(1, m_groupId)
        .bind(2, where.person)
        .bind(3, where.week)
        .bind(4, where.day)
        .bind(5, eventId)
        .bind(6, sequence)
        .bind(7, current)
        .bind(8, where.status)
        .bind(9, trip ? QStringLiteral("T") : QStringLiteral("A"))
        // A trip keeps the activity and place a new event starts with.
        .bind(10, trip ? 1001 : step.activity)
        .bind(11, trip ? 101 : step.place)
        .bind(12, step.mode)
        .bind(13, trip && asksForVehicle(step.mode) && where.vehicle ? QVariant(where.vehicle)
                                                                     : QVariant())
        .bind(14, start.isValid() ? QVariant(start) : QVariant())
        .bind(15, timeKnown ? QVariant(stepTime(step.end)) : QVariant())
        .bind(16, stepMinutes(step))
        .bind(17, timeKnown)
        .bind(18, text(step.note))
        .bind(19, text(step.from))
        .bind(20, text(step.to))
        .bind(21, text(step.with))
        .bind(22, where.entered);
    m_insert.run();
}

} // namespace vanto::admin
