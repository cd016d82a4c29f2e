#include "ScheduleEvents.h"

#include "DecisionQuestions.h"
#include "EventTimes.h"
#include "HouseholdContext.h"
#include "Schedule.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "util/Prompter.h"

#include <QCoreApplication>

namespace vanto {

namespace {

// The texts of this file that a person reads, in their own translation context.
struct ScheduleEventsTexts
{
    Q_DECLARE_TR_FUNCTIONS(vanto::ScheduleEvents)
};

// One indexed read of a day's current versions with the names the blocks
// show. The shared Schedule rows hold every week of the member; reading
// them all for each of eight columns would be slow for a long survey.
const QString dayQuery = QStringLiteral(
    "SELECT s.Event_ID, s.Event_Sequence, s.Event_Type, s.Activity_ID, s.Description, "
    "s.Start, s.\"End\", s.Duration, s.Know_Act_Time, s.Location_ID, "
    "a.Activity_Description, l.Shorthand_Loc_Desc, m.Mode_Description "
    "FROM Schedule s "
    "LEFT JOIN Activities a ON a.Activity_ID = s.Activity_ID "
    "LEFT JOIN Locations l ON l.Location_ID = s.Location_ID "
    "LEFT JOIN Modes m ON m.Mode_ID = COALESCE(s.Mode_Id, 0) "
    "WHERE s.Group_ID = ? AND s.Person_ID = ? AND s.Week_Beg_Date = ? AND s.Day = ? "
    "AND s.Current = 1 AND s.Activity_Status = ? "
    // "+" keeps the planner on the week index instead of walking all of the
    // member's rows in key order.
    "ORDER BY +s.Event_ID, s.Event_Sequence");

enum Col
{
    EventId,
    EventSeq,
    EventType,
    ActivityId,
    Description,
    Start,
    End,
    Duration,
    KnowActTime,
    LocationId,
    ActivityName,
    Shorthand,
    ModeName
};

bool isCurrentVersion(const Recordset &rows, int eventId, int eventSeq)
{
    const HouseholdContext &h = household();
    return NullToLong(rows.value(QStringLiteral("Group_Id")), -1) == h.CurrentGroupId &&
           NullToLong(rows.value(QStringLiteral("person_id")), -1) == h.CurrentPersonId &&
           NullToLong(rows.value(QStringLiteral("Event_Id")), -1) == eventId &&
           NullToLong(rows.value(QStringLiteral("Event_Sequence")), -1) == eventSeq;
}

bool scanFor(Recordset &rows, int eventId, int eventSeq)
{
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        if (isCurrentVersion(rows, eventId, eventSeq))
            return true;
    }
    return false;
}

} // namespace

QVector<DayEvent> DayEvents(Recordset &rows, int dayNumber, const QString &activityType)
{
    return DayEvents(DEVanto::instance(), rows, dayNumber, activityType);
}

QVector<DayEvent> DayEvents(DEVanto &db, Recordset &rows, int dayNumber,
                            const QString &activityType)
{
    if (!rows.isOpen())
        rows.open();
    if (rows.recordCount() > 0 && rows.editMode() != Recordset::EditMode::None)
        rows.update();

    const HouseholdContext &h = household();
    Statement &st = db.cachedStatement(dayQuery);
    st.bind(1, int(h.CurrentGroupId))
        .bind(2, int(h.CurrentPersonId))
        .bind(3, h.WeekBeginDate)
        .bind(4, dayNumber)
        .bind(5, activityType);

    QVector<DayEvent> events;
    while (st.step()) {
        DayEvent e;
        e.eventId = NullToInt(st.raw(EventId), 0);
        e.eventSeq = NullToInt(st.raw(EventSeq), 0);
        e.eventType = NullToStr(st.raw(EventType), QString());
        e.travelMode = NullToStr(st.raw(ModeName), QString());

        const bool trip = e.eventType == QLatin1String("T");
        const EventSpan span =
            eventSpan(trip, MinutesOfDay(st.value(Start)), MinutesOfDay(st.value(End)),
                      st.raw(Duration), st.value(KnowActTime));
        e.begin = span.begin;
        e.end = span.end;
        e.duration = span.length;
        // A trip whose length nobody gave is not one of no minutes.
        if (trip && st.raw(Duration).isNull())
            e.duration = -1;
        if (trip) {
            e.accompany = NullToStr(st.raw(Description), QString());
        } else {
            // A missing activity has no name, as ActivityLabel gives.
            const QString desc = NullToStr(st.raw(Description), QString());
            e.description = NullToStr(st.raw(ActivityName), QString());
            if (!desc.isEmpty())
                e.description += QStringLiteral(" (") + desc + QLatin1Char(')');
            if (!st.raw(LocationId).isNull())
                e.location =
                    ScheduleEventsTexts::tr("at %1").arg(NullToStr(st.raw(Shorthand), QString()));
        }
        events.append(e);
    }
    st.reset();
    return events;
}

qint16 FindSelectedEvent(Recordset &rows, int selEventId, int selEventSeq)
{
    if (selEventId < 0)
        return 0;
    if (!rows.isOpen())
        rows.open();
    if (rows.recordCount() > 0 && scanFor(rows, selEventId, selEventSeq))
        return 1;
    // The version may have been stored by other means since the rows were
    // read: read them again once before giving up.
    rows.requery();
    if (rows.recordCount() > 0 && scanFor(rows, selEventId, selEventSeq))
        return 1;
    return -1;
}

bool CancelEventAtRow(DEVanto &db, Recordset &rows)
{
    const int e = NullToInt(rows.value(QStringLiteral("Event_Id")), 0);
    const int s = NullToInt(rows.value(QStringLiteral("Event_Sequence")), 0);
    if (!decisionQuestions().AskDecisionQuestion(1, e, s))
        return false;
    // The program's schedule tells the views; another file has none to tell.
    Schedule other(&db);
    Schedule &changes = &db == DEVanto::installedInstance() ? schedule() : other;
    try {
        changes.cancel(rows);
    } catch (const SqliteError &err) {
        // The rows' cache took the first write; read them again so they
        // show what the file holds after the rollback.
        rows.cancelUpdate();
        rows.requery();
        scanFor(rows, e, s);
        msgBox(ScheduleEventsTexts::tr("The event could not be cancelled: %1\r\n\r\nNothing was "
                                       "changed.")
                   .arg(err.message()),
               MsgButtons::Ok, MsgIcon::Warning, ScheduleEventsTexts::tr("Cancel Event"));
        return false;
    }
    return true;
}

bool CancelEventAtRow(Recordset &rows)
{
    return CancelEventAtRow(DEVanto::instance(), rows);
}

} // namespace vanto
