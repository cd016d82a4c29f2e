#include "interview/InterviewNavigator.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <map>

using namespace vanto;
using namespace vanto::InterviewPage;

namespace {

// Pages whose answers come from a table: which checks pass, how many records
// each inner page has, where the record cursor stands.
class TablePages : public InterviewPages
{
public:
    bool validOk = true;
    bool leaveOk = true;
    std::map<int, int> records; // inner page -> record count
    int pos = 0;                // record of the inner page shown
    // The outcome given when Next on Transportation asks who continues; unless a test changes it,
    // the interview goes to the Finish page.
    HandOver handOverTo = HandOver::Finish;
    QList<int> warned;
    QList<int> entered;
    QList<QString> loads;

    bool validatePage(int) override { return validOk; }
    bool leavePage(int) override { return leaveOk; }
    void enterPage(int outer) override { entered << outer; }
    int loadInnerPage(int inner, RecordStart start) override
    {
        const int n = records.count(inner) ? records[inner] : 0;
        // An empty page opened at its last record gives 0 - 1 = -1, which some table rows expect
        // as the position. Opened at the first record it gives 0, even without records.
        pos = start == RecordStart::Last ? n - 1 : 0;
        // The log entry is the page number and the end it was opened at, so "5L" is page 5 opened
        // at its last record.
        loads << QStringLiteral("%1%2").arg(inner).arg(start == RecordStart::Last ? "L" : "F");
        current = inner;
        return n;
    }
    // Returning false means that there is no further record in that direction, and the navigator
    // then changes the inner page. With 3 records and pos 2, a step forward would reach 3, so it
    // is refused and pos stays 2.
    bool stepRecord(int inner, bool forward) override
    {
        const int n = records.count(inner) ? records[inner] : 0;
        if (inner == Transportation || n == 0)
            return false;
        const int to = pos + (forward ? 1 : -1);
        if (to < 0 || to >= n)
            return false;
        pos = to;
        return true;
    }
    void warnNoActivities(int inner) override { warned << inner; }
    HandOver handOver() override { return handOverTo; }

    int current = -1;
};

// One step of the wizard: the starting place, the direction, the answers of the two checks, and
// the state expected afterwards. expectInner and expectPos are compared only when the step ends on
// Activities, so elsewhere their zeros mean nothing.
struct NavCase
{
    const char *name;
    int outer, inner, pos;
    bool forward;
    bool validOk, leaveOk;
    int expectOuter, expectInner, expectPos;
    WizardButtons expectButtons;

    // Test names and failures show the case's name, not its bytes.
    friend void PrintTo(const NavCase &c, std::ostream *os) { *os << c.name; }
};

// Records: Frequency 2, Duration 0, Time 1, Locations 0, Involved 3.
class NavigatorTable : public ::testing::TestWithParam<NavCase>
{
};

TEST_P(NavigatorTable, NextAndBack)
{
    const NavCase &c = GetParam();
    TablePages pages;
    pages.records = {
        {Frequency, 2}, {Duration, 0}, {TimeDays, 1}, {ActivityLocations, 0}, {InvolvedPersons, 3}};
    InterviewNavigator nav(pages);
    nav.start(c.outer);
    if (c.outer == Activities && c.inner != SelectActivities)
        nav.showInner(c.inner);
    // The position has to be set after the page is opened, because loadInnerPage resets it. The
    // two checks are also set this late, so that a refusal applies to the tested step and not to
    // the setup.
    pages.pos = c.pos;
    pages.validOk = c.validOk;
    pages.leaveOk = c.leaveOk;

    nav.GoForwardOrBack(c.forward);

    EXPECT_EQ(nav.outer(), c.expectOuter);
    if (c.expectOuter == Activities) {
        EXPECT_EQ(nav.inner(), c.expectInner);
        EXPECT_EQ(pages.pos, c.expectPos);
    }
    EXPECT_EQ(nav.buttons().next, c.expectButtons.next);
    EXPECT_EQ(nav.buttons().back, c.expectButtons.back);
    EXPECT_EQ(nav.buttons().finish, c.expectButtons.finish);
}

constexpr bool F = false, T = true;
// The values stand for Next, Back and Finish, in that order.
constexpr WizardButtons NextOnly{T, F, F}, Both{T, T, F}, FinishPage{F, T, T};

// The record counts in the test body explain the positions: going back into InvolvedPersons lands
// on 2, the last of three, and going back into the empty Duration gives -1. Transportation is
// expected at 0 after Back from Finish, although it has no records; opening it at the last record
// would give -1.
INSTANTIATE_TEST_SUITE_P(
    Pages, NavigatorTable,
    ::testing::Values(
        NavCase{"HouseholdNext", HouseholdInfo, 0, 0, T, T, T, CommonLocations, 0, 0, Both},
        NavCase{"HouseholdBackGoesNowhere", HouseholdInfo, 0, 0, F, T, T, HouseholdInfo, 0, 0,
                NextOnly},
        NavCase{"LocationsBack", CommonLocations, 0, 0, F, T, T, HouseholdInfo, 0, 0, NextOnly},
        NavCase{"FailedCheckKeepsPageOnNext", Vehicles, 0, 0, T, F, T, Vehicles, 0, 0, Both},
        NavCase{"FailedCheckKeepsPageOnBack", Vehicles, 0, 0, F, F, T, Vehicles, 0, 0, Both},
        NavCase{"FailedSaveKeepsPage", HouseholdInfo, 0, 0, T, T, F, HouseholdInfo, 0, 0, NextOnly},
        NavCase{"MemberInfoNextOpensActivityList", MemberInfo, 0, 0, T, T, T, Activities,
                SelectActivities, 0, Both},
        NavCase{"ActivityListBackLeavesToMemberInfo", Activities, SelectActivities, 0, F, T, T,
                MemberInfo, 0, 0, Both},
        NavCase{"ActivityListNextOpensFirstFrequencyRecord", Activities, SelectActivities, 0, T, T,
                T, Activities, Frequency, 0, Both},
        NavCase{"FrequencyStepsToNextRecord", Activities, Frequency, 0, T, T, T, Activities,
                Frequency, 1, Both},
        NavCase{"FrequencyLastRecordOpensDuration", Activities, Frequency, 1, T, T, T, Activities,
                Duration, 0, Both},
        NavCase{"FrequencyBackStepsRecord", Activities, Frequency, 1, F, T, T, Activities,
                Frequency, 0, Both},
        NavCase{"FrequencyFirstRecordBackShowsList", Activities, Frequency, 0, F, T, T, Activities,
                SelectActivities, -1, Both},
        NavCase{"EmptyDurationNextMovesOn", Activities, Duration, -1, T, T, T, Activities, TimeDays,
                0, Both},
        NavCase{"TimeBackOpensDurationAtLast", Activities, TimeDays, 0, F, T, T, Activities,
                Duration, -1, Both},
        NavCase{"InvolvedBackStepsRecord", Activities, InvolvedPersons, 2, F, T, T, Activities,
                InvolvedPersons, 1, Both},
        NavCase{"TransportationBackOpensInvolvedAtLast", Activities, Transportation, 0, F, T, T,
                Activities, InvolvedPersons, 2, Both},
        NavCase{"TransportationNextHandsOverToFinish", Activities, Transportation, 0, T, T, T,
                InterviewPage::Finish, 0, 0, FinishPage},
        NavCase{"FinishBackOpensTransportation", InterviewPage::Finish, 0, 0, F, T, T, Activities,
                Transportation, 0, Both}),
    [](const ::testing::TestParamInfo<NavCase> &info) { return std::string(info.param.name); });

TEST(Navigator, OpeningPageHasBackAndFinishDisabled)
{
    TablePages pages;
    InterviewNavigator nav(pages);
    nav.start(MemberInfo);
    EXPECT_EQ(nav.outer(), MemberInfo);
    // Opening on the member page, as for a resumed member, still offers Back. The first page does
    // not, and a second start on the same navigator sets the buttons anew.
    EXPECT_EQ(nav.buttons(), (WizardButtons{T, T, F}));
    nav.start(HouseholdInfo);
    EXPECT_EQ(nav.buttons(), (WizardButtons{T, F, F}));
}

TEST(Navigator, QuestionPageWithoutRecordsWarnsOnceAndLocationPageNever)
{
    TablePages pages;
    pages.records = {
        {Frequency, 0}, {Duration, 0}, {TimeDays, 0}, {ActivityLocations, 0}, {InvolvedPersons, 0}};
    InterviewNavigator nav(pages);
    nav.start(MemberInfo);
    nav.GoForwardOrBack(true); // the activity list
    // Six steps lead from the activity list through the five empty question pages to
    // Transportation. Each empty page is still stopped at, and a warning is logged for it, except
    // for the location page.
    for (int i = 0; i < 6; ++i)
        nav.GoForwardOrBack(true);
    EXPECT_EQ(nav.inner(), Transportation);
    EXPECT_EQ(pages.warned, (QList<int>{Frequency, Duration, TimeDays, InvolvedPersons}));
}

TEST(Navigator, BackThroughInvolvedAndLocationsSetsTheReturnFlags)
{
    TablePages pages;
    pages.records = {{ActivityLocations, 2}, {InvolvedPersons, 2}};
    InterviewNavigator nav(pages);
    nav.start(InterviewPage::Finish);
    nav.GoForwardOrBack(false);
    EXPECT_EQ(nav.inner(), Transportation);
    // The flag is about entering the involved page backwards, so it is still off while
    // Transportation is shown.
    EXPECT_FALSE(nav.BackToInvolved);

    nav.GoForwardOrBack(false);
    EXPECT_EQ(nav.inner(), InvolvedPersons);
    EXPECT_TRUE(nav.BackToInvolved);
    EXPECT_EQ(pages.loads.last(), QStringLiteral("5L"));

    nav.GoForwardOrBack(false); // record 2 -> 1
    nav.GoForwardOrBack(false); // leaves to the location page at its last record
    EXPECT_EQ(nav.inner(), ActivityLocations);
    EXPECT_TRUE(nav.BackToActLoc);
    // Each flag belongs to one page: leaving the involved page backwards clears its own flag as
    // the one for the location page is set.
    EXPECT_FALSE(nav.BackToInvolved);
    EXPECT_EQ(pages.loads.last(), QStringLiteral("4L"));

    nav.GoForwardOrBack(true); // record 1 -> 2
    nav.GoForwardOrBack(true); // the involved page opens at its first record
    EXPECT_EQ(nav.inner(), InvolvedPersons);
    // Leaving the location page forwards clears its flag, and the page after it opens at the first
    // record, hence "5F" instead of "5L".
    EXPECT_FALSE(nav.BackToActLoc);
    EXPECT_EQ(pages.loads.last(), QStringLiteral("5F"));
}

TEST(Navigator, FinishStaysEnabledAfterBackFromTheFinishPage)
{
    TablePages pages;
    InterviewNavigator nav(pages);
    nav.start(Activities);
    nav.showInner(Transportation);
    nav.GoForwardOrBack(true);
    EXPECT_EQ(nav.buttons(), FinishPage);
    nav.GoForwardOrBack(false);
    // Finish was reached here by going forward, and it stays enabled after Back. In the table case
    // that starts directly on the Finish page, the same step back leaves it disabled.
    EXPECT_EQ(nav.buttons(), (WizardButtons{T, T, T}));
}

TEST(Navigator, HandOverLeadsToTheNextMemberOrOut)
{
    for (auto to : {InterviewPages::HandOver::MemberInfo, InterviewPages::HandOver::Exit}) {
        TablePages pages;
        pages.handOverTo = to;
        InterviewNavigator nav(pages);
        nav.start(InterviewPage::Finish);
        // The hand-over is asked for by Next on Transportation, so the walk first goes back there
        // from Finish.
        nav.GoForwardOrBack(false); // Transportation
        nav.GoForwardOrBack(true);
        if (to == InterviewPages::HandOver::MemberInfo) {
            EXPECT_EQ(nav.outer(), MemberInfo);
            EXPECT_FALSE(nav.exitRequested());
        } else {
            // Exit does not change the page. The navigator stays where it was and only raises
            // exitRequested, leaving it to its caller to act on that.
            EXPECT_EQ(nav.outer(), Activities);
            EXPECT_TRUE(nav.exitRequested());
        }
    }
}

} // namespace
