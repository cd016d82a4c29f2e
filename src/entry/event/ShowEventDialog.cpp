/*
 * Runs the event dialog for a day view from opening to storing. The dialog is first told whether
 * it adds or edits, then shown modally, and afterwards the change it left behind goes to the
 * schedule. Decision questions come last, and only once the store has succeeded.
 */
#include "ShowEventDialog.h"

#include "frmDialogEvent.h"

#include "database/NullReaders.h"
#include "database/Recordset.h"
#include "database/WriteFailure.h"
#include "schedule/DecisionQuestions.h"
#include "schedule/Schedule.h"
#include "schedule/views/DayViewLoading.h"
#include "util/Prompter.h"
#include "windowkit/ModalRunner.h"

#include <DailyView.h>

namespace vanto::entry {

QString viewControlName(const DailyView &view)
{
    QString name = view.objectName();
    // Only trailing digits go: "DailyViews3" gives "DailyViews", while a name without a number
    // stays as it is.
    while (!name.isEmpty() && name.back().isDigit())
        name.chop(1);
    return name;
}

void ShowEventDialog(Recordset &rows, DailyView &view, const QString &eventType)
{
    frmDialogEvent dlg(rows, view.window());
    dlg.lCmdOKClicked = false;
    QString type = eventType;
    if (!eventType.isEmpty()) {
        dlg.IsNew = true;
        // A new event takes its day from the view that opened the dialog.
        dlg.CurDay = qint16(view.DayNumber());
    } else {
        // Nothing selected leaves the rows where they are; they must still
        // stand on an event.
        if (FindSelectedEvent(rows, view) == -1 || rows.isEOF() || rows.isBOF()) {
            msgBox(QObject::tr("Error: Record not found.  Please Report Error Code 036"));
            return;
        }
        dlg.IsNew = false;
        // An event without a stored type is opened as an activity.
        type = NullToStr(rows.value(QStringLiteral("Event_Type")), QString());
        if (type.isEmpty())
            type = QStringLiteral("A");
    }
    dlg.EventType = type;
    dlg.EventStatus = view.ActivityType();
    dlg.CurrentView = viewControlName(view);
    // Calling an empty std::function throws, so the source is asked only when one is installed.
    if (gpsTripSource().pendingTrip)
        dlg.GpsTrip = gpsTripSource().pendingTrip();
    // When Activate returns false the dialog is not shown, but the steps below still run;
    // StoreEventChange then returns at once if there is no change.
    if (dlg.Activate())
        ShowModal(dlg);

    // The views of the days it touched follow the schedule and reload; the
    // opener among them.
    FollowSchedule(view);
    StoreEventChange(dlg);
}

bool StoreEventChange(frmDialogEvent &dlg)
{
    // Cleared first, so both early returns leave it false.
    dlg.ScheduleChanged = false;
    if (!dlg.change())
        return false;
    const EventChange &c = *dlg.change();
    try {
        // A failed store arrives as an exception; returning from the handler keeps the questions
        // from being asked about an event that was not saved.
        schedule().storeVersion(c.values, c.replaces);
    } catch (const std::exception &e) {
        msgBox(frmDialogEvent::tr("The event could not be saved; nothing was changed.") +
                   QStringLiteral("\r\n\r\n") + WriteFailureText(e),
               MsgButtons::Ok, MsgIcon::Critical, frmDialogEvent::tr("Activity Information"));
        return false;
    }
    dlg.ScheduleChanged = true;
    for (int q : c.questions)
        decisionQuestions().AskDecisionQuestion(q, c.questionEventId, c.questionEventSeq);
    return true;
}

} // namespace vanto::entry
