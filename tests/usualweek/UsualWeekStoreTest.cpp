/*
 * Checks how a suggested week gets into the survey database and how the interview's answers are
 * read back out for the next suggestion. Each test seeds rows with plain SQL, calls the store
 * functions on the fixture's connection, then compares whole rows or returned structures. The
 * storing tests use household 12, person 2 and one fixed week and clock time, so ids, dates and
 * time stamps can be compared exactly. Rows for another group or person are seeded beside them to
 * show that they stay out of the result.
 */
#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "database/Sqlite.h"
#include "schedule/Schedule.h"
#include "usualweek/UsualWeekStore.h"

#include <QDateTime>

using namespace vanto;
using namespace vanto::usualweek;

namespace {

class UsualWeekStoreTest : public SurveyFixture
{
protected:
    Connection &conn() { return db->ConnectionVanto(); }

    // Gives the CREATE statement SQLite keeps for a table, or an empty string when there is no
    // such table.
    QString tableSql(const QString &table)
    {
        Statement st(conn(), "SELECT sql FROM sqlite_schema WHERE name = ?");
        st.bind(1, table);
        return st.step() ? st.raw(0).toString() : QString();
    }

    // A Monday, so Day 1 is 2029-05-14 and Day 7 is 2029-05-20.
    const QDate week{2029, 5, 14};
    // The evening before the week starts; it comes back as EntryDate and Accepted_At.
    const QDateTime now{QDate(2029, 5, 13), QTime(20, 5, 0)};
};

TEST_F(UsualWeekStoreTest, OlderFilesGetTheTablesAsANewFileHasThem)
{
    const QString suggested = tableSql("Suggested_Events");
    const QString offers = tableSql("Usual_Week_Offers");
    // Without these two checks, a new file lacking the tables would make the later comparisons
    // pass as empty against empty.
    ASSERT_FALSE(suggested.isEmpty());
    ASSERT_FALSE(offers.isEmpty());
    exec("DROP TABLE Suggested_Events; DROP TABLE Usual_Week_Offers");
    // With the tables gone, the question must still be answered with false and not with an SQL
    // error.
    EXPECT_FALSE(wasOffered(conn(), 12, 2, week));

    ensureUsualWeekTables(conn());
    EXPECT_EQ(tableSql("Suggested_Events"), suggested);
    EXPECT_EQ(tableSql("Usual_Week_Offers"), offers);
    // A second run on a file that already has the tables must neither fail nor alter them.
    ensureUsualWeekTables(conn());
    EXPECT_EQ(tableSql("Suggested_Events"), suggested);
}

TEST_F(UsualWeekStoreTest, StoresOrdinaryPlansAndWhereTheyCameFrom)
{
    // The highest Event_ID in group 12 is 41 and belongs to person 1, so person 2's first new
    // event gets 42. The 90 in group 13 must not count.
    exec("INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
         "Event_Sequence, Current) VALUES (12, 1, '2029-05-14', 1, 41, 1, 1), "
         "(13, 1, '2029-05-14', 1, 90, 1, 1)");
    // Two days, each with a trip ("T") followed by the activity it leads to ("A"). The times are
    // minutes after midnight, so 7 * 60 + 45 is 465 and is stored as 07:45:00.
    const QList<Suggestion> accepted = {
        {1, "T", 115, 240, 7 * 60 + 45, 8 * 60, "|1|:", 4, 1201, 1},
        {1, "A", 115, 240, 8 * 60, 17 * 60, "|1|:", 0, 0, 0},
        {7, "T", 161, 1, 22 * 60 + 15, 22 * 60 + 30, "|:", 5, 0, 0},
        {7, "A", 161, 1, 22 * 60 + 30, EndOfDay, "|:", 0, 0, 0},
    };
    // Storing has to work on an older file too, so it must create both tables itself before it
    // writes to them.
    exec("DROP TABLE Suggested_Events; DROP TABLE Usual_Week_Offers");
    // The calendars shown learn which days were filled.
    QObject listener;
    QList<int> daysTold;
    // Person and day are packed into one number: 21 is person 2 on day 1. Four events on two days
    // give just two entries, so a day is announced once and not once per event.
    QObject::connect(&schedule(), &Schedule::dayChanged, &listener,
                     [&](const ScheduleDay &d) { daysTold << d.personId * 10 + d.day; });
    EXPECT_EQ(storeSuggestedWeek(conn(), 12, 2, week, accepted, now),
              QList<qint32>({42, 43, 44, 45}));
    EXPECT_EQ(daysTold, QList<int>({21, 27}));

    // Nulls show as "-", because in SQLite one null operand would turn the whole concatenated row
    // into null. A trip has no End but a Duration, 08:00 less 07:45 being 15, while an activity
    // has an End and a Duration of 0. EndOfDay is written as 23:59:59.
    EXPECT_EQ(scalar("SELECT group_concat(v, ' | ') FROM (SELECT Event_ID || ',' || "
                     "Event_Sequence || ',' || Current || ',' || Type || ',' || "
                     "Activity_Status || ',' || Event_Type || ',' || Day || ',' || "
                     "Activity_ID || ',' || Location_ID || ',' || Mode_Id || ',' || "
                     "ifnull(Vehicle_ID, '-') || ',' || Start || ',' || ifnull(\"End\", '-') "
                     "|| ',' || ifnull(Duration, '-') || ',' || Know_Act_Time || ',' || "
                     "ifnull(Description, '-') || ',' || ifnull(Origin, '-') || ',' || "
                     "ifnull(Destination, '-') || ',' || Involved_Persons || ',' || EntryDate "
                     "AS v FROM Schedule WHERE Person_ID = 2 ORDER BY Event_ID)")
                  .toString(),
              "42,1,1,A,T,T,1,1001,101,4,1201,07:45:00,-,15,0,Home to Elmridge Business Park,"
              "Home,Elmridge Business Park,|1|:,2029-05-13 20:05:00 | "
              "43,1,1,A,T,A,1,115,240,0,-,08:00:00,17:00:00,0,1,-,-,-,|1|:,2029-05-13 20:05:00 | "
              "44,1,1,A,T,T,7,1001,101,5,-,22:15:00,-,15,0,to Home,-,Home,|:,2029-05-13 20:05:00 | "
              "45,1,1,A,T,A,7,161,1,0,-,22:30:00,23:59:59,0,1,-,-,-,|:,2029-05-13 20:05:00");
    // The trips carry activity 1001 in Schedule, yet here they keep the activity they were
    // suggested for: event 42 is listed with 115.
    EXPECT_EQ(scalar("SELECT group_concat(Group_ID || '/' || Person_ID || '/' || Event_ID || '>' "
                     "|| Activity_ID || '@' || Accepted_At, ' ') FROM Suggested_Events")
                  .toString(),
              "12/2/42>115@2029-05-13 20:05:00 12/2/43>115@2029-05-13 20:05:00 "
              "12/2/44>161@2029-05-13 20:05:00 12/2/45>161@2029-05-13 20:05:00");
    EXPECT_TRUE(wasOffered(conn(), 12, 2, week));
    // Offers are kept per person, so person 1 of the same household has none.
    EXPECT_FALSE(wasOffered(conn(), 12, 1, week));
    // The stored events count as events of the week but not as final ones.
    EXPECT_TRUE(weekHasEvents(conn(), 12, 2, week));
    EXPECT_FALSE(weekHasFinalEvents(conn(), 12, 2, week));
}

TEST_F(UsualWeekStoreTest, NothingStoredWhenTheIdsRunOut)
{
    // Two new events after 32766 would need 32767 and 32768, and the second no longer fits a
    // signed 16-bit number.
    exec("INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
         "Event_Sequence, Current) VALUES (12, 1, '2029-05-14', 1, 32766, 1, 1)");
    const QList<Suggestion> two = {{1, "A", 115, 240, 480, 1020, "|:", 0, 0, 0},
                                   {2, "A", 115, 240, 480, 1020, "|:", 0, 0, 0}};
    EXPECT_THROW(storeSuggestedWeek(conn(), 12, 2, week, two, now), std::range_error);
    // Just the seeded row is left: the first event, whose id would still have fitted, is not kept
    // either, and the offer is not recorded.
    EXPECT_EQ(scalar("SELECT count(*) FROM Schedule").toInt(), 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM Suggested_Events").toInt(), 0);
    EXPECT_FALSE(wasOffered(conn(), 12, 2, week));
}

TEST_F(UsualWeekStoreTest, ReadsTheInterviewsAnswers)
{
    // Vehicle 1201 has neither make nor model and 1101 belongs to group 13, so group 12 counts
    // three vehicles and lists two.
    exec("INSERT INTO Vehicles (Vehicle_ID, Group_ID, Make, Model) VALUES (1203, 12, NULL, 'Van'), "
         "(1201, 12, NULL, NULL), (1202, 12, 'Honda', NULL), (1101, 13, 'Ford', 'Focus')");
    exec("INSERT INTO User_Modes (Group_ID, Person_ID, Mode_Id) VALUES (12, 2, 8), (12, 2, 1)");
    exec("INSERT INTO User_Activities (Group_ID, Person_ID, Activity_ID, Has_fixed_days, "
         "Has_fixed_Time, Typical_Start, Typical_End, Typical_Involved_Persons, "
         "Typical_Day_Tuesday) VALUES (12, 2, 115, 1, 1, '08:15:00', '23:59:59', '|1|:', 1), "
         "(12, 2, 161, NULL, 1, '22:00:00', '06:00:00', NULL, 0), "
         "(12, 2, 114, 1, 1, '08:00:00', '09:00:00', NULL, 1), "
         "(12, 2, 160, 1, 1, '08:00:00', '09:00:00', NULL, 1)");
    exec("INSERT INTO User_Act_Loc (Group_ID, Person_ID, Activity_ID, Location_ID) VALUES "
         "(12, 2, 115, 222), (12, 2, 115, 204)");
    // One of these three events is to be read as planned: the second is not current, and the third
    // has day 8 and no times.
    exec("INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
         "Event_Sequence, Current, Activity_Status, Event_Type, Activity_ID, Start, \"End\") "
         "VALUES (12, 2, '2029-05-14', 3, 1, 1, 1, 'T', 'A', 152, '18:00:00', '19:00:00'), "
         "(12, 2, '2029-05-14', 3, 2, 1, 0, 'T', 'A', 153, '18:00:00', '19:00:00'), "
         "(12, 2, '2029-05-14', 8, 3, 1, 1, 'T', 'A', 154, NULL, NULL)");
    exec("INSERT INTO Finalize_Status (Group_ID, Person_ID, Day_Finalize_Date, "
         "Day_Finalize_Status) VALUES (12, 2, '2029-05-16', 'I')");

    // The last argument is the day the reading is done for, here the Tuesday of the week.
    const UsualWeekInput in = readUsualWeekInput(conn(), 12, 2, week, QDate(2029, 5, 15));
    // Neither the "[Other.....]" activity without a description nor the
    // unnamed one: the save would refuse them.
    ASSERT_EQ(in.activities.size(), 2);
    const TypicalActivity &work = in.activities[0];
    EXPECT_EQ(work.activityId, 115);
    EXPECT_TRUE(work.fixedDays && work.fixedTime);
    EXPECT_EQ(work.days, (std::array<bool, 7>{false, true, false, false, false, false, false}));
    EXPECT_EQ(work.start, 8 * 60 + 15);
    EXPECT_EQ(work.end, EndOfDay);
    // The places come in the order they were inserted, not sorted by number.
    EXPECT_EQ(work.places, QList<qint32>({222, 204}));
    EXPECT_EQ(work.companions, "|1|:");
    const TypicalActivity &sleep = in.activities[1];
    // Has_fixed_days is null for this activity, which reads as fixed on all seven days although
    // its Tuesday column holds 0.
    EXPECT_TRUE(sleep.fixedDays);
    EXPECT_EQ(sleep.days, (std::array<bool, 7>{true, true, true, true, true, true, true}));
    // Null companions become "|:", the same text a suggestion without companions carries.
    EXPECT_EQ(sleep.companions, "|:");
    EXPECT_EQ(in.travelMode, 8);
    // As the vehicle list shows them: one without a make or model is not listed.
    EXPECT_EQ(in.vehicles.count, 3);
    ASSERT_EQ(in.vehicles.listed.size(), 2);
    EXPECT_EQ(in.vehicles.listed[0].id, 1202);
    // A missing make or model leaves a blank on its side of the hyphen.
    EXPECT_EQ(in.vehicles.listed[0].caption, "Honda- ");
    EXPECT_EQ(in.vehicles.listed[1].caption, " -Van");
    ASSERT_EQ(in.planned.size(), 1);
    EXPECT_EQ(in.planned[0].activityId, 152);
    // Monday is closed because it lies before the 15th. Wednesday the 16th has both a planned
    // event and a finalize row, so this line does not tell which of them closes it.
    EXPECT_EQ(in.openDays, (std::array<bool, 7>{false, true, false, true, true, true, true}));
}

} // namespace
