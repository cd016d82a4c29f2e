/*
 * Runs the interview's store functions one at a time against a survey file and reads the tables
 * back as text rows, without opening the dialog. Each test builds its own rows, mostly for
 * household 12, and some add rows of household 13 to show that they are kept apart. Two tests
 * plant a trigger that aborts a write, to prove that a failed call leaves nothing half stored.
 * Dates come from the fixture's fixed clock, so a test that needs another day must set the clock
 * before the call that stamps it.
 */
#include "InterviewFixture.h"

#include "interview/InterviewStore.h"

using namespace vanto;
namespace S = vanto::InterviewStore;

namespace {

class InterviewStoreTest : public InterviewFixture
{
};

TEST_F(InterviewStoreTest, NewMemberGetsNextIdAndTheDefaultActivitiesTogether)
{
    EXPECT_EQ(S::addHouseholdMember(*db, 12, QStringLiteral("Ann")), 1);
    // The apostrophe would end an SQL string early if the name were pasted into the statement, so
    // this also checks that names are stored as given.
    EXPECT_EQ(S::addHouseholdMember(*db, 12, QStringLiteral("O'Brien")), 2);
    EXPECT_EQ(rows("SELECT Person_ID, First_Name, Last_Activity_Id, Licensed_to_Drive, Is_Adult "
                   "FROM Users WHERE Group_ID = 12 ORDER BY Person_ID"),
              (QStringList{"1|Ann|1|0|1", "2|O'Brien|1|0|1"}));
    // The everyday activities and the common ones, with the questions each asks.
    EXPECT_EQ(rows("SELECT Activity_ID, Is_Frequent, Know_Typical_Duration, Know_Typical_Time, "
                   "Has_Involved_Persons, Has_Substitute_Persons FROM User_Activities WHERE "
                   "Person_ID = 2 ORDER BY Activity_ID"),
              (QStringList{"101|0|0|1|0|0", "103|1|1|1|1|1", "125|1|1|1|1|1", "161|0|0|1|0|0",
                           "162|0|0|1|0|0", "163|0|0|1|0|0"}));
    // Another household's members do not count.
    exec("INSERT INTO Users (Group_ID, Person_ID, First_Name) VALUES (13, 9, 'X')");
    // The new number is counted within the household: person 9 of household 13 would lead to 10 if
    // the whole table were searched, but household 12 goes on from 2 to 3.
    EXPECT_EQ(S::addHouseholdMember(*db, 12, QStringLiteral("Cy")), 3);
}

TEST_F(InterviewStoreTest, NewMemberIsStoredWholeOrNotAtAll)
{
    // The failure is placed in the activity rows, so a Users count of 0 shows that the member does
    // not survive without the default activities.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON User_Activities BEGIN SELECT RAISE(ABORT, "
         "'disk full'); END");
    EXPECT_THROW(S::addHouseholdMember(*db, 12, QStringLiteral("Ann")), SqliteError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Users"), 0);
}

TEST_F(InterviewStoreTest, DeletingAMemberTakesAllTheirInterviewRows)
{
    S::addHouseholdMember(*db, 12, QStringLiteral("Ann"));
    S::addHouseholdMember(*db, 12, QStringLiteral("Bob"));
    // Together with the default activities from addHouseholdMember, these two calls give Bob a row
    // in each of the three tables checked after the delete.
    S::addActivityLocation(*db, 12, 2, 125, 204);
    S::setUserMode(*db, 12, 2, 1, true);
    EXPECT_TRUE(S::deleteHouseholdMember(*db, 12, 2));
    EXPECT_EQ(rows("SELECT Person_ID FROM Users"), QStringList{"1"});
    for (const char *t : {"User_Activities", "User_Act_Loc", "User_Modes"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Person_ID = 2").arg(t)), 0)
            << t;
    // The next member takes the number again and starts clean.
    EXPECT_EQ(S::addHouseholdMember(*db, 12, QStringLiteral("Cy")), 2);
    // These rows are tied to a person by number alone. A place left behind by Bob would now belong
    // to Cy, who has just been given number 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM User_Act_Loc"), 0);

    // A member with calendar rows stays.
    exec("INSERT INTO Schedule (Group_ID, Person_ID, Event_ID, Event_Sequence) VALUES (12, 1, 1, "
         "1)");
    // A refused delete reports false and must happen before anything is removed, or be undone: Ann
    // still has her six default activities.
    EXPECT_FALSE(S::deleteHouseholdMember(*db, 12, 1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM User_Activities WHERE Person_ID = 1"), 6);
}

TEST_F(InterviewStoreTest, VehicleIdsFollowTheHousehold)
{
    // The number is the household times 100 plus a running number, so the first vehicle of
    // household 12 is 12 * 100 + 1 = 1201.
    EXPECT_EQ(S::addVehicle(*db, 12), 1201);
    EXPECT_EQ(S::addVehicle(*db, 12), 1202);
    S::deleteVehicle(*db, 12, 1201);
    // The gap left by 1201 is not filled. One vehicle remains, so numbering by count would give
    // 1202 again and collide with it; going on from the highest gives 1203.
    EXPECT_EQ(S::addVehicle(*db, 12), 1203);
    EXPECT_EQ(S::addVehicle(*db, 13), 1301);
    EXPECT_EQ(rows("SELECT Vehicle_ID, Group_ID FROM Vehicles ORDER BY Vehicle_ID"),
              (QStringList{"1202|12", "1203|12", "1301|13"}));
}

TEST_F(InterviewStoreTest, VehiclePageIsStoredInOneTransaction)
{
    S::addVehicle(*db, 12);
    S::VehicleRow v;
    v.vehicleId = 1201;
    v.make = QStringLiteral("Toyota");
    v.model = QStringLiteral("Camry");
    v.year = 1988;
    v.seats = 5;
    v.edcuId = 51002;
    const QVariantMap account = {{QStringLiteral("TARN_UserID"), QStringLiteral("hh12")},
                                 {QStringLiteral("TARN_Password"), QStringLiteral("s3cret")}};
    // The vehicles go to Vehicles and the account to Groups. Refusing only the Groups update makes
    // the call fail in one of its two tables.
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON Groups BEGIN SELECT RAISE(ABORT, 'locked'); "
         "END");
    EXPECT_THROW(S::storeVehicles(*db, 12, {v}, account), SqliteError);
    // Make and model are still NULL, so the vehicle part does not stay behind when the account
    // part fails.
    EXPECT_EQ(rows("SELECT Make, Model FROM Vehicles"), QStringList{"NULL|NULL"});

    // The same call with the same values succeeds once the trigger is gone, which shows that the
    // trigger alone caused the failure above.
    exec("DROP TRIGGER refuse");
    S::storeVehicles(*db, 12, {v}, account);
    EXPECT_EQ(rows("SELECT Vehicle_ID, Make, Model, Manufacture_Year, Seats, EDCU_ID FROM "
                   "Vehicles"),
              QStringList{"1201|Toyota|Camry|1988|5|51002"});
    EXPECT_EQ(rows("SELECT TARN_UserID, TARN_Password FROM Groups WHERE Group_ID = 12"),
              QStringList{"hh12|s3cret"});
}

TEST_F(InterviewStoreTest, IncompleteVehicleIsTheFirstWithoutMakeModelOrYear)
{
    auto v = [](QVariant make, QVariant model, QVariant year) {
        S::VehicleRow r;
        r.make = make;
        r.model = model;
        r.year = year;
        return r;
    };
    // A default QVariant is null and stands for a question not yet answered.
    const QVariant none;
    EXPECT_EQ(S::firstIncompleteVehicle({}), -1);
    EXPECT_EQ(S::firstIncompleteVehicle({v("Ford", "T", 1920)}), -1);
    // The result is an index into the list, counted from 0, and -1 means that no vehicle is
    // incomplete. Here the second vehicle lacks its year, which gives 1.
    EXPECT_EQ(S::firstIncompleteVehicle({v("Ford", "T", 1920), v("Ford", "T", none)}), 1);
    EXPECT_EQ(S::firstIncompleteVehicle({v(none, "T", 1920), v("Ford", none, 1)}), 0);
}

TEST_F(InterviewStoreTest, FrequentLocationIsAddedOnce)
{
    EXPECT_EQ(S::addFrequentLocation(*db, 12, 1), S::AddResult::Added);
    EXPECT_EQ(S::addFrequentLocation(*db, 12, 1), S::AddResult::AlreadyThere);
    // A location counts as already there only for the same household, so household 13 can add
    // location 1 as well, and removing it from household 12 leaves that row alone.
    EXPECT_EQ(S::addFrequentLocation(*db, 13, 1), S::AddResult::Added);
    EXPECT_EQ(S::frequentLocationCount(*db, 12), 1);
    S::removeFrequentLocation(*db, 12, 1);
    EXPECT_EQ(rows("SELECT Group_ID, Location_ID FROM Groups_Locations"), QStringList{"13|1"});
}

TEST_F(InterviewStoreTest, QuestionPagesTakeTheActivitiesThatAskThem)
{
    S::addHouseholdMember(*db, 12, QStringLiteral("Ann"));
    // An activity of the member's own, asking nothing, and one of the
    // at-home category that asks for places.
    exec("INSERT INTO Activities (Activity_ID, Activity_Description, Parent_ID, "
         "Abstraction_Level, Owner_Group, Owner_Person) VALUES (12001002, 'Choir', 5, 2, 12, 1)");
    // Although 103 now asks for places, it is still absent from the list for page 4 below:
    // belonging to the at-home category outweighs this column.
    exec("UPDATE Activities SET Ask_Locations = 1 WHERE Activity_ID = 103");
    exec("INSERT INTO User_Activities (Group_ID, Person_ID, Activity_ID) VALUES (12, 1, "
         "12001002)");
    using L = QList<qint32>;
    // The last argument is the number of the question page. Activities 101, 161, 162 and 163 have
    // only the typical time flag set and so appear on page 3 alone, while the member's own
    // 12001002 is listed on all five pages.
    EXPECT_EQ(S::activityRecords(*db, 12, 1, 1), (L{103, 125, 12001002}));
    EXPECT_EQ(S::activityRecords(*db, 12, 1, 2), (L{103, 125, 12001002}));
    EXPECT_EQ(S::activityRecords(*db, 12, 1, 3), (L{101, 103, 125, 161, 162, 163, 12001002}));
    EXPECT_EQ(S::activityRecords(*db, 12, 1, 4), (L{125, 12001002}));
    EXPECT_EQ(S::activityRecords(*db, 12, 1, 5), (L{103, 125, 12001002}));
}

TEST_F(InterviewStoreTest, ModeCheckedTwiceIsStoredOnce)
{
    S::setUserMode(*db, 12, 1, 5, true);
    S::setUserMode(*db, 12, 1, 5, false);
    S::setUserMode(*db, 12, 1, 5, true);
    S::setUserMode(*db, 12, 1, 5, true);
    // Unchecking a mode that was never stored must neither fail nor leave a row.
    S::setUserMode(*db, 12, 1, 3, false);
    EXPECT_EQ(rows("SELECT Group_ID, Person_ID, Mode_Id FROM User_Modes"), QStringList{"12|1|5"});
}

TEST_F(InterviewStoreTest, HouseholdFinishSetsTheSurveyWeekAndKeepsAnEarlierEndDate)
{
    struct Case
    {
        QDate today;
        QString scheduleBegin;
    };
    // The survey week begins on the first Monday after today. From Sunday the 19th that is the
    // next day, but from Monday the 13th it is a full week later, the 20th, not the same day.
    for (const Case &c : {Case{QDate(2024, 5, 15), "2024-05-20"}, // Wednesday
                          Case{QDate(2024, 5, 19), "2024-05-20"}, // Sunday
                          Case{QDate(2024, 5, 13), "2024-05-20"}}) {
        // The end date is cleared for each round because markHouseholdFinished keeps one that is
        // already there; otherwise the second round would still show 15 May.
        exec("UPDATE Groups SET InterviewEndDate = NULL, Grp_Finish_Interview = 0");
        Clock::set(QDateTime(c.today, QTime(20, 30)));
        S::markHouseholdFinished(*db, 12);
        EXPECT_EQ(
            rows("SELECT Schedule_Begin, Grp_Finish_Interview, InterviewEndDate FROM "
                 "Groups WHERE Group_ID = 12"),
            QStringList{c.scheduleBegin + "|1|" + c.today.toString(Qt::ISODate) + " 20:30:00"});
    }
    // The last round left 13 May 20:30 as the end date, and finishing again in June must not move
    // it.
    Clock::set(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    S::markHouseholdFinished(*db, 12);
    EXPECT_EQ(scalar("SELECT InterviewEndDate FROM Groups WHERE Group_ID = 12").toString(),
              "2024-05-13 20:30:00");
}

TEST_F(InterviewStoreTest, MemberProgressKeepsTheFirstDates)
{
    addMember(1, "Ann");
    S::markMemberBegun(*db, 12, 1);
    // The clock moves on a day between the two begin calls, so a begin date that was overwritten
    // would show as 16 May.
    Clock::set(QDateTime(QDate(2024, 5, 16), QTime(8, 0)));
    S::markMemberBegun(*db, 12, 1);
    S::markMemberFinished(*db, 12, 1);
    S::markMemberFinished(*db, 12, 1);
    EXPECT_EQ(rows("SELECT InterviewBeginDate, InterviewEndDate, User_Finish_Interview FROM "
                   "Users"),
              QStringList{"2024-05-15 10:00:00|2024-05-16 08:00:00|1"});
}

TEST_F(InterviewStoreTest, AddedActivityIsDeletedWithEveryRowOfIt)
{
    exec("INSERT INTO Activities (Activity_ID, Activity_Description, Parent_ID, "
         "Abstraction_Level, Owner_Group, Owner_Person) VALUES (12001002, 'Choir', 5, 2, 12, 1)");
    exec("INSERT INTO User_Activities (Group_ID, Person_ID, Activity_ID) VALUES (12, 1, "
         "12001002)");
    S::addActivityLocation(*db, 12, 1, 12001002, 204);
    EXPECT_TRUE(S::deleteAddedActivity(*db, 12001002));
    // Counts cannot be negative, so a sum of 0 means that each of the three tables is free of the
    // activity. No member was added here, so the last two tables can be counted whole.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Activities WHERE Activity_ID = 12001002") +
                  count("SELECT COUNT(*) FROM User_Activities") +
                  count("SELECT COUNT(*) FROM User_Act_Loc"),
              0);
}

} // namespace
