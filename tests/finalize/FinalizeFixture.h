#pragma once

#include "Controls.h"
#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "finalize/FinalizeHooks.h"
#include "finalize/frmDialogFinalize.h"
#include "schedule/DecisionQuestions.h"
#include "schedule/HouseholdContext.h"
#include "schedule/views/EventDialog.h"
#include "windowkit/Help.h"

#include "util/Clock.h"

#include <DailyView.h>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QuivaEvent.h>
#include <memory>
#include <stdexcept>

// Records what the Activity Information dialog was asked to open: the
// view's name, its day and the event type ("" to edit), and runs an action
// the test gives in place of the member's entries.
struct RecordingEventDialog : vanto::EventDialog
{
    QStringList opened;
    std::function<void(DailyView &view, const QString &type)> action;
    void ShowEventDialog(vanto::Recordset &, DailyView &view, const QString &type) override
    {
        opened << QString("%1:%2:%3").arg(view.objectName()).arg(view.DayNumber()).arg(type);
        if (action)
            action(view, type);
    }
};

// Records the decision questions asked: "question:event:sequence".
struct RecordingQuestions : vanto::DecisionQuestions
{
    QStringList asked;
    bool AskDecisionQuestion(int q, int e, int s) override
    {
        asked << QString("%1:%2:%3").arg(q).arg(e).arg(s);
        return true;
    }
};

// The daily calendar's own program-wide part (the GPS hooks), at its
// default while a test runs and put back when it ends. The parts every test
// shares are the test's ProgramParts.
class FinalizeParts
{
public:
    FinalizeParts() : m_saved(vanto::finalize::finalizeHooks())
    {
        vanto::finalize::finalizeHooks() = {};
    }
    ~FinalizeParts() { vanto::finalize::finalizeHooks() = m_saved; }
    FinalizeParts(const FinalizeParts &) = delete;
    FinalizeParts &operator=(const FinalizeParts &) = delete;

private:
    vanto::finalize::FinalizeHooks m_saved;
};

// The recording stand-ins of the daily calendar's seams, installed while
// they live; the test's ProgramParts takes them away again.
class FinalizeSeams
{
public:
    FinalizeSeams()
    {
        vanto::setEventDialog(&dialog);
        vanto::setDecisionQuestions(&questions);
    }
    RecordingEventDialog dialog;
    RecordingQuestions questions;
};

// Member 1 of household 12 finalizing days of the week of Monday 14 May
// 2029; the clock stands on Sunday 20 May 2029, 21:00.
class FinalizeFixture : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        seams = std::make_unique<FinalizeSeams>();
        vanto::Clock::set(QDateTime(QDate(2029, 5, 20), QTime(21, 0)));
        exec("UPDATE Groups SET Grp_Finish_Interview = 1, Schedule_Begin = '2029-05-14' "
             "WHERE Group_ID = 12");
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name) VALUES "
             "(12, 1, 'Ada', 'Lind'), (12, 2, 'Bo', 'Lind')");
        auto &h = vanto::household();
        h.CurrentGroupId = 12;
        h.CurrentPersonId = 1;
        h.CurrentPersonName = "Ada Lind";
        h.WeekBeginDate = QDate(2029, 5, 14);
        db->LoadGroupData(12, 1);
    }

    void TearDown() override
    {
        window.reset();
        seams.reset();
        SurveyFixture::TearDown();
    }

    // An activity version of member 1: day 1..8, status "T" or "F", times
    // "HH:MM" or "" for none.
    void addActivity(int id, int seq, int day, const QString &status, const QString &start,
                     const QString &end, int activity = 1001, bool current = true)
    {
        auto time = [](const QString &t) {
            return t.isEmpty() ? QString("NULL") : QString("'%1:00'").arg(t);
        };
        exec(QString("INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
                     "Event_Sequence, Current, Type, Activity_Status, Event_Type, Activity_ID, "
                     "Start, \"End\", Know_Act_Time, EntryDate, Involved_Persons) VALUES (12, 1, "
                     "'2029-05-14', %1, %2, %3, %4, 'A', '%5', 'A', %6, %7, %8, %9, "
                     "'2029-05-12 20:00:00', '|:')")
                 .arg(day)
                 .arg(id)
                 .arg(seq)
                 .arg(current ? 1 : 0)
                 .arg(status)
                 .arg(activity)
                 .arg(time(start), time(end))
                 .arg(start.isEmpty() ? 0 : 1));
    }

    vanto::frmDialogFinalize &open(int day)
    {
        window = std::make_unique<vanto::frmDialogFinalize>();
        window->CurDay = qint16(day);
        window->Load();
        window->show();
        return *window;
    }

    // The shown block of an event in a view.
    QuivaEvent *blockOf(DailyView *view, int eventId)
    {
        for (QuivaEvent *b : view->findChildren<QuivaEvent *>()) {
            if (b->isVisible() && b->EventID() == eventId)
                return b;
        }
        ADD_FAILURE() << "no block of event " << eventId << " in "
                      << view->objectName().toStdString();
        return nullptr;
    }

    void click(DailyView *view, int eventId)
    {
        if (QuivaEvent *b = blockOf(view, eventId))
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    }

    QStringList titles() const { return prompts.shownTitles(); }

    // Finalize_Status of member 1 on a date, "" without a row.
    QString statusOn(const QString &date)
    {
        return scalar("SELECT Day_Finalize_Status FROM Finalize_Status WHERE Group_ID = 12 AND "
                      "Person_ID = 1 AND Day_Finalize_Date = '" +
                      date + "'")
            .toString();
    }

    FinalizeParts finalizeParts;
    std::unique_ptr<FinalizeSeams> seams;
    std::unique_ptr<vanto::frmDialogFinalize> window;
};
