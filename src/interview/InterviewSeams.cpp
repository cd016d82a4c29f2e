/*
 * Gives the interview its ways into the activity-entry dialogs, each with a replaceable function
 * in front. A function set beforehand takes over the whole call; with none set, the ordinary
 * prompt or dialog runs.
 */
#include "InterviewSeams.h"

#include "entry/PromptNewLocation.h"
#include "entry/frmDialogAddActivity.h"
#include "entry/frmDialogSelectLocation.h"
#include "windowkit/ModalRunner.h"

namespace vanto {

namespace {

std::function<void(QWidget *)> newLocationPrompt;
std::function<qint32(QWidget *, qint32)> locationChooser;
std::function<qint32(QWidget *, qint16)> activityAdder;

} // namespace

void setNewLocationPrompt(std::function<void(QWidget *)> prompt)
{
    newLocationPrompt = std::move(prompt);
}

void PromptNewLocationFromInterview(QWidget *owner)
{
    if (newLocationPrompt)
        newLocationPrompt(owner);
    else
        PromptNewLocation();
}

void setLocationChooser(std::function<qint32(QWidget *, qint32)> chooser)
{
    locationChooser = std::move(chooser);
}

qint32 ChooseLocationFromInterview(QWidget *owner, qint32 activityId)
{
    if (locationChooser)
        return locationChooser(owner, activityId);
    frmDialogSelectLocation select(owner);
    select.ActivityId = activityId;
    select.load();
    ShowModal(select);
    // Cancel wins over a selection, and an id of 0 or less counts as no choice: SelLocId 12 gives
    // 12, but 12 with Cancel, or 0 without it, gives -1.
    return !select.CancelIsClicked && select.SelLocId > 0 ? select.SelLocId : -1;
}

void setActivityAdder(std::function<qint32(QWidget *, qint16)> adder)
{
    activityAdder = std::move(adder);
}

qint32 AddActivityFromInterview(QWidget *owner, qint16 personId)
{
    if (activityAdder)
        return activityAdder(owner, personId);
    frmDialogAddActivity add(owner);
    add.PersId = personId;
    add.load();
    ShowModal(add);
    return add.ActId;
}

// An empty std::function tests false, so after this the entry points fall back to the ordinary
// dialogs.
void resetInterviewSeams()
{
    newLocationPrompt = nullptr;
    locationChooser = nullptr;
    activityAdder = nullptr;
}

} // namespace vanto
