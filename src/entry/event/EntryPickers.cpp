/*
 * Chooses an activity or a location for the event dialog. PickActivity and PickLocation call the
 * installed picker if there is one and otherwise show the real selection dialog; resetEntryPickers
 * returns both to the dialogs.
 */
#include "EntryPickers.h"

#include "entry/frmDialogSelectActivity.h"
#include "entry/frmDialogSelectLocation.h"
#include "windowkit/ModalRunner.h"

namespace vanto::entry {

namespace {

EntryPickers pickers;

qint32 selectActivity(qint32 activityId, QWidget *owner)
{
    frmDialogSelectActivity dlg(owner);
    dlg.ActivityId = activityId;
    // The id is set before load(), so that the dialog can start from the current choice.
    dlg.load();
    ShowModal(dlg);
    return dlg.ActivityId;
}

qint32 selectLocation(qint32 locationId, qint32 activityId, QWidget *owner)
{
    frmDialogSelectLocation dlg(owner);
    dlg.SelLocId = locationId;
    dlg.ActivityId = activityId;
    dlg.load();
    // The modal result is ignored: the answer is whatever id the dialog holds once it closes.
    ShowModal(dlg);
    return dlg.SelLocId;
}

} // namespace

EntryPickers &entryPickers()
{
    return pickers;
}

void resetEntryPickers()
{
    pickers = EntryPickers();
}

qint32 PickActivity(qint32 activityId, QWidget *owner)
{
    return pickers.pickActivity ? pickers.pickActivity(activityId, owner)
                                : selectActivity(activityId, owner);
}

qint32 PickLocation(qint32 locationId, qint32 activityId, QWidget *owner)
{
    return pickers.pickLocation ? pickers.pickLocation(locationId, activityId, owner)
                                : selectLocation(locationId, activityId, owner);
}

} // namespace vanto::entry
