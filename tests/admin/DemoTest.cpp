/*
 * Builds demo folders with makeDemoFolder and checks the database and settings they contain,
 * mostly by counting rows that keep or break a rule. The parameterized fixture sets the program
 * clock to one of four moments, makes the demo and opens its database read-only, so every
 * parameterized test starts from a fresh folder. Expected dates are computed from the parameter's
 * day, because the demo's survey weeks and finalized days move with it. The plain tests at the end
 * cover a folder that is already in use, the Spanish demo and missing parent folders.
 */
#include "AdminTestUtil.h"
#include "ProgramParts.h"
#include "admin/DemoFolder.h"
#include "admin/SurveyWeek.h"
#include "util/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vanto;
using namespace vanto::admin;

namespace {

constexpr int Planning = 101;
constexpr int Fresh = 102;
constexpr int MidWeek = 103;

// The date of a Schedule row, from its week and day.
const char *const RowDate = "date(Week_Beg_Date, '+' || (Day - 1) || ' days')";

// Turns a time into minutes since midnight and drops the seconds: 08:35 gives 515. The last second
// of the day stands for midnight at its end and gives 1440, so that a day's final event can close
// the range.
int minuteOf(const QTime &t)
{
    return t == QTime(23, 59, 59) ? 1440 : t.hour() * 60 + t.minute();
}

} // namespace

// The demo made on a given day, as the staff would make it.
class Demo : public ::testing::TestWithParam<QDateTime>
{
protected:
    // The clock has to be set before the folder is made, since the tests compare the dates in it
    // with GetParam(). A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Clock::set(GetParam());
        folder = makeDemoFolder(dir.filePath(QStringLiteral("demo")));
        db.open(folder.databasePath, Connection::Mode::ReadOnly);
    }

    QDate today() const { return GetParam().date(); }
    // Takes a complete SELECT and gives the number of its rows, while value() is for queries with
    // a single result.
    int count(const QString &sql) { return countOf(db, sql); }
    QVariant value(const QString &sql) { return scalar(db, sql); }

    ProgramParts parts;
    // Members are destroyed in reverse order, so db goes before the directory that holds its file
    // is removed.
    QTemporaryDir dir;
    DemoFolder folder;
    Connection db;
};

TEST_P(Demo, LoginsAndSettings)
{
    ASSERT_EQ(folder.households.size(), 3);
    // All three parts of the login must be found together in one Groups row.
    for (const DemoHousehold &h : folder.households)
        EXPECT_EQ(count(QStringLiteral("SELECT * FROM Groups WHERE Group_ID = %1 AND User_ID = %2 "
                                       "AND Password = %3")
                            .arg(h.login.groupId)
                            .arg(h.login.userId)
                            .arg(h.login.password)),
                  1);
    const QString described = describeDemoFolder(folder);
    // Printed as the login window asks: its "Group Id" box takes User_ID.
    EXPECT_TRUE(described.contains("Group Id 1001, Password 1234")) << described.toStdString();
    // The comma ends the number; without it a longer id that begins with 101 would match too.
    EXPECT_FALSE(described.contains("Group Id 101,")) << described.toStdString();
    EXPECT_TRUE(folder.settingsWritten);
    // Reads the written file itself, so the keys are tested as they stand on disk.
    QSettings settings(folder.settingsPath, QSettings::IniFormat);
    EXPECT_EQ(settings.value("GpsServer/Host").toString(), "127.0.0.1");
    EXPECT_EQ(settings.value("Upload/Host").toString(), "127.0.0.1");
    EXPECT_EQ(settings.value("Upload/Port").toInt(), 2121) << "the demo's local FTP server";
    EXPECT_FALSE(settings.value("Upload/Password").toString().isEmpty());
    EXPECT_FALSE(settings.value("Upload/ArchivePassword").toString().isEmpty());
    EXPECT_TRUE(settings.value("Upload/AutoSend").toBool()) << "finalized days go unasked";
    EXPECT_EQ(settings.value("Survey/Language").toString(), "en");
    EXPECT_EQ(settings.value("Survey/SuggestedTripMinutes").toInt(), 15);
}

TEST_P(Demo, HouseholdReadyToPlanItsWeek)
{
    EXPECT_EQ(value("SELECT Grp_Finish_Interview FROM Groups WHERE Group_ID = 101"), true);
    // The week lies wholly ahead: on Sunday 17 January it begins on Monday the 18th.
    const QDate week = value("SELECT Schedule_Begin FROM Groups WHERE Group_ID = 101").toDate();
    EXPECT_EQ(week, nextSurveyWeek(today()));
    // The interview may not have ended later than the moment at which the demo was made.
    EXPECT_LE(value("SELECT InterviewEndDate FROM Groups WHERE Group_ID = 101").toDateTime(),
              GetParam());

    EXPECT_EQ(count("SELECT * FROM Users WHERE Group_ID = 101 AND User_Finish_Interview = 1 AND "
                    "Last_Activity_Id = 1 AND First_Name <> '' AND Last_Name <> ''"),
              3);
    // Vehicle ids begin with the household's number: 101 followed by 01 and 02.
    EXPECT_EQ(count("SELECT * FROM Vehicles WHERE Group_ID = 101 AND Vehicle_ID IN (10101, 10102) "
                    "AND EDCU_ID IS NOT NULL AND Make <> '' AND Model <> '' AND "
                    "Manufacture_Year > 0"),
              2);
    // Within the household the place has the number 1; its row in Locations has the id 10100001,
    // which is 101 * 100000 + 1.
    EXPECT_EQ(count("SELECT * FROM Groups_Locations WHERE Group_ID = 101 AND Location_ID = 1"), 1);
    EXPECT_GT(count("SELECT * FROM ViewGrpLocDesc WHERE Group_ID = 101"), 5);
    // The household's own place follows the household id rule.
    EXPECT_EQ(count("SELECT * FROM Locations WHERE Location_Owner_Group = 101 AND "
                    "Location_ID = 10100001"),
              1);
    // Matches the one place the household has added so far, so the counter agrees with the rows.
    EXPECT_EQ(value("SELECT Last_Location_Id FROM Groups WHERE Group_ID = 101"), 1);
    // Each member needs activities, places and modes, but the last check compares two truth
    // values: persons 1 and 3 must have Schedule rows and person 2 must have none.
    for (int person : {1, 2, 3}) {
        SCOPED_TRACE(person);
        const QString member = QStringLiteral("Group_ID = 101 AND Person_ID = %1").arg(person);
        EXPECT_GT(count("SELECT * FROM User_Activities WHERE " + member), 3);
        EXPECT_GT(count("SELECT * FROM User_Act_Loc WHERE " + member), 0);
        EXPECT_GT(count("SELECT * FROM User_Modes WHERE " + member), 0);
        // Maria has not planned yet: her routine waits as her usual week.
        EXPECT_EQ(count("SELECT * FROM Schedule WHERE " + member) > 0, person != 2);
    }
    EXPECT_GT(count("SELECT * FROM User_Activities WHERE Group_ID = 101 AND Person_ID = 2 AND "
                    "Has_fixed_days = 1 AND Has_fixed_Time = 1 AND Typical_Start IS NOT NULL "
                    "AND Typical_End IS NOT NULL"),
              0);
    // She sleeps, washes and eats at home, where her suggested day begins and ends.
    EXPECT_EQ(count("SELECT * FROM User_Act_Loc WHERE Group_ID = 101 AND Person_ID = 2 AND "
                    "Activity_ID IN (101, 161, 163) AND Location_ID = 1"),
              3);
    // The planned events of the survey week, as the weekly calendar stores them.
    EXPECT_EQ(count("SELECT * FROM Schedule WHERE Group_ID = 101 AND NOT (Week_Beg_Date = '" +
                    week.toString(Qt::ISODate) +
                    "' AND Event_Sequence = 1 AND Current = 1 AND Type = 'A' AND "
                    "Activity_Status = 'T')"),
              0);
    // Day 8 marks a plan for the week that is not tied to a date; days 1 to 7 are Monday to
    // Sunday.
    EXPECT_GT(count("SELECT * FROM Schedule WHERE Group_ID = 101 AND Day = 8"), 0);
    EXPECT_GT(count("SELECT * FROM Schedule WHERE Group_ID = 101 AND Event_Type = 'T' AND "
                    "Vehicle_ID IS NOT NULL"),
              0);
    // Together with the next check this shows that the event ids run from 1 without a gap. Ids 1,
    // 2, 3 and 5 would give a maximum of 5 for four rows and fail.
    EXPECT_EQ(value("SELECT MIN(Event_ID) FROM Schedule WHERE Group_ID = 101"), 1);
    EXPECT_EQ(value("SELECT MAX(Event_ID) FROM Schedule WHERE Group_ID = 101"),
              value("SELECT COUNT(*) FROM Schedule WHERE Group_ID = 101"));
}

TEST_P(Demo, HouseholdWithoutMembers)
{
    EXPECT_EQ(value("SELECT Grp_Finish_Interview FROM Groups WHERE Group_ID = 102"), false);
    // No survey week is set while the interview is unfinished, and the tables below hold no row
    // for this household.
    EXPECT_TRUE(value("SELECT Schedule_Begin FROM Groups WHERE Group_ID = 102").isNull());
    for (const char *table : {"Users", "Vehicles", "Groups_Locations", "User_Activities",
                              "Schedule", "Finalize_Status"})
        EXPECT_EQ(
            count(
                QStringLiteral("SELECT * FROM %1 WHERE Group_ID = 102").arg(QLatin1String(table))),
            0)
            << table;
}

TEST_P(Demo, HouseholdInTheMiddleOfItsWeek)
{
    const QDate week = value("SELECT Schedule_Begin FROM Groups WHERE Group_ID = 103").toDate();
    EXPECT_EQ(week, runningSurveyWeek(today()));
    const QDate yesterday = today().addDays(-1);
    // Yesterday, the day to finalize, is a day of the survey week.
    EXPECT_LE(week, yesterday);
    // With the check above this gives week <= yesterday < week + 7. On Monday 11 January yesterday
    // is Sunday the 10th, so the week has to be the one that began on the 4th.
    EXPECT_GT(week.addDays(7), yesterday);
    // On a Tuesday no day lies before yesterday, so nothing is final yet.
    const int daysFinalized = int(week.daysTo(yesterday));
    for (int person : {1, 2}) {
        SCOPED_TRACE(person);
        // Sorted by date so that the result can be compared with the expected list as a whole.
        Statement days(db, QStringLiteral("SELECT Day_Finalize_Date FROM Finalize_Status WHERE "
                                          "Group_ID = 103 AND Person_ID = %1 AND "
                                          "Day_Finalize_Status = 'F' ORDER BY Day_Finalize_Date")
                               .arg(person));
        QList<QDate> finalized;
        while (days.step())
            finalized.append(days.value(0).toDate());
        // The loop stops before yesterday. Made on Wednesday the 13th the list holds only Monday
        // the 11th; on Monday the 11th it holds the six days from the 4th to the 9th; on Tuesday
        // it stays empty.
        QList<QDate> expected;
        for (QDate d = week; d < yesterday; d = d.addDays(1))
            expected.append(d);
        // Comparing whole lists catches a missing, an extra and a repeated day alike.
        EXPECT_EQ(finalized, expected);
        // Has no condition on the status, so yesterday and later days may not even be marked as
        // begun. ISO dates sort as text in date order.
        EXPECT_EQ(count(QStringLiteral("SELECT * FROM Finalize_Status WHERE Group_ID = 103 AND "
                                       "Person_ID = %1 AND Day_Finalize_Date >= '%2'")
                            .arg(person)
                            .arg(yesterday.toString(Qt::ISODate))),
                  0);
        // Yesterday and today hold only plans.
        for (const QDate &d : {yesterday, today()}) {
            // Day < 8 leaves out the any-day plans, for which the date formula would give the
            // Monday after the week.
            const QString onDay = QStringLiteral("SELECT * FROM Schedule WHERE Group_ID = 103 AND "
                                                 "Person_ID = %1 AND Day < 8 AND %2 = '%3'")
                                      .arg(person)
                                      .arg(QLatin1String(RowDate), d.toString(Qt::ISODate));
            EXPECT_GT(count(onDay + " AND Activity_Status = 'T' AND Current = 1"), 0);
            EXPECT_EQ(count(onDay + " AND Activity_Status = 'F'"), 0);
        }
    }
    // One any-day plan was carried out and moved into a final day.
    const int moved = daysFinalized > 0 ? 1 : 0;
    // Row a is the any-day plan that was replaced, row b its successor: the same Event_ID, the
    // next Event_Sequence and a real day. The old row stays in the table with Current = 0, so
    // queries for the valid plan must ask for Current = 1.
    EXPECT_EQ(count("SELECT * FROM Schedule a JOIN Schedule b ON a.Group_ID = b.Group_ID AND "
                    "a.Event_ID = b.Event_ID AND b.Event_Sequence = a.Event_Sequence + 1 WHERE "
                    "a.Group_ID = 103 AND a.Day = 8 AND a.Current = 0 AND b.Day < 8 AND "
                    "b.Activity_Status = 'F' AND b.Current = 1"),
              moved);
    // The answer belongs to the moved plan, so there is one on Monday, Wednesday and Sunday and
    // none on Tuesday.
    EXPECT_EQ(count("SELECT * FROM Answer WHERE Group_Id = 103 AND Question_Grp_ID = 9"), moved);
}

// A finalized day has no gap and no overlap from midnight to midnight.
TEST_P(Demo, FinalizedDaysAreComplete)
{
    // Takes every status row of the household, whatever its status; the count at the end fails if
    // there are more than the finalized days.
    Statement days(db, QStringLiteral("SELECT Person_ID, Day_Finalize_Date FROM Finalize_Status "
                                      "WHERE Group_ID = 103"));
    int checked = 0;
    while (days.step()) {
        const int person = days.value(0).toInt();
        const QDate d = days.value(1).toDate();
        SCOPED_TRACE(QStringLiteral("person %1 on %2")
                         .arg(person)
                         .arg(d.toString(Qt::ISODate))
                         .toStdString());
        // Sorting by Start is essential, since the loop below compares each event only with the
        // one before it.
        Statement rows(db, QStringLiteral("SELECT Start, \"End\", Duration, Event_Type FROM "
                                          "Schedule WHERE Group_ID = 103 AND Person_ID = %1 AND "
                                          "Current = 1 AND Activity_Status = 'F' AND %2 = '%3' "
                                          "ORDER BY Start")
                               .arg(person)
                               .arg(QLatin1String(RowDate), d.toString(Qt::ISODate)));
        // The minute up to which the day is covered so far.
        int reached = 0;
        while (rows.step()) {
            const int begin = minuteOf(rows.value(0).toTime());
            // A trip's end comes from its duration, an activity's from its End column. A trip that
            // starts at 08:00 and takes 25 minutes reaches minute 505.
            const int end = rows.value(3).toString() == "T" ? begin + rows.value(2).toInt()
                                                            : minuteOf(rows.value(1).toTime());
            // A later begin would be a gap, an earlier one an overlap. The first event has to
            // begin at minute 0.
            EXPECT_EQ(begin, reached);
            EXPECT_GT(end, begin);
            reached = end;
        }
        // Also fails for a finalized day without any events, where reached is still 0.
        EXPECT_EQ(reached, 1440);
        ++checked;
    }
    // Every day before yesterday, for both members.
    const QDate week = value("SELECT Schedule_Begin FROM Groups WHERE Group_ID = 103").toDate();
    // Keeps the test from passing because too few days were looked at. Two members give 12 days on
    // Monday, 2 on Wednesday, 10 on Sunday and, rightly, 0 on Tuesday.
    EXPECT_EQ(checked, 2 * int(week.daysTo(today().addDays(-1))));
}

// Every event row refers to catalogue rows and is stored as the program does.
TEST_P(Demo, EventRowsAreWellFormed)
{
    // Each query below selects the rows that break a rule, in all households at once, and expects
    // to find none.
    const QString all = "SELECT * FROM Schedule s WHERE ";
    // Owner_Group <= 0 admits only activities that belong to no household.
    EXPECT_EQ(count(all + "NOT EXISTS (SELECT 1 FROM Activities a WHERE a.Activity_ID = "
                          "s.Activity_ID AND a.Owner_Group <= 0)"),
              0);
    // A location is either shared, with owner 0, or owned by the household of the event; another
    // household's place is an error.
    EXPECT_EQ(count(all + "NOT EXISTS (SELECT 1 FROM Locations l WHERE l.Location_ID = "
                          "s.Location_ID AND l.Location_Owner_Group IN (0, s.Group_ID))"),
              0);
    EXPECT_EQ(count(all + "NOT EXISTS (SELECT 1 FROM Modes m WHERE m.Mode_ID = s.Mode_Id)"), 0);
    // A vehicle may appear only on a trip, only with mode 2, 4 or 8, and only if it belongs to the
    // same household. The reverse is not demanded: a trip in one of these modes may lack a
    // vehicle.
    EXPECT_EQ(count(all + "Vehicle_ID IS NOT NULL AND (Event_Type <> 'T' OR Mode_Id NOT IN "
                          "(2, 4, 8) OR NOT EXISTS (SELECT 1 FROM Vehicles v WHERE "
                          "v.Vehicle_ID = s.Vehicle_ID AND v.Group_ID = s.Group_ID))"),
              0);
    // End is not asked for here, because a trip is described by its start and duration.
    EXPECT_EQ(count(all + "Event_Type = 'T' AND (Start IS NULL OR Duration <= 0 OR "
                          "Origin IS NULL OR Destination IS NULL)"),
              0);
    // Activities whose time is not known may leave Start and End empty.
    EXPECT_EQ(count(all + "Event_Type = 'A' AND Know_Act_Time = 1 AND (Start IS NULL OR "
                          "\"End\" IS NULL OR Start >= \"End\")"),
              0);
    // strftime gives '1' for a Monday, the day on which each survey week must begin. The year
    // comes first in the EntryDate format, so comparing the text compares the times.
    EXPECT_EQ(count(all +
                    "Day NOT BETWEEN 1 AND 8 OR strftime('%w', Week_Beg_Date) <> '1' OR "
                    "EntryDate > '" +
                    GetParam().toString("yyyy-MM-dd HH:mm:ss") + "'"),
              0);

    // A bar, then each person number followed by a bar, then a colon: "|1|3|:" fits, and so does
    // "|:" for nobody.
    const QRegularExpression persons(QStringLiteral("^\\|(\\d+\\|)*:$"));
    Statement rows(db, QStringLiteral("SELECT Start, \"End\", Involved_Persons FROM Schedule"));
    while (rows.step()) {
        for (int i : {0, 1}) {
            const QTime t = rows.value(i).toTime();
            // Empty times are skipped, and so is the last second of the day, which stands for
            // midnight. All others lie on the five-minute grid: 08:35 passes, 08:37 does not.
            if (t.isValid() && t != QTime(23, 59, 59)) {
                EXPECT_TRUE(t.minute() % 5 == 0 && t.second() == 0) << t.toString().toStdString();
            }
        }
        EXPECT_TRUE(persons.match(rows.value(2).toString()).hasMatch())
            << rows.value(2).toString().toStdString();
    }
}

// Monday starts the running week a week earlier, so that yesterday is in it;
// Sunday's next survey week is tomorrow.
INSTANTIATE_TEST_SUITE_P(Weekdays, Demo,
                         ::testing::Values(QDateTime(QDate(2027, 1, 11), QTime(8, 30)),
                                           QDateTime(QDate(2027, 1, 12), QTime(0, 5)),
                                           QDateTime(QDate(2027, 1, 13), QTime(14, 0)),
                                           QDateTime(QDate(2027, 1, 17), QTime(21, 0))),
                         [](const ::testing::TestParamInfo<QDateTime> &info) {
                             // The C locale gives the same English day names on every machine.
                             // Test names must differ within the suite, so a further date needs a
                             // weekday not used yet.
                             return QLocale::c().toString(info.param.date(), "ddd").toStdString();
                         });

TEST(DemoFolder, RefusesAFolderWithADatabaseAndKeepsSettings)
{
    QTemporaryDir dir;
    const QString mdb = dir.filePath(QStringLiteral("vanto.mdb"));
    const QString ini = dir.filePath(QStringLiteral("vanto.ini"));
    {
        // The file is closed at the end of this block, so its text is on disk before
        // makeDemoFolder looks at the folder.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GpsServer]\nHost=gps.example.org\n");
    }
    // The folder exists and has settings but no database, which is no reason to refuse it.
    const DemoFolder first = makeDemoFolder(dir.path());
    EXPECT_FALSE(first.settingsWritten);
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("GpsServer/Host").toString(),
              "gps.example.org");

    // The time is noted before the second call, to show that the refusal comes before anything is
    // written to the database.
    const QDateTime made = QFileInfo(mdb).lastModified();
    EXPECT_THROW(makeDemoFolder(dir.path()), AdminError);
    EXPECT_EQ(QFileInfo(mdb).lastModified(), made);
}

// The Spanish demo is its own installation: its vanto.ini names the
// language, and its one household is ready to plan its week.
TEST(DemoFolder, SpanishFolderHasItsLanguageAndHousehold)
{
    ProgramParts parts;
    QTemporaryDir dir;
    // The second argument picks the language; the fixture leaves it out and gets "en".
    const DemoFolder es = makeDemoFolder(dir.filePath(QStringLiteral("es")), QStringLiteral("es"));
    ASSERT_EQ(es.households.size(), 1);
    EXPECT_EQ(es.households.first().login.userId, 1004);
    QSettings settings(es.settingsPath, QSettings::IniFormat);
    EXPECT_EQ(settings.value("Survey/Language").toString(), "es");
    EXPECT_EQ(settings.value("GpsServer/Host").toString(), "127.0.0.1");
    Connection db;
    db.open(es.databasePath, Connection::Mode::ReadOnly);
    // Household 104 goes with user id 1004, and only the latter appears in the printed login.
    EXPECT_EQ(countOf(db, QStringLiteral("SELECT * FROM Users WHERE Group_ID = 104")), 3);
    EXPECT_GT(countOf(db, QStringLiteral("SELECT * FROM Schedule WHERE Group_ID = 104")), 0);
    EXPECT_TRUE(describeDemoFolder(es).contains("Group Id 1004, Password 4567"));
    // An unknown language ends in the same exception type as a folder that is already in use.
    EXPECT_THROW(makeDemoFolder(dir.filePath(QStringLiteral("fr")), QStringLiteral("fr")),
                 AdminError);
}

TEST(DemoFolder, MakesMissingFolders)
{
    QTemporaryDir dir;
    // Neither a nor b exists yet, so the whole chain of folders has to be made.
    const QString nested = dir.filePath(QStringLiteral("a/b/demo"));
    makeDemoFolder(nested);
    EXPECT_TRUE(QFile::exists(nested + "/vanto.mdb"));
}
