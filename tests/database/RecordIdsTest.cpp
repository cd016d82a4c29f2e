/*
 * Checks which id RecordIds gives next for events, persons, vehicles, locations and activities,
 * and that it gives -1 when the next one would not fit. Event, person and vehicle ids follow the
 * highest id among the household's rows, while location and activity ids follow a counter in the
 * Groups or Users row that each successful call raises. The larger ids carry the group number, and
 * activity ids the person number too, so the limits keep one owner's ids out of the range of the
 * next.
 */
#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "database/RecordIds.h"

using namespace vanto;

namespace {

class RecordIdsTest : public SurveyFixture
{
protected:
    // Group 327 is the highest whose vehicle ids fit 16 bits: 327 x 100 + 1 is 32701, while 328 x
    // 100 + 1 is 32801 and passes 32767.
    QList<admin::HouseholdLogin> households() const override
    {
        return {{12, 1, 1}, {13, 2, 2}, {327, 3, 3}};
    }
};

TEST_F(RecordIdsTest, EventIdsAreSharedByTheHouseholdAndStopAt32767)
{
    EXPECT_EQ(RecordIds::newEventId(*db, 12), 1);
    exec("INSERT INTO Schedule (Group_ID, Person_ID, Event_ID, Event_Sequence) VALUES "
         "(12, 1, 7, 1), (12, 2, 8, 1), (13, 1, 500, 1)");
    // The highest event of household 12 is 8, held by person 2, so the next is 9 for any member.
    // The 500 of household 13 only moves that household on to 501.
    EXPECT_EQ(RecordIds::newEventId(*db, 12), 9);
    EXPECT_EQ(RecordIds::newEventId(*db, 13), 501);
    EXPECT_TRUE(prompts.shown().isEmpty());

    exec("INSERT INTO Schedule (Group_ID, Person_ID, Event_ID, Event_Sequence) VALUES "
         "(12, 1, 32766, 1)");
    EXPECT_EQ(RecordIds::newEventId(*db, 12), 32767) << "the last id that fits is given";
    EXPECT_TRUE(prompts.shown().isEmpty());

    exec("INSERT INTO Schedule (Group_ID, Person_ID, Event_ID, Event_Sequence) VALUES "
         "(12, 1, 32767, 1)");
    // The next id would be 32768, which a signed 16-bit number cannot hold, so the household is
    // told and gets no id.
    EXPECT_EQ(RecordIds::newEventId(*db, 12), -1);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.lastText().contains("32767"));
}

TEST_F(RecordIdsTest, PersonIds)
{
    EXPECT_EQ(RecordIds::newPersonId(*db, 12), 1);
    exec("INSERT INTO Users (Group_ID, Person_ID) VALUES (12, 1), (12, 3), (13, 8)");
    // The free number 2 is not used again. The next id is the highest one plus one.
    EXPECT_EQ(RecordIds::newPersonId(*db, 12), 4);
    exec("INSERT INTO Users (Group_ID, Person_ID) VALUES (12, 32767)");
    EXPECT_EQ(RecordIds::newPersonId(*db, 12), -1);
}

TEST_F(RecordIdsTest, VehicleIdsCarryTheGroup)
{
    struct Case
    {
        int group;
        QList<int> existing;
        qint32 expected;
    };
    // A vehicle id is the group times 100 plus a running number, so group 12 has 1201 to 1299. As
    // with persons, gaps are not filled: 1201 and 1205 lead to 1206.
    const Case cases[] = {
        {12, {}, 1201}, {12, {1201}, 1202}, {12, {1201, 1205}, 1206},
        {13, {}, 1301}, {327, {}, 32701},   {327, {32767}, -1}, // 32768 would not fit
        {328, {}, -1},  {12, {1299}, -1}, // the 100th vehicle would be group 13's first
    };
    for (const Case &c : cases) {
        // The next id depends on the rows stored, so those of the case before have to go.
        exec("DELETE FROM Vehicles");
        for (int id : c.existing)
            exec(QString("INSERT INTO Vehicles (Vehicle_ID, Group_ID) VALUES (%1, %2)")
                     .arg(id)
                     .arg(c.group));
        prompts.clear();
        EXPECT_EQ(RecordIds::newVehicleId(*db, c.group), c.expected)
            << "group " << c.group << " with " << c.existing.size() << " vehicles";
        EXPECT_EQ(prompts.shown().size(), c.expected < 0 ? 1 : 0);
    }
}

TEST_F(RecordIdsTest, LocationIdsCountOnInTheGroupsRow)
{
    // The set is opened and placed on group 12 before an id is given, so reading it later shows
    // whether the new counter reaches rows that are already open.
    Recordset &groups = db->opened("Groups");
    ASSERT_TRUE(groups.find("Group_ID = 12"));
    EXPECT_EQ(RecordIds::newLocationId(*db, 12), 1200001) << "Null counts as 0";
    EXPECT_EQ(groups.value("Last_Location_Id"), QVariant(1)) << "the open Groups rows show it";
    EXPECT_EQ(RecordIds::newLocationId(*db, 12), 1200002);
    EXPECT_EQ(scalar("select Last_Location_Id from Groups where Group_ID = 12"), QVariant(2));
    exec("UPDATE Groups SET Last_Location_Id = 0 WHERE Group_ID = 13");
    EXPECT_EQ(RecordIds::newLocationId(*db, 13), 1300001);

    // The id is the group times 100000 plus the counter. The next counter would be 100000, and
    // 1200000 + 100000 is 1300000, which belongs to the range of group 13.
    exec("UPDATE Groups SET Last_Location_Id = 99999 WHERE Group_ID = 12");
    EXPECT_EQ(RecordIds::newLocationId(*db, 12), -1);
    EXPECT_EQ(scalar("select Last_Location_Id from Groups where Group_ID = 12"), QVariant(99999))
        << "a refused id stores nothing";
}

TEST_F(RecordIdsTest, ActivityIdsCarryGroupAndPerson)
{
    // An activity id is the group times 1000000, plus the person times 1000, plus the counter:
    // 12000000 + 2000 + 1 is 12002001. The members cover a Null counter, a started one, the
    // highest person number that fits, the first that does not, and a full counter.
    exec("INSERT INTO Users (Group_ID, Person_ID, Last_Activity_Id) VALUES "
         "(12, 2, NULL), (12, 3, 1), (12, 32, 0), (12, 33, 0), (12, 4, 999)");
    Recordset &users = db->opened("Users");
    ASSERT_TRUE(users.find("Person_ID = 2"));
    EXPECT_EQ(RecordIds::newActivityId(*db, 12, 2), 12002001);
    EXPECT_EQ(users.value("Last_Activity_Id"), QVariant(1)) << "the open Users rows show it";
    EXPECT_EQ(RecordIds::newActivityId(*db, 12, 2), 12002002);
    EXPECT_EQ(RecordIds::newActivityId(*db, 12, 3), 12003002) << "a new member starts at 1";
    EXPECT_EQ(RecordIds::newActivityId(*db, 12, 32), 12032001);
    EXPECT_TRUE(prompts.shown().isEmpty());

    EXPECT_EQ(RecordIds::newActivityId(*db, 12, 33), -1) << "33 x 1000 does not fit 16 bits";
    EXPECT_EQ(RecordIds::newActivityId(*db, 12, 4), -1) << "would run into member 5's ids";
    // A refused id leaves the counter as it was, so another call is refused in the same way.
    EXPECT_EQ(scalar("select Last_Activity_Id from Users where Person_ID = 33"), QVariant(0));
    EXPECT_EQ(scalar("select Last_Activity_Id from Users where Person_ID = 4"), QVariant(999));
    EXPECT_EQ(prompts.shown().size(), 2);
}

} // namespace
