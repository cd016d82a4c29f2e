/*
 * Tests the rules for sending without asking, with no network, files or timers. A table replays
 * events into a fresh AutoSendPlan and checks the action given back for each one, then whether
 * data is still marked as unsent. Start, finalize and exit go in through on(), and the end of a
 * send through ended(), which is called only while a send runs. A separate test fixes the wording
 * of the status lines.
 */
#include "upload/AutoSendPlan.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace vanto::upload;

namespace {

enum class Event
{
    Start,
    DayFinalized,
    Exit,
    Sent,
    NotSent
};

// One event and the action it must give; sending is switched on unless a row says otherwise.
struct Step
{
    Event event;
    AutoSendAction expected;
    bool enabled = true;
};

struct Case
{
    const char *name;
    // Whether an earlier run left data unsent, which is what lets a start send.
    bool pendingBefore;
    std::vector<Step> steps;
    bool pendingAfter;
};

constexpr auto Nothing = AutoSendAction::Nothing;
constexpr auto Send = AutoSendAction::Send;
constexpr auto Follow = AutoSendAction::Follow;

} // namespace

TEST(AutoSendPlan, OneSendAtATimeAndWhatDidNotArriveIsSentAgain)
{
    // Follow means the running send is followed by one more, however many events asked for it: two
    // finalizes during a send give Follow twice, the first Sent gives a single Send, and the
    // second Sent gives Nothing. A failed send goes again at once only if a Follow was asked for;
    // otherwise it stays pending until the next trigger.
    const Case cases[] = {
        {"off, nothing goes and nothing is forgotten",
         true,
         {{Event::Start, Nothing, false},
          {Event::DayFinalized, Nothing, false},
          {Event::Exit, Nothing, false}},
         true},
        {"a finalized day goes",
         false,
         {{Event::DayFinalized, Send}, {Event::Sent, Nothing}},
         false},
        {"exit sends", false, {{Event::Exit, Send}, {Event::NotSent, Nothing}}, true},
        {"a start with nothing unsent sends nothing", false, {{Event::Start, Nothing}}, false},
        {"a start sends what did not arrive before",
         true,
         {{Event::Start, Send}, {Event::Sent, Nothing}},
         false},
        {"a failure is retried at the next finalize",
         false,
         {{Event::DayFinalized, Send},
          {Event::NotSent, Nothing},
          {Event::DayFinalized, Send},
          {Event::Sent, Nothing}},
         false},
        {"finalizes while sending make one more send after it",
         false,
         {{Event::DayFinalized, Send},
          {Event::DayFinalized, Follow},
          {Event::DayFinalized, Follow},
          {Event::Sent, Send},
          {Event::Sent, Nothing}},
         false},
        {"exit while sending goes after it, also when it failed",
         false,
         {{Event::DayFinalized, Send},
          {Event::Exit, Follow},
          {Event::NotSent, Send},
          {Event::Sent, Nothing}},
         false},
        {"a start while sending adds nothing",
         true,
         {{Event::Start, Send}, {Event::Start, Nothing}, {Event::NotSent, Nothing}},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AutoSendPlan plan(c.pendingBefore);
        int i = 0;
        for (const Step &s : c.steps) {
            // Adds the step's index to a failure message, since one row may hold the same event
            // several times.
            SCOPED_TRACE(i++);
            AutoSendAction got = Nothing;
            switch (s.event) {
            case Event::Start:
                got = plan.on(AutoSendTrigger::Start, s.enabled);
                break;
            case Event::DayFinalized:
                got = plan.on(AutoSendTrigger::DayFinalized, s.enabled);
                break;
            case Event::Exit:
                got = plan.on(AutoSendTrigger::Exit, s.enabled);
                break;
            case Event::Sent:
            case Event::NotSent:
                // Stops the test when a row ends a send that was not started, as its later steps
                // would mean nothing.
                ASSERT_TRUE(plan.running()) << "only a running send ends";
                got = plan.ended(s.event == Event::Sent);
                break;
            }
            EXPECT_EQ(int(got), int(s.expected));
        }
        // Each row ends its last send, so a plan still running has started one too many.
        EXPECT_FALSE(plan.running());
        EXPECT_EQ(plan.pending(), c.pendingAfter);
    }
}

TEST(AutoSendPlan, StatusLines)
{
    // Holds the default locale as it was; the default is process-wide and must be put back.
    const QLocale before;
    // The time is written in the locale's form, so 18:40 reads 6:40 PM only under a 12-hour
    // locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(sentLine(QTime(18, 40)), "Sent to the survey office at 6:40 PM");
    QLocale::setDefault(before);
    EXPECT_EQ(notSentLine(vanto::FailureCause::Unreachable),
              "Not sent: the server could not be reached; Vanto will try again");
    EXPECT_EQ(notSentLine(vanto::FailureCause::AccountRefused),
              "Not sent: the server refused the account; Vanto will try again");
    EXPECT_EQ(settingsMissingLine("Upload/Password"),
              "Not sent: the setting Upload/Password in vanto.ini is missing or not valid; Vanto "
              "will try again");
}
