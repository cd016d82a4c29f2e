/*
 * Decides what happens when the member presses OK or Cancel. OK collects the controls into the
 * pending row and hands that row, with the old version when editing, to EventSaveRules::decide(),
 * which may ask questions through BoxAnswers. The outcome either keeps the dialog open, closes it
 * as unchanged, or lets decideStore() copy the row into m_change for the opener. Nothing is
 * written to the database here: the pending row is cancelled on every path that closes the dialog
 * through these methods.
 */
#include "EntryPickers.h"
#include "EventSaveRules.h"
#include "frmDialogEvent.h"

#include "database/NullReaders.h"
#include "database/Recordset.h"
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
        // The picker's 0 becomes Null, as in CommandSelectActivity_Click().
        return chosen != 0 ? QVariant(chosen) : QVariant();
    }
    QVariant reselectLocation(const QVariant &locationId, const QVariant &activityId) override
    {
        const qint32 before = NullToLong(locationId, 0);
        const qint32 chosen = PickLocation(before, NullToLong(activityId, 0), m_owner);
        // With the same choice the original value goes back, so a Null location is not turned into
        // 0.
        return chosen != before ? QVariant(chosen) : locationId;
    }

private:
    QWidget *m_owner;
};

// The date of a day of the shown week; the any-day entry gives the day
// after the week's Sunday.
QDate dateOfChosenDay(int day)
{
    // Day 1 is the first day of the week itself, day 3 adds two days and 8 adds seven.
    return household().WeekBeginDate.addDays(day - 1);
}

} // namespace

void frmDialogEvent::OKButton_Click()
{
    // The row is gone once a decision has closed the dialog, so a further OK does nothing.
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
        // m_rows may stand elsewhere by now; the old values must come from the version being
        // edited.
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
    // The pending row stays, so the member can go on editing and press OK again.
    case SaveDecision::Outcome::Declined:
        return;
    // m_change stays unset and the dialog closes as rejected, so the opener finds nothing to
    // store.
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
    decideStore(d);
    finish(true);
}

void frmDialogEvent::decideStore(const SaveDecision &d)
{
    // The values settled by the rules must reach the row before its fields are copied below, since
    // change() is built from the row.
    writeEventValues(*m_pending, d.Row);
    m_pending->setValue(QStringLiteral("EntryDate"), Clock::now());
    EventChange c;
    for (int i = 0; i < m_pending->fieldCount(); ++i)
        c.values.insert(m_pending->fieldName(i), m_pending->value(i));
    if (!IsNew) {
        // The replaced version is read from m_rows because the pending row is already numbered one
        // higher: with 4 pending, this names 3.
        m_rows.setBookmark(m_oldBookmark);
        c.replaces = EventVersion{NullToLong(m_rows.value(QStringLiteral("Group_ID")), 0),
                                  NullToLong(m_rows.value(QStringLiteral("Person_ID")), 0),
                                  NullToLong(m_rows.value(QStringLiteral("Event_ID")), 0),
                                  NullToLong(m_rows.value(QStringLiteral("Event_Sequence")), 0)};
    }
    c.questions = d.Questions;
    c.questionEventId = d.QuestionEventId;
    c.questionEventSeq = d.QuestionEventSeq;
    m_change = std::move(c);
    // Done only after the copy, as the field values go with the row.
    m_pending->cancelUpdate();
    m_pending.reset();
}

void frmDialogEvent::CancelButton_Click()
{
    if (m_pending) {
        m_pending->cancelUpdate();
        m_pending.reset();
    }
    ScheduleChanged = false;
    // The hook may be unset, so it is tested before the call.
    if (gpsTripSource().clearPendingTrip)
        gpsTripSource().clearPendingTrip();
    reject();
}

// Passing false serves the unchanged case: the GPS trip is still cleared, but lCmdOKClicked is
// left as it was.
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
