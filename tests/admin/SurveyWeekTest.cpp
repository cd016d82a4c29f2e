/*
 * Checks the week arithmetic against a table of days: the Monday that starts a day's week, the
 * next week to survey and the week now running. The dates are fixed, so the result does not depend
 * on the day the test runs.
 */
#include "admin/SurveyWeek.h"
#include "AdminTestUtil.h"

#include <gtest/gtest.h>

using namespace vanto::admin;

// 2027-01-11 is a Monday.
TEST(SurveyWeek, DatesOfTheDemoWeeks)
{
    const struct
    {
        // On a Monday the running week is still the one before: January 11 gives January 4, and
        // January 12 gives January 11. The last row crosses the year's end.
        QDate today, weekBegin, next, running;
    } table[] = {
        {{2027, 1, 11}, {2027, 1, 11}, {2027, 1, 18}, {2027, 1, 4}},  // Monday
        {{2027, 1, 12}, {2027, 1, 11}, {2027, 1, 18}, {2027, 1, 11}}, // Tuesday
        {{2027, 1, 13}, {2027, 1, 11}, {2027, 1, 18}, {2027, 1, 11}}, // Wednesday
        {{2027, 1, 16}, {2027, 1, 11}, {2027, 1, 18}, {2027, 1, 11}}, // Saturday
        {{2027, 1, 17}, {2027, 1, 11}, {2027, 1, 18}, {2027, 1, 11}}, // Sunday: next is tomorrow
        {{2026, 12, 31}, {2026, 12, 28}, {2027, 1, 4}, {2026, 12, 28}},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(weekBeginOf(row.today), row.weekBegin);
        EXPECT_EQ(nextSurveyWeek(row.today), row.next);
        EXPECT_EQ(runningSurveyWeek(row.today), row.running);
    }
}
