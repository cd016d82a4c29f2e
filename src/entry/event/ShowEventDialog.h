#pragma once

#include "schedule/views/EventDialog.h"

#include <QString>

class DailyView;

namespace vanto {

class Recordset;

namespace entry {

class frmDialogEvent;

// Opens the Activity Information dialog for a day view: a new activity
// ("A") or travel ("T") of the view's day, or ("") the view's selected
// event, and stores what it decided.
void ShowEventDialog(Recordset &rows, DailyView &view, const QString &eventType);

// Stores the change the closed dialog decided on through the program's
// schedule, then asks its decision questions; sets the dialog's
// ScheduleChanged. False when there was none, or when the file refused it
// (the member was told; nothing was stored).
bool StoreEventChange(frmDialogEvent &dlg);

// The name of the control a day view stands for: its control array's name
// for the weekly calendar's columns ("DailyViews"), else its own.
QString viewControlName(const DailyView &view);

// The dialog behind the program's EventDialog seam.
class ActivityInformationDialog : public EventDialog
{
public:
    void ShowEventDialog(Recordset &rows, DailyView &view, const QString &eventType) override
    {
        entry::ShowEventDialog(rows, view, eventType);
    }
};

} // namespace entry
} // namespace vanto
