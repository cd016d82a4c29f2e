#pragma once

#include <QtGlobal>
#include <functional>

class QWidget;

namespace vanto {

// The interview's ways into the dialogs of activity entry. By default they
// open those dialogs; tests put their own in.

// "Add a location not in the list": the name prompt and the location dialog,
// which store the new place.
void setNewLocationPrompt(std::function<void(QWidget *owner)> prompt);
void PromptNewLocationFromInterview(QWidget *owner);

// "More Locations": the location selection for an activity. Returns the
// chosen Location_ID, or -1 when the member cancelled or chose none.
void setLocationChooser(std::function<qint32(QWidget *owner, qint32 activityId)> chooser);
qint32 ChooseLocationFromInterview(QWidget *owner, qint32 activityId);

// "Add a New Activity": the add-activity dialog for a member. Returns the new
// activity's id, or -1.
void setActivityAdder(std::function<qint32(QWidget *owner, qint16 personId)> adder);
qint32 AddActivityFromInterview(QWidget *owner, qint16 personId);

// Back to none (tests).
void resetInterviewSeams();

} // namespace vanto
