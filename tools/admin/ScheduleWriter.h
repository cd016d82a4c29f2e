#pragma once

#include "database/Sqlite.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace vanto::admin {

// One entry of a member's day: an activity (activity > 0) or a trip. Times are
// "HH:MM" on the five-minute grid, "24:00" for midnight at the end of the day.
// An activity without a start has an unknown time and lasts `minutes`.
struct Step
{
    int activity = 0;
    int place = 101;
    int mode = 0;
    const char *start = nullptr;
    const char *end = nullptr;
    int minutes = 0;
    const char *with = "|:";
    const char *from = nullptr;
    const char *to = nullptr;
    const char *note = nullptr;
};

// Where and how a version of an event is stored.
struct EventPlace
{
    int person = 0;
    QDate week;  // Week_Beg_Date
    int day = 8; // 1..7, 8 = any day
    QString status = QStringLiteral("T");
    int vehicle = 0; // household vehicle for trips by a vehicle mode, 0 none
    QDateTime entered;
};

// Writes Schedule rows of one household as the program stores them, giving
// event ids from 1 in the order written.
class ScheduleWriter
{
public:
    ScheduleWriter(Connection &db, int groupId);

    // A new event at sequence 1, current, type "A"; returns its Event_ID.
    int add(const EventPlace &where, const Step &step);
    // A given version of an existing event.
    void write(int eventId, int sequence, bool current, const EventPlace &where, const Step &step);
    int newEventId() { return ++m_lastEventId; }

private:
    Statement m_insert;
    int m_groupId;
    int m_lastEventId = 0;
};

// "HH:MM" as a stored time; "24:00" is the end of the day, 23:59:59.
QTime stepTime(const char *text);
// Minutes from start to end of a step with both times.
int stepMinutes(const Step &step);

} // namespace vanto::admin
