/*
 * Covers the survey week, the household's member list and the finalize status of single days. The
 * week functions work on plain dates, with weeks running from Monday to Sunday. The other tests
 * need the data loaded first, since member lists and day statuses are read from what
 * LoadMemberList and LoadGroupData set up for a group and person.
 */
#include "ScheduleFixture.h"

#include "util/ItemSink.h"

using namespace vanto;

namespace {

// Collects what a list would receive, so filling can be checked without a widget; texts and data
// stay parallel.
struct Sink : ItemSink
{
    QStringList texts;
    QList<int> data;
    void clear() override
    {
        texts.clear();
        data.clear();
    }
    void addItem(const QString &t, const QVariant &d) override
    {
        texts << t;
        data << d.toInt();
    }
};

TEST(SurveyWeek, FollowsTheInterviewAndToday)
{
    // Interview finished on Sunday 13 May 2029.
    const QDate begin = ScheduleBeginAfterInterview(QDate(2029, 5, 13));
    EXPECT_EQ(begin, QDate(2029, 5, 14));
    // The schedule begins on the first Monday strictly after the interview, so a Monday never
    // starts its own week.
    EXPECT_EQ(ScheduleBeginAfterInterview(QDate(2029, 5, 14)), QDate(2029, 5, 21))
        << "finished on a Monday: the Monday a week later";

    struct Case
    {
        QDate today;
        QDate shown;
    };
    // Until the survey week begins that week is shown already; from then on it is the week of
    // today, so the 21st moves on to the next one.
    const Case cases[] = {
        {QDate(2029, 5, 13), QDate(2029, 5, 14)}, // that Sunday evening
        {QDate(2029, 5, 16), QDate(2029, 5, 14)},
        {QDate(2029, 5, 20), QDate(2029, 5, 14)},
        {QDate(2029, 5, 21), QDate(2029, 5, 21)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CalendarWeekBegin(QVariant(begin), c.today), c.shown)
            << c.today.toString().toStdString();
    EXPECT_EQ(CalendarWeekBegin(QVariant(), QDate(2029, 5, 17)), QDate(2029, 5, 14))
        << "no survey week yet: the current week";
    EXPECT_EQ(WeekBeginOf(QDate(2029, 5, 20)), QDate(2029, 5, 14)) << "Sunday belongs to its week";
}

class HouseholdContextTest : public ScheduleFixture
{
};

TEST_F(HouseholdContextTest, MemberListAndItsLists)
{
    LoadMemberList();
    const auto &m = household().MemberList;
    ASSERT_EQ(m.MemberCount, 3);
    EXPECT_EQ(m.Names[1], "Bo Lind");
    EXPECT_EQ(m.PersonIds[2], 3);

    Sink sink;
    // The second argument is a person id to leave out, here person 1. "Others" is added at the end
    // with id 1000.
    FillMemberList(sink, 1);
    EXPECT_EQ(sink.texts, QStringList({"Bo Lind", "Cy Lind", "Others"}));
    EXPECT_EQ(sink.data, QList<int>({2, 3, 1000}));

    EXPECT_EQ(FirstIncompleteMember(), 2);
    // With each interview finished there is no member left to name, and the result is -1.
    exec("UPDATE Users SET User_Finish_Interview = 1");
    EXPECT_EQ(FirstIncompleteMember(), -1);
}

TEST_F(HouseholdContextTest, LargeHouseholdsKeepEveryMember)
{
    // Adds 27 members to the fixture's three. Passing 0 below leaves nobody out, so 30 names and
    // "Others" make 31 entries.
    for (int p = 4; p <= 30; ++p)
        exec(QString("INSERT INTO Users (Group_ID, Person_ID, First_Name) VALUES (12, %1, 'M%1')")
                 .arg(p));
    LoadMemberList();
    EXPECT_EQ(household().MemberList.MemberCount, 30);
    Sink sink;
    FillMemberList(sink, 0);
    EXPECT_EQ(sink.texts.size(), 31);
}

TEST_F(HouseholdContextTest, FinalizeStatusOfADay)
{
    // A null status, another member's row and the same weekday in another year are there to show
    // that the lookup goes by person and full date.
    exec("INSERT INTO Finalize_Status VALUES (12, 1, '2029-05-14', 'F'), (12, 1, '2029-05-15', "
         "'I'), (12, 1, '2029-05-16', NULL), (12, 2, '2029-05-17', 'F'), "
         "(12, 1, '2030-01-07', 'F')");
    // Selects the person whose rows are searched, so it has to follow the inserts.
    db->LoadGroupData(12, 1);
    EXPECT_EQ(DayFinalizeStatus(QDate(2029, 5, 14)), "F");
    EXPECT_EQ(DayFinalizeStatus(QDate(2029, 5, 15)), "I");
    EXPECT_EQ(DayFinalizeStatus(QDate(2029, 5, 16)), "");
    EXPECT_EQ(DayFinalizeStatus(QDate(2029, 5, 17)), "") << "another member's day";
    EXPECT_EQ(DayFinalizeStatus(QDate(2031, 5, 14)), "");
    EXPECT_EQ(DayFinalizeStatus(QDate(2030, 1, 7)), "F") << "a day of 2030 is found by its date";
    db->LoadGroupData(12, 3);
    EXPECT_FALSE(FindFinalizeStatus(db->command("Finalize_Status"), QDate(2029, 5, 14)));
}

TEST_F(HouseholdContextTest, DateOfDayInTheShownWeek)
{
    // Day n is the shown week's Monday plus n - 1 days, for 1 to 7 only; other numbers give a null
    // date.
    const struct
    {
        int day;
        QDate expected;
    } cases[] = {
        {1, QDate(2029, 5, 14)}, // Monday
        {7, QDate(2029, 5, 20)}, // Sunday
        {8, QDate()},            // "(Any Day)" has no date
        {0, QDate()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DateOfDay(c.day), c.expected) << "day " << c.day;
}

} // namespace
