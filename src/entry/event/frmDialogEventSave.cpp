#include "EntryPickers.h"
#include "EventSaveRules.h"
#include "frmDialogEvent.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "schedule/DecisionQuestions.h"
#include "schedule/HouseholdContext.h"
#include "util/Clock.h"
#include "util/Prompter.h"

#include <QComboBox>

namespace vanto::entry {

namespace {

// The member answers the save's confirmations in Yes/No boxes; a No to an
// unknown activity or place opens its selection again.
class BoxAnswers : public SaveAnswers
{
public:
    explicit BoxAnswers(QWidget *owner) : m_owner(owner) {}

    bool confirm(const Notice &q) override
    {
        return msgBox(q.text, MsgButtons::YesNo, MsgIcon::Question, q.title) == MsgAnswer::Yes;
    }
    QVariant reselectActivity(const QVariant &activityId) override
    {
        const qint32 chosen = PickActivity(NullToLong(activityId, 0), m_owner);
        return chosen != 0 ? QVariant(chosen) : QVariant();
    }
    QVariant reselectLocation(const QVariant &locationId, const QVariant &activityId) override
    {
        const qint32 before = NullToLong(locationId, 0);
        const qint32 chosen = PickLocation(before, NullToLong(activityId, 0), m_owner);
        return chosen != before ? QVariant(chosen) : locationId;
    }

private:
    QWidget *m_owner;
};

// The date of a day of the shown week; the any-day entry gives the day
// after the week's Sunday.
QDate dateOfChosenDay(int day)
{
    return household().WeekBeginDate.addDays(day - 1);
}

} // namespace

void frmDialogEvent::OKButton_Click()
{
    if (!m_pending)
        return;
    writeBoundTexts();
    writeControls();
    m_pending->setValue(QStringLiteral("Current"), true);

    SaveInput in;
    in.CurrentView = CurrentView;
    in.IsNew = IsNew;
    in.EventType = EventType;
    if (ComboDay->currentIndex() >= 0)
        in.DayStatus = DayFinalizeStatus(dateOfChosenDay(ComboDay->currentData().toInt()));
    if (!IsNew) {
        m_rows.setBookmark(m_oldBookmark);
        in.Old = readEventValues(m_rows);
    }
    in.Pending = readEventValues(*m_pending);
    in.SelectedMode = selectedMode();
    in.HasVehicles = householdHasVehicles();
    in.OtherVehicleSelected = ComboVehicle->currentIndex() == 0;

    BoxAnswers answers(this);
    const SaveDecision d = EventSaveRules::decide(in, answers);
    switch (d.outcome) {
    case SaveDecision::Outcome::Refused:
        msgBox(d.Refusal.text, MsgButtons::Ok, MsgIcon::Warning, d.Refusal.title);
        return;
    case SaveDecision::Outcome::Declined:
        return;
    case SaveDecision::Outcome::Unchanged:
        CurSchedDay = qint16(d.CurSchedDay);
        m_pending->cancelUpdate();
        m_pending.reset();
        ScheduleChanged = false;
        finish(false);
        return;
    case SaveDecision::Outcome::Store:
        break;
    }
    CurSchedDay = qint16(d.CurSchedDay);
    PrevSchedDay = qint16(d.PrevSchedDay);
    if (!storeAndAsk(d))
        return;
    finish(true);
}

bool frmDialogEvent::storeAndAsk(const SaveDecision &d)
{
    DEVanto &db = DEVanto::instance();
    writeEventValues(*m_pending, d.Row);
    m_pending->setValue(QStringLiteral("EntryDate"), Clock::now());
    try {
        // Retiring the old version and storing the new one stand or fall
        // together: an event never has no current version, or two.
        Transaction tx(db.ConnectionVanto());
        if (!IsNew) {
            m_rows.setBookmark(m_oldBookmark);
            m_rows.setValue(QStringLiteral("Current"), false);
            m_rows.update();
        }
        m_pending->update();
        tx.commit();
    } catch (const std::exception &e) {
        // The cached rows may hold what was rolled back: read them again.
        m_rows.requery();
        msgBox(tr("The event could not be saved; nothing was changed.") + QStringLiteral("\r\n") +
                   QString::fromUtf8(e.what()),
               MsgButtons::Ok, MsgIcon::Critical, tr("Activity Information"));
        m_pending.reset();
        ScheduleChanged = false;
        finish(false);
        return false;
    }
    ScheduleChanged = true;
    for (int q : d.Questions)
        decisionQuestions().AskDecisionQuestion(q, d.QuestionEventId, d.QuestionEventSeq);
    return true;
}

void frmDialogEvent::CancelButton_Click()
{
    if (m_pending) {
        m_pending->cancelUpdate();
        m_pending.reset();
    }
    ScheduleChanged = false;
    if (gpsTripSource().clearPendingTrip)
        gpsTripSource().clearPendingTrip();
    reject();
}

void frmDialogEvent::finish(bool saved)
{
    if (gpsTripSource().clearPendingTrip)
        gpsTripSource().clearPendingTrip();
    if (saved)
        lCmdOKClicked = true;
    if (saved)
        accept();
    else
        reject();
}

} // namespace vanto::entry
