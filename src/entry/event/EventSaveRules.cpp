/*
 * Decides what happens when a member presses OK on an event: refuse it, treat it as declined,
 * report it unchanged, or store it with follow-up questions. EventSaveRules::decide runs the
 * checks in a fixed order and works on a copy of the pending values, which the final checks may
 * still alter. Questions to the member go through SaveAnswers, so the rules show no windows
 * themselves. The caller gets a SaveDecision and does the storing.
 */
#include "EventSaveRules.h"

#include <QCoreApplication>
#include <QTime>

namespace vanto::entry {

namespace {

// The texts of this file, in their own translation context; named at each
// call so that lupdate files them under that context.
struct frmDialogEventTexts
{
    Q_DECLARE_TR_FUNCTIONS(frmDialogEvent)
};

// Null matches no list; without the test it would convert to 0 and could match a 0 in the list.
bool isOneOf(const QVariant &id, std::initializer_list<int> ids)
{
    if (id.isNull())
        return false;
    const qint64 v = id.toLongLong();
    for (int i : ids) {
        if (v == i)
            return true;
    }
    return false;
}

// A Null never equals a number, not even 0, which is what toLongLong would make of it.
bool is(const QVariant &v, qint64 value)
{
    return !v.isNull() && v.toLongLong() == value;
}

bool isPlanningView(const QString &view)
{
    return view == QLatin1String("DailyViews") || view == QLatin1String("DailyViewAnyDay");
}

Notice describeOther()
{
    return {frmDialogEventTexts::tr("Please describe this activity in Box #2"),
            frmDialogEventTexts::tr(
                "You selected [Other.....] as name of the activity. Please enter a few words about "
                "this activity in box #2.")};
}

Notice fixTimeOfActivity()
{
    return {
        frmDialogEventTexts::tr("Please fix time of activity"),
        frmDialogEventTexts::tr("Start time is after end time.  Please fix the time of activity")};
}

// The flag changes only the wording: finalChecks asks about a trip already made, decide about one
// still planned.
Notice otherVehicle(bool past)
{
    return {
        frmDialogEventTexts::tr("Are you sure..."),
        past ? frmDialogEventTexts::tr(
                   "You selected 'Other' as the vehicle for this travel. Are you sure you used a "
                   "vehicle other than those in your household? Click Yes to confirm, No to "
                   "enter the Information in Box #1 again")
             : frmDialogEventTexts::tr(
                   "You selected 'Other' as the vehicle for this travel. Are you sure you will "
                   "use a vehicle other than those in your household? Click Yes to confirm, No "
                   "to enter the Information in Box #1 again")};
}

// Only a trip in the household vehicle mode without a vehicle id raises the question, and only if
// the household has vehicles to choose from. It needs a row that has been through
// withShownVehicle, where "(Other)" has become Null.
bool needsOtherVehicleCheck(const SaveInput &in, const EventValues &row)
{
    return in.SelectedMode == HouseholdVehicleMode && row.VehicleId.isNull() && in.HasVehicles;
}

// Refused carries a notice for the member to read.
SaveDecision refused(Notice n)
{
    SaveDecision d;
    d.outcome = SaveDecision::Outcome::Refused;
    d.Refusal = std::move(n);
    return d;
}

// Declined carries no notice, because the member has just answered No to a question.
SaveDecision declined()
{
    SaveDecision d;
    d.outcome = SaveDecision::Outcome::Declined;
    return d;
}

bool isActivity(const QString &eventType)
{
    return eventType == QLatin1String("A");
}

// The checks of the planning views (weekly calendar, any-day column).
std::optional<Notice> planningCheck(const SaveInput &in)
{
    // Looks at the values as entered, before the vehicle is settled; none of these checks depends
    // on it.
    const EventValues &p = in.Pending;
    if (isActivity(in.EventType)) {
        // Only a new activity is refused for lacking a name. An existing one that is still unnamed
        // can be edited and saved.
        if (in.IsNew && is(p.ActivityId, UnnamedActivityId))
            return Notice{frmDialogEventTexts::tr("No Activity Name"),
                          frmDialogEventTexts::tr(
                              "You did not enter the name of this activity. If you don't know, "
                              "please click [Cancel].")};
        // Unlike the name check, this one applies to existing activities too.
        if (isOtherActivity(p.ActivityId) && p.Description.isNull())
            return describeOther();
    } else if (in.IsNew) {
        if (isBlank(p.Origin))
            return Notice{frmDialogEventTexts::tr("No origin"),
                          frmDialogEventTexts::tr("Please enter the origin of this travel. If you "
                                                  "don't know, please click [Cancel].")};
        if (isBlank(p.Destination))
            return Notice{frmDialogEventTexts::tr("No destination"),
                          frmDialogEventTexts::tr("Please enter the destination of this travel. "
                                                  "If you don't know, please click [Cancel].")};
    }
    return std::nullopt;
}

// The final-schedule checks. Returns Store to go on, Refused or Declined.
SaveDecision finalChecks(const SaveInput &in, EventValues &row, SaveAnswers &answers)
{
    // The first failing check ends the run, so the member sees one problem at a time. Trips need
    // both ends, a duration and a start; activities need a start and an end.
    if (!isActivity(in.EventType)) {
        if (isBlank(row.Origin))
            return refused(
                {frmDialogEventTexts::tr("No origin"),
                 frmDialogEventTexts::tr("Please enter the origin of this travel. If you "
                                         "don't know, please type 'NA' in the box.")});
        if (isBlank(row.Destination))
            return refused({frmDialogEventTexts::tr("No destination"),
                            frmDialogEventTexts::tr(
                                "Please enter the destination of this travel. If you don't know, "
                                "please type 'NA' in the box.")});
        // A No ends the save as Declined, leaving the member to correct the mode.
        if (in.SelectedMode == UndisclosedMode &&
            !answers.confirm({frmDialogEventTexts::tr("Are you sure..."),
                              frmDialogEventTexts::tr(
                                  "You selected 'Unknow/NA' as the transportation for this travel. "
                                  "Are you sure you can not enter this information? Click Yes to "
                                  "confirm, No to enter the Information in Box #1 again")}))
            return declined();
        // Null, 0 and negative durations are all refused, so a stored final trip lasts at least 1.
        if (row.Duration.isNull() || row.Duration.toLongLong() <= 0)
            return refused({frmDialogEventTexts::tr("Please enter travel duration"),
                            frmDialogEventTexts::tr("Duration of travel is not specified.")});
        if (row.Start.isNull())
            return refused({frmDialogEventTexts::tr("Please enter the start time of travel"),
                            frmDialogEventTexts::tr("Start time is not specified")});
    } else {
        if (isOtherActivity(row.ActivityId) && row.Description.isNull())
            return refused(describeOther());
        if (row.Start.isNull())
            return refused({frmDialogEventTexts::tr("Please set time"),
                            frmDialogEventTexts::tr("Please set the start time of this activity")});
        if (row.End.isNull())
            return refused({frmDialogEventTexts::tr("Please set time"),
                            frmDialogEventTexts::tr("Please set the end time of this activity")});
        // Equal times are refused as well: 10:00 to 10:00 fails here, although endsBeforeStart
        // would let it through.
        if (!(row.Start.toTime() < row.End.toTime()))
            return refused(fixTimeOfActivity());
        // A No does not stop the save. The member picks again, and the returned id replaces the
        // one in the row, even if it is the same as before.
        if (is(row.ActivityId, UnnamedActivityId) &&
            !answers.confirm(
                {frmDialogEventTexts::tr("No Activity Name"),
                 frmDialogEventTexts::tr(
                     "You did not enter the name of this activity. Are you sure you ") +
                     frmDialogEventTexts::tr("cannot enter this activity or you don't remeber what "
                                             "happened?")}))
            row.ActivityId = answers.reselectActivity(row.ActivityId);
        // Comes after the activity question because the location picker is given the activity,
        // which may just have been replaced.
        if (is(row.LocationId, UnknownLocationId) &&
            !answers.confirm(
                {frmDialogEventTexts::tr("Are you sure..."),
                 frmDialogEventTexts::tr(
                     "You selected 'I don't know' for this location. Are you sure you "
                     "cannot enter this information? Click Yes to confirm; click No to "
                     "enter the information again")}))
            row.LocationId = answers.reselectLocation(row.LocationId, row.ActivityId);
    }
    if (needsOtherVehicleCheck(in, row) && !answers.confirm(otherVehicle(true)))
        return declined();
    SaveDecision go;
    go.outcome = SaveDecision::Outcome::Store;
    return go;
}

} // namespace

// The Null test keeps an unset activity from being looked up as id 0.
bool isOtherActivity(const QVariant &activityId)
{
    return !activityId.isNull() && isOtherActivityId(activityId.toLongLong());
}

// An unset activity counts as one without questions, so modificationQuestions and the question for
// new events both pass it over.
bool isNoQuestionActivity(const QVariant &activityId)
{
    return activityId.isNull() ||
           isOneOf(activityId, {101, 102, 105, 115, 154, 155, 156, 157, 158, 160, 161,
                                162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172});
}

bool EventSaveRules::hasChanged(const EventValues &old, const EventValues &p)
{
    // A stored Null person list means nobody, which the dialog writes as
    // "|:": opening such an event and pressing OK changes nothing.
    EventValues o = old;
    if (o.InvolvedPersons.isNull())
        o.InvolvedPersons = QStringLiteral("|:");

    // An event whose type was never set is edited as an activity, so its
    // activity fields are what the member could have changed.
    const bool trip = o.EventType.toString() == QLatin1String("T");
    // Each pair holds the new value first and the stored one second, the order in which
    // isChangedFrom is called. A trip is compared by mode, vehicle, origin and destination but not
    // by End; an activity is compared by End and not by those four. A field missing from its list
    // can change without the event counting as changed.
    const QList<std::pair<QVariant, QVariant>> fields =
        trip ? QList<std::pair<QVariant, QVariant>>{{p.ModeId, o.ModeId},
                                                    {p.VehicleId, o.VehicleId},
                                                    {p.Description, o.Description},
                                                    {p.LocationId, o.LocationId},
                                                    {p.Day, o.Day},
                                                    {p.Start, o.Start},
                                                    {p.Duration, o.Duration},
                                                    {p.Origin, o.Origin},
                                                    {p.Destination, o.Destination},
                                                    {p.InvolvedPersons, o.InvolvedPersons}}
             : QList<std::pair<QVariant, QVariant>>{
                   {p.ActivityId, o.ActivityId}, {p.Description, o.Description},
                   {p.LocationId, o.LocationId}, {p.Day, o.Day},
                   {p.Start, o.Start},           {p.End, o.End},
                   {p.Duration, o.Duration},     {p.InvolvedPersons, o.InvolvedPersons}};
    for (const auto &[now, before] : fields) {
        if (isChangedFrom(now, before))
            return true;
    }
    return false;
}

// In DailyViewFinal the final checks cover every event. In DailyViewToday they cover only an
// existing event that had no day or keeps it: stored day 3 with pending day 3 is checked, while a
// move from 3 to 4 is not, nor is a new event.
bool EventSaveRules::finalChecksApply(const SaveInput &in)
{
    if (in.CurrentView == QLatin1String("DailyViewFinal"))
        return true;
    return in.CurrentView == QLatin1String("DailyViewToday") && !in.IsNew &&
           (in.Old.Day.isNull() || sameGiven(in.Old.Day, in.Pending.Day));
}

// Clears a vehicle id that no longer fits the other choices. If a member picks vehicle 2 and then
// changes to a mode that asks for no vehicle, the 2 is still pending and becomes Null here. The
// input itself is left as it was.
EventValues EventSaveRules::withShownVehicle(const SaveInput &in)
{
    EventValues row = in.Pending;
    if (!asksForVehicle(in.SelectedMode) || !in.HasVehicles || in.OtherVehicleSelected)
        row.VehicleId = QVariant();
    return row;
}

// A missing time on either side gives false, and so do equal times: 10:00 to 09:30 is true, 10:00
// to 10:00 is false.
bool EventSaveRules::endsBeforeStart(const EventValues &v)
{
    return !v.Start.isNull() && !v.End.isNull() && v.End.toTime() < v.Start.toTime();
}

// Collects the numbers of the follow-up questions for an edited event, in the order they are
// tested. The stored type picks the branch, so an event whose type was never set is handled as an
// activity. Several changes add several numbers: a new activity id together with a new start time
// gives 10 and then 2.
QList<int> EventSaveRules::modificationQuestions(const QString &currentView, const EventValues &o,
                                                 const EventValues &n)
{
    QList<int> q;
    const bool oldTrip = o.EventType.toString() == QLatin1String("T");
    // The new activity id decides here, so changing to an activity on the no-question list drops
    // the questions about times, day and place too.
    if (!oldTrip && !isNoQuestionActivity(n.ActivityId)) {
        if (differs(n.ActivityId, o.ActivityId))
            q << 10;
        // One number stands for both times; moving start and end together still adds a single 2.
        if (differs(n.Start, o.Start) || differs(n.End, o.End))
            q << 2;
        // Day 8 is what decide uses for an event without a day, so giving such an event its first
        // day is not treated as moving it. From 8 to 3 adds nothing, from 2 to 3 adds question 3.
        if (currentView != QLatin1String("DailyViewAnyDay") && differs(n.Day, o.Day) &&
            differs(o.Day, QVariant(8)))
            q << 3;
        if (differs(o.LocationId, QVariant(UnknownLocationId)) &&
            differs(n.LocationId, o.LocationId))
            q << 4;
        // Fires when a missing time is filled in: a stored start of 09:00 with a Null end that
        // becomes 10:30 adds 7. A time that was already there and moves does not count here.
        if ((!n.End.isNull() && o.End.isNull()) || (o.Start.isNull() && !n.Start.isNull()))
            q << 7;
        if (sameGiven(o.LocationId, QVariant(UnknownLocationId)) &&
            differs(n.LocationId, o.LocationId))
            q << 8;
    }
    if (oldTrip) {
        if (differs(n.ModeId, o.ModeId) || (o.ModeId.isNull() && !n.ModeId.isNull()))
            q << 11;
        // The Null comparison catches a switch to or from "(Other)", which is stored as Null:
        // vehicle 2 to Null counts, and so does Null to 2.
        if (differs(n.VehicleId, o.VehicleId) || (o.VehicleId.isNull() != n.VehicleId.isNull()))
            q << 11;
    }
    return q;
}

// The order matters. Refusals that need no answer come first, then the comparison that spots an
// untouched event, and only then questions to the member. Questions are gathered last, from the
// row as it will be stored.
SaveDecision EventSaveRules::decide(const SaveInput &in, SaveAnswers &answers)
{
    // Tested ahead of everything else, so an event on a finalized day is turned away even if
    // nothing in it was changed.
    if (in.DayStatus == QLatin1String("F"))
        return refused({frmDialogEventTexts::tr("Unacceptable Day"),
                        frmDialogEventTexts::tr(
                            "The day you selected for this activity has been finalized alread.") +
                            QStringLiteral("\r\n") +
                            frmDialogEventTexts::tr("Please fix the value in [Day] field!")});
    if (isPlanningView(in.CurrentView)) {
        if (auto n = planningCheck(in))
            return refused(*n);
    }

    // The final schedule's checks refuse this and more; a plan that ends
    // before it starts is refused wherever it is entered.
    if (isActivity(in.EventType) && !finalChecksApply(in) && endsBeforeStart(in.Pending))
        return refused(fixTimeOfActivity());

    SaveDecision d;
    // The vehicle is settled before the comparison: "(Other)" is stored as
    // Null, so an untouched trip without a household vehicle is unchanged.
    EventValues row = withShownVehicle(in);
    const int day = int(row.Day.toLongLong());
    // A Null day converts to 0, so both Null and 0 become 8, while day 3 stays 3.
    d.CurSchedDay = day == 0 ? 8 : day;
    // A new event has no earlier day, so both fields name the same one and the caller sees no
    // move.
    d.PrevSchedDay = in.IsNew ? d.CurSchedDay : int(in.Old.Day.toLongLong());

    // Returns with both schedule days set but Row and the questions untouched, so the caller must
    // not store Row for this outcome.
    if (!in.IsNew && !hasChanged(in.Old, row)) {
        d.outcome = SaveDecision::Outcome::Unchanged;
        return d;
    }

    // Asked only after the comparison, so opening a trip with "(Other)" and pressing OK without a
    // change raises no question.
    if (needsOtherVehicleCheck(in, row) && !answers.confirm(otherVehicle(false)))
        return declined();

    if (finalChecksApply(in)) {
        // The row goes in by reference: an activity or location picked again during the checks is
        // already in it when it is copied to the decision below.
        SaveDecision checked = finalChecks(in, row, answers);
        if (checked.outcome != SaveDecision::Outcome::Store)
            return checked;
    }

    d.outcome = SaveDecision::Outcome::Store;
    d.Row = row;
    if (in.IsNew) {
        // A new event has no stored row, so its ids come from the values about to be saved.
        d.QuestionEventId = int(row.EventId.toLongLong());
        d.QuestionEventSeq = int(row.EventSequence.toLongLong());
        // The only question a new event can raise: it takes an activity entered in DailyViewFinal
        // whose id is set and not on the no-question list.
        if (isActivity(in.EventType) && in.CurrentView == QLatin1String("DailyViewFinal") &&
            !isNoQuestionActivity(row.ActivityId))
            d.Questions << 6;
    } else {
        // The questions belong to the event as stored, so its ids come from the old values.
        d.QuestionEventId = int(in.Old.EventId.toLongLong());
        d.QuestionEventSeq = int(in.Old.EventSequence.toLongLong());
        // Compares against the settled row, not the raw input, so a vehicle cleared by
        // withShownVehicle or an id picked again counts as a modification.
        d.Questions = modificationQuestions(in.CurrentView, in.Old, row);
    }
    return d;
}

} // namespace vanto::entry
