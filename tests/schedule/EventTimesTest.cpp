/*
 * Pins down how times move between stored values, minutes of the day, clock entries and list
 * positions, and how chosen ids are stored as text. The end of the day runs through nearly all of
 * it: it is stored as 23:59:59, counts as 1440 minutes and reads as 12:00 am, which keeps it apart
 * from midnight at 0. Unknown times are -1 as minutes. Most tests are plain tables of cases; the
 * last one reads events back from the database.
 */
#include "ScheduleFixture.h"

#include "schedule/EventTimes.h"
#include "schedule/ListSelection.h"

using namespace vanto;

namespace {

TEST(EventTimes, MinutesOfDayCountsTheEndOfDayAs1440)
{
    // Null gives -1 because 0 is already a real time, midnight.
    EXPECT_EQ(MinutesOfDay(QVariant()), -1);
    EXPECT_EQ(MinutesOfDay(QVariant(QTime(0, 0))), 0);
    EXPECT_EQ(MinutesOfDay(QVariant(QTime(17, 40))), 1060);
    EXPECT_EQ(MinutesOfDay(QVariant(QTime(23, 59, 59))), 1440);
    EXPECT_EQ(MinutesOfDay(QVariant(QTime(23, 55))), 1435);
    // Only the time part of a date-time counts; the date is ignored.
    EXPECT_EQ(MinutesOfDay(QVariant(QDateTime(QDate(1899, 12, 30), QTime(23, 59, 59)))), 1440)
        << "a stored date-time at the end of the day";
    EXPECT_EQ(MinutesOfDay(QVariant(QDateTime(QDate(1899, 12, 30), QTime(8, 5)))), 485);
    EXPECT_EQ(MinutesOfDay(QVariant("07:45:00")), 465) << "as a survey file stores it";
    // And back: the end of the day is stored as 23:59:59.
    for (int m : {0, 465, 1435, 1440})
        EXPECT_EQ(MinutesOfDay(QVariant(timeOfMinutes(m))), m) << m;
    EXPECT_EQ(timeOfMinutes(1440), QTime(23, 59, 59));
    // The counterpart of null giving -1: an unknown minute count turns into an invalid time, not
    // midnight.
    EXPECT_FALSE(timeOfMinutes(-1).isValid());
}

TEST(EventTimes, ClockEntriesAndTheirTimes)
{
    // A clock entry as read from the lists; isEnd matters only for 12:00 AM, which is the one
    // entry that can mean either end of the day.
    struct Case
    {
        int hour;
        int minute;
        bool am;
        bool isEnd;
        QTime expected;
    };
    const Case cases[] = {
        {12, 0, true, false, QTime(0, 0)},      // a start at 12 AM is midnight
        {12, 0, true, true, QTime(23, 59, 59)}, // an end at 12 AM is the end of the day
        {12, 5, true, true, QTime(0, 5)},       // only 12:00 AM ends the day
        {12, 55, true, true, QTime(0, 55)},     {12, 30, true, false, QTime(0, 30)},
        {12, 0, false, true, QTime(12, 0)},     {12, 0, false, false, QTime(12, 0)},
        {9, 5, true, false, QTime(9, 5)},       {11, 55, false, true, QTime(23, 55)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(timeFromClock(c.hour, c.minute, c.am, c.isEnd), c.expected)
            << c.hour << ":" << c.minute << (c.am ? " AM" : " PM") << (c.isEnd ? " end" : "");
}

TEST(EventTimes, StoredTimesShowInTheLists)
{
    // Expected list positions for a stored time. unknownEntry says that the lists start with
    // "(?)", which moves each known time down by one and leaves position 0 for no time.
    struct Case
    {
        std::optional<QTime> time;
        bool unknownEntry;
        int hourPos;
        int minutePos;
        bool am;
    };
    // Hours start at 1 and minutes go in steps of five, rounded down: for 7:23 the hour is at 7 -
    // 1 = 6 and the minute at 23 / 5 = 4. 13:05 is 1 PM, so positions 0 and 1.
    const Case cases[] = {
        {QTime(0, 0), false, 11, 0, true},       // 12 AM, "00"
        {QTime(23, 59, 59), false, 11, 0, true}, // the end of the day reads 12:00 AM
        {QTime(7, 23), false, 6, 4, true},       // 7:23 shows as "20"
        {QTime(7, 23), true, 7, 5, true},        // one further down behind "(?)"
        {QTime(12, 0), false, 11, 0, false},     {QTime(13, 5), false, 0, 1, false},
        {std::nullopt, true, 0, 0, true},
    };
    for (const Case &c : cases) {
        const ClockPositions p = clockPositions(c.time, c.unknownEntry);
        const std::string name = c.time ? c.time->toString().toStdString() : "none";
        EXPECT_EQ(p.hourPos, c.hourPos) << name;
        EXPECT_EQ(p.minutePos, c.minutePos) << name;
        EXPECT_EQ(p.am, c.am) << name;
    }
}

TEST(EventTimes, HourAndMinuteListsAreUnknownOrSetTogether)
{
    // Positions in lists where 0 is "(?)". The list changed last decides: the other one follows it
    // to unknown, or leaves unknown for its first real entry, and a pair that already agrees is
    // left alone.
    struct Case
    {
        int hour, minute;
        bool hourChanged;
        int hourAfter, minuteAfter;
    };
    const Case cases[] = {
        {3, 0, true, 3, 1},  // hour chosen: minute goes to "00"
        {3, 0, false, 0, 0}, // minute set to "(?)": hour follows
        {0, 4, true, 0, 0},  // hour set to "(?)": minute follows
        {0, 4, false, 1, 4}, // minute chosen: hour goes to the first hour
        {3, 4, true, 3, 4},  {0, 0, false, 0, 0},
    };
    for (const Case &c : cases) {
        const PairPositions p = pairTimePositions(c.hour, c.minute, c.hourChanged);
        EXPECT_EQ(p.hourPos, c.hourAfter) << c.hour << "/" << c.minute;
        EXPECT_EQ(p.minutePos, c.minuteAfter) << c.hour << "/" << c.minute;
    }
}

TEST(EventTimes, SummaryClockText)
{
    EXPECT_EQ(clockText(QTime(9, 5)), "9:05 am");
    EXPECT_EQ(clockText(QTime(0, 0)), "12:00 am");
    EXPECT_EQ(clockText(QTime(12, 30)), "12:30 pm");
    EXPECT_EQ(clockText(QTime(23, 59, 59)), "12:00 am");
    EXPECT_EQ(clockText(QTime(23, 55)), "11:55 pm");
}

TEST(ListSelection, EncodesChosenIdsAndFindsThemExactly)
{
    // A bar stands before and after each id and a colon closes the text, so even an empty choice
    // gives "|:".
    EXPECT_EQ(encodeSelection({2, 5}), "|2|5|:");
    EXPECT_EQ(encodeSelection({}), "|:");
    EXPECT_EQ(encodeSelection({1000}), "|1000|:");
    // The bars keep 1 and 2 from being found inside 12.
    EXPECT_FALSE(isSelectedIn("|12|:", 1));
    EXPECT_FALSE(isSelectedIn("|12|:", 2));
    EXPECT_TRUE(isSelectedIn("|12|:", 12));
    EXPECT_FALSE(isSelectedIn(QVariant(), 1));
}

class EventMinutesTest : public ScheduleFixture
{
};

TEST_F(EventMinutesTest, TripsAndActivities)
{
    // A trip's end is its start plus its duration: 17:40 is 1060, and 1060 + 25 = 1085.
    addEvent(1, 1, "Event_Type, Start, Duration", "'T', '17:40:00', 25");
    // With Know_Act_Time 0 the length is the stored Duration, 90, even though 9:00 to 10:00 spans
    // only 60 minutes.
    addEvent(2, 1, "Event_Type, Start, \"End\", Know_Act_Time, Duration",
             "'A', '09:00:00', '10:00:00', 0, 90");
    addEvent(3, 1, "Event_Type, Start, \"End\", Know_Act_Time", "'A', '22:00:00', '23:59:59', 1");
    // Known times with one missing or out of order give no length (-1).
    addEvent(4, 1, "Event_Type, Start, Know_Act_Time, Duration", "'A', '08:30:00', 1, 30");
    addEvent(5, 1, "Event_Type, \"End\", Know_Act_Time", "'A', '10:00:00', 1");
    // An end before the start isn't read as running past midnight: 1380 and 30 are both reported,
    // but the length is -1.
    addEvent(6, 1, "Event_Type, Start, \"End\", Know_Act_Time", "'A', '23:00:00', '00:30:00', 1");
    struct Case
    {
        int event;
        qint16 begin, end, length;
    };
    const Case cases[] = {{1, 1060, 1085, 25}, {2, 540, 600, 90}, {3, 1320, 1440, 120},
                          {4, 510, -1, -1},    {5, -1, 600, -1},  {6, 1380, 30, -1}};
    Recordset &rows = db->command("Schedule");
    rows.requery();
    for (const Case &c : cases) {
        rows.moveFirst();
        ASSERT_TRUE(rows.find(QString("Event_ID = %1").arg(c.event)));
        // Starting from 0 shows that a -1 was really written by the call.
        qint16 b = 0, e = 0, l = 0;
        GetEventMinutes(rows, b, e, l);
        EXPECT_EQ(b, c.begin) << "event " << c.event;
        EXPECT_EQ(e, c.end) << "event " << c.event;
        EXPECT_EQ(l, c.length) << "event " << c.event;
    }
}

} // namespace
