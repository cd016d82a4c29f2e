#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

// Decisions of the weekly calendar that need no window: how each day column
// shows for its finalize status, which day the member must finalize when
// the calendar opens, and which days a finalization runs through.
namespace vanto::weekly {

// What a dragged day column carries.
inline constexpr char DayColumnMimeType[] = "application/x-vanto-daily-view";

struct ColumnPlan
{
    bool visible = true;
    QString activityType;     // "T" planned, "F" final
    bool timeScale = false;   // set before the day is loaded
    bool toggleButton = true; // left as it is unless cleared
    bool clearToggle = false;
    bool takesSpace = true; // whether the next column moves right
};

// The heading band of a day waiting to be finalized: a light orange (an
// OLE colour, 0x00BBGGRR) under the window text.
inline constexpr quint32 WaitingMarkColour = 0x0078C8FF;

// status: "" not begun, "I" begun, "F" finalized.
ColumnPlan columnPlan(const QString &status);

struct OpeningCheck
{
    enum class Action
    {
        Nothing,
        TooEarly,
        Finalize
    };
    Action action = Action::Nothing;
    int day = -1; // 1..7, for Finalize
    QDate date;   // the day to finalize
};

// Looks at the days of the week in order; statuses[0] is Monday's.
OpeningCheck checkDaysToFinalize(const QDate &weekBegin, const QVector<QString> &statuses,
                                 const QDateTime &now);

// The days a finalization starting on day `startDay` (date `startDate`)
// runs through: from it up to today, leaving today out before noon.
// Empty when the start lies after today.
QVector<int> daysToFinalize(int startDay, const QDate &startDate, const QDateTime &now);

// Whether the time of day still counts as morning (12:00 included).
bool isMorning(const QTime &t);

} // namespace vanto::weekly
