/*
 * Checks the rules that decide whether an event may be saved, using plain values with no dialog or
 * database. The baseline activity and trip are complete and consistent, and a test changes a few
 * fields of them to see which rule answers. The smaller rules (what is a change, which questions
 * follow, when the final checks apply) are called directly, and the rest goes through decide(),
 * which takes the input and an object that replies for the member. Some tests carry one input
 * through several steps, so their order matters.
 */
#include "QtPrinters.h"

#include "entry/event/EventSaveRules.h"

#include <QTime>
#include <gtest/gtest.h>

using namespace vanto::entry;
using vanto::Notice;

namespace {

// An invalid QVariant, standing for a database Null in the values below.
const QVariant Null;

// A complete activity: named, placed and running from 9:00 to 10:00. Because nothing in it is
// missing, a refusal or question in a test comes from the field that test changed. New cases rely
// on these numbers, such as day 2 and sequence 3.
EventValues activity()
{
    EventValues v;
    v.EventId = 7;
    v.EventSequence = 3;
    v.EventType = "A";
    v.ActivityId = 901;
    v.LocationId = 950;
    v.Day = 2;
    v.Start = QTime(9, 0);
    v.End = QTime(10, 0);
    v.Duration = 0;
    v.ModeId = 0;
    v.InvolvedPersons = "|:";
    return v;
}

// Starts from activity(), so it still carries activity 901 and location 950, although the change
// check ignores the activity for a trip. Its length is given by Duration, with End left Null.
EventValues trip()
{
    EventValues v = activity();
    v.EventType = "T";
    v.ModeId = 4;
    v.VehicleId = 1201;
    v.End = Null;
    v.Duration = 20;
    v.Origin = "home";
    v.Destination = "office";
    return v;
}

// Answers from a script and records what was asked.
struct ScriptedAnswers : SaveAnswers
{
    // Used up from the front, one for each confirmation. Once the list is empty the reply is Yes,
    // so an object without a script agrees to everything.
    QList<bool> replies;
    QVariant activityChoice, locationChoice;
    QStringList asked;
    bool confirm(const Notice &q) override
    {
        asked << q.text;
        return replies.isEmpty() ? true : replies.takeFirst();
    }
    // The two reselect calls are not recorded, so the size of asked counts confirmations only. A
    // choice that was not set comes back as Null.
    QVariant reselectActivity(const QVariant &) override { return activityChoice; }
    QVariant reselectLocation(const QVariant &, const QVariant &) override
    {
        return locationChoice;
    }
};

// The comparison has a direction: Null becoming a value is a change, while a value becoming Null
// is not. It also depends on the event type, so an origin on an activity or an end time on a trip
// makes no difference. Numbers are compared by value, so day 2 as int and as qint64 are equal.
TEST(EventSaveRules, WhatCountsAsAChange)
{
    struct Case
    {
        const char *what;
        std::function<void(EventValues &)> change;
        bool changed;
    };
    const QList<Case> activityCases{
        {"nothing", [](EventValues &) {}, false},
        {"a value changed", [](EventValues &v) { v.Start = QTime(9, 5); }, true},
        {"Null became a value", [](EventValues &v) { v.Description = "x"; }, true},
        {"a value became Null", [](EventValues &v) { v.End = Null; }, false},
        {"the activity", [](EventValues &v) { v.ActivityId = 900; }, true},
        {"a travel field on an activity", [](EventValues &v) { v.Origin = "x"; }, false},
        {"the persons", [](EventValues &v) { v.InvolvedPersons = "|2|:"; }, true},
        {"the same number in another type", [](EventValues &v) { v.Day = qint64(2); }, false},
    };
    for (const Case &c : activityCases) {
        EventValues now = activity();
        c.change(now);
        EXPECT_EQ(EventSaveRules::hasChanged(activity(), now), c.changed) << c.what;
    }
    // Nobody stored as Null reads as nobody chosen.
    EventValues noList = activity();
    // Null and "|:" both mean nobody, so going from one to the other is no change, but going from
    // Null to "|3|:" is.
    noList.InvolvedPersons = Null;
    EXPECT_FALSE(EventSaveRules::hasChanged(noList, activity()));
    EventValues someone = activity();
    someone.InvolvedPersons = "|3|:";
    EXPECT_TRUE(EventSaveRules::hasChanged(noList, someone));
    const QList<Case> tripCases{
        {"the vehicle", [](EventValues &v) { v.VehicleId = 1202; }, true},
        {"the destination", [](EventValues &v) { v.Destination = "gym"; }, true},
        {"the end, which a trip has not", [](EventValues &v) { v.End = QTime(9, 20); }, false},
        {"the activity, which a trip has not", [](EventValues &v) { v.ActivityId = 1; }, false},
    };
    for (const Case &c : tripCases) {
        EventValues now = trip();
        c.change(now);
        EXPECT_EQ(EventSaveRules::hasChanged(trip(), now), c.changed) << c.what;
    }
}

// An edit can raise several questions, returned in a fixed order. Each case gets both the old and
// the new values to alter, because some questions depend on what was stored before: a time or
// place that becomes known asks 7 or 8, where a change between known ones asks 2 or 4.
TEST(EventSaveRules, ModificationQuestions)
{
    struct Case
    {
        const char *what;
        QString view;
        std::function<void(EventValues &old, EventValues &now)> change;
        QList<int> questions;
        bool isTrip = false;
    };
    const QList<Case> cases{
        {"activity", "DailyViews", [](auto &, auto &n) { n.ActivityId = 900; }, {10}},
        {"to a no-question activity",
         "DailyViews",
         [](auto &, auto &n) { n.ActivityId = 160; },
         {}},
        {"to no activity", "DailyViews", [](auto &, auto &n) { n.ActivityId = Null; }, {}},
        {"end", "DailyViews", [](auto &, auto &n) { n.End = QTime(11, 0); }, {2}},
        {"day", "DailyViews", [](auto &, auto &n) { n.Day = 3; }, {3}},
        {"day in the any-day view", "DailyViewAnyDay", [](auto &, auto &n) { n.Day = 3; }, {}},
        {"day from any day",
         "DailyViews",
         [](auto &o, auto &n) {
             // Day 8 stands for any day. Settling such an event on day 3 asks nothing, whereas
             // moving it from day 2 to day 3 asks question 3.
             o.Day = 8;
             n.Day = 3;
         },
         {}},
        {"day and place",
         "DailyViewToday",
         [](auto &, auto &n) {
             n.Day = 4;
             n.LocationId = 1;
         },
         {3, 4}},
        {"time became known",
         "DailyViews",
         [](auto &o, auto &) {
             // The new values still hold 9:00 and 10:00, so both times become known at once. That
             // gives question 7 a single time, and no question 2 about a changed end.
             o.Start = Null;
             o.End = Null;
         },
         {7}},
        {"place became known",
         "DailyViews",
         [](auto &o, auto &n) {
             o.LocationId = 101;
             n.LocationId = 950;
         },
         {8}},
        {"everything",
         "DailyViews",
         [](auto &o, auto &n) {
             // Questions 2 and 7 can come together: the end moves from a known 10:00 to 11:00,
             // which asks 2, while the start goes from Null to 9:00, which asks 7. The expected
             // list also fixes the order, with the activity's 10 ahead of the rest.
             o.Start = Null;
             n.ActivityId = 900;
             n.End = QTime(11, 0);
             n.Day = 5;
             n.LocationId = 1;
         },
         {10, 2, 3, 4, 7}},
        {"trip mode", "DailyViews", [](auto &, auto &n) { n.ModeId = 5; }, {11}, true},
        {"trip mode from Null", "DailyViews", [](auto &o, auto &) { o.ModeId = Null; }, {11}, true},
        {"trip vehicle to none",
         "DailyViews",
         [](auto &, auto &n) { n.VehicleId = Null; },
         {11},
         true},
        {"trip mode and vehicle",
         "DailyViews",
         [](auto &, auto &n) {
             // The mode going from 4 to 1 and the vehicle from 1201 to Null each add an 11, and
             // the duplicate is kept. Clearing the vehicle counts here, although in hasChanged()
             // clearing a value does not.
             n.ModeId = 1;
             n.VehicleId = Null;
         },
         {11, 11},
         true},
        {"trip times ask nothing",
         "DailyViews",
         [](auto &, auto &n) { n.Start = QTime(7, 0); },
         {},
         true},
    };
    for (const Case &c : cases) {
        EventValues old = c.isTrip ? trip() : activity();
        // Copied before the case runs, so the two sides differ only where the case makes them
        // differ.
        EventValues now = old;
        c.change(old, now);
        EXPECT_EQ(EventSaveRules::modificationQuestions(c.view, old, now), c.questions) << c.what;
    }
}

// The pending day stays 2 throughout. DailyViewFinal gets the final checks for new and edited
// events alike. DailyViewToday gets them only for an edit whose stored day is 2 or Null, not 3,
// and the two planning views do not get them.
TEST(EventSaveRules, FinalChecksApplyByView)
{
    SaveInput in;
    in.Old = activity();
    in.Pending = activity();
    const QList<std::tuple<QString, bool, QVariant, bool>> cases{
        {"DailyViewFinal", true, 2, true},     {"DailyViewFinal", false, 2, true},
        {"DailyViewToday", true, 2, false},    {"DailyViewToday", false, 2, true},
        {"DailyViewToday", false, Null, true}, {"DailyViewToday", false, 3, false},
        {"DailyViews", false, 2, false},       {"DailyViewAnyDay", false, 2, false},
    };
    // The input is shared, but each case sets the view, the new flag and the old day, so nothing
    // carries over.
    for (const auto &[view, isNew, oldDay, applies] : cases) {
        in.CurrentView = view;
        in.IsNew = isNew;
        in.Old.Day = oldDay;
        EXPECT_EQ(EventSaveRules::finalChecksApply(in), applies)
            << view.toStdString() << " new " << isNew << " old day "
            << oldDay.toString().toStdString();
    }
}

// The steps share one input and build on each other: a new activity, then a new trip, both in the
// final schedule, and then edits of that trip. A step inserted between them has to leave the
// fields as the next one expects.
TEST(EventSaveRules, AnswersAndWhatFollows)
{
    SaveInput in;
    in.CurrentView = "DailyViewFinal";
    in.IsNew = true;
    in.EventType = "A";
    in.Pending = activity();
    // Activity 160 means no name was entered and location 101 means the place is not known. The
    // final schedule asks for confirmation of each instead of refusing.
    in.Pending.ActivityId = 160;
    in.Pending.LocationId = 101;
    in.HasVehicles = true;

    // No to both: the activity and place are chosen again and stored.
    ScriptedAnswers a;
    // The first No goes to the activity question and the second to the location question. Each
    // leads to a new choice, 901 and 1, which replaces the pending value in the row without being
    // asked about again.
    a.replies = {false, false};
    a.activityChoice = 901;
    a.locationChoice = 1;
    SaveDecision d = EventSaveRules::decide(in, a);
    ASSERT_EQ(d.outcome, SaveDecision::Outcome::Store);
    EXPECT_EQ(a.asked.size(), 2);
    EXPECT_EQ(d.Row.ActivityId, QVariant(901));
    EXPECT_EQ(d.Row.LocationId, QVariant(1));
    // A new activity is followed by question 6, put for the pending event's id, 7. The new trip
    // below is followed by none.
    EXPECT_EQ(d.Questions, QList<int>{6});
    EXPECT_EQ(d.QuestionEventId, 7);

    // Household car mode with "(Other)": asked twice in the final schedule.
    in.EventType = "T";
    in.Pending = trip();
    in.SelectedMode = 4;
    in.OtherVehicleSelected = true;
    ScriptedAnswers b;
    // There is no script, so both questions get a Yes. The first text says "will use" and the
    // second, from the final checks, says "used".
    d = EventSaveRules::decide(in, b);
    ASSERT_EQ(d.outcome, SaveDecision::Outcome::Store);
    ASSERT_EQ(b.asked.size(), 2);
    EXPECT_EQ(b.asked[0], "You selected 'Other' as the vehicle for this travel. Are you sure you "
                          "will use a vehicle other than those in your household? Click Yes to "
                          "confirm, No to enter the Information in Box #1 again");
    EXPECT_EQ(b.asked[1], "You selected 'Other' as the vehicle for this travel. Are you sure you "
                          "used a vehicle other than those in your household? Click Yes to "
                          "confirm, No to enter the Information in Box #1 again");
    // "(Other)" wins over the pending vehicle, which is still 1201 here.
    EXPECT_EQ(d.Row.VehicleId, Null);
    EXPECT_TRUE(d.Questions.isEmpty());

    // A No to the second stops the save.
    ScriptedAnswers c;
    // Yes to the first and No to the second. The outcome is Declined, not Refused: the member
    // chose to go back, and no rule was broken.
    c.replies = {true, false};
    EXPECT_EQ(EventSaveRules::decide(in, c).outcome, SaveDecision::Outcome::Declined);

    // A mode that asks for no vehicle drops it without asking; every mode
    // that shows the vehicle list keeps the one chosen.
    in.OtherVehicleSelected = false;
    ScriptedAnswers e;
    for (const auto &[mode, kept] :
         {std::pair{1, false}, {2, true}, {3, false}, {4, true}, {7, false}, {8, true}}) {
        // Only the selected mode changes; the pending values keep mode 4 and vehicle 1201. So it
        // is the selected mode that decides whether the vehicle is kept: 2, 4 and 8 keep it, while
        // 1, 3 and 7 store Null.
        in.SelectedMode = mode;
        d = EventSaveRules::decide(in, e);
        EXPECT_EQ(d.outcome, SaveDecision::Outcome::Store) << "mode " << mode;
        EXPECT_EQ(d.Row.VehicleId, kept ? QVariant(1201) : Null) << "mode " << mode;
    }
    EXPECT_TRUE(e.asked.isEmpty());
    in.SelectedMode = 2;

    // An edit that changed nothing closes before any check or question.
    in.IsNew = false;
    // A missing origin is refused in the final schedule, so getting Unchanged here shows that the
    // comparison comes before the checks. The outcome still carries the event's day, 2.
    in.Old = trip();
    in.Pending = trip();
    in.Pending.Origin = Null; // clearing alone is no change
    d = EventSaveRules::decide(in, e);
    EXPECT_EQ(d.outcome, SaveDecision::Outcome::Unchanged);
    EXPECT_EQ(d.CurSchedDay, 2);

    // A stored trip without a vehicle shows "(Other)", whose entry is 0:
    // unchanged, whether its mode asks for a vehicle or not.
    in.CurrentView = "DailyViewToday";
    in.Old.VehicleId = Null;
    in.Pending = in.Old;
    // Null turning into a value normally counts as a change, but 0 is the entry of "(Other)" and
    // means no vehicle, just as Null does. Without that rule, opening such a trip and pressing OK
    // would store a new version.
    in.Pending.VehicleId = 0;
    in.OtherVehicleSelected = true;
    for (int mode : {1, 2, 4, 8}) {
        in.SelectedMode = mode;
        // Set on both sides, so that the mode is not itself a difference.
        in.Old.ModeId = in.Pending.ModeId = mode;
        ScriptedAnswers f;
        EXPECT_EQ(EventSaveRules::decide(in, f).outcome, SaveDecision::Outcome::Unchanged)
            << "mode " << mode;
        EXPECT_TRUE(f.asked.isEmpty()) << "mode " << mode;
    }
}

// Start and end are compared as times of one day, so an evening that runs past midnight counts as
// backwards: 00:30 is before 23:00. Midnight as an end is therefore held as 23:59:59. Equal times
// pass in these three views, though the final schedule refuses them.
TEST(EventSaveRules, APlanThatEndsBeforeItStartsIsRefusedInEveryView)
{
    const Notice fix{"Please fix time of activity",
                     "Start time is after end time.  Please fix the time of activity"};
    const struct
    {
        const char *name;
        QTime start, end;
        bool refused;
    } cases[] = {
        {"11 PM to 12:30 AM", QTime(23, 0), QTime(0, 30), true},
        {"11 PM to 12:00 AM, the end of the day", QTime(23, 0), QTime(23, 59, 59), false},
        {"10 AM to 9 AM", QTime(10, 0), QTime(9, 0), true},
        {"9 AM to 9 AM", QTime(9, 0), QTime(9, 0), false},
        {"12:00 AM to 12:00 AM, the whole day", QTime(0, 0), QTime(23, 59, 59), false},
    };
    for (const char *view : {"DailyViews", "DailyViewAnyDay", "DailyViewToday"}) {
        for (const auto &c : cases) {
            SaveInput in;
            in.CurrentView = view;
            in.EventType = "A";
            in.Pending = activity();
            in.Pending.Start = c.start;
            in.Pending.End = c.end;
            ScriptedAnswers a;
            const SaveDecision d = EventSaveRules::decide(in, a);
            // Only refused or not is compared; an accepted case may have any other outcome.
            EXPECT_EQ(d.outcome == SaveDecision::Outcome::Refused, c.refused)
                << view << ": " << c.name;
            if (c.refused) {
                EXPECT_EQ(d.Refusal, fix) << view << ": " << c.name;
            }
        }
    }
    // An unknown time is not backwards; a trip has no end to compare.
    SaveInput in;
    in.CurrentView = "DailyViews";
    in.EventType = "A";
    in.Pending = activity();
    // A plan may leave its end open and still be stored, while the final schedule demands an end
    // time.
    in.Pending.End = Null;
    ScriptedAnswers a;
    EXPECT_EQ(EventSaveRules::decide(in, a).outcome, SaveDecision::Outcome::Store);
    // The final schedule keeps its own check and words.
    in.CurrentView = "DailyViewFinal";
    in.Pending = activity();
    in.Pending.Start = QTime(23, 0);
    in.Pending.End = QTime(0, 30);
    const SaveDecision d = EventSaveRules::decide(in, a);
    EXPECT_EQ(d.outcome, SaveDecision::Outcome::Refused);
    EXPECT_EQ(d.Refusal, fix);
}

// The texts are compared word for word, so a change of wording in the rules has to be made here as
// well.
TEST(EventSaveRules, RefusalTexts)
{
    struct Case
    {
        QString view;
        bool isNew;
        QString type;
        std::function<void(SaveInput &)> set;
        Notice refusal;
    };
    // The same gap can be treated differently by view. A trip without an origin is pointed to
    // [Cancel] while planning, but to typing 'NA' in the final schedule. Activity 160 is refused
    // in DailyViews, where the final schedule only asks. Activities 114 and 167 both need a
    // description. The last case ends at 9:00, exactly when it starts, which only the final
    // schedule refuses.
    const QList<Case> cases{
        {"DailyViews",
         true,
         "A",
         [](SaveInput &in) { in.DayStatus = "F"; },
         {"Unacceptable Day", "The day you selected for this activity has been finalized "
                              "alread.\r\nPlease fix the value in [Day] field!"}},
        {"DailyViews",
         true,
         "A",
         [](SaveInput &in) { in.Pending.ActivityId = 160; },
         {"No Activity Name", "You did not enter the name of this activity. If you don't know, "
                              "please click [Cancel]."}},
        {"DailyViewAnyDay",
         false,
         "A",
         [](SaveInput &in) { in.Pending.ActivityId = 114; },
         {"Please describe this activity in Box #2",
          "You selected [Other.....] as name of the activity. Please enter a few words about this "
          "activity in box #2."}},
        {"DailyViews",
         true,
         "T",
         [](SaveInput &in) { in.Pending.Origin = ""; },
         {"No origin", "Please enter the origin of this travel. If you don't know, please click "
                       "[Cancel]."}},
        {"DailyViews",
         true,
         "T",
         [](SaveInput &in) { in.Pending.Destination = Null; },
         {"No destination", "Please enter the destination of this travel. If you don't know, "
                            "please click [Cancel]."}},
        {"DailyViewFinal",
         true,
         "T",
         [](SaveInput &in) { in.Pending.Origin = Null; },
         {"No origin", "Please enter the origin of this travel. If you don't know, please type "
                       "'NA' in the box."}},
        {"DailyViewFinal",
         true,
         "T",
         [](SaveInput &in) { in.Pending.Destination = ""; },
         {"No destination", "Please enter the destination of this travel. If you don't know, "
                            "please type 'NA' in the box."}},
        {"DailyViewFinal",
         true,
         "T",
         [](SaveInput &in) { in.Pending.Duration = 0; },
         {"Please enter travel duration", "Duration of travel is not specified."}},
        {"DailyViewFinal",
         true,
         "T",
         [](SaveInput &in) { in.Pending.Start = Null; },
         {"Please enter the start time of travel", "Start time is not specified"}},
        {"DailyViewFinal",
         true,
         "A",
         [](SaveInput &in) { in.Pending.ActivityId = 167; },
         {"Please describe this activity in Box #2",
          "You selected [Other.....] as name of the activity. Please enter a few words about this "
          "activity in box #2."}},
        {"DailyViewFinal",
         true,
         "A",
         [](SaveInput &in) { in.Pending.Start = Null; },
         {"Please set time", "Please set the start time of this activity"}},
        {"DailyViewFinal",
         true,
         "A",
         [](SaveInput &in) { in.Pending.End = Null; },
         {"Please set time", "Please set the end time of this activity"}},
        {"DailyViewFinal",
         true,
         "A",
         [](SaveInput &in) { in.Pending.End = QTime(9, 0); },
         {"Please fix time of activity",
          "Start time is after end time.  Please fix the time of activity"}},
    };
    for (const Case &c : cases) {
        SaveInput in;
        in.CurrentView = c.view;
        in.IsNew = c.isNew;
        in.EventType = c.type;
        in.Pending = c.type == "T" ? trip() : activity();
        in.Old = in.Pending;
        in.Old.Description = "before";
        // Mode 1 needs no vehicle and raises no question. Mode 0 would bring up the confirmation
        // about unknown transportation in the final schedule and break the check that nothing was
        // asked.
        in.SelectedMode = c.type == "T" ? 1 : 0;
        // Runs after Old was copied, so the case's change is a real difference. The edit in
        // DailyViewAnyDay needs this: going from 901 to 114 makes it a change, and an unchanged
        // edit would end before any check.
        c.set(in);
        ScriptedAnswers a;
        const SaveDecision d = EventSaveRules::decide(in, a);
        EXPECT_EQ(d.outcome, SaveDecision::Outcome::Refused) << c.refusal.title.toStdString();
        EXPECT_EQ(d.Refusal.title, c.refusal.title);
        EXPECT_EQ(d.Refusal.text, c.refusal.text);
        EXPECT_TRUE(a.asked.isEmpty()) << c.refusal.title.toStdString();
    }
}

// A No has different effects. For the unknown transportation it ends the save as Declined, while
// for an activity or place it leads to choosing again.
TEST(EventSaveRules, ConfirmationTexts)
{
    SaveInput in;
    in.CurrentView = "DailyViewFinal";
    in.IsNew = true;
    in.EventType = "T";
    in.Pending = trip();
    // The question follows the selected mode, 0, even though the pending values still hold mode 4.
    in.SelectedMode = 0;
    ScriptedAnswers a;
    a.replies = {false};
    EXPECT_EQ(EventSaveRules::decide(in, a).outcome, SaveDecision::Outcome::Declined);
    EXPECT_EQ(a.asked, QStringList{"You selected 'Unknow/NA' as the transportation for this "
                                   "travel. Are you sure you can not enter this information? "
                                   "Click Yes to confirm, No to enter the Information in Box #1 "
                                   "again"});

    in.EventType = "A";
    in.Pending = activity();
    in.Pending.ActivityId = 160;
    in.Pending.LocationId = 101;
    // Yes to both, so the activity is stored even with its name and place unknown. The order of
    // the texts is part of the check: activity first, then location.
    ScriptedAnswers b;
    EXPECT_EQ(EventSaveRules::decide(in, b).outcome, SaveDecision::Outcome::Store);
    EXPECT_EQ(b.asked,
              QStringList({"You did not enter the name of this activity. Are you sure you cannot "
                           "enter this activity or you don't remeber what happened?",
                           "You selected 'I don't know' for this location. Are you sure you "
                           "cannot enter this information? Click Yes to confirm; click No to "
                           "enter the information again"}));
}

// Moves an event from day 2 to day 0 and looks at the days handed back: the old one as it was, the
// new one as 8, the number for any day. The sequence for the questions is 3, the one the event was
// opened with.
TEST(EventSaveRules, DaysAfterTheSave)
{
    SaveInput in;
    in.CurrentView = "DailyViews";
    in.IsNew = false;
    in.EventType = "A";
    in.Old = activity();
    in.Pending = activity();
    in.Pending.Day = 0;
    ScriptedAnswers a;
    const SaveDecision d = EventSaveRules::decide(in, a);
    EXPECT_EQ(d.CurSchedDay, 8) << "a stored day 0 counts as any day";
    EXPECT_EQ(d.PrevSchedDay, 2);
    EXPECT_EQ(d.QuestionEventSeq, 3);
}

} // namespace
