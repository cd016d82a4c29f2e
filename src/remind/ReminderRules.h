#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QTime>

namespace vanto::remind {

// What the survey file says of one household: its survey week and, for
// each member, the Finalize_Status of each day that has one.
struct HouseholdWeek
{
    QDate scheduleBegin; // Groups.Schedule_Begin; null before the interview is finished
    QList<QHash<QDate, QString>> members;
};

// Everything the decision needs, read beforehand.
struct ReminderFacts
{
    bool enabled = true;       // [Survey] Reminders
    QTime reminderTime{19, 0}; // [Survey] ReminderTime
    QDateTime lastReminder;    // invalid when none was shown
    QList<HouseholdWeek> households;
};

// Whether the household is reminded now, and of which day. At most one
// reminder is shown between one day's reminder time and the next, at the
// first run in that stretch that finds a day waiting: the run at the
// reminder time, or the first one after it when the computer was off.
class ReminderRules
{
public:
    enum class Outcome
    {
        Off,             // the survey turned reminders off
        OutsideWeek,     // no household is in its survey week today
        NothingWaiting,  // every day that can be finalized is
        AlreadyReminded, // a reminder was shown since the last reminder time
        Remind
    };

    struct Decision
    {
        Outcome outcome = Outcome::Off;
        QDate day; // the earliest day waiting, for Remind
    };

    static Decision decide(const ReminderFacts &facts, const QDateTime &now);

    // The survey week of a Schedule_Begin: its Monday and the six days after.
    static bool inSurveyWeek(const QDate &scheduleBegin, const QDate &day);
    // The earliest day of the household's week that waits at `now`; today
    // only once the reminder time has come. Null when none does.
    static QDate firstWaitingDay(const HouseholdWeek &household, const QDateTime &now,
                                 const QTime &reminderTime);
    // The last reminder time at or before now.
    static QDateTime lastReminderTime(const QDateTime &now, const QTime &reminderTime);
};

} // namespace vanto::remind
