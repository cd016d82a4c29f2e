/*
 * Checks that changes made through schedule() store the right versions and announce exactly the
 * days they touched. The fixture listens to dayChanged and turns each signal into a line of text,
 * while versions() turns the whole table into one string, so a case is judged by comparing two
 * texts. Rows added with addEvent bypass schedule() and send no signal. The last test uses that
 * difference to find out which day views really reloaded.
 */
#include "ScheduleFixture.h"

#include "database/NullReaders.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleEvents.h"
#include "schedule/views/DayViewLoading.h"

#include <DailyView.h>
#include <functional>

using namespace vanto;

namespace {

const QString cols = "Day, Current, Activity_Status, Type, Event_Type, Activity_ID, Start, \"End\"";

// The helpers are public because the lambdas in changeCases, which are not members, call them.
class ScheduleTest : public ScheduleFixture
{
public:
    void SetUp() override
    {
        ScheduleFixture::SetUp();
        // receiver is the context of the connection. When it is destroyed with the test object, Qt
        // drops the connection, so a later test's change cannot reach this lambda and its captured
        // this.
        QObject::connect(&schedule(), &Schedule::dayChanged, &receiver,
                         [this](const ScheduleDay &d) {
                             told << QString("%1/%2 %3 d%4 %5")
                                         .arg(d.groupId)
                                         .arg(d.personId)
                                         .arg(d.weekBegin.toString(Qt::ISODate))
                                         .arg(d.day)
                                         .arg(d.status);
                         });
    }

    Recordset &rows() { return db->command("Schedule"); }

    // The rows placed on a stored version.
    Recordset &at(int id, int seq)
    {
        // EXPECT rather than ASSERT, since gtest's fatal checks cannot be used in a function that
        // returns a value. After a miss the rows are still returned.
        EXPECT_EQ(FindSelectedEvent(rows(), id, seq), 1) << "event " << id << "/" << seq;
        return rows();
    }

    // A stored version's values, to store again with changes.
    EventFields fieldsOf(int id, int seq)
    {
        Recordset &r = at(id, seq);
        EventFields f;
        // Copies every column, the key included. A caller has to raise Event_Sequence before
        // storing the result, or the insert meets a key already taken.
        for (int i = 0; i < r.fieldCount(); ++i)
            f.insert(r.fieldName(i), r.value(i));
        return f;
    }

    static EventFields newEvent(int person, int day, const QString &status)
    {
        // Leaves out Event_ID, Event_Sequence, Current and EntryDate, which addEvents has to fill
        // in.
        return {
            {"Group_ID", 12},    {"Person_ID", person},       {"Week_Beg_Date", QDate(2029, 5, 14)},
            {"Day", day},        {"Activity_Status", status}, {"Type", "A"},
            {"Event_Type", "A"}, {"Activity_ID", 901}};
    }

    // The Schedule rows as sqlite3 lists them: id/seq, type, current, day, status.
    QString versions()
    {
        // 5/1A1d2T reads as event 5, version 1, type A, current, day 2, status T. Only Day is
        // guarded against Null: in SQL a Null in any other part makes the whole entry Null, and
        // group_concat then skips that row.
        return scalar("SELECT group_concat(v, ' ') FROM (SELECT Event_ID || '/' || "
                      "Event_Sequence || Type || Current || 'd' || ifnull(Day, '-') || "
                      "Activity_Status AS v FROM Schedule ORDER BY Event_ID, Event_Sequence)")
            .toString();
    }

    QObject receiver;
    QStringList told;
};

struct ChangeCase
{
    const char *name;
    std::function<void(ScheduleTest &)> change;
    QStringList told;
    const char *rows;
};

class ScheduleSignalTest : public ScheduleTest, public ::testing::WithParamInterface<ChangeCase>
{
};

// Event 5 is planned for Tuesday, event 6 for any day.
TEST_P(ScheduleSignalTest, EachChangeTellsTheDaysItTouched)
{
    // These two rows send no signal, so told holds only what the case's own change announces.
    addEvent(5, 1, cols, "2, 1, 'T', 'A', 'A', 901, '09:00:00', '11:00:00'");
    addEvent(6, 1, cols, "8, 1, 'T', 'A', 'A', 901, '14:00:00', '15:00:00'");
    GetParam().change(*this);
    EXPECT_EQ(told, GetParam().told);
    EXPECT_EQ(versions(), GetParam().rows);
}

// Must stand above changeCases, which copies it while being initialised; globals of one source
// file are initialised in the order they are written.
const QString tue = "12/1 2029-05-14 d2 ";

// clang-format off
const ChangeCase changeCases[] = {
    {"AddingEvents",
     [](ScheduleTest &) {
         // Ids go on from the highest stored one, 6, across members: member 1's event becomes 7
         // and member 2's becomes 8.
         EXPECT_TRUE(schedule().addEvents({ScheduleTest::newEvent(1, 3, "T"),
                                           ScheduleTest::newEvent(2, 3, "T")}));
     },
     {"12/1 2029-05-14 d3 T", "12/2 2029-05-14 d3 T"},
     "5/1A1d2T 6/1A1d8T 7/1A1d3T 8/1A1d3T"},
    {"ANewVersionOnItsDay",
     [](ScheduleTest &t) {
         EventFields f = t.fieldsOf(5, 1);
         f["Event_Sequence"] = 2;
         f["Type"] = "M";
         // The second argument names the version to retire: group 12, member 1, event 5, version
         // 1. Old and new share a day, so that day is told once.
         schedule().storeVersion(f, EventVersion{12, 1, 5, 1});
     },
     {tue + "T"}, "5/1A0d2T 5/2M1d2T 6/1A1d8T"},
    {"ANewVersionOnAnotherDay",
     [](ScheduleTest &t) {
         // Moving the event from day 2 to day 5 touches both, and the day it leaves is told first.
         EventFields f = t.fieldsOf(5, 1);
         f["Event_Sequence"] = 2;
         f["Type"] = "M";
         f["Day"] = 5;
         schedule().storeVersion(f, EventVersion{12, 1, 5, 1});
     },
     {tue + "T", "12/1 2029-05-14 d5 T"}, "5/1A0d2T 5/2M1d5T 6/1A1d8T"},
    {"Cancelling",
     [](ScheduleTest &t) { schedule().cancel(t.at(5, 1)); },
     {tue + "T"}, "5/1A0d2T 5/2D0d2T 6/1A1d8T"},
    {"RepeatingOnTwoDays",
     [](ScheduleTest &t) {
         // The copies become events of their own, 7 and 8, and the original stays current. Its
         // Tuesday is therefore not told.
         EXPECT_TRUE(schedule().repeat(t.at(5, 1), {4, 8}));
     },
     {"12/1 2029-05-14 d4 T", "12/1 2029-05-14 d8 T"},
     "5/1A1d2T 6/1A1d8T 7/1N1d4T 8/1N1d8T"},
    {"Splitting",
     [](ScheduleTest &t) {
         // 10:00 lies inside 09:00 to 11:00. The original is retired without a successor version,
         // and its two parts are new events 7 and 8 on the same day.
         EXPECT_TRUE(schedule().split(t.at(5, 1), QTime(10, 0)));
     },
     {tue + "T"}, "5/1A0d2T 6/1A1d8T 7/1S1d2T 8/1S1d2T"},
    {"FinalizingInPlace",
     [](ScheduleTest &t) {
         // The stored row itself turns from T to F with no new version, so the day changes in both
         // the planned and the final schedule.
         schedule().finalizeInPlace(t.at(5, 1));
     },
     {tue + "T", tue + "F"}, "5/1A1d2F 6/1A1d8T"},
    {"FinalizingAnAnyDayEvent",
     [](ScheduleTest &t) {
         // The any-day row is retired as it was, with status T, and version 2 takes the chosen day
         // and status F.
         schedule().finalizeOnDay(t.at(6, 1), 2);
     },
     {"12/1 2029-05-14 d8 T", tue + "F"}, "5/1A1d2T 6/1A0d8T 6/2A1d2F"},
    {"AFailedWriteTellsNothing",
     [](ScheduleTest &t) {
         EventFields f = t.fieldsOf(5, 1);
         f["Event_Sequence"] = 2;
         // There is no version 7 to retire, so the call must throw, and the final list shows that
         // no version 2 of event 5 was left behind.
         EXPECT_ANY_THROW(schedule().storeVersion(f, EventVersion{12, 1, 5, 7}));
         // The retiring write went through; the insert of a taken key does not.
         f["Event_Sequence"] = 1;
         EXPECT_ANY_THROW(schedule().storeVersion(f, EventVersion{12, 1, 5, 1}));
         EXPECT_TRUE(t.at(5, 1).value("Current").toBool())
             << "the rows show what the file holds";
     },
     {}, "5/1A1d2T 6/1A1d8T"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Changes, ScheduleSignalTest, ::testing::ValuesIn(changeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScheduleTest, AddingEventsNumbersThemAndDefaultsTheirVersion)
{
    addEvent(9, 1, cols, "2, 1, 'T', 'A', 'A', 901, NULL, NULL");
    EventFields numbered = newEvent(1, 1, "T");
    numbered["Event_ID"] = 20;
    // The first event follows the stored 9 and becomes 10. The second brings its own 20, and the
    // third goes on from there as 21, not 11.
    ASSERT_TRUE(schedule().addEvents({newEvent(1, 3, "T"), numbered, newEvent(1, 4, "T")}));
    EXPECT_EQ(versions(), "9/1A1d2T 10/1A1d3T 20/1A1d1T 21/1A1d4T") << "numbered after 20";
    EXPECT_EQ(scalar("SELECT group_concat(EntryDate, ' ') FROM Schedule WHERE Event_ID > 9"),
              QVariant("2029-05-16 14:00:00 2029-05-16 14:00:00 2029-05-16 14:00:00"));
}

// A day view follows the schedule from its first load: a change of the day
// it shows reloads it, any other change leaves it as it is. A row stored
// behind the schedule's back shows only in a view that was read again.
TEST_F(ScheduleTest, AViewReloadsOnlyWhenItsDayChanged)
{
    struct View
    {
        const char *name;
        int day;
        const char *status;
    };
    const View views[] = {{"Tue", 2, "T"}, {"Wed", 3, "T"}, {"TueFinal", 2, "F"}};
    const struct
    {
        const char *name;
        EventFields change;
        QStringList reloaded;
    } cases[] = {
        {"Tuesday's plan", newEvent(1, 2, "T"), {"Tue"}},
        {"Tuesday's final schedule", newEvent(1, 2, "F"), {"TueFinal"}},
        {"another member's Tuesday", newEvent(2, 2, "T"), {}},
        {"Wednesday's plan", newEvent(1, 3, "T"), {"Wed"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the table before the views load, so each starts with no events and a later
        // Count() above 0 can only come from a reload.
        exec("DELETE FROM Schedule");
        std::vector<std::unique_ptr<DailyView>> shown;
        // After loading, each view gets a row of its own day and status to give away a wrong
        // reload. Tue and TueFinal both use id 90 + 2 = 92, so the final one is stored as version
        // 2 to keep the keys apart.
        for (const View &v : views) {
            auto view = std::make_unique<DailyView>();
            view->setTwipsSize(QSize(2400, 6000));
            view->setDayNumber(v.day);
            view->setActivityType(v.status);
            LoadDailyView(*view, true);
            shown.push_back(std::move(view));
        }
        // One event on every day of both schedules, stored behind its back.
        for (const View &v : views)
            addEvent(90 + v.day, v.status[0] == 'F' ? 2 : 1, cols,
                     QString("%1, 1, '%2', 'A', 'A', 901, NULL, NULL").arg(v.day).arg(v.status));
        // The one change made through schedule(), and so the only one the views can hear of.
        ASSERT_TRUE(schedule().addEvents({c.change}));
        QStringList reloaded;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i]->Count() > 0)
                reloaded << views[i].name;
        }
        EXPECT_EQ(reloaded, c.reloaded);
    }
}

} // namespace
