#pragma once

#include <QtGlobal>
#include <functional>

class QWidget;

namespace vanto {

// The interview's ways into the dialogs of activity entry. By default they
// open those dialogs; tests put their own in.

// "Add a location not in the list": the name prompt and the location dialog,
// which store the new place. Returns whether the frequent-place grids were
// rebound already, so that the interview's own rebind is skipped once.
void setNewLocationPrompt(std::function<bool(QWidget *owner)> prompt);
bool PromptNewLocationFromInterview(QWidget *owner);

// What "More Locations" chose.
struct LocationChoice
{
    // The chosen Location_ID, or -1 when the member cancelled or chose none.
    qint32 Id = -1;
    // A new place asked for there rebound the frequent-place grids already.
    bool GridsRebound = false;
};

// "More Locations": the location selection for an activity.
void setLocationChooser(std::function<LocationChoice(QWidget *owner, qint32 activityId)> chooser);
LocationChoice ChooseLocationFromInterview(QWidget *owner, qint32 activityId);

// "Add a New Activity": the add-activity dialog for a member. Returns the new
// activity's id, or -1.
void setActivityAdder(std::function<qint32(QWidget *owner, qint16 personId)> adder);
qint32 AddActivityFromInterview(QWidget *owner, qint16 personId);

} // namespace vanto
