/*
 * Checks the time zone helpers against fixed dates in 2002: the bias, conversion both ways between
 * local time and UTC, and the text shown for a zone. The expected numbers hold only in the pinned
 * zone. Conversions and zone texts are tables of cases, and each failure prints the input that
 * caused it.
 */
#include "ProgramParts.h"
#include "QtPrinters.h"

#include "util/Clock.h"
#include "util/TimeZoneInfo.h"

#include <ctime>
#include <gtest/gtest.h>

using namespace vanto;

namespace {

// Pinned to America/Los_Angeles: eight hours west of UTC in standard time,
// seven in summer.
// The test main pins the time zone to America/Los_Angeles.
class TimeZoneTest : public ::testing::Test
{
protected:
    // Puts the clock back after each test, so a moment set here does not reach the next one.
    ProgramParts parts;
};

// The bias is in minutes west of UTC: 8 * 60 = 480. It stays 480 in July, when the offset in force
// is seven hours, or 420.
TEST_F(TimeZoneTest, TheBiasIsTheStandardOffsetInSummerAndWinter)
{
    for (const QDate &d : {QDate(2002, 11, 13), QDate(2002, 7, 1)}) {
        Clock::set(QDateTime(d, QTime(12, 0)));
        EXPECT_EQ(TimeZoneBias(), 480) << d.toString(Qt::ISODate).toStdString();
    }
    EXPECT_FALSE(TimeZoneName().isEmpty());
}

TEST_F(TimeZoneTest, ConversionsUseTheOffsetInForceAtThatMoment)
{
    struct Case
    {
        QDateTime local;
        QDateTime utc;
    };
    const Case cases[] = {
        {QDateTime(QDate(2002, 11, 13), QTime(0, 0)), QDateTime(QDate(2002, 11, 13), QTime(8, 0))},
        {QDateTime(QDate(2002, 11, 12), QTime(20, 30)),
         QDateTime(QDate(2002, 11, 13), QTime(4, 30))},
        // Half an hour before the spring change: still standard time.
        {QDateTime(QDate(2002, 4, 7), QTime(1, 30)), QDateTime(QDate(2002, 4, 7), QTime(9, 30))},
        // Summer: seven hours, as the GPS units record true UTC.
        {QDateTime(QDate(2002, 7, 1), QTime(12, 0)), QDateTime(QDate(2002, 7, 1), QTime(19, 0))},
        {QDateTime(QDate(2002, 7, 1), QTime(23, 59, 59)),
         QDateTime(QDate(2002, 7, 2), QTime(6, 59, 59))},
    };
    for (const Case &c : cases) {
        const QDateTime utc = LocalToUtc(c.local);
        // Date and time are compared separately because the table's UTC values are built as local
        // QDateTimes, and == would compare the moments they stand for. Evening cases also cross
        // midnight: 20:30 plus eight hours is 04:30 the next day.
        EXPECT_EQ(utc.date(), c.utc.date()) << c.local.toString().toStdString();
        EXPECT_EQ(utc.time(), c.utc.time()) << c.local.toString().toStdString();
        const QDateTime back = UtcToLocal(c.utc);
        EXPECT_EQ(back.date(), c.local.date()) << c.utc.toString().toStdString();
        EXPECT_EQ(back.time(), c.local.time()) << c.utc.toString().toStdString();
    }
    EXPECT_FALSE(LocalToUtc(QDateTime()).isValid());
}

TEST_F(TimeZoneTest, ANameIsCutAtItsFirstNul)
{
    EXPECT_EQ(TrimAtNul(QStringLiteral("Pacific Standard Time")), "Pacific Standard Time");
    // The length is given because fromUtf16 would otherwise stop at the first NUL itself: 7
    // letters, 2 NULs and 4 letters make 13.
    EXPECT_EQ(TrimAtNul(QString::fromUtf16(u"Pacific\0\0junk", 13)), "Pacific");
    EXPECT_EQ(TrimAtNul(QString()), "");
}

// A name of blanks counts as no name. The sign belongs to the whole offset: -(3 * 3600 + 1800) is
// -12600 seconds and shows as -03:30, not -04:30. Zero takes a plus.
TEST_F(TimeZoneTest, AZoneWithoutANameShowsItsOffsetFromUtc)
{
    struct Case
    {
        const char *name;
        int eastSeconds;
        const char *shown;
    };
    const Case cases[] = {
        {"Pacific Standard Time", -8 * 3600, "Pacific Standard Time"},
        {"", -8 * 3600, "UTC-08:00"},
        {"  ", 5 * 3600 + 1800, "UTC+05:30"},
        {"", 0, "UTC+00:00"},
        {"", -(3 * 3600 + 1800), "UTC-03:30"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZoneText(QString::fromUtf8(c.name), c.eastSeconds).toStdString(), c.shown)
            << c.eastSeconds;
}

} // namespace
