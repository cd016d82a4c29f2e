/*
 * Cancels a planned activity in the main window and checks which questions are asked, what answer
 * is stored and how the Schedule rows change. The fixture fills the database, loads the household
 * and only then opens the window; the test's drivers act on the dialogs as they appear. Cancelling
 * marks the old version as no longer current and adds a second one, while an unanswered question
 * must leave everything as it was.
 */
#include "QuestionFixture.h"

#include "questions/AskDecisionQuestion.h"
#include "util/Clock.h"
#include "weekly/CalendarHooks.h"
#include "weekly/frmMain.h"

#include <DailyView.h>
#include <QTest>
#include <QuivaEvent.h>

using namespace vanto;

namespace {

// Installs the real question dialog behind the program's seam; the test's
// ProgramParts takes it away again.
class RealQuestions
{
public:
    // Hands out a pointer to its own member, so this object must live as long as the seam may use
    // it.
    RealQuestions() { setDecisionQuestions(&questions); }

private:
    DialogDecisionQuestions questions;
};

// Household 12 in its survey week of Monday 14 May 2029, member 1 shown
// with one planned activity on Tuesday.
class CancelEventQuestionTest : public QuestionFixture
{
protected:
    void SetUp() override
    {
        QuestionFixture::SetUp();
        exec("UPDATE Groups SET Grp_Finish_Interview = 1, Schedule_Begin = '2029-05-14' "
             "WHERE Group_ID = 12");
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name) VALUES "
             "(12, 1, 'Ada', 'Lind')");
        exec("INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
             "Event_Sequence, Current, Type, Activity_Status, Event_Type, Activity_ID, Start, "
             "\"End\", Know_Act_Time) VALUES (12, 1, '2029-05-14', 2, 1, 1, 1, 'A', 'T', 'A', "
             "1001, '09:00:00', '10:00:00', 1)");
        db->OpenGroupRecord(12);
        db->LoadGroupData(12, 1);
        // An empty hook keeps the daily calendar from opening a window of its own during the test.
        weekly::calendarHooks().showDailyCalendar = [](int, QWidget *) {};
        // The evening before the survey week, so Tuesday's activity still lies ahead.
        Clock::set(QDateTime(QDate(2029, 5, 13), QTime(20, 0)));
        window = std::make_unique<frmMain>();
        window->Load();
        window->show();
    }

    void TearDown() override
    {
        // The window goes before the base fixture is torn down, so it never outlives what it was
        // loaded from.
        window.reset();
        QuestionFixture::TearDown();
    }

    void cancelTheEvent()
    {
        DailyView *tuesday = window->DailyViews(2);
        QuivaEvent *block = nullptr;
        // The view may also hold hidden blocks, so the event is matched by its ID and by being
        // visible.
        for (QuivaEvent *b : tuesday->findChildren<QuivaEvent *>()) {
            if (b->isVisible() && b->EventID() == 1)
                block = b;
        }
        ASSERT_TRUE(block) << "the planned activity is shown";
        // The menu action is given no event, so the block is clicked first to select it.
        QTest::mouseClick(block, Qt::LeftButton, {}, QPoint(5, 5));
        window->MenuDeleteActivity->trigger();
    }

    // Joins sequence, type and current flag for each version: 1A1 is the untouched plan, and
    // 1A0,2D0 is the plan followed by its cancellation.
    QVariant versions()
    {
        return scalar("SELECT group_concat(Event_Sequence || Type || Current) FROM Schedule "
                      "WHERE Event_ID = 1");
    }

    RealQuestions questions;
    std::unique_ptr<frmMain> window;
};

TEST_F(CancelEventQuestionTest, CancelAsksQuestionOneThenTheTiming)
{
    QStringList offered;
    modal.drivers["frmDialogQuestion"] = [&](QDialog &d) {
        auto &q = static_cast<frmDialogQuestion &>(d);
        for (int k = 1; k <= q.choiceCount(); ++k)
            offered << element<QCheckBox>(&d, "CheckChoice", k)->text();
        element<QCheckBox>(&d, "CheckChoice", 7)->click();
        control<QPushButton>(&d, "CommandOk")->click();
    };
    answerTiming("Option3");
    cancelTheEvent();

    // Splitting at the slash works only while no choice text contains one.
    EXPECT_EQ(offered, scalar("SELECT group_concat(Question_Choice_Desc, '/') FROM (SELECT "
                              "Question_Choice_Desc FROM Question_Choice WHERE Question_Grp_Id = 1 "
                              "ORDER BY Question_Choice_Id)")
                           .toString()
                           .split('/'));
    EXPECT_EQ(modal.shown, QStringList({"frmDialogQuestion", "frmDialogTimmingQ"}));
    EXPECT_EQ(versions(), QVariant("1A0,2D0"));
    // The 7 is the choice ticked and the 3 comes from Option3 of the timing question; the next
    // test has 2 and 0 there.
    EXPECT_EQ(answers(), QStringList({"12|1|1|1|1|7|3|None|NULL|NULL|NULL"}))
        << "the answer belongs to the version being cancelled";
    EXPECT_EQ(window->DailyViews(2)->Count(), 0);
}

// Choice 2 ends the questions at once, so the timing dialog must not appear, yet the event is
// still cancelled.
TEST_F(CancelEventQuestionTest, SkippingChoiceCancelsWithoutTiming)
{
    modal.drivers["frmDialogQuestion"] = [](QDialog &d) {
        element<QCheckBox>(&d, "CheckChoice", 2)->click();
        control<QPushButton>(&d, "CommandOk")->click();
    };
    cancelTheEvent();
    EXPECT_EQ(modal.shown, QStringList({"frmDialogQuestion"}));
    EXPECT_EQ(versions(), QVariant("1A0,2D0"));
    EXPECT_EQ(answers(), QStringList({"12|1|1|1|1|2|0|None|NULL|NULL|NULL"}));
}

TEST_F(CancelEventQuestionTest, UnansweredQuestionKeepsTheEvent)
{
    // Only a refused OK happens; the runner then returns as if the dialog
    // had been left without an answer.
    modal.drivers["frmDialogQuestion"] = [](QDialog &d) {
        control<QPushButton>(&d, "CommandOk")->click();
    };
    cancelTheEvent();
    // Still version 1 and still current: without an answer no second version is written.
    EXPECT_EQ(versions(), QVariant("1A1"));
    EXPECT_TRUE(answers().isEmpty());
    EXPECT_EQ(window->DailyViews(2)->Count(), 1);
}

} // namespace
