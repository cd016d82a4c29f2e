/*
 * Runs the weekly calendar window against a test database, from opening through selecting, adding,
 * cancelling and finalizing to exit. The fixture stores one household's week, then replaces
 * whatever would leave the window: prompts, modal dialogs, the daily calendar, the logout and the
 * end of the program are recorded in lists and counters. A test typically stores extra rows, opens
 * the window at a chosen time, calls its operations or sends it mouse and key events, and compares
 * the records, the columns and the database. The clock matters throughout, since it decides which
 * days are due.
 */
#include "MarkedTranslation.h"
#include "QtPrinters.h"
#include "RecordingEventDialog.h"
#include "SurveyFixture.h"

#include "schedule/HouseholdContext.h"
#include "schedule/Schedule.h"
#include "schedule/views/EventDialog.h"
#include "shell/frmDialogBlockLogin.h"
#include "util/Clock.h"
#include "weekly/CalendarSeams.h"
#include "weekly/WeeklyCalendarRules.h"
#include "weekly/frmMain.h"
#include "windowkit/ModalRunner.h"
#include "windowkit/ProgramEnd.h"
#include "windowkit/RemoveCloseCommand.h"

#include <DailyView.h>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QuivaEvent.h>

using namespace vanto;

namespace {

// Household 12 in its survey week of Monday 14 May 2029, member 1 shown.
class FrmMainTest : public SurveyFixture
{
protected:
    // Order counts here: the base fixture comes first because the rows need its database, and the
    // group is loaded only after the rows are stored. A test that adds finalize statuses later
    // calls LoadGroupData again before it opens the window.
    void SetUp() override
    {
        SurveyFixture::SetUp();
        exec("UPDATE Groups SET Grp_Finish_Interview = 1, Schedule_Begin = '2029-05-14' "
             "WHERE Group_ID = 12");
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name) VALUES "
             "(12, 1, 'Ada', 'Lind'), (12, 2, 'Bo', 'Lind')");
        const QString cols = "(Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, Event_Sequence, "
                             "Current, Type, Activity_Status, Event_Type, Activity_ID, Start, "
                             "\"End\", Know_Act_Time)";
        // Two planned events for member 1: event 1 on Tuesday (day 2) from 9 to 10, and event 2 on
        // day 8, the (Any Day) column, with no times. The column counts of 1 in the tests come
        // from these rows.
        exec("INSERT INTO Schedule " + cols +
             " VALUES (12, 1, '2029-05-14', 2, 1, 1, 1, 'A', 'T', 'A', 1001, '09:00:00', "
             "'10:00:00', 1), (12, 1, '2029-05-14', 8, 2, 1, 1, 'A', 'T', 'A', 1001, NULL, NULL, "
             "0)");
        household().CurrentGroupId = 12;
        household().CurrentPersonId = 1;
        db->OpenGroupRecord(12);
        db->LoadGroupData(12, 1);

        // Ending the program only notes the exit status, so a test runs on afterwards and can
        // check that nothing else happened.
        setProgramEndHandler([this](int status) { ended.append(status); });
        // No dialog is shown. The text of a block-login notice is kept for the test, and other
        // dialogs just return 0.
        setModalRunner([this](QDialog &d) {
            if (auto *notice = qobject_cast<frmDialogBlockLogin *>(&d))
                notices << notice->LabelUpdateDays->text();
            return 0;
        });
        // Notes the day and returns at once, as if the member had closed the daily calendar; it
        // stores no finalize status. A run over several days therefore shows up as a list such as
        // 1, 2, 3.
        weekly::calendarSeams().showDailyCalendar = [this](int day, QWidget *) {
            dailyCalendars << day;
        };
        weekly::calendarSeams().gpsLogout = [this] { ++logouts; };
        setEventDialog(&dialog);
    }

    // The window is destroyed before the base fixture is torn down, so it does not outlive what
    // that fixture set up.
    void TearDown() override
    {
        window.reset();
        SurveyFixture::TearDown();
    }

    // Sets the clock before the window is built and loaded, because loading already decides from
    // the time whether days have to be finalized. The window belongs to the fixture, and the
    // returned reference is good until the window is reset or replaced.
    frmMain &open(const QDateTime &now)
    {
        Clock::set(now);
        window = std::make_unique<frmMain>();
        window->Load();
        window->show();
        return *window;
    }

    // Finds the block that shows an event in a column, or null if there is none. Hidden blocks are
    // passed over, and since visibility depends on the parents too, the window must be shown
    // first, as open() does.
    QuivaEvent *blockOf(DailyView *column, int eventId)
    {
        for (QuivaEvent *b : column->findChildren<QuivaEvent *>()) {
            if (b->isVisible() && b->EventID() == eventId)
                return b;
        }
        return nullptr;
    }

    // Handed to the program by address in SetUp, so it has to be a member that lives as long as
    // the test.
    RecordingEventDialog dialog;

    std::unique_ptr<frmMain> window;
    QList<int> ended;
    QStringList notices;
    QList<int> dailyCalendars;
    int logouts = 0;
};

// The evening before the week's Monday: no day has begun, so opening the calendar asks for nothing
// and the tests start from a quiet window.
const QDateTime sundayBefore(QDate(2029, 5, 13), QTime(20, 0));

TEST_F(FrmMainTest, ShowsThePlannedWeekBeforeItStarts)
{
    frmMain &w = open(sundayBefore);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(dailyCalendars.isEmpty());
    EXPECT_EQ(household().WeekBeginDate, QDate(2029, 5, 14));
    // Day 1 is 14 May, hence 13 + d: day 7 falls on 20 May. Column 8 belongs to no date and is
    // checked apart below.
    for (int d = 1; d <= 7; ++d) {
        DailyView *column = w.DailyViews(d);
        ASSERT_NE(column, nullptr) << "column " << d;
        EXPECT_EQ(column->ActivityDate(), QDate(2029, 5, 13 + d));
        EXPECT_FALSE(column->IsTimeScaleFormat()) << "plans show as a list";
        EXPECT_TRUE(column->isVisible());
    }
    EXPECT_EQ(w.DailyViews(2)->Count(), 1);
    EXPECT_EQ(w.DailyViews(8)->Count(), 1);
    EXPECT_EQ(w.DailyViews(8)->DayNumber(), 8);
    EXPECT_FALSE(w.DailyViews(8)->ToggleViewButton());
    EXPECT_EQ(w.ComboZoom->currentText(), "6");
    EXPECT_EQ(w.ComboZoom->count(), 12);
}

TEST_F(FrmMainTest, FinalizedDaysAreHiddenAndBegunDaysStayPlanned)
{
    // Monday is finalized (F) and Tuesday begun (I). SetUp has already loaded the group, so it is
    // loaded again to take in these rows.
    exec("INSERT INTO Finalize_Status VALUES (12, 1, '2029-05-14', 'F'), "
         "(12, 1, '2029-05-15', 'I')");
    db->LoadGroupData(12, 1);
    Clock::set(sundayBefore);
    // Opened on the Sunday before, nothing asks to be finalized; the columns
    // show the stored statuses.
    frmMain &w = open(sundayBefore);
    EXPECT_FALSE(w.DailyViews(1)->isVisible());
    EXPECT_EQ(w.DailyViews(1)->ActivityType(), "F");
    EXPECT_TRUE(w.DailyViews(2)->isVisible());
    EXPECT_EQ(w.DailyViews(2)->ActivityType(), "T");
    EXPECT_FALSE(w.DailyViews(2)->IsTimeScaleFormat()) << "its plans load as a list";
    EXPECT_LT(w.DailyViews(2)->x(), w.DailyViews(3)->x());
    // The hidden Monday column takes no room: Tuesday starts at the very x that Monday has.
    EXPECT_EQ(w.DailyViews(2)->x(), w.DailyViews(1)->x()) << "the rest close up";
}

TEST_F(FrmMainTest, OpeningMidWeekSendsTheMemberToTheFirstOpenDay)
{
    // Wednesday at 15:00 with nothing finalized. The run starts at Monday and includes today
    // because noon has passed, giving days 1, 2 and 3.
    open(QDateTime(QDate(2029, 5, 16), QTime(15, 0)));
    ASSERT_GE(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Please update...");
    EXPECT_TRUE(
        prompts.shown()[0].text.startsWith("Please enter what activities have happened on "));
    EXPECT_EQ(dailyCalendars, QList<int>({1, 2, 3}));
    // Two notices for three days: Monday, where the run begins, gets none, and each following day
    // is announced.
    EXPECT_EQ(notices, QStringList({"Please enter what happened on Tuesday.",
                                    "Please enter what happened on Wednesday."}));
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_EQ(scalar("select One_page_reminder from Users where Person_ID = 1"), QVariant(1));
}

TEST_F(FrmMainTest, DaysWaitingToBeFinalizedAreMarkedInTheirHeadings)
{
    // With Monday finalized the run begins at Tuesday, so the marks can be compared with days 2
    // and 3.
    exec("INSERT INTO Finalize_Status VALUES (12, 1, '2029-05-14', 'F')");
    db->LoadGroupData(12, 1);
    // Wednesday afternoon: Tuesday and today wait, Thursday does not yet.
    frmMain &w = open(QDateTime(QDate(2029, 5, 16), QTime(15, 0)));
    EXPECT_EQ(dailyCalendars, QList<int>({2, 3}));
    struct Case
    {
        // The shown caption is short, with a dot before the note; the spoken one, for screen
        // readers, has the full weekday and a comma. Thursday and (Any Day) are the cases that
        // must stay unmarked.
        int day;
        const char *shown;
        const char *spoken;
        bool marked;
    };
    const Case cases[] = {
        {2, "Tue 5/15/29 \u00b7 to finalize", "Tuesday 5/15/29, to finalize", true},
        {3, "Wed 5/16/29 \u00b7 to finalize", "Wednesday 5/16/29, to finalize", true},
        {4, "Thu 5/17/29", "Thursday 5/17/29", false},
        {8, "Any Day", "Any Day", false},
    };
    for (const Case &c : cases) {
        DailyView *column = w.DailyViews(c.day);
        column->resize(200, column->height()); // room for the whole heading
        EXPECT_EQ(column->shownCaption(), QString::fromUtf8(c.shown)) << c.day;
        EXPECT_EQ(column->accessibleName(), QString::fromUtf8(c.spoken)) << c.day;
        // The heading's band, left of its centred text.
        const QImage picture = column->grab().toImage();
        // One pixel near the top left corner is enough to tell the heading's colour, as the
        // caption is centred and the column was widened to 200.
        const QColor band = picture.pixelColor(8, picture.height() > 0 ? 6 : 0);
        // Compares the answer to "is it the marking colour" with the expected flag, so an unmarked
        // day that wrongly has the colour fails as well.
        EXPECT_EQ(band == QColor(0xFF, 0xC8, 0x78), c.marked)
            << c.day << ": " << band.name().toStdString();
    }
    // A narrow column keeps the note beside the day's short name.
    w.DailyViews(2)->resize(110, w.DailyViews(2)->height());
    // At 110 wide the date is dropped and the note is kept: the note matters more than the date.
    EXPECT_EQ(w.DailyViews(2)->shownCaption(), QString::fromUtf8("Tue \u00b7 to finalize"));
}

TEST_F(FrmMainTest, TooEarlyEndsTheProgram)
{
    // Monday and Tuesday are done, so the first open day is today, and at 11:30 it is not yet due.
    // Nothing is left to do, and the program ends with status 0.
    exec("INSERT INTO Finalize_Status VALUES (12, 1, '2029-05-14', 'F'), (12, 1, '2029-05-15', "
         "'F')");
    db->LoadGroupData(12, 1);
    open(QDateTime(QDate(2029, 5, 16), QTime(11, 30)));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Too early");
    EXPECT_EQ(ended, QList<int>({0}));
    EXPECT_TRUE(dailyCalendars.isEmpty());
}

TEST_F(FrmMainTest, FinalizingBeforeNoonStopsBeforeToday)
{
    frmMain &w = open(sundayBefore);
    // The window was opened on Sunday and stays open while the clock moves to Wednesday at 9:00,
    // so the run is started by the member's choice and not by opening.
    Clock::set(QDateTime(QDate(2029, 5, 16), QTime(9, 0)));
    w.SelectedDay = 1;
    w.FinalizeSelectedDay();
    // The run from Monday ends after Tuesday, since before noon today is left out.
    EXPECT_EQ(dailyCalendars, QList<int>({1, 2}));
    EXPECT_EQ(scalar("select One_page_reminder from Users where Person_ID = 1"), QVariant(0));

    // Today itself: nothing opens, and the member is told why.
    prompts.clear();
    w.SelectedDay = 3;
    w.FinalizeSelectedDay();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Too early");
    // The list is never cleared in this test, so the same two entries mean that no further day was
    // opened. The refusal also leaves the program running, unlike the same message on opening.
    EXPECT_EQ(dailyCalendars, QList<int>({1, 2}));
    EXPECT_TRUE(ended.isEmpty());

    prompts.clear();
    // Friday still lies ahead on this Wednesday, which brings a different refusal from that for
    // today.
    w.SelectedDay = 5;
    w.FinalizeSelectedDay();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Cannot Finalize Yet");
    // The flag was 0 after the run that stopped at Tuesday and reads 1 once both refusals have
    // been given.
    EXPECT_EQ(scalar("select One_page_reminder from Users where Person_ID = 1"), QVariant(1));

    prompts.clear();
    // Day 8 has no date to finalize, so it is answered as if no day were selected.
    w.SelectedDay = 8;
    w.FinalizeSelectedDay();
    EXPECT_EQ(prompts.lastText(), "Please first select a day by clicking on it.");
}

TEST_F(FrmMainTest, RefusalsWithoutASelection)
{
    frmMain &w = open(sundayBefore);
    struct Case
    {
        std::function<void()> action;
        QString title;
        QString text;
    };
    // The order matters: the first two actions need just a day, while those from index 2 on need
    // an event. The second loop below runs over indexes 2 to 5 and relies on this.
    const Case withoutDay[] = {
        {[&] { w.AddActivity(); }, "No day selected",
         "No day is selected. Please first click at the day you want to add this activity."},
        {[&] { w.AddTravel(); }, "No day selected",
         "No day is selected. Please first click at the day you want to add this travel event."},
        {[&] { w.EditEvent(); }, "Cannot Edit Event", "Please select an activity first."},
        {[&] { w.DeleteSelectedActivity(); }, "Vanto", "Please select an activity..."},
        {[&] { w.RepeatSelectedEvent(); }, "Vanto", "Please select an activity..."},
        {[&] { w.SplitSelectedEvent(); }, "Vanto", "Please select an activity..."},
    };
    for (const Case &c : withoutDay) {
        prompts.clear();
        c.action();
        ASSERT_EQ(prompts.shown().size(), 1) << c.text.toStdString();
        EXPECT_EQ(prompts.shown()[0].title, c.title);
        EXPECT_EQ(prompts.shown()[0].text, c.text);
    }
    // A day selected but no event: the event actions still refuse.
    w.SelectDay(3);
    for (int i = 2; i < 6; ++i) {
        prompts.clear();
        withoutDay[i].action();
        EXPECT_EQ(prompts.lastText(), withoutDay[i].text);
    }
    // None of the refused actions reached the event dialog. With day 3 selected, the two adding
    // actions then open it with type A for an activity and T for travel.
    EXPECT_TRUE(dialog.opened.isEmpty());
    w.AddActivity();
    w.AddTravel();
    EXPECT_EQ(dialog.opened, QStringList({"3:A", "3:T"}));
}

TEST_F(FrmMainTest, EveryShownTextGoesThroughTheTranslation)
{
    // Put in place before the window is built, so that texts set during construction and loading
    // carry the mark too.
    MarkedTranslation marked;
    frmMain &w = open(QDateTime(QDate(2029, 5, 16), QTime(15, 0)));
    // The day columns' own texts (hour labels, the view button) included; an
    // event block shows the survey's own words.
    EXPECT_EQ(MarkedTranslation::untranslatedTexts(&w, {"QuivaEvent"}), QStringList());
    // The mark appears twice in each notice because the sentence and the weekday put into it are
    // translated separately.
    EXPECT_EQ(notices, QStringList({"\u00bbPlease enter what happened on \u00bbTuesday.",
                                    "\u00bbPlease enter what happened on \u00bbWednesday."}));

    // Clears the selection so that each of the five calls below is refused with a prompt whose
    // text can be checked.
    w.SelectedDay = -1;
    w.AddActivity();
    w.AddTravel();
    w.EditEvent();
    w.DeleteSelectedActivity();
    w.FinalizeSelectedDay();
    ASSERT_GE(prompts.shown().size(), 5);
    for (const auto &p : prompts.shown()) {
        EXPECT_FALSE(MarkedTranslation::untranslated(p.text)) << p.text.toStdString();
        // One title is exempt: it stands unmarked in the prompts, so just its text is checked.
        if (p.title != "Vanto") {
            EXPECT_FALSE(MarkedTranslation::untranslated(p.title)) << p.title.toStdString();
        }
    }
    EXPECT_TRUE(prompts.lastText().startsWith("\u00bbPlease first select a day"));
}

TEST_F(FrmMainTest, SelectingAColumnAndAnEvent)
{
    frmMain &w = open(sundayBefore);
    QuivaEvent *block = blockOf(w.DailyViews(2), 1);
    ASSERT_NE(block, nullptr);
    // The click goes to the event's block, not to the column, and has to select both the day and
    // the event.
    QTest::mouseClick(block, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w.SelectedDay, 2);
    // The selected column and an unselected one are told apart by their background values, so both
    // are checked.
    EXPECT_EQ(w.DailyViews(2)->BackColor(), 0x80000018u);
    EXPECT_EQ(w.DailyViews(3)->BackColor(), 0x8000000Fu);
    EXPECT_TRUE(w.TextSelEventDesc->toPlainText().contains("from 9:00 am to 10:00 am"));

    // Choosing another column drops the first one's selection.
    w.SelectDay(8);
    EXPECT_EQ(w.DailyViews(2)->SelEventID(), -1);
    EXPECT_EQ(w.TextSelEventDesc->toPlainText(), "");

    // A right click selects the event and opens the Edit menu.
    QTest::mouseClick(block, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(w.SelectedDay, 2);
    EXPECT_EQ(w.DailyViews(2)->SelEventID(), 1);
    EXPECT_TRUE(w.MenuEdit->isVisible());
    w.MenuEdit->hide();

    w.EditEvent();
    // Editing passes no type, so nothing follows the colon, whereas adding an activity to day 3 is
    // noted as "3:A".
    EXPECT_EQ(dialog.opened, QStringList({"2:"}));
}

// The columns follow the schedule: a stored change reloads the column of its
// day and no other. Rows stored behind the schedule's back show only in a
// column read again; a selection survives in a column left alone.
TEST_F(FrmMainTest, AStoredChangeReloadsOnlyTheColumnOfItsDay)
{
    frmMain &w = open(sundayBefore);
    QTest::mouseClick(blockOf(w.DailyViews(2), 1), Qt::LeftButton, {}, QPoint(5, 5));
    // Written straight to the database on days 3 and 5, so the schedule sends no word of it. These
    // rows are the probes: each appears in its column once that column is read again.
    exec("INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
         "Event_Sequence, Current, Type, Activity_Status, Event_Type, Activity_ID) VALUES "
         "(12, 1, '2029-05-14', 3, 3, 1, 1, 'A', 'T', 'A', 1001), "
         "(12, 1, '2029-05-14', 5, 4, 1, 1, 'A', 'T', 'A', 1001)");
    // Builds the fields of an untimed planned activity for a given member and day of the shown
    // week.
    auto planned = [](int person, int day) {
        return EventFields{
            {"Group_ID", 12},    {"Person_ID", person},    {"Week_Beg_Date", QDate(2029, 5, 14)},
            {"Day", day},        {"Activity_Status", "T"}, {"Type", "A"},
            {"Event_Type", "A"}, {"Activity_ID", 1001}};
    };

    ASSERT_TRUE(schedule().addEvents({planned(2, 3)}));
    EXPECT_EQ(w.DailyViews(3)->Count(), 0) << "another member's day";

    ASSERT_TRUE(schedule().addEvents({planned(1, 3)}));
    // The count of 2 is the row added through the schedule plus the one stored behind its back,
    // which proves a full reload. Column 5 still shows 0 although its row exists, and column 2
    // keeps its selected event.
    EXPECT_EQ(w.DailyViews(3)->Count(), 2);
    EXPECT_EQ(w.DailyViews(5)->Count(), 0);
    EXPECT_EQ(w.DailyViews(2)->SelEventID(), 1);
}

TEST_F(FrmMainTest, CancelEventRemovesItForGood)
{
    frmMain &w = open(sundayBefore);
    QTest::mouseClick(blockOf(w.DailyViews(2), 1), Qt::LeftButton, {}, QPoint(5, 5));
    w.DeleteSelectedActivity();
    EXPECT_EQ(w.DailyViews(2)->Count(), 0);
    EXPECT_EQ(w.SelectedDay, -1);
    // Each entry is sequence, type and the Current flag. The original row 1A stays but is no
    // longer current, and a second row, 2D, records the cancelling. Neither is current, so the
    // event is gone from the calendar while its history remains.
    EXPECT_EQ(scalar("select group_concat(Event_Sequence || Type || Current) from Schedule "
                     "where Event_ID = 1"),
              QVariant("1A0,2D0"));

    // Destroys the window, after which w must not be used, and reads the group afresh so that the
    // second window depends on what was stored.
    window.reset();
    db->LoadGroupData(12, 1);
    frmMain &again = open(sundayBefore);
    EXPECT_EQ(again.DailyViews(2)->Count(), 0) << "still gone when the calendar opens again";
}

TEST_F(FrmMainTest, ExitAsksFirst)
{
    frmMain &w = open(sundayBefore);
    // No leaves everything as it was: Exit returns false, and neither the logout nor the end of
    // the program takes place.
    prompts.answer(MsgAnswer::No);
    EXPECT_FALSE(w.Exit());
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_EQ(logouts, 0);
    EXPECT_EQ(prompts.shown()[0].title, "Have you used Select Household Member and Send data?");
    EXPECT_EQ(prompts.shown()[0].buttons, MsgButtons::YesNo);

    prompts.answer(MsgAnswer::Yes);
    // Goes through the menu action this time, so its connection to Exit is covered too.
    w.MenuExit->trigger();
    EXPECT_EQ(ended, QList<int>({0}));
    EXPECT_EQ(logouts, 1);
}

// File / Exit by its keys: after Yes no window stays on the screen while the
// logout of the GPS data server (which may wait for the server) runs.
TEST_F(FrmMainTest, ExitLeavesTheScreenBeforeTheLogout)
{
    frmMain &w = open(sundayBefore);
    // A keyboard shortcut is delivered in the active window, so the test waits for activation
    // before it sends Ctrl+X.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Starts as true, so the check below cannot pass unless the logout ran and found the window
    // hidden.
    bool visibleAtLogout = true;
    // Replaces the counter from SetUp, which is why it has to count the logout itself.
    weekly::calendarSeams().gpsLogout = [&] {
        ++logouts;
        visibleAtLogout = w.isVisible();
    };
    prompts.answer(MsgAnswer::Yes);
    QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(logouts, 1);
    EXPECT_FALSE(visibleAtLogout);
    EXPECT_EQ(ended, QList<int>({0}));
}

TEST_F(FrmMainTest, DroppingADayColumnOnAColumnOnlySaysSo)
{
    frmMain &w = open(sundayBefore);
    QMimeData column;
    column.setData(weekly::DayColumnMimeType, "3");
    QMimeData text;
    text.setText("lunch");
    // A drop reaches the widget that accepted the drag's entry.
    auto dragAndDrop = [&](QMimeData &data) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(w.DailyViews(2), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.DailyViews(2), &drop);
        return enter.isAccepted();
    };
    EXPECT_FALSE(dragAndDrop(text));
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(dragAndDrop(column));
    EXPECT_EQ(prompts.lastText(), "Daily View");
    // The drop brings up a message and nothing more: Tuesday still has its one event.
    EXPECT_EQ(w.DailyViews(2)->Count(), 1);
}

TEST_F(FrmMainTest, MenusCarryTheirShortcuts)
{
    frmMain &w = open(sundayBefore);
    struct Case
    {
        QAction *action;
        const char *text;
        const char *keys;
    };
    // An empty key string means that the entry must have no shortcut.
    const Case cases[] = {
        {w.MenuSelectPerson, "Select Household &Member", "Ctrl+M"},
        {w.MenuFinalizeSchedule, "&Finalize", "Ctrl+F"},
        {w.MenuUpload, "&Send data", "Ctrl+S"},
        {w.MenuExit, "E&xit", "Ctrl+X"},
        {w.MenuEditActivity, "&Edit Event", "Ctrl+E"},
        {w.MenuAddActivity, "&Add Activity", "Ctrl+A"},
        {w.MenuAddTravel, "Add &Travel", "Ctrl+T"},
        {w.MenuDeleteActivity, "&Cancel Event", "Ctrl+C"},
        {w.MenuCopyActivity, "&Repeat Event", "Ctrl+R"},
        {w.MenuUsualWeek, "Your &Usual Week...", ""},
        {w.MenuHelpTopics, "Help Topics", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.action->text(), c.text);
        EXPECT_EQ(c.action->shortcut().toString(), c.keys) << c.text;
    }
    int separators = 0;
    // Adds up the separators of the File and Edit menus together; moving one from one menu to the
    // other would not change the sum.
    for (QMenu *m : {w.MenuFile, w.MenuEdit})
        for (QAction *a : m->actions())
            separators += a->isSeparator();
    EXPECT_EQ(separators, 5);
}

} // namespace

namespace {

// Construction alone must create all eight columns, empty and without a prompt, while the database
// is left to Load. The window is therefore built directly here and not through open(), which loads
// it.
TEST_F(FrmMainTest, BuildingReadsNothingUntilLoaded)
{
    // With no database installed, any read would throw.
    DEVanto::setInstance(nullptr);
    frmMain w;
    EXPECT_FALSE(w.isLoaded());
    for (int d = 1; d <= 8; ++d)
        ASSERT_NE(w.DailyViews(d), nullptr) << "column " << d;
    EXPECT_EQ(w.DailyViews(8)->DayNumber(), 8);
    EXPECT_EQ(w.DailyViews(2)->Count(), 0);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(ended.isEmpty());
    // Puts the database back before the window is destroyed and the fixture is torn down.
    DEVanto::setInstance(db.get());
}

TEST_F(FrmMainTest, AClosedCalendarLeavesNothingToStumbleOn)
{
    frmMain &w = open(sundayBefore);
    w.SelectDay(3);
    // Closing takes the day columns away, but the frmMain object is still owned by the fixture, so
    // calls through w remain valid.
    ForceClose(&w);
    EXPECT_EQ(ended, QList<int>({0}));
    EXPECT_EQ(w.DailyViews(3), nullptr) << "the day columns went with the window's close";

    // Every operation that reaches for a column answers without it.
    w.SelectDay(3);
    w.RefreshSchedule();
    w.PositionDailyViews();
    w.ResetDailyViews(QDate(2029, 5, 14), true);
    w.CheckDaysToFinalize();
    w.SetZoom(4);
    w.AddNewActivity();
    w.EditEvent();
    w.RepeatSelectedEvent();
    w.SplitSelectedEvent();
    w.resize(900, 700);
    SUCCEED();
}

} // namespace
