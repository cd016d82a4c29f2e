/*
 * Checks which stored versions of a member's events appear as blocks of a day, what the blocks
 * say, and how a cancel rewrites the versions. Rows go into the Schedule table by plain SQL and
 * are read back through the shared Recordset of db->command("Schedule"). FindSelectedEvent has to
 * place that Recordset first, because CancelEventAtRow works on whatever row is current. Outcomes
 * are compared in the file as well as in the rows, since the two can drift apart.
 */
#include "ScheduleFixture.h"

#include "schedule/DecisionQuestions.h"
#include "schedule/ScheduleEvents.h"

using namespace vanto;

namespace {

// Answers the confirming question at once, so no test waits for a person, and notes the three
// numbers of each call. Setting answer to false plays a member who declines.
struct ScriptedQuestions : DecisionQuestions
{
    bool answer = true;
    QList<QList<int>> asked;
    bool AskDecisionQuestion(int q, int e, int s) override
    {
        asked.append({q, e, s});
        return answer;
    }
};

class ScheduleEventsTest : public ScheduleFixture
{
protected:
    void SetUp() override
    {
        ScheduleFixture::SetUp();
        // Needed for each test, because gtest builds a new fixture object, and with it a new
        // questions, every time.
        setDecisionQuestions(&questions);
    }

    QList<int> idsOf(const QVector<DayEvent> &events)
    {
        QList<int> ids;
        for (const DayEvent &e : events)
            ids << e.eventId;
        return ids;
    }

    ScriptedQuestions questions;
};

TEST_F(ScheduleEventsTest, OnlyCurrentVersionsOfTheDayAndScheduleShow)
{
    const QString cols = "Day, Current, Activity_Status, Event_Type, Activity_ID";
    // Versions 1 and 2 differ only in Current, so the eventSeq of 2 expected below shows that the
    // retired one was passed over.
    addEvent(1, 1, cols, "1, 0, 'T', 'A', 901");
    addEvent(1, 2, cols, "1, 1, 'T', 'A', 901");
    addEvent(2, 1, cols, "1, NULL, 'T', 'A', 901"); // Null Current never shows
    addEvent(3, 1, cols, "NULL, 1, 'T', 'A', 901"); // nor a Null day
    addEvent(4, 1, cols, "8, 1, 'T', 'A', 901");
    addEvent(5, 1, cols, "1, 1, 'F', 'A', 901");
    addEvent(6, 1, cols, "2, 1, 'T', 'A', 901");
    // Event 7 is member 2's and event 8 lies in the next week. Both are otherwise fit for Monday,
    // so only the member and the week can keep them out. addEvent fixes both values, hence the
    // written-out insert.
    exec("INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
         "Event_Sequence, Current, Activity_Status) VALUES (12, 2, '2029-05-14', 1, 7, 1, 1, 'T'), "
         "(12, 1, '2029-05-21', 1, 8, 1, 1, 'T')");
    Recordset &rows = db->command("Schedule");

    const auto monday = DayEvents(rows, 1, "T");
    EXPECT_EQ(idsOf(monday), QList<int>({1}));
    EXPECT_EQ(monday[0].eventSeq, 2);
    EXPECT_EQ(idsOf(DayEvents(rows, 8, "T")), QList<int>({4})) << "any-day events only in view 8";
    EXPECT_EQ(idsOf(DayEvents(rows, 1, "F")), QList<int>({5}));
    EXPECT_EQ(idsOf(DayEvents(rows, 2, "T")), QList<int>({6}));
    EXPECT_TRUE(DayEvents(rows, 3, "T").isEmpty());
}

TEST_F(ScheduleEventsTest, BlockTextsOfActivitiesAndTrips)
{
    // Times come out as minutes since midnight: 10:00:00 is 600. An end of 23:59:59 counts as the
    // full day, 1440, which makes the duration 1440 - 600 = 840.
    addEvent(1, 1,
             "Day, Current, Activity_Status, Event_Type, Activity_ID, Description, Location_ID, "
             "Start, \"End\", Know_Act_Time, Mode_Id",
             "1, 1, 'T', 'A', 901, 'stamps', 950, '10:00:00', '23:59:59', 1, 4");
    // A trip here gives a length instead of an end: 17:40 is 17 * 60 + 40 = 1060, and 25 more make
    // 1085. Its Description goes to accompany, where an activity's goes to description.
    addEvent(2, 1,
             "Day, Current, Activity_Status, Event_Type, Description, Start, Duration, Mode_Id",
             "1, 1, 'T', 'T', 'home to work', '17:40:00', 25, 1");
    addEvent(3, 1, "Day, Current, Activity_Status, Event_Type, Activity_ID, Duration",
             "1, 1, 'T', 'A', 424242, 45");
    addEvent(4, 1, "Day, Current, Activity_Status, Event_Type, Start, Mode_Id",
             "1, 1, 'T', 'T', '20:00:00', 1");
    const auto events = DayEvents(db->command("Schedule"), 1, "T");
    // Fatal, because the checks below index events[0] to events[3].
    ASSERT_EQ(events.size(), 4);

    EXPECT_EQ(events[0].description, "Post office (stamps)");
    EXPECT_EQ(events[0].location, "at library");
    EXPECT_EQ(events[0].accompany, "");
    EXPECT_EQ(events[0].travelMode, db->ModeDescription(4));
    EXPECT_EQ(events[0].begin, 600);
    EXPECT_EQ(events[0].end, 1440);
    EXPECT_EQ(events[0].duration, 840);

    EXPECT_EQ(events[1].eventType, "T");
    EXPECT_EQ(events[1].description, "");
    EXPECT_EQ(events[1].accompany, "home to work");
    EXPECT_EQ(events[1].location, "");
    EXPECT_EQ(events[1].begin, 1060);
    EXPECT_EQ(events[1].end, 1085);

    EXPECT_EQ(events[2].description, "") << "an unknown activity has no name";
    EXPECT_EQ(events[2].begin, -1);
    EXPECT_EQ(events[2].duration, 45);
    EXPECT_EQ(events[2].travelMode, db->ModeDescription(0)) << "a Null mode reads as mode 0";

    EXPECT_EQ(events[3].begin, 1200);
    EXPECT_EQ(events[3].duration, -1) << "a trip's length not given is not known, not 0";
}

TEST_F(ScheduleEventsTest, FindSelectedEventPlacesTheRows)
{
    addEvent(5, 1, "Current", "0");
    addEvent(5, 2, "Current", "1");
    Recordset &rows = db->command("Schedule");
    rows.requery();
    // Puts the rows on the second of two, position 1 counted from 0, so that a needless move to
    // the first would show.
    rows.moveLast();
    // The result tells three cases apart: 0 for no selection, 1 for found and placed, -1 for a
    // version that is not stored.
    EXPECT_EQ(FindSelectedEvent(rows, -1, -1), 0);
    EXPECT_EQ(rows.position(), 1) << "nothing selected: the rows stay";
    EXPECT_EQ(FindSelectedEvent(rows, 5, 2), 1);
    EXPECT_EQ(rows.value("Event_Sequence").toInt(), 2);
    EXPECT_EQ(FindSelectedEvent(rows, 5, 3), -1);

    addEvent(6, 1, "", ""); // stored behind the shared rows' back
    // The test does no requery, so the search itself has to pick up the row inserted since the
    // last read.
    EXPECT_EQ(FindSelectedEvent(rows, 6, 1), 1);
}

TEST_F(ScheduleEventsTest, CancellingAddsADVersionAndLeavesNoCurrentOne)
{
    const QString cols = "Day, Current, Activity_Status, Type, Event_Type, Activity_ID";
    addEvent(12, 1, cols, "2, 0, 'T', 'A', 'A', 901");
    addEvent(12, 2, cols, "2, 0, 'T', 'M', 'A', 901");
    addEvent(12, 3, cols, "2, 1, 'T', 'M', 'A', 901");
    Recordset &rows = db->command("Schedule");
    ASSERT_EQ(FindSelectedEvent(rows, 12, 3), 1);

    questions.answer = false;
    EXPECT_FALSE(CancelEventAtRow(rows));
    EXPECT_EQ(scalar("select count(*) from Schedule where Current = 1"), QVariant(1));

    questions.answer = true;
    ASSERT_EQ(FindSelectedEvent(rows, 12, 3), 1);
    EXPECT_TRUE(CancelEventAtRow(rows));
    EXPECT_EQ(questions.asked.last(), QList<int>({1, 12, 3}));
    // Each version is written as sequence, type and current flag: 3M0 is version 3, now retired,
    // and 4D0 the added cancel row, which is not current either.
    EXPECT_EQ(scalar("select group_concat(Event_Sequence || Type || Current, ' ') from (select * "
                     "from Schedule where Event_ID = 12 order by Event_Sequence)"),
              QVariant("1A0 2M0 3M0 4D0"));
    // Three columns run together: 2029-05-16 14:00:00 from the fixed clock, day 2 and activity
    // 901. The cancel row thus keeps the day and activity of the version it ends.
    EXPECT_EQ(
        scalar("select EntryDate || Day || Activity_ID from Schedule where Event_Sequence = 4"),
        QVariant("2029-05-16 14:00:002901"));
    EXPECT_TRUE(DayEvents(rows, 2, "T").isEmpty());
}

TEST_F(ScheduleEventsTest, ACancelWhoseSecondWriteFailsStoresNothing)
{
    const QString cols = "Day, Current, Activity_Status, Type, Event_Type, Activity_ID";
    addEvent(12, 1, cols, "2, 0, 'T', 'A', 'A', 901");
    addEvent(12, 2, cols, "2, 1, 'T', 'M', 'A', 901");
    // The file refuses the "D" row, as a full disk would, after the retiring
    // write went through.
    exec("CREATE TRIGGER refuse_d BEFORE INSERT ON Schedule WHEN NEW.Type = 'D' "
         "BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    Recordset &rows = db->command("Schedule");
    ASSERT_EQ(FindSelectedEvent(rows, 12, 2), 1);

    // Retiring version 2 and adding the "D" row must stand or fall together. If only the first
    // were kept, the event would have no current version and would vanish from its day.
    EXPECT_FALSE(CancelEventAtRow(*db, rows));
    EXPECT_EQ(scalar("select group_concat(Event_Sequence || Type || Current, ' ') from (select * "
                     "from Schedule where Event_ID = 12 order by Event_Sequence)"),
              QVariant("1A0 2M1"))
        << "the retired version is current again";
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Cancel Event");
    EXPECT_TRUE(prompts.lastText().contains("disk is full"));
    EXPECT_EQ(rows.value("Event_Sequence").toInt(), 2) << "the rows stand on the event again";
    EXPECT_TRUE(rows.value("Current").toBool()) << "the rows show what the file holds";
    EXPECT_EQ(idsOf(DayEvents(rows, 2, "T")), QList<int>({12}));

    exec("DROP TRIGGER refuse_d");
    // The rows are not placed again, so the retry relies on their still standing on version 2.
    EXPECT_TRUE(CancelEventAtRow(*db, rows))
        << "the same cancel goes through once the file takes it";
    EXPECT_EQ(scalar("select group_concat(Event_Sequence || Type || Current, ' ') from (select * "
                     "from Schedule where Event_ID = 12 order by Event_Sequence)"),
              QVariant("1A0 2M0 3D0"));
}

} // namespace
