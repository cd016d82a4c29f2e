#include "InterviewSeams.h"

#include "util/Prompter.h"

#include <QCoreApplication>

namespace vanto {

namespace {

std::function<void(QWidget *)> newLocationPrompt;
std::function<qint32(QWidget *, qint32)> locationChooser;
std::function<qint32(QWidget *, qint16)> activityAdder;

void notAvailable()
{
    msgBox(QCoreApplication::translate(
               "frmDialogInterview", "This part of the program is not available in this version."),
           MsgButtons::Ok, MsgIcon::Information);
}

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
        notAvailable();
}

void setLocationChooser(std::function<qint32(QWidget *, qint32)> chooser)
{
    locationChooser = std::move(chooser);
}

qint32 ChooseLocationFromInterview(QWidget *owner, qint32 activityId)
{
    if (locationChooser)
        return locationChooser(owner, activityId);
    notAvailable();
    return -1;
}

void setActivityAdder(std::function<qint32(QWidget *, qint16)> adder)
{
    activityAdder = std::move(adder);
}

qint32 AddActivityFromInterview(QWidget *owner, qint16 personId)
{
    if (activityAdder)
        return activityAdder(owner, personId);
    notAvailable();
    return -1;
}

void resetInterviewSeams()
{
    newLocationPrompt = nullptr;
    locationChooser = nullptr;
    activityAdder = nullptr;
}

} // namespace vanto
