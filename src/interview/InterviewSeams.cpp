#include "InterviewSeams.h"

#include "entry/PromptNewLocation.h"
#include "entry/frmDialogAddActivity.h"
#include "entry/frmDialogSelectLocation.h"
#include "util/Seam.h"
#include "windowkit/ModalRunner.h"

namespace vanto {

namespace {

Seam<std::function<bool(QWidget *)>> &newLocationPrompt()
{
    static Seam<std::function<bool(QWidget *)>> seam;
    return seam;
}

Seam<std::function<LocationChoice(QWidget *, qint32)>> &locationChooser()
{
    static Seam<std::function<LocationChoice(QWidget *, qint32)>> seam;
    return seam;
}

Seam<std::function<qint32(QWidget *, qint16)>> &activityAdder()
{
    static Seam<std::function<qint32(QWidget *, qint16)>> seam;
    return seam;
}

} // namespace

void setNewLocationPrompt(std::function<bool(QWidget *)> prompt)
{
    newLocationPrompt().install(std::move(prompt));
}

bool PromptNewLocationFromInterview(QWidget *owner)
{
    if (const auto &prompt = newLocationPrompt().get())
        return prompt(owner);
    return PromptNewLocation().GridsRebound;
}

void setLocationChooser(std::function<LocationChoice(QWidget *, qint32)> chooser)
{
    locationChooser().install(std::move(chooser));
}

LocationChoice ChooseLocationFromInterview(QWidget *owner, qint32 activityId)
{
    if (const auto &choose = locationChooser().get())
        return choose(owner, activityId);
    frmDialogSelectLocation select(owner);
    select.ActivityId = activityId;
    select.load();
    ShowModal(select);
    return {!select.CancelIsClicked && select.SelLocId > 0 ? select.SelLocId : -1,
            select.GridsRebound};
}

void setActivityAdder(std::function<qint32(QWidget *, qint16)> adder)
{
    activityAdder().install(std::move(adder));
}

qint32 AddActivityFromInterview(QWidget *owner, qint16 personId)
{
    if (const auto &add = activityAdder().get())
        return add(owner, personId);
    frmDialogAddActivity add(owner);
    add.PersId = personId;
    add.load();
    ShowModal(add);
    return add.ActId;
}

} // namespace vanto
