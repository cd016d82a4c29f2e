/*
 * Checks value conversions that need no database: reading a value that may be Null with a default,
 * parsing and matching the criteria used for searches, and turning values into their stored forms
 * and back. Column kinds decide how one value is written, and a parsed criterion keeps the type
 * that decides how it is compared. Input that cannot be used is covered too: it gives the default,
 * a failed parse or the text unchanged, depending on the function.
 */
#include "QtPrinters.h"

#include "database/FindCriterion.h"
#include "database/NullReaders.h"
#include "database/SqlValue.h"

#include <gtest/gtest.h>

using namespace vanto;

namespace {

TEST(NullReaders, GiveTheDefaultForNullAndConvertOtherwise)
{
    EXPECT_EQ(NullToInt(QVariant(), 7), 7);
    EXPECT_EQ(NullToInt(QVariant(12), 7), 12);
    EXPECT_EQ(NullToInt(QVariant("42"), 7), 42);
    EXPECT_EQ(NullToInt(QVariant(40000), 7), 7) << "does not fit 16 bits";
    EXPECT_EQ(NullToLong(QVariant(12002001), 0), 12002001);
    // The value 2 to the power of 40 does not fit 32 bits, so the default is given and not a
    // number with its upper bits cut off.
    EXPECT_EQ(NullToLong(QVariant(qlonglong(1) << 40), -1), -1);
    EXPECT_EQ(NullToLong(QVariant(2.5), 0), 3) << "rounds half away from zero";
    EXPECT_EQ(NullToStr(QVariant(), "none"), "none");
    EXPECT_EQ(NullToStr(QVariant(5), ""), "5");
    EXPECT_EQ(NullToStr(QVariant(QDate(2026, 5, 14)), ""), "2026-05-14");
    EXPECT_FALSE(NullToBool(QVariant(), false));
    EXPECT_TRUE(NullToBool(QVariant(), true));
    // True may be stored as -1 as well as 1, so both have to be read as true.
    EXPECT_TRUE(NullToBool(QVariant(-1), false));
    EXPECT_FALSE(NullToBool(QVariant(0), true));
    EXPECT_TRUE(NullToBool(QVariant("True"), false));
    // A date without a time is read as midnight, and below, a time without a date is placed on
    // zeroDate, so both readers can return a QDateTime.
    EXPECT_EQ(NullToDate(QVariant(QDate(2026, 5, 14))), QDateTime(QDate(2026, 5, 14), QTime(0, 0)));
    EXPECT_EQ(NullToDate(QVariant("2026-05-14 08:30:00")),
              QDateTime(QDate(2026, 5, 14), QTime(8, 30)));
    EXPECT_FALSE(NullToTime(QVariant()).isValid()) << "no time";
    EXPECT_EQ(NullToTime(QVariant(QTime(23, 59, 59))), QDateTime(zeroDate(), QTime(23, 59, 59)));
}

TEST(FindCriterion, ParsesTheFormsTheProgramWrites)
{
    struct Case
    {
        QString text;
        QString column;
        QVariant value;
    };
    // Brackets around a column are dropped and a doubled quote stands for one. A two-digit year
    // falls in the century that suits it, 26 giving 2026 and 99 giving 1999. True becomes the
    // number 1, the form in which booleans are stored.
    const Case cases[] = {
        {"Location_ID = 101", "Location_ID", qlonglong(101)},
        {"[Event_Id]=-3", "Event_Id", qlonglong(-3)},
        {"Name = 'O''Brien'", "Name", QString("O'Brien")},
        {"Day_Finalize_Date = #5-14-26#", "Day_Finalize_Date", QDate(2026, 5, 14)},
        {"Day_Finalize_Date = #12-1-99#", "Day_Finalize_Date", QDate(1999, 12, 1)},
        {"D = #5/14/2026#", "D", QDate(2026, 5, 14)},
        {"D = #2026-05-14#", "D", QDate(2026, 5, 14)},
        {"Current = True", "Current", qlonglong(1)},
    };
    for (const Case &c : cases) {
        const auto parsed = FindCriterion::parse(c.text);
        // The result is dereferenced below, so the test has to stop when nothing was parsed.
        ASSERT_TRUE(parsed) << c.text.toStdString();
        EXPECT_EQ(parsed->column, c.column);
        EXPECT_EQ(parsed->value, c.value) << c.text.toStdString();
    }
    // Refused in turn: an operator other than the equals sign, a missing column, a month 13, and a
    // bare word as the value.
    for (const char *bad : {"Location_ID > 3", "= 3", "D = #13-40-26#", "A = B"})
        EXPECT_FALSE(FindCriterion::parse(bad)) << bad;
}

TEST(FindCriterion, MatchesByKindAndNeverMatchesNull)
{
    const auto num = *FindCriterion::parse("X = 4");
    EXPECT_TRUE(num.matches(4));
    EXPECT_TRUE(num.matches(4.0));
    // Null matches nothing, as in SQL, and text that is no number is a mismatch rather than an
    // error.
    EXPECT_FALSE(num.matches(QVariant()));
    EXPECT_FALSE(num.matches("four"));
    const auto date = *FindCriterion::parse("X = #5-14-26#");
    EXPECT_TRUE(date.matches(QDate(2026, 5, 14)));
    EXPECT_TRUE(date.matches(QDateTime(QDate(2026, 5, 14), QTime(0, 0))));
    // A date criterion means midnight of that day, so the same day at nine o'clock does not match.
    EXPECT_FALSE(date.matches(QDateTime(QDate(2026, 5, 14), QTime(9, 0))));
    const auto flag = *FindCriterion::parse("X = True");
    EXPECT_TRUE(flag.matches(true));
    EXPECT_FALSE(flag.matches(false));
}

TEST(SqlValue, StoredFormsFollowTheColumnKind)
{
    const QDateTime dt(QDate(2026, 5, 14), QTime(8, 5, 0));
    // One value gives three texts, because the kind of the column and not the type of the value
    // decides which parts are stored.
    EXPECT_EQ(toStoredValue(dt, ColumnKind::Time), QVariant("08:05:00"));
    EXPECT_EQ(toStoredValue(dt, ColumnKind::Date), QVariant("2026-05-14"));
    EXPECT_EQ(toStoredValue(dt, ColumnKind::DateTime), QVariant("2026-05-14 08:05:00"));
    EXPECT_EQ(toStoredValue(true, ColumnKind::Plain), QVariant(1));
    // A boolean column stores 1 for true whatever number came in, so a query that compares with 1
    // also finds rows set with -1.
    EXPECT_EQ(toStoredValue(-1, ColumnKind::Boolean), QVariant(1));
    EXPECT_EQ(fromStoredValue("garbage", ColumnKind::Date), QVariant("garbage"))
        << "unreadable text is kept, not lost";
    // For a time column a date in front is ignored, and only the time of day is kept.
    EXPECT_EQ(fromStoredValue("1899-12-30 07:30:00", ColumnKind::Time), QVariant(QTime(7, 30)));
}

} // namespace
