#include "FinalMoves.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "schedule/DecisionQuestions.h"
#include "schedule/EventValidation.h"
#include "schedule/Schedule.h"
#include "schedule/views/DayViewLoading.h"
#include "schedule/views/EventDialog.h"
#include "util/Prompter.h"

#include <DailyView.h>
#include <QCoreApplication>

namespace vanto::finalize {

namespace {

// The texts of this file, in their own translation context; named at each
// call so that lupdate files them under that context.
struct frmDialogFinalizeTexts
{
    Q_DECLARE_TR_FUNCTIONS(frmDialogFinalize)
};

Recordset &scheduleRows()
{
    return DEVanto::instance().command(QStringLiteral("Schedule"));
}

// The Schedule rows placed on the view's selected event, or false after
// saying why not.
bool placeOnSelected(Recordset &rows, DailyView &view, const char *internalError)
{
    switch (FindSelectedEvent(rows, view)) {
    case 1:
        return true;
    case 0:
        msgBox(frmDialogFinalizeTexts::tr("Please Select an Activity First..."));
        return false;
    default:
        msgBox(frmDialogFinalizeTexts::tr(internalError) + QString::number(view.SelEventID()) +
               QLatin1Char('-') + QString::number(view.SelEventSeq()));
        return false;
    }
}

void sendToEventDialog(Recordset &rows, const FinalizeViews &views)
{
    eventDialog().ShowEventDialog(rows, views.current, QString());
}

const char *const tentativeNotFound = QT_TRANSLATE_NOOP(
    "frmDialogFinalize", "Internal Error 098:  Please Report the Error Immediately - Event ID ");
const char *const anyDayNotFound = QT_TRANSLATE_NOOP(
    "frmDialogFinalize", "Internal Error 096:  Please Report the Error Immediately - Event ID ");

QString completeIt()
{
    return frmDialogFinalizeTexts::tr("Please complete information on this event");
}

} // namespace

void MoveFromTentative(const FinalizeViews &views)
{
    Recordset &rows = scheduleRows();
    if (!placeOnSelected(rows, views.today, tentativeNotFound))
        return;
    QString message;
    if (!ValidateEvent(rows, message)) {
        // Shown even without a rule's message: the member must still learn
        // why the event did not move.
        msgBox(message + QLatin1Char('\r') + completeIt());
        sendToEventDialog(rows, views);
        return;
    }
    try {
        schedule().finalizeInPlace(rows);
    } catch (const std::exception &) {
        // The row went from the table after it was read: as not found.
        rows.requery();
        msgBox(frmDialogFinalizeTexts::tr(tentativeNotFound) +
               QString::number(views.today.SelEventID()) + QLatin1Char('-') +
               QString::number(views.today.SelEventSeq()));
        return;
    }
}

void MoveFromAnyDay(const FinalizeViews &views)
{
    Recordset &rows = scheduleRows();
    if (!placeOnSelected(rows, views.anyDay, anyDayNotFound))
        return;
    QString message;
    if (!ValidateEvent(rows, message)) {
        if (!message.isEmpty())
            msgBox(message + QLatin1Char('\r') + completeIt());
        sendToEventDialog(rows, views);
        return;
    }

    const QVariant eventId = rows.value(QStringLiteral("Event_ID"));
    const int sequence = NullToInt(rows.value(QStringLiteral("Event_Sequence")), 0);
    try {
        schedule().finalizeOnDay(rows, views.finalDay.DayNumber());
    } catch (const std::exception &e) {
        // Nothing was stored; the cached rows are read again to match.
        rows.requery();
        msgBox(
            frmDialogFinalizeTexts::tr("The activity could not be moved into the Final Schedule.") +
                QStringLiteral("\r\n") + QString::fromUtf8(e.what()),
            MsgButtons::Ok, MsgIcon::Warning);
        return;
    }

    decisionQuestions().AskDecisionQuestion(9, NullToInt(eventId, 0), sequence);
}

} // namespace vanto::finalize
