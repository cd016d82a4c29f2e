/*
 * Decides from facts gathered beforehand whether to show a reminder now, and for which day.
 * decide() passes over households outside their survey week, takes the earliest waiting day among
 * the rest, and only then checks whether the current stretch has had its reminder. Nothing here
 * reads a clock or a file: the moment comes in as a parameter.
 */
#include "ReminderRules.h"

#include "schedule/FinalizeDays.h"
#include "schedule/HouseholdContext.h"

namespace vanto::remind {

bool ReminderRules::inSurveyWeek(const QDate &scheduleBegin, const QDate &day)
{
    if (!scheduleBegin.isValid() || !day.isValid())
        return false;
    const QDate monday = WeekBeginOf(scheduleBegin);
    return day >= monday && day <= monday.addDays(6);
}

QDate ReminderRules::firstWaitingDay(const HouseholdWeek &household, const QDateTime &now,
                                     const QTime &reminderTime)
{
    const QDate today = now.date();
    if (!inSurveyWeek(household.scheduleBegin, today) || household.members.isEmpty())
        return {};
    for (QDate day = WeekBeginOf(household.scheduleBegin); day <= today; day = day.addDays(1)) {
        // Earlier days count at any hour. With a 19:00 reminder time, a Wednesday run at 18:30
        // looks no further than Tuesday.
        if (day == today && now.time() < reminderTime)
            break;
        for (const QHash<QDate, QString> &member : household.members) {
            // A day without a status row is passed on as a null string.
            if (dayIsWaiting(day, member.value(day), now))
                return day;
        }
    }
    return {};
}

QDateTime ReminderRules::lastReminderTime(const QDateTime &now, const QTime &reminderTime)
{
    const QDateTime todays(now.date(), reminderTime);
    // With 19:00 as reminder time, Tuesday 18:30 gives Monday 19:00, and Tuesday 19:00 exactly
    // gives Tuesday 19:00.
    return now >= todays ? todays : QDateTime(now.date().addDays(-1), reminderTime);
}

ReminderRules::Decision ReminderRules::decide(const ReminderFacts &facts, const QDateTime &now)
{
    if (!facts.enabled)
        return {Outcome::Off, {}};
    bool inWeek = false;
    QDate first;
    for (const HouseholdWeek &h : facts.households) {
        if (!inSurveyWeek(h.scheduleBegin, now.date()))
            continue;
        inWeek = true;
        const QDate waiting = firstWaitingDay(h, now, facts.reminderTime);
        if (waiting.isValid() && (!first.isValid() || waiting < first))
            first = waiting;
    }
    if (!inWeek)
        return {Outcome::OutsideWeek, {}};
    if (!first.isValid())
        return {Outcome::NothingWaiting, {}};
    // A moment after now is no reminder of this stretch: the clock was put
    // back, or the file was written by hand.
    const QDateTime &last = facts.lastReminder;
    if (last.isValid() && last <= now && last >= lastReminderTime(now, facts.reminderTime))
        return {Outcome::AlreadyReminded, first};
    return {Outcome::Remind, first};
}

} // namespace vanto::remind
