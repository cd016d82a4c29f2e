#include "FinalMoves.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "schedule/DecisionQuestions.h"
#include "schedule/EventValidation.h"
#include "schedule/views/DayViewLoading.h"
#include "schedule/views/EventDialog.h"
#include "util/Clock.h"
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
        rows.setValue(QStringLiteral("Activity_Status"), QStringLiteral("F"));
        rows.update();
    } catch (const std::exception &) {
        // The row went from the table after it was read: as not found.
        rows.requery();
        msgBox(frmDialogFinalizeTexts::tr(tentativeNotFound) +
               QString::number(views.today.SelEventID()) + QLatin1Char('-') +
               QString::number(views.today.SelEventSeq()));
        return;
    }
    LoadDailyView(views.today, true);
    LoadDailyView(views.finalDay, true);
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
    DEVanto &db = DEVanto::instance();
    try {
        // The final version and the retired planned one stand or fall together.
        Transaction tx(db.ConnectionVanto());
        std::unique_ptr<Recordset> clone = rows.clone();
        clone->addNew();
        auto copy = [&](const char *field) {
            clone->setValue(QLatin1String(field), rows.value(QLatin1String(field)));
        };
        copy("Group_ID");
        copy("Person_ID");
        copy("Event_ID");
        clone->setValue(QStringLiteral("Event_Sequence"), sequence + 1);
        clone->setValue(QStringLiteral("Current"), true);
        copy("Week_Beg_Date");
        copy("Vehicle_ID");
        copy("Activity_ID");
        copy("Location_ID");
        copy("Type");
        copy("Event_Type");
        clone->setValue(QStringLiteral("Mode_Id"), rows.value(QStringLiteral("Mode_ID")));
        clone->setValue(QStringLiteral("EntryDate"), Clock::now());
        copy("Start");
        copy("End");
        copy("Description");
        copy("Duration");
        copy("Involved_Persons");
        copy("Know_Act_Time");
        copy("Travel_Required");
        clone->setValue(QStringLiteral("Activity_Status"), QStringLiteral("F"));
        clone->setValue(QStringLiteral("Day"), views.finalDay.DayNumber());
        clone->update();
        rows.setValue(QStringLiteral("Current"), false);
        rows.update();
        tx.commit();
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
    LoadDailyView(views.anyDay, true);
    LoadDailyView(views.finalDay, true);
}

} // namespace vanto::finalize
