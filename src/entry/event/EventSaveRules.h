#pragma once

#include "EventValues.h"
#include "schedule/CatalogueIds.h"
#include "schedule/HouseholdVehicles.h"
#include "util/Notice.h"

#include <QList>
#include <QString>

namespace vanto::entry {

// Catalogue ids the save relies on.
constexpr int UnknownLocationId = 101;
constexpr int HouseholdVehicleMode = 4;
constexpr int UndisclosedMode = 0;

bool isOtherActivity(const QVariant &activityId);
// The dialog asks which vehicle for the modes the schedule's rule names.
using vanto::asksForVehicle;
// Activities about which no decision question is asked; Null counts as one.
bool isNoQuestionActivity(const QVariant &activityId);

// What the OK button of the Activity Information dialog knows when it runs.
struct SaveInput
{
    QString CurrentView; // "DailyViews", "DailyViewAnyDay", "DailyViewToday", "DailyViewFinal"
    bool IsNew = true;
    QString EventType; // the dialog's: "A" or "T"
    // The Finalize_Status of the date of the chosen day ("" when none).
    QString DayStatus;
    EventValues Old;      // the version being edited (edit only)
    EventValues Pending;  // the controls written into the pending row
    int SelectedMode = 0; // the Mode_ID the travel mode list stands on
    bool HasVehicles = false;
    bool OtherVehicleSelected = false; // "(Other)" chosen in the vehicle list
};

// The member's side of a save: Yes/No confirmations and the selection
// dialogs that a No may open. The dialog answers with real boxes, tests
// from a script.
class SaveAnswers
{
public:
    virtual ~SaveAnswers() = default;
    // True for Yes.
    virtual bool confirm(const Notice &question) = 0;
    // The activity chosen anew (the current one when nothing was chosen).
    virtual QVariant reselectActivity(const QVariant &activityId) = 0;
    virtual QVariant reselectLocation(const QVariant &locationId, const QVariant &activityId) = 0;
};

struct SaveDecision
{
    enum class Outcome
    {
        Refused,   // a check failed: show Refusal, keep the dialog open
        Declined,  // the member answered No to a confirmation: keep it open
        Unchanged, // an edit that changed nothing: close, store nothing
        Store      // store Row (retiring Old first when editing), then ask
    };
    Outcome outcome = Outcome::Refused;
    Notice Refusal;
    EventValues Row; // the pending values after the vehicle rule and reselections
    int CurSchedDay = 0;
    int PrevSchedDay = 0;
    // Questions to ask after storing, in order, about QuestionEventId/Seq.
    QList<int> Questions;
    int QuestionEventId = 0;
    int QuestionEventSeq = 0;
};

// The OK button's decisions, in the order the member meets them: the
// finalized day, the planning checks, the no-change rule, the vehicle rule,
// the final-schedule checks by view, and the questions the change calls for.
class EventSaveRules
{
public:
    static SaveDecision decide(const SaveInput &in, SaveAnswers &answers);

    // The pieces, for callers and tests that need one of them.
    static bool hasChanged(const EventValues &old, const EventValues &pending);
    static bool finalChecksApply(const SaveInput &in);
    // The pending values with the vehicle kept only where the member saw it
    // chosen: a mode that asks for one, a household that has one, and not
    // "(Other)".
    static EventValues withShownVehicle(const SaveInput &in);
    // Both times given and the end before the start (the end of the day
    // being 23:59:59, never before anything).
    static bool endsBeforeStart(const EventValues &v);
    static QList<int> modificationQuestions(const QString &currentView, const EventValues &old,
                                            const EventValues &now);
};

} // namespace vanto::entry
