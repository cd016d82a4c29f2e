/*
 * Puts pairs of sendings and a list of archive paths through the ordering rules and compares the
 * outcome with tables written out by hand. isOlderSending weighs a sending against a stored one,
 * while inSendingOrder arranges paths by the day that dayInArchiveName reads from the file name.
 * Both treat days 30 and 31 as coming before 1.
 */
#include "admin/backoffice/SendingOrder.h"

#include <gtest/gtest.h>

using namespace vanto::admin;

TEST(SendingOrder, OlderByEntriesThenFinalizedThenDay)
{
    const struct
    {
        // An earlier field outweighs the later ones: in "less finalized" 3 against 4 decides,
        // although day 12 is after day 10.
        const char *name;
        Sending sending;
        Sending stored;
        // Equal sendings count as not older, and so does day 3 against a stored day of 0.
        bool older;
    } cases[] = {
        {"earlier entry", {"2026-12-14 08:00:00", 9, 20}, {"2026-12-15 08:00:00", 0, 1}, true},
        {"later entry", {"2026-12-15 08:00:00", 0, 1}, {"2026-12-14 08:00:00", 9, 20}, false},
        {"no entry yet", {"", 0, 12}, {"2026-12-14 08:00:00", 0, 10}, true},
        {"less finalized", {"2026-12-14 08:00:00", 3, 12}, {"2026-12-14 08:00:00", 4, 10}, true},
        {"more finalized", {"2026-12-14 08:00:00", 4, 9}, {"2026-12-14 08:00:00", 3, 10}, false},
        {"earlier day", {"2026-12-14 08:00:00", 4, 9}, {"2026-12-14 08:00:00", 4, 10}, true},
        {"later day", {"2026-12-14 08:00:00", 4, 10}, {"2026-12-14 08:00:00", 4, 9}, false},
        {"same day", {"2026-12-14 08:00:00", 4, 10}, {"2026-12-14 08:00:00", 4, 10}, false},
        {"day after the month's turn", {"x", 0, 1}, {"x", 0, 31}, false},
        {"day before the month's turn", {"x", 0, 31}, {"x", 0, 1}, true},
        {"stored before days were kept", {"x", 0, 3}, {"x", 0, 0}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isOlderSending(c.sending, c.stored), c.older) << c.name;
}

// Each household's sendings by their days, in the places they held; the
// month's turn keeps 30 and 31 before 1.
TEST(SendingOrder, HouseholdsSendingsInDayOrder)
{
    EXPECT_EQ(dayInArchiveName(QStringLiteral("Grp_251_10.zip")), 10);
    EXPECT_EQ(dayInArchiveName(QStringLiteral("notes.zip")), 0);
    const QStringList given{
        QStringLiteral("in/Grp_251_10.zip"), QStringLiteral("in/Grp_101_2.zip"),
        QStringLiteral("in/Grp_251_9.zip"),  QStringLiteral("other.zip"),
        QStringLiteral("in/Grp_101_31.zip"), QStringLiteral("in/Grp_101_30.zip"),
        QStringLiteral("in/Grp_251_11.zip"),
    };
    // Group 251 held places 0, 2 and 6 and gets them back as 9, 10, 11; group 101 held 1, 4 and 5
    // and gets 30, 31, 2. The name without a day stays at place 3.
    const QStringList expected{
        QStringLiteral("in/Grp_251_9.zip"),  QStringLiteral("in/Grp_101_30.zip"),
        QStringLiteral("in/Grp_251_10.zip"), QStringLiteral("other.zip"),
        QStringLiteral("in/Grp_101_31.zip"), QStringLiteral("in/Grp_101_2.zip"),
        QStringLiteral("in/Grp_251_11.zip"),
    };
    EXPECT_EQ(inSendingOrder(given), expected);
}
