/*
 * Checks when a day can be finalized and when it still waits for it. A past day qualifies at once,
 * today only after noon, and a future or missing date not at all. A day that qualifies waits until
 * its status is F.
 */
#include "QtPrinters.h"

#include "schedule/FinalizeDays.h"

#include <gtest/gtest.h>

using namespace vanto;

namespace {

TEST(FinalizeDays, ADayWaitsOnceItCanBeFinalizedUntilItIs)
{
    const QDate wednesday(2029, 5, 16);
    struct Case
    {
        const char *name;
        QDate day;
        QString status;
        QTime now;
        bool canBe;
        bool waits;
    };
    // Noon itself is still too early: 12:00:00 fails and 12:00:01 passes. Status "I" or none keeps
    // a day waiting.
    const Case cases[] = {
        {"yesterday, not begun", wednesday.addDays(-1), "", QTime(9, 0), true, true},
        {"yesterday, begun", wednesday.addDays(-1), "I", QTime(9, 0), true, true},
        {"yesterday, finalized", wednesday.addDays(-1), "F", QTime(9, 0), true, false},
        {"today at noon", wednesday, "", QTime(12, 0), false, false},
        {"today just after noon", wednesday, "", QTime(12, 0, 1), true, true},
        {"today in the evening, finalized", wednesday, "F", QTime(20, 0), true, false},
        {"tomorrow", wednesday.addDays(1), "", QTime(23, 0), false, false},
        {"no date", QDate(), "", QTime(20, 0), false, false},
    };
    for (const Case &c : cases) {
        const QDateTime now(wednesday, c.now);
        EXPECT_EQ(dayCanBeFinalized(c.day, now), c.canBe) << c.name;
        EXPECT_EQ(dayIsWaiting(c.day, c.status, now), c.waits) << c.name;
    }
}

} // namespace
