/*
 * Checks the text that describes an event, from the activity name up to the full multi-line
 * summary. Each summary test stores its events first and then lets the shared helper find one and
 * describe it. Lines are joined by CR LF, and unknown values must show as "?" or a fixed phrase
 * instead of vanishing. Dates are compared in the system locale, so the expected text is built the
 * same way.
 */
#include "ScheduleFixture.h"

#include "schedule/ActivityNames.h"
#include "schedule/EventDescription.h"

#include <QLocale>

using namespace vanto;

namespace {

class EventDescriptionTest : public ScheduleFixture
{
protected:
    QString describe(int eventId)
    {
        // DescribeEvent reads the row the recordset stands on, so the rows are queried again after
        // the inserts and the cursor is moved to the event first.
        Recordset &rows = db->command("Schedule");
        rows.requery();
        EXPECT_TRUE(rows.find(QString("Event_ID = %1").arg(eventId)));
        return DescribeEvent(rows);
    }
};

TEST_F(EventDescriptionTest, ActivityNames)
{
    EXPECT_EQ(ActivityFullName(901, false), "Post office");
    EXPECT_EQ(ActivityFullName(901, true), "Errands : Post office");
    EXPECT_EQ(ActivityFullName(900, true), "Errands") << "a category has no parent";
    // An id that isn't found gives an empty name, not an error.
    EXPECT_EQ(ActivityFullName(424242, true), "");
    EXPECT_EQ(ActivityLabel(901, "stamps"), "Post office (stamps)");
    EXPECT_EQ(ActivityLabel(901, ""), "Post office");
}

TEST_F(EventDescriptionTest, AnyDayActivityHasFourLines)
{
    // Day 8 has no date and is written "(Any Day)".
    addEvent(
        1, 1,
        "Day, Event_Type, Activity_ID, Description, Location_ID, Start, \"End\", Know_Act_Time",
        "8, 'A', 901, 'stamps', 950, '10:00:00', '11:30:00', 1");
    EXPECT_EQ(describe(1), "(Any Day)\r\nPost office (stamps)\r\nat library\r\nfrom 10:00 am to "
                           "11:30 am");
}

TEST_F(EventDescriptionTest, DatedActivityWithUnknownsAndTheEndOfDay)
{
    // Day 3 is two days after Monday 14 May, so the 16th. The missing start becomes "?", and
    // 23:59:59 reads as 12:00 am, the end of the day.
    addEvent(1, 1, "Day, Event_Type, Activity_ID, \"End\"", "3, 'A', 901, '23:59:59'");
    const QString day = QLocale::system().toString(QDate(2029, 5, 16), QLocale::LongFormat);
    EXPECT_EQ(describe(1), day + "\r\nPost office\r\nNo Location\r\nfrom ? to 12:00 am");
}

TEST_F(EventDescriptionTest, Trips)
{
    addEvent(1, 1, "Day, Event_Type, Mode_Id", "1, 'T', 1");
    // The padded places check trimming: " Home " and "Shop  " come out as "Home" and "Shop". Event
    // 1 has neither places nor description, so that whole part of its line is left out.
    addEvent(2, 1, "Day, Event_Type, Mode_Id, Description, Origin, Destination, Start, Duration",
             "8, 'T', 1, 'to the shop', ' Home ', 'Shop  ', '17:40:00', 25");
    const QString walk = db->ModeDescription(1);
    const QString monday = QLocale::system().toString(QDate(2029, 5, 14), QLocale::LongFormat);
    EXPECT_EQ(describe(1), monday + "\r\nTravel by " + walk + "\r\nStart from ?, Duration: ?");
    EXPECT_EQ(describe(2), "(Any Day)\r\nTravel by " + walk +
                               ",  to the shop, From Home To Shop\r\nStart: 5:40 pm, Duration: "
                               "25 Min");
}

} // namespace
