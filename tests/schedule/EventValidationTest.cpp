#include "ScheduleFixture.h"

#include "schedule/EventValidation.h"

using namespace vanto;

namespace {

class EventValidationTest : public ScheduleFixture
{
protected:
    bool validate(const QString &columns, const QString &values, QString &message)
    {
        // Leaves the new event as the only row, so after the requery the recordset has no other
        // event to stand on.
        exec("DELETE FROM Schedule");
        addEvent(1, 1, columns, values);
        Recordset &rows = db->command("Schedule");
        rows.requery();
        return ValidateEvent(rows, message);
    }
};

TEST_F(EventValidationTest, FirstFailingRuleWins)
{
    // The name is printed when a case fails; message is the exact text expected, empty for an
    // accepted event.
    struct Case
    {
        const char *name;
        QString columns;
        QString values;
        bool ok;
        QString message;
    };
    const QString act = "Event_Type, Activity_ID, Location_ID, Start, \"End\"";
    const QString trip = "Event_Type, Origin, Destination, Duration, Start, Mode_Id";
    const QString noPlaces = "No description of origin and destination is entered. If you can "
                             "not enter this information, please type 'NA'.";
    // Several cases break more than one rule to fix the order. For a trip the places come first,
    // then the duration, then the start: the trip without places also has duration 0 and no start,
    // yet only the places are reported. A place of blanks counts as missing, 'NA' as filled in,
    // and a null Event_Type is checked as an activity.
    const Case cases[] = {
        {"no times", act, "'A', 901, 950, NULL, NULL", false,
         "Starting time of the activity is not specified."},
        {"no end", act, "'A', 901, 950, '09:00:00', NULL", false,
         "Ending time of the activity is not specified."},
        {"equal times", act, "'A', 901, 950, '09:00:00', '09:00:00'", false,
         "Starting time must be before ending time"},
        {"untyped is an activity", act, "NULL, 901, 950, '10:00:00', '09:00:00'", false,
         "Starting time must be before ending time"},
        {"complete activity", act, "'A', 901, 950, '09:00:00', '09:05:00'", true, ""},
        {"trip without places", trip, "'T', NULL, NULL, 0, NULL, 1", false, noPlaces},
        {"trip without origin", trip, "'T', '', 'Work', 10, '08:00:00', 1", false, noPlaces},
        {"trip with a blank destination", trip, "'T', 'Home', '  ', 10, '08:00:00', 1", false,
         noPlaces},
        {"trip of length 0", trip, "'T', 'Home', 'Work', 0, '08:00:00', 1", false,
         "Duration of travel is not specified."},
        {"trip without start", trip, "'T', 'NA', 'NA', 10, NULL, 1", false,
         "Start time of travel is not specified."},
        {"trip without duration and start asks for the duration first", trip,
         "'T', 'Home', 'Work', NULL, NULL, 1", false, "Duration of travel is not specified."},
        {"complete trip without the optional description", trip,
         "'T', 'Home', 'Work', 10, '08:00:00', 1", true, ""},
        {"null mode is not the undisclosed mode", trip, "'T', 'Home', 'Work', 10, '08:00:00', NULL",
         true, ""},
    };
    for (const Case &c : cases) {
        // The old text must be gone after success too, so a caller never sees the message of an
        // earlier check.
        QString message = "stale";
        EXPECT_EQ(validate(c.columns, c.values, message), c.ok) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
    // Broken rules are reported through the message alone; none of these cases asks the member
    // anything.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(EventValidationTest, UnknownAnswersAreConfirmed)
{
    const QString cols = "Event_Type, Activity_ID, Location_ID, Start, \"End\"";
    // The times are valid, so only the activity and location ids are left to raise questions, one
    // each and the activity first.
    const QString unknowns = "'A', 160, 101, '09:00:00', '10:00:00'";
    QString message;

    prompts.answer(MsgAnswer::Yes).answer(MsgAnswer::Yes);
    EXPECT_TRUE(validate(cols, unknowns, message));
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[0].title, "No Activity Name");
    EXPECT_EQ(prompts.shown()[0].text,
              "You selected 'I don't know' as the activity. Are you sure you can not enter this "
              "Information? Click Yes to confirm; click No to enter this Information again.");
    EXPECT_EQ(prompts.shown()[1].title, "No Location Name");
    EXPECT_EQ(prompts.shown()[0].buttons, MsgButtons::YesNo);

    prompts.clear();
    // A No to the first question makes the event fail without asking about the location. The
    // message stays empty, which tells a declined confirmation from a broken rule.
    prompts.answer(MsgAnswer::No);
    EXPECT_FALSE(validate(cols, unknowns, message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(prompts.shown().size(), 1) << "No ends the checks";

    prompts.clear();
    prompts.answer(MsgAnswer::No);
    // Mode 0 is the undisclosed answer and is asked about, unlike the null mode in the table
    // above, which passes silently.
    EXPECT_FALSE(validate("Event_Type, Origin, Destination, Duration, Start, Mode_Id",
                          "'T', 'a', 'b', 10, '08:00:00', 0", message));
    EXPECT_TRUE(
        prompts.lastText().startsWith("You selected 'UNdisclosed/NA' as the transportation."));
}

} // namespace
