#include "RepeatSplitDialogs.h"

#include "frmDialogCopy.h"
#include "frmDialogSplit.h"

#include "database/DEVanto.h"
#include "schedule/views/DayViewLoading.h"
#include "windowkit/ModalRunner.h"

#include <DailyView.h>

namespace vanto::entry {

namespace {

// The Schedule rows placed on the column's selected event; nullptr when it
// is not stored any more.
Recordset *selectedEventRows(DailyView &column)
{
    Recordset &rows = DEVanto::instance().command(QStringLiteral("Schedule"));
    return FindSelectedEvent(rows, column) == 1 ? &rows : nullptr;
}

} // namespace

void ShowRepeatDialog(DailyView &column, QWidget *owner)
{
    if (Recordset *rows = selectedEventRows(column)) {
        frmDialogCopy dlg(*rows, owner);
        ShowModal(dlg);
    }
}

void ShowSplitDialog(DailyView &column, QWidget *owner)
{
    if (Recordset *rows = selectedEventRows(column)) {
        frmDialogSplit dlg(*rows, owner);
        ShowModal(dlg);
    }
}

} // namespace vanto::entry
