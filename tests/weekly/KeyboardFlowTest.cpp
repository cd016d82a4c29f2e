/*
 * Plays one member's path from login to a changed plan with key presses alone. The login brings up
 * the member choice and then the instructions through the modal runner, which presses the keys for
 * each dialog and returns its result; the calendar factory then supplies the window in which the
 * test goes on. Keys go to whatever widget has the focus, so a step that loses the focus fails the
 * test. Dialogs shown, exit statuses and event dialog requests are recorded and compared.
 */
#include "QtPrinters.h"
#include "RecordingEventDialog.h"
#include "SurveyFixture.h"

#include "schedule/HouseholdContext.h"
#include "schedule/views/EventDialog.h"
#include "shell/ShellHooks.h"
#include "shell/Startup.h"
#include "shell/frmDialogScheInst.h"
#include "shell/frmDialogSelectPerson.h"
#include "shell/frmLogin.h"
#include "util/Clock.h"
#include "weekly/CalendarHooks.h"
#include "weekly/frmMain.h"
#include "windowkit/ModalRunner.h"
#include "windowkit/ProgramEnd.h"

#include <DailyView.h>
#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace vanto;

namespace {

// Household 12 (Group Id 1012, Password 4321) with two members plans its
// week of Monday 14 May 2029 on the Sunday before; Bo has one activity on
// Monday. Every step is taken with keys only.
class KeyboardFlowTest : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        exec("UPDATE Groups SET Grp_Finish_Interview = 1, Schedule_Begin = '2029-05-14' "
             "WHERE Group_ID = 12");
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name) VALUES "
             "(12, 1, 'Ada', 'Lind'), (12, 2, 'Bo', 'Lind')");
        exec("INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
             "Event_Sequence, Current, Type, Activity_Status, Event_Type, Activity_ID, Start, "
             "\"End\", Know_Act_Time) VALUES (12, 2, '2029-05-14', 1, 7, 1, 1, 'A', 'T', 'A', "
             "1001, '08:15:00', '17:00:00', 1)");
        // Sunday evening, before any day is due, so the calendar opens without asking to finalize.
        Clock::set(QDateTime(QDate(2029, 5, 13), QTime(20, 0)));
        setProgramEndHandler([this](int status) { ended << status; });
        // Stands in for a modal loop: it shows the dialog, waits until it can take keys, presses
        // them and returns the result they led to. The expectations thus run while the login is
        // still handling its own Return key.
        setModalRunner([this](QDialog &d) {
            shown << d.objectName();
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d)) << d.objectName().toStdString();
            if (qobject_cast<frmDialogSelectPerson *>(&d)) {
                keys({Qt::Key_Down, Qt::Key_Return}); // the second member, Bo
            } else if (qobject_cast<frmDialogScheInst *>(&d)) {
                // One Return for each of six pages; the last one finishes the instructions.
                for (int page = 0; page < 6; ++page)
                    keys({Qt::Key_Return});
            }
            d.hide();
            return d.result();
        });
        setWeeklyCalendarFactory([this] {
            // Kept in a QPointer, which turns null if the window is deleted elsewhere. TearDown
            // can then delete it in either case, since deleting null does nothing.
            calendar = new frmMain;
            calendar->Load();
            return calendar.data();
        });
        weekly::calendarHooks().showDailyCalendar = [](int, QWidget *) {};
        setEventDialog(&dialog);
    }

    void TearDown() override
    {
        delete calendar.data();
        SurveyFixture::TearDown();
    }

    // Looks up the focus again before each key, because the key before may have moved it. The
    // ASSERT leaves this helper only; the calling test continues with its next statement.
    void keys(const QList<int> &list)
    {
        for (int k : list) {
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus";
            QTest::keyClick(focus, Qt::Key(k));
        }
    }
    // The focused widget is looked up once and receives the whole text.
    void type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    RecordingEventDialog dialog;

    QPointer<frmMain> calendar;
    QStringList shown;
    QList<int> ended;
};

TEST_F(KeyboardFlowTest, LogInChooseAMemberReadTheInstructionsAndPlanWithKeysAlone)
{
    auto *login = new frmLogin;
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    login->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(login));
    type("1012");
    keys({Qt::Key_Tab});
    type("4321");
    keys({Qt::Key_Return});

    EXPECT_EQ(shown, QStringList({"frmDialogSelectPerson", "frmDialogScheInst"}));
    EXPECT_TRUE(prompts.shown().isEmpty()) << "Return on the last page is Finish";
    ASSERT_TRUE(calendar) << "no weekly calendar opened";
    EXPECT_EQ(household().CurrentPersonId, 2);
    calendar->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calendar));

    // Tab to the columns, over to Monday, down to its event.
    for (int i = 0; i < 12 && !qobject_cast<DailyView *>(QApplication::focusWidget()); ++i)
        keys({Qt::Key_Tab});
    ASSERT_TRUE(qobject_cast<DailyView *>(QApplication::focusWidget())) << "Tab reaches no column";
    // Right has to arrive at Monday, which is the step from (Any Day), and Down then selects Bo's
    // event 7 there.
    keys({Qt::Key_Right, Qt::Key_Down});
    EXPECT_EQ(calendar->SelectedDay, 1);
    EXPECT_EQ(calendar->DailyViews(1)->SelEventID(), 7);

    keys({Qt::Key_Return});
    EXPECT_EQ(dialog.opened, QStringList({"1:"})) << "Return edits the event";

    // Delete acts on the event that is still selected after the edit request. The stored rows
    // become 1A0 and 2D0: the original is no longer current and a cancelling row follows it.
    keys({Qt::Key_Delete});
    EXPECT_EQ(scalar("SELECT group_concat(Event_Sequence || Type || Current) FROM Schedule "
                     "WHERE Event_ID = 7"),
              QVariant("1A0,2D0"))
        << "Delete cancels it";
    EXPECT_EQ(calendar->DailyViews(1)->Count(), 0);
    EXPECT_TRUE(ended.isEmpty());
}

} // namespace
