/*
 * Checks ReminderRules::decide, which gets its facts and the current moment as arguments, so no
 * clock, survey file or bus is involved. In the first test each Case row becomes a household
 * through week(), is put into ReminderFacts with the row's settings, and the decision is compared
 * with the row's outcome and day. The second test builds several households by hand to see how
 * their weeks combine. Days are counted from Sunday 13 December 2026: 1 to 7 are the survey week,
 * 0 and 8 lie just outside it.
 */
#include "QtPrinters.h"

#include "remind/ReminderRules.h"

#include <gtest/gtest.h>

using namespace vanto::remind;
using Outcome = ReminderRules::Outcome;

namespace {

// A survey week from Monday 14 December 2026; two members. Each case lists
// the days (1 = Monday) each member has finalized.
struct Case
{
    const char *name;
    QList<int> finalizedByFirst;
    QList<int> finalizedBySecond;
    QDateTime now;
    // Null, written {} in the rows, stands for no reminder so far.
    QDateTime lastReminder;
    Outcome outcome;
    // With 0 the loop below does not check the day at all.
    int day = 0; // the day named, for Remind and AlreadyReminded
    // Rows are filled by position, so one that changes a later field must spell out those before
    // it, as the "turned off" row repeats day 0 and 19:00 to reach enabled.
    QTime reminderTime{19, 0};
    bool enabled = true;
    QDate scheduleBegin{2026, 12, 14};
};

QDateTime at(int day, int hour, int minute = 0)
{
    // at(3, 20) is 13 + 3 = Wednesday 16 December, 20:00.
    return QDateTime(QDate(2026, 12, 13).addDays(day), QTime(hour, minute));
}

HouseholdWeek week(const Case &c)
{
    HouseholdWeek h;
    h.scheduleBegin = c.scheduleBegin;
    // One hash per member, even when the member has finalized nothing; a day missing from a hash
    // is a day that member still has to finalize.
    for (const QList<int> &days : {c.finalizedByFirst, c.finalizedBySecond}) {
        QHash<QDate, QString> statuses;
        for (int d : days)
            statuses.insert(QDate(2026, 12, 13).addDays(d), QStringLiteral("F"));
        h.members.append(statuses);
    }
    return h;
}

TEST(ReminderRules, DecidesWhetherAndOfWhichDayToRemind)
{
    const QList<int> none;
    // Several rows sit on either side of a limit. Today counts from 19:00 itself but not at 18:59,
    // and with a reminder time of 08:00 not at 12:00 but at 12:05. A reminder silences the rest
    // until the next reminder time, not until midnight: one from Tuesday 19:15 still holds on
    // Wednesday at 10:00, while one from Wednesday 08:00 does not hold back that evening's.
    const Case cases[] = {
        {"yesterday waits", {1}, {1}, at(3, 20), {}, Outcome::Remind, 2},
        {"the earliest day of either member", {1, 2}, {1}, at(3, 20), {}, Outcome::Remind, 2},
        {"today after the reminder time", {1, 2}, {1, 2}, at(3, 19), {}, Outcome::Remind, 3},
        {"today before the reminder time",
         {1, 2},
         {1, 2},
         at(3, 18, 59),
         {},
         Outcome::NothingWaiting},
        {"an earlier day also before the reminder time",
         {1},
         {1},
         at(3, 9),
         {},
         Outcome::Remind,
         2},
        {"a begun day still waits", {1}, {1}, at(2, 20), {}, Outcome::Remind, 2},
        {"everything finalized", {1, 2, 3}, {1, 2, 3}, at(3, 22), {}, Outcome::NothingWaiting},
        {"today not before noon, whatever the reminder time",
         {1, 2},
         {1, 2},
         at(3, 12),
         {},
         Outcome::NothingWaiting,
         0,
         QTime(8, 0)},
        {"today after noon with an early reminder time",
         {1, 2},
         {1, 2},
         at(3, 12, 5),
         {},
         Outcome::Remind,
         3,
         QTime(8, 0)},
        {"before the survey week", none, none, at(0, 20), {}, Outcome::OutsideWeek},
        {"after the survey week", none, none, at(8, 20), {}, Outcome::OutsideWeek},
        {"the week's Sunday",
         {1, 2, 3, 4, 5, 6},
         {1, 2, 3, 4, 5, 6},
         at(7, 20),
         {},
         Outcome::Remind,
         7},
        {"a Schedule_Begin inside its week means that week",
         {1},
         {1},
         at(3, 20),
         {},
         Outcome::Remind,
         2,
         QTime(19, 0),
         true,
         QDate(2026, 12, 16)},
        {"no survey week yet",
         none,
         none,
         at(3, 20),
         {},
         Outcome::OutsideWeek,
         0,
         QTime(19, 0),
         true,
         QDate()},
        {"turned off", none, none, at(3, 20), {}, Outcome::Off, 0, QTime(19, 0), false},
        {"reminded this evening", {1}, {1}, at(3, 22), at(3, 19), Outcome::AlreadyReminded, 2},
        {"reminded yesterday evening, before today's time",
         {1},
         {1},
         at(3, 10),
         at(2, 19, 15),
         Outcome::AlreadyReminded,
         2},
        {"reminded yesterday evening, after today's time",
         {1},
         {1},
         at(3, 19),
         at(2, 19),
         Outcome::Remind,
         2},
        {"reminded this morning at login", {1}, {1}, at(3, 19), at(3, 8), Outcome::Remind, 2},
        {"a reminder later than now does not count",
         {1},
         {1},
         at(3, 20),
         at(3, 23),
         Outcome::Remind,
         2},
    };
    for (const Case &c : cases) {
        ReminderFacts facts;
        facts.enabled = c.enabled;
        facts.reminderTime = c.reminderTime;
        facts.lastReminder = c.lastReminder;
        facts.households = {week(c)};
        const ReminderRules::Decision d = ReminderRules::decide(facts, c.now);
        // Compared as int so that a failure prints plain numbers.
        EXPECT_EQ(int(d.outcome), int(c.outcome)) << c.name;
        if (c.day != 0) {
            EXPECT_EQ(d.day, QDate(2026, 12, 13).addDays(c.day)) << c.name;
        }
    }
}

TEST(ReminderRules, AFileOfSeveralHouseholdsNamesItsEarliestWaitingDay)
{
    ReminderFacts facts;
    HouseholdWeek planning; // its week starts next Monday
    planning.scheduleBegin = QDate(2026, 12, 21);
    planning.members = {{}};
    HouseholdWeek done;
    done.scheduleBegin = QDate(2026, 12, 14);
    done.members = {{{QDate(2026, 12, 14), "F"}, {QDate(2026, 12, 15), "F"}}};
    HouseholdWeek late;
    late.scheduleBegin = QDate(2026, 12, 14);
    late.members = {{{QDate(2026, 12, 14), "F"}}};
    HouseholdWeek empty; // no members: nobody to finalize anything
    empty.scheduleBegin = QDate(2026, 12, 14);
    facts.households = {planning, done, late, empty};
    // Wednesday 10:00 is before noon, so today does not count yet: done has nothing waiting, and
    // late, with only Monday finalized, gives Tuesday.
    const ReminderRules::Decision d = ReminderRules::decide(facts, at(3, 10));
    EXPECT_EQ(int(d.outcome), int(Outcome::Remind));
    EXPECT_EQ(d.day, QDate(2026, 12, 15));
    // Without late no household has a day waiting. The answer is NothingWaiting, not OutsideWeek,
    // although planning has not begun, because done is within its week.
    facts.households = {planning, done, empty};
    EXPECT_EQ(int(ReminderRules::decide(facts, at(3, 10)).outcome), int(Outcome::NothingWaiting));
}

} // namespace
