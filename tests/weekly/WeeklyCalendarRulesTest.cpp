/*
 * Tests the calendar's date and status rules as plain functions, with no window or database.
 * Tables of finalize statuses and times check which day is asked for on opening and which days a
 * run then covers; the last test checks how a status shapes its column. The time is passed in as
 * an argument, so the program's clock plays no part.
 */
#include "QtPrinters.h"

#include "schedule/DayNames.h"
#include "weekly/WeeklyCalendarRules.h"

#include <gtest/gtest.h>

using namespace vanto::weekly;

namespace {

const QDate Monday(2029, 5, 14);

// Day 1 is the Monday itself, so at(0, 20) is Sunday evening before the week and at(8, 9) is the
// Monday morning after it.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(Monday.addDays(day - 1), QTime(hour, minute));
}

TEST(WeeklyCalendarRules, WhichDayToFinalizeOnOpening)
{
    using A = OpeningCheck::Action;
    struct Case
    {
        const char *name;
        QVector<QString> statuses;
        QDateTime now;
        A action;
        int day;
    };
    const Case cases[] = {
        {"before the week", {"", "", "", "", "", "", ""}, at(0, 20), A::Nothing, -1},
        {"a past day first", {"", "", "", "", "", "", ""}, at(3, 14), A::Finalize, 1},
        {"finalized days skipped", {"F", "F", "", "", "", "", ""}, at(3, 14), A::Finalize, 3},
        {"today before noon", {"F", "F", "", "", "", "", ""}, at(3, 10), A::TooEarly, 3},
        {"noon is still morning", {"F", "F", "", "", "", "", ""}, at(3, 12), A::TooEarly, 3},
        {"today after noon", {"F", "F", "", "", "", "", ""}, at(3, 12, 1), A::Finalize, 3},
        {"a begun day, even ahead", {"F", "F", "", "I", "", "", ""}, at(3, 10), A::TooEarly, 3},
        {"begun today in the morning", {"F", "F", "I", "", "", "", ""}, at(3, 9), A::Finalize, 3},
        {"all finalized", {"F", "F", "F", "F", "F", "F", "F"}, at(8, 9), A::Nothing, -1},
    };
    for (const Case &c : cases) {
        const OpeningCheck check = checkDaysToFinalize(Monday, c.statuses, c.now);
        EXPECT_EQ(check.action, c.action) << c.name;
        // With nothing to do there is no day to compare, so the -1 in those cases is not checked.
        if (c.action != A::Nothing) {
            EXPECT_EQ(check.day, c.day) << c.name;
            EXPECT_EQ(check.date, Monday.addDays(c.day - 1)) << c.name;
        }
    }
}

TEST(WeeklyCalendarRules, DaysAFinalizationRunsThrough)
{
    struct Case
    {
        const char *name;
        int start;
        QDateTime now;
        QVector<int> days;
    };
    // A run goes from the start day to today, or to yesterday before noon. From Monday, Wednesday
    // at 15:00 gives 1, 2, 3 and at 11:00 gives 1, 2; a start that is not yet due gives an empty
    // list.
    const Case cases[] = {
        {"Monday on Wednesday afternoon", 1, at(3, 15), {1, 2, 3}},
        {"Monday on Wednesday morning", 1, at(3, 11), {1, 2}},
        {"today in the afternoon", 3, at(3, 18), {3}},
        {"today in the morning", 3, at(3, 8), {}},
        {"a future day", 4, at(3, 18), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(daysToFinalize(c.start, Monday.addDays(c.start - 1), c.now), c.days) << c.name;
}

TEST(WeeklyCalendarRules, ColumnsFollowTheFinalizeStatus)
{
    // A finalized column is both hidden and without room, so its neighbours can close up.
    const ColumnPlan finalized = columnPlan("F");
    EXPECT_FALSE(finalized.visible);
    EXPECT_FALSE(finalized.takesSpace);
    EXPECT_EQ(finalized.activityType, "F");

    const ColumnPlan begun = columnPlan("I");
    EXPECT_TRUE(begun.visible);
    EXPECT_EQ(begun.activityType, "T");
    // The plan asks for a time scale on a begun day, though the window test finds such a day as a
    // list once its plans are loaded.
    EXPECT_TRUE(begun.timeScale);
    EXPECT_FALSE(begun.clearToggle);

    const ColumnPlan open = columnPlan("");
    EXPECT_TRUE(open.visible);
    EXPECT_EQ(open.activityType, "T");
    EXPECT_FALSE(open.timeScale);
    EXPECT_TRUE(open.clearToggle);
    EXPECT_EQ(vanto::englishWeekdayName(2), "Tuesday");
}

} // namespace
