/*
 * Plays a whole evening from the login to the stored days: the household logs in, is sent to
 * finalize yesterday and then today, and ends in the weekly calendar. The modal runner replaces
 * the dialogs' own event loops, so each dialog is worked by code as soon as it is opened and the
 * flow runs inside the click on the login button. What happened on the way is collected in lists,
 * which the test compares afterwards with the calendar and the survey file.
 */
#include "FinalizeFixture.h"

#include "ProgramParts.h"
#include "admin/DemoFolder.h"
#include "shell/frmDialogBlockLogin.h"
#include "shell/frmDialogSelectPerson.h"
#include "shell/frmLogin.h"
#include "weekly/CalendarHooks.h"
#include "weekly/frmMain.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <cstdio>

using namespace vanto;

namespace {

// The demo's household in its survey week (103, logged in as Daniel Okafor)
// on Wednesday 16 May 2029 at 20:00: Monday is finalized, Tuesday and today
// are still as planned. The Activity Information dialog is a stand-in that
// does what the member would enter there.
class DailyCalendarFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // VANTO_KEEP_TEST_DIR=1 keeps the survey file to read with sqlite3.
        if (!qEnvironmentVariableIsEmpty("VANTO_KEEP_TEST_DIR")) {
            dir.setAutoRemove(false);
            std::printf("survey file in %s\n", qPrintable(dir.path()));
        }
        Clock::set(QDateTime(QDate(2029, 5, 16), QTime(20, 0)));
        const admin::DemoFolder demo = admin::makeDemoFolder(dir.path());
        db = std::make_unique<DEVanto>(demo.databasePath);
        // Only the plain pointer is handed over. The fixture remains the owner, which is why the
        // database is released last in TearDown.
        DEVanto::setInstance(db.get());
        db->openConnection();
        // As the program wires it.
        setWeeklyCalendarFactory([this] {
            // The factory gives out a plain pointer, and the fixture deletes the window later.
            // Load() comes before the window is returned to the caller.
            calendar = new frmMain;
            calendar->Load();
            return calendar.data();
        });
        weekly::calendarHooks().showDailyCalendar = finalize::ShowDailyCalendar;
        setProgramEndHandler([this](int status) { ended << status; });
        // Chooses by dialog type what the member does there. A dialog that is not expected is
        // noted by its object name and accepted, so the flow goes on and the test can report it at
        // the end.
        setModalRunner([this](QDialog &d) {
            if (auto *daily = qobject_cast<frmDialogFinalize *>(&d)) {
                days << daily->CurDay;
                // Shown before it is worked, because click() considers visible blocks only. Day 2
                // is Tuesday; for another day the window is closed with its plans left in place.
                daily->show();
                (daily->CurDay == 2 ? finalizeTuesday(*daily) : leaveToday(*daily));
            } else if (auto *notice = qobject_cast<frmDialogBlockLogin *>(&d)) {
                notices << notice->LabelUpdateDays->text();
            } else if (auto *select = qobject_cast<frmDialogSelectPerson *>(&d)) {
                select->ListPersons->setCurrentRow(0); // Daniel
                control<QPushButton>(select, "ButtonSelect")->click();
                // The click has already finished the dialog, so its own result is passed on and
                // not a fixed Accepted.
                return select->result();
            } else {
                others << d.objectName();
            }
            return int(QDialog::Accepted);
        });
    }

    void TearDown() override
    {
        // The calendar goes while the seams and the database still exist. The QPointer is null if
        // the window is already gone, and deleting null does nothing.
        delete calendar.data();
        seams.reset();
        db.reset();
    }

    // Gives the first column of the first row, or an invalid QVariant when the query finds no row.
    QVariant scalar(const QString &sql)
    {
        Statement st(db->ConnectionVanto(), sql);
        return st.step() ? st.raw(0) : QVariant();
    }

    // Finds the current event of person 1 on a day by its status and one more SQL condition.
    // Without a match the invalid value becomes 0, which callers can test as false.
    int eventOn(int day, const QString &status, const QString &where)
    {
        return scalar(QString("SELECT Event_ID FROM Schedule WHERE Group_ID = 103 AND Person_ID "
                              "= 1 AND Current = 1 AND Day = %1 AND Activity_Status = '%2' AND %3")
                          .arg(day)
                          .arg(status, where))
            .toInt();
    }

    void click(DailyView *view, int eventId)
    {
        for (QuivaEvent *b : view->findChildren<QuivaEvent *>()) {
            // Hidden blocks are passed over, so an event counts as present only if the member
            // could see it. A missing block is recorded as a failure, but the flow carries on.
            if (b->isVisible() && b->EventID() == eventId) {
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
                return;
            }
        }
        ADD_FAILURE() << "no block of event " << eventId << " in "
                      << view->objectName().toStdString();
    }

    // The member's entries in the Activity Information dialog: an edit gives
    // the selected event its times; a new activity in the final schedule
    // takes the next span to fill.
    void enterInDialog(DailyView &view, const QString &type)
    {
        // An empty type means that the selected event is edited; otherwise it is the type of the
        // event to add.
        if (type.isEmpty()) {
            // A trip gets its description; an activity its times.
            const QString where = QString(" WHERE Group_ID = 103 AND Event_ID = %1 AND "
                                          "Event_Sequence = %2")
                                      .arg(view.SelEventID())
                                      .arg(view.SelEventSeq());
            // Both updates are sent for either kind of event, and the condition on Event_Type lets
            // only the fitting one take effect.
            db->Execute("UPDATE Schedule SET Description = Origin || ' to ' || Destination" +
                        where + " AND Event_Type = 'T'");
            const auto [start, end] = timesForEdit;
            db->Execute(QString("UPDATE Schedule SET Start = '%1:00', \"End\" = '%2:00', "
                                "Know_Act_Time = 1")
                            .arg(start, end) +
                        where + " AND Event_Type = 'A'");
        } else {
            // Each added activity uses up one span, so toAdd must hold as many entries as the menu
            // is triggered.
            const auto [start, end] = toAdd.takeFirst();
            const int id = db->MaxId("Schedule", "Event_ID", 103) + 1;
            db->Execute(QString("INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, "
                                "Event_ID, Event_Sequence, Current, Type, Activity_Status, "
                                "Event_Type, Activity_ID, Location_ID, Start, \"End\", "
                                "Know_Act_Time, Involved_Persons, EntryDate) VALUES (103, 1, "
                                "'2029-05-14', %1, %2, 1, 1, 'N', 'F', '%3', 161, 1, '%4:00', "
                                "'%5:00', 1, '|:', '2029-05-16 20:05:00')")
                            .arg(view.DayNumber())
                            .arg(id)
                            .arg(type, start, end));
        }
        // The statements above go past the rows already loaded. The requery lets the window see
        // the new or changed event.
        db->command("Schedule").requery();
    }

    // Takes Tuesday from its plans to an accepted day. The steps build on each other: the copies
    // have to be made before the gaps can be filled, and each refusal is provoked before its cause
    // is removed.
    void finalizeTuesday(frmDialogFinalize &w)
    {
        auto &prompts = this->prompts;
        const int tripOut = eventOn(2, "T", "Event_Type = 'T' AND Start = '07:45:00'");
        const int work = eventOn(2, "T", "Activity_ID = 115");
        const int tripHome = eventOn(2, "T", "Event_Type = 'T' AND Start = '17:00:00'");
        const int grocery = eventOn(2, "T", "Activity_ID = 125");
        // Day 8 holds the events without a fixed day.
        const int service = eventOn(8, "T", "Activity_ID = 137");
        // An event that was not found has the number 0 and ends the step here.
        ASSERT_TRUE(tripOut && work && tripHome && grocery && service);
        EXPECT_EQ(w.DailyViewToday->Count(), 4);
        EXPECT_EQ(w.DailyViewAnyDay->Count(), 1);

        prompts.clear();
        // Nothing has been copied to the final view yet, so accepting is refused.
        w.CommandAccept->click();
        EXPECT_EQ(prompts.shown().value(0).title, "Please finalize schedule...");

        // The work and the trips move as they are: the trips carry their
        // origin and destination, and the optional description box may stay
        // empty.
        for (int id : {work, tripOut, tripHome}) {
            // The click selects the block, and the copy command then works on that selection.
            click(w.DailyViewToday, id);
            prompts.clear();
            w.CommandCopyFromToday->click();
            EXPECT_TRUE(prompts.shown().isEmpty())
                << "event " << id << ": " << prompts.lastText().toStdString();
        }
        EXPECT_EQ(w.DailyViewFinal->Count(), 3);
        // The grocery stop has no times: completed in the dialog, then moved.
        timesForEdit = {"17:25", "18:10"};
        prompts.clear();
        click(w.DailyViewToday, grocery);
        w.CommandCopyFromToday->click();
        EXPECT_EQ(prompts.lastText(), "Starting time of the activity is not specified.\rPlease "
                                      "complete information on this event");
        // The first attempt ended with the message and the times being entered. The event is still
        // in today's view, so it is selected and copied a second time.
        click(w.DailyViewToday, grocery);
        w.CommandCopyFromToday->click();
        EXPECT_EQ(w.DailyViewToday->Count(), 0);

        // The car service of no fixed day happened this evening, at an
        // unknown place (confirmed).
        timesForEdit = {"18:10", "19:30"};
        // The start of 18:10 is where the grocery stop ends, so the two neither overlap nor leave
        // a gap. The event is edited first, then selected again for the copy.
        click(w.DailyViewAnyDay, service);
        w.MenuEditActivity->trigger();
        click(w.DailyViewAnyDay, service);
        prompts.clear();
        // The answer is queued before the click, because the question comes up while the click is
        // handled.
        prompts.answer(MsgAnswer::Yes);
        w.CommandCopyFromAnyDay->click();
        EXPECT_EQ(prompts.shown().value(0).title, "No Location Name");
        EXPECT_EQ(seams->questions.asked, QStringList({QString("9:%1:1").arg(service)}));
        EXPECT_EQ(w.DailyViewAnyDay->Count(), 0);
        // Work, two trips, the grocery stop and the car service make five.
        EXPECT_EQ(w.DailyViewFinal->Count(), 5);

        // Gaps are refused until filled; a conflict too, until cancelled.
        prompts.clear();
        w.CommandAccept->click();
        EXPECT_EQ(prompts.shown().value(0).title, "Schedule Gap Error");
        // The copied events cover 07:45 to 19:30. The first two spans fill the rest of the day up
        // to 23:59, and the third is meant to clash, since it overlaps both the car service and
        // the evening span.
        toAdd = {{"00:00", "07:45"}, {"19:30", "23:59"}, {"19:00", "21:00"}};
        // The add command works on the marked view, so the final one is marked first.
        w.MarkCurrentView(w.DailyViewFinal);
        for (int k = 0; k < 3; ++k)
            w.MenuAddActivity->trigger();
        prompts.clear();
        w.CommandAccept->click();
        EXPECT_EQ(prompts.shown().value(0).title, "Time conflicts");
        // The number was given out while the activity was added, so the event is looked up by its
        // start, which no other final event shares.
        const int overlap = eventOn(2, "F", "Start = '19:00:00'");
        click(w.DailyViewFinal, overlap);
        w.MenuDeleteActivity->trigger();
        prompts.clear();
        w.CommandAccept->click();
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        EXPECT_FALSE(w.isVisible()) << "closed once the day is stored";
    }

    // Closes Wednesday with its plans still open. Yes confirms leaving them, which stores the day
    // as begun and not as final.
    void leaveToday(frmDialogFinalize &w)
    {
        prompts.clear();
        prompts.answer(MsgAnswer::Yes);
        w.ButtonClose->click();
        EXPECT_EQ(prompts.shown().value(0).title, "Activities left in Tentative Schedule... ");
    }

    // First, so it is taken before anything is set and put back last.
    ProgramParts parts;
    // Refers into parts and so has to be declared after it.
    ScriptedPrompter &prompts = parts.prompts;
    FinalizeParts finalizeParts;
    QTemporaryDir dir;
    std::unique_ptr<DEVanto> db;
    // Held by pointer so that TearDown can release the seams between the calendar and the
    // database.
    std::unique_ptr<FinalizeSeams> seams = std::make_unique<FinalizeSeams>();
    QPointer<frmMain> calendar;
    QStringList others;
    QList<int> days;
    QStringList notices;
    QList<int> ended;
    // The times for the next edit, set by a test step before it opens the dialog. toAdd does the
    // same for new activities, one span for each.
    std::pair<QString, QString> timesForEdit;
    QList<std::pair<QString, QString>> toAdd;
};

} // namespace

TEST_F(DailyCalendarFlowTest, AMidWeekHouseholdFinalizesYesterday)
{
    // Has to be in place before the login, because the whole flow, including these dialogs, runs
    // before the click on CommandOK returns.
    seams->dialog.action = [this](DailyView &view, const QString &type) {
        enterInDialog(view, type);
    };
    // The login numbers the demo prints for it.
    frmLogin login;
    login.txtUserName->setText("1003");
    control<QLineEdit>(&login, "txtPassword")->setText("3456");
    control<QPushButton>(&login, "CommandOK")->click();
    ASSERT_FALSE(calendar.isNull()) << "logged in and shown the weekly calendar";
    EXPECT_EQ(household().CurrentPersonName, "Daniel Okafor");
    EXPECT_EQ(calendar->windowTitle(), "Weekly Activities for Daniel Okafor");
    // Empty as long as each modal dialog on the way was one that the runner knows.
    EXPECT_TRUE(others.isEmpty()) << others.join(", ").toStdString();

    EXPECT_EQ(days, QList<int>({2, 3})) << "sent to yesterday, then today";
    EXPECT_EQ(notices, QStringList({"Please enter what happened on Wednesday."}));
    // The flow must not have asked for the program to end.
    EXPECT_TRUE(ended.isEmpty());

    // Tuesday is complete and leaves the planning columns; today is begun.
    EXPECT_EQ(scalar("SELECT group_concat(Day_Finalize_Date || ' ' || Day_Finalize_Status) FROM "
                     "(SELECT * FROM Finalize_Status WHERE Group_ID = 103 AND Person_ID = 1 "
                     "ORDER BY Day_Finalize_Date)"),
              QVariant("2029-05-14 F,2029-05-15 F,2029-05-16 I"));
    // The finalized Monday and Tuesday are hidden, and Wednesday moves to where Monday's column
    // stood.
    EXPECT_FALSE(calendar->DailyViews(1)->isVisible());
    EXPECT_FALSE(calendar->DailyViews(2)->isVisible());
    EXPECT_TRUE(calendar->DailyViews(3)->isVisible());
    EXPECT_EQ(calendar->DailyViews(3)->x(), calendar->DailyViews(1)->x()) << "the rest close up";

    // Tuesday's final schedule: the plans moved, the car service as a new
    // version on the day, the added activities; nothing planned is left.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Schedule WHERE Group_ID = 103 AND Person_ID = 1 AND "
                     "Day = 2 AND Current = 1 AND Activity_Status = 'T'"),
              QVariant(0));
    // Trips are left out by the event type, which explains the breaks from 07:45 to 08:10 and from
    // 17:00 to 17:25.
    EXPECT_EQ(scalar("SELECT group_concat(Start || '-' || \"End\", ' ') FROM (SELECT * FROM "
                     "Schedule WHERE Group_ID = 103 AND Person_ID = 1 AND Day = 2 AND Current = "
                     "1 AND Activity_Status = 'F' AND Event_Type = 'A' ORDER BY Start)"),
              QVariant("00:00:00-07:45:00 08:10:00-17:00:00 17:25:00-18:10:00 "
                       "18:10:00-19:30:00 19:30:00-23:59:00"));
    // Each group reads sequence, current flag, status, day. "10T8" is the planned version on the
    // any-day list, no longer current, and "21F2" is the second version, current and final on
    // Tuesday.
    EXPECT_EQ(scalar("SELECT group_concat(Event_Sequence || Current || Activity_Status || Day) "
                     "FROM (SELECT * FROM Schedule WHERE Group_ID = 103 AND Person_ID = 1 AND "
                     "Activity_ID = 137 ORDER BY Event_Sequence)"),
              QVariant("10T8,21F2"));
    // Cancelling keeps the row and marks it with type D.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Schedule WHERE Group_ID = 103 AND Start = '19:00:00' "
                     "AND Type = 'D'"),
              QVariant(1))
        << "the overlapping activity was cancelled";
}
