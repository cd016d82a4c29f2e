#include "AccessibleProbe.h"
#include "QtPrinters.h"
#include "RecordingEventDialog.h"
#include "SurveyFixture.h"

#include "schedule/HouseholdContext.h"
#include "schedule/views/EventDialog.h"
#include "util/Clock.h"
#include "weekly/CalendarHooks.h"
#include "weekly/frmMain.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/HelpWindow.h"
#include "windowkit/ModalRunner.h"
#include "windowkit/ProgramEnd.h"

#include <DailyView.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QuivaEvent.h>

using namespace vanto;

namespace {

// Household 12 plans its week of Monday 14 May 2029 on the Sunday before:
// three events on Monday, one on Tuesday, one of no fixed day.
class WeeklyKeyboardTest : public SurveyFixture
{
protected:
    // The rows and the clock are set before the window loads, and the window is active before the
    // focus is placed.
    void SetUp() override
    {
        SurveyFixture::SetUp();
        exec("UPDATE Groups SET Grp_Finish_Interview = 1, Schedule_Begin = '2029-05-14' "
             "WHERE Group_ID = 12");
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Name) VALUES "
             "(12, 1, 'Ada', 'Lind')");
        const QString cols = "(Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, Event_Sequence, "
                             "Current, Type, Activity_Status, Event_Type, Activity_ID, Start, "
                             "\"End\", Know_Act_Time)";
        // Day 1 is Monday and day 8 the column for events of no fixed day, so event 81 has no
        // times and a Know_Act_Time of 0. The Event_IDs differ across days, which lets a test tell
        // from the selected ID alone which event a key reached.
        exec("INSERT INTO Schedule " + cols +
             " VALUES (12, 1, '2029-05-14', 1, 11, 1, 1, 'A', 'T', 'A', 1001, '08:15:00', "
             "'12:00:00', 1), (12, 1, '2029-05-14', 1, 12, 1, 1, 'A', 'T', 'A', 1001, "
             "'13:00:00', '17:00:00', 1), (12, 1, '2029-05-14', 1, 13, 1, 1, 'A', 'T', 'A', "
             "1001, '18:00:00', '19:00:00', 1), (12, 1, '2029-05-14', 2, 21, 1, 1, 'A', 'T', "
             "'A', 1001, '09:00:00', '10:00:00', 1), (12, 1, '2029-05-14', 8, 81, 1, 1, 'A', "
             "'T', 'A', 1001, NULL, NULL, 0)");
        household().CurrentGroupId = 12;
        household().CurrentPersonId = 1;
        db->OpenGroupRecord(12);
        db->LoadGroupData(12, 1);
        setProgramEndHandler([](int) {});
        // The runner returns at once without running the dialog, so no modal dialog can block a
        // test waiting for a user.
        setModalRunner([](QDialog &) { return 0; });
        weekly::calendarHooks().showDailyCalendar = [](int, QWidget *) {};
        // The pointer goes to a member of the fixture, which has to outlive the window that opens
        // dialogs through it.
        setEventDialog(&dialog);
        // The evening before the planned week begins; it is set before Load so that the window
        // starts from this date.
        Clock::set(QDateTime(QDate(2029, 5, 13), QTime(20, 0)));
        window = std::make_unique<frmMain>();
        window->Load();
        window->show();
        window->activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, and press
        // would then fail at its first key. A failure here skips the test body, but TearDown still
        // runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // A fixed starting point: the key sequences of the tests begin with a Tab from this box to
        // the any-day column.
        window->ComboZoom->setFocus(Qt::OtherFocusReason);
    }

    void TearDown() override
    {
        // Help is a window of its own, which the F1 test leaves hidden rather than destroyed, so
        // it is closed apart from the calendar. The calendar then goes before the base fixture
        // takes down what it was loaded from.
        CloseHelp();
        window.reset();
        SurveyFixture::TearDown();
    }

    // Sends keys to whatever has the focus, as a keyboard would.
    void press(const QList<QKeyCombination> &keys)
    {
        for (const QKeyCombination &k : keys) {
            // Looked up again for each key, since a Tab or an arrow may have moved the focus. For
            // {Tab, Down} the Tab goes to the Zoom box and the Down to the any-day column. A
            // failed assertion leaves only this method, so the calling test carries on with its
            // own checks.
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus";
            QTest::keyClick(focus, k.key(), k.keyboardModifiers());
        }
    }

    // Gives 1 to 7 for Monday to Sunday, 8 for the any-day column and -1 when the focus is
    // elsewhere, as on the Zoom box.
    int focusedColumn() const
    {
        for (int i = 1; i <= 8; ++i) {
            if (window->DailyViews(i)->hasFocus())
                return i;
        }
        return -1;
    }

    // Declared before window, so it is also destroyed after it.
    RecordingEventDialog dialog;

    std::unique_ptr<frmMain> window;
};

constexpr QKeyCombination Tab{Qt::Key_Tab};
// Qt delivers Shift+Tab as its own key, Key_Backtab, with the Shift modifier still set; Key_Tab
// with Shift would not be the same key event.
constexpr QKeyCombination BackTab{Qt::ShiftModifier, Qt::Key_Backtab};
constexpr QKeyCombination Left{Qt::Key_Left};
constexpr QKeyCombination Right{Qt::Key_Right};
constexpr QKeyCombination Up{Qt::Key_Up};
constexpr QKeyCombination Down{Qt::Key_Down};
constexpr QKeyCombination Home{Qt::Key_Home};
constexpr QKeyCombination End{Qt::Key_End};

TEST_F(WeeklyKeyboardTest, KeysMoveBetweenDaysAndEvents)
{
    struct Case
    {
        const char *name;
        // Pressed in order from the Zoom box. In the row for Sunday, Tab reaches column 8, the
        // first Right column 1 and the seventh column 7; the two further Rights must leave it
        // there.
        QList<QKeyCombination> keys;
        int day;   // SelectedDay and the focused column
        int event; // the selected event of that day, -1 none
    };
    // Starting on the Zoom box; the columns follow it in the order drawn.
    const QList<Case> cases = {
        {"Tab reaches the any-day column", {Tab}, 8, -1},
        {"Down selects its event", {Tab, Down}, 8, 81},
        {"Right goes to Monday", {Tab, Right}, 1, -1},
        {"a second Tab goes to Monday", {Tab, Tab}, 1, -1},
        {"Shift+Tab comes back", {Tab, Tab, BackTab}, 8, -1},
        {"Down selects the first event", {Tab, Right, Down}, 1, 11},
        {"Down again the next", {Tab, Right, Down, Down}, 1, 12},
        {"Up from none selects the last", {Tab, Right, Up}, 1, 13},
        {"Down stops at the last", {Tab, Right, Down, Down, Down, Down}, 1, 13},
        {"Up stops at the first", {Tab, Right, Down, Up, Up}, 1, 11},
        {"End and Home", {Tab, Right, End, Home}, 1, 11},
        {"Right to Tuesday leaves Monday's event", {Tab, Right, Down, Right}, 2, -1},
        {"and back finds it unselected", {Tab, Right, Down, Right, Left}, 1, -1},
        {"Left stops at the any-day column", {Tab, Left, Left}, 8, -1},
        {"Right stops at Sunday",
         {Tab, Right, Right, Right, Right, Right, Right, Right, Right, Right},
         7,
         -1},
        {"a day without events keeps none", {Tab, Right, Right, Right, Down}, 3, -1},
    };
    for (const Case &c : cases) {
        // All rows share one window, so each has to start from the same state. Selecting day 8
        // takes the selection away from a weekday, and Unselect drops event 81, which an earlier
        // row may have left selected in column 8 itself.
        window->SelectDay(8);
        window->DailyViews(8)->Unselect();
        window->ComboZoom->setFocus(Qt::OtherFocusReason);
        press(c.keys);
        EXPECT_EQ(window->SelectedDay, c.day) << c.name;
        // The selected day and the keyboard focus are separate states, and the keys must move them
        // together.
        EXPECT_EQ(focusedColumn(), c.day) << c.name;
        EXPECT_EQ(window->DailyViews(c.day)->SelEventID(), c.event) << c.name;
        // Checks the columns that should be plain as well as the selected one, so a highlight left
        // behind on the previous day fails too.
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(window->DailyViews(k)->BackColor(), k == c.day ? 0x80000018u : 0x8000000Fu)
                << c.name << ": highlight of column " << k;
        }
    }
}

TEST_F(WeeklyKeyboardTest, ASelectedEventIsDescribedAndNamedForAScreenReader)
{
    // Any-day column, then Monday, then its first event: number 11, from 08:15 to 12:00.
    press({Tab, Right, Down});
    EXPECT_TRUE(window->TextSelEventDesc->toPlainText().contains("from 8:15 am to 12:00 pm"))
        << window->TextSelEventDesc->toPlainText().toStdString();
    // The column keeps its own name and count while its events are reached.
    EXPECT_EQ(window->DailyViews(1)->accessibleName(), "Monday 5/14/29");
    // Three events and one event also cover the plural and the singular wording.
    EXPECT_EQ(window->DailyViews(1)->accessibleDescription(), "3 events");
    EXPECT_EQ(window->DailyViews(2)->accessibleName(), "Tuesday 5/15/29");
    EXPECT_EQ(window->DailyViews(2)->accessibleDescription(), "1 event");
    EXPECT_EQ(window->DailyViews(8)->accessibleName(), "Any Day");
}

// Every control the keys reach says what it is: role, name and the label
// linked to it (a Linux screen reader names a combo box by its label).
TEST_F(WeeklyKeyboardTest, TheCalendarsControlsHaveRolesNamesAndLabels)
{
    AccessibleProbe probe;
    const struct
    {
        QWidget *control;
        QAccessible::Role role;
        QString name;
        QStringList labels;
    } controls[] = {
        {window->TextSelEventDesc, QAccessible::EditableText, "Selected activity", {}},
        {window->CommandAdd, QAccessible::Button, "Add New\nActivity", {}},
        {window->ComboZoom, QAccessible::ComboBox, "6", {"Zoom"}},
        {window->DailyViews(1), QAccessible::List, "Monday 5/14/29", {}},
        {window->DailyViews(8), QAccessible::List, "Any Day", {}},
    };
    for (const auto &c : controls) {
        SCOPED_TRACE(c.name.toStdString());
        QAccessibleInterface *i = AccessibleProbe::of(c.control);
        // Stops before the pointer is used when a control has no accessible interface.
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), c.role);
        EXPECT_EQ(i->text(QAccessible::Name), c.name);
        EXPECT_EQ(AccessibleProbe::labels(c.control), c.labels);
    }
    EXPECT_EQ(window->ComboZoom->accessibleName(), "Zoom");
}

// What a screen reader is told along the keys the README gives: each
// column as Tab or Left/Right reaches it, each event as Up/Down/Home/End do.
TEST_F(WeeklyKeyboardTest, AScreenReaderHearsTheColumnsAndTheEventsTheKeysReach)
{
    // Created before the first key, so that it hears the focus changes from the start.
    AccessibleProbe probe;
    // Every event here is the default activity, at no place; the block shows its title.
    const QString activity =
        window->DailyViews(1)->findChild<QuivaEvent *>("Events(1)")->lineText(1);
    // An empty title would make the expected announcements match a block that shows no title at
    // all.
    ASSERT_FALSE(activity.isEmpty());
    // Builds the whole expected line: day "Monday 5/14/29" and times "8:15 AM to 12:00 PM" give
    // "focus Monday 5/14/29, <title>, 8:15 AM to 12:00 PM". The three values go into one arg call,
    // so a percent sign in the title is not taken for a place marker.
    auto event = [&](const char *day, const char *times) {
        return QStringLiteral("focus %1, %2, %3").arg(day, activity, times);
    };
    const struct
    {
        // Unlike the table of the first test, each step carries on from where the previous one
        // left the focus; the order of the rows matters.
        QList<QKeyCombination> keys;
        QStringList heard;
    } steps[] = {
        {{Tab}, {"focus Any Day"}},
        {{Right}, {"focus Monday 5/14/29"}},
        {{Down}, {event("Monday 5/14/29", "8:15 AM to 12:00 PM")}},
        {{Down}, {event("Monday 5/14/29", "1:00 PM to 5:00 PM")}},
        {{{Qt::Key_End}}, {event("Monday 5/14/29", "6:00 PM to 7:00 PM")}},
        {{{Qt::Key_Home}}, {event("Monday 5/14/29", "8:15 AM to 12:00 PM")}},
        {{Right}, {"focus Tuesday 5/15/29"}},
        {{Down}, {event("Tuesday 5/15/29", "9:00 AM to 10:00 AM")}},
    };
    for (const auto &step : steps) {
        press(step.keys);
        // The lists must be equal, so an announcement too many, such as the column read again with
        // its event, fails like a missing one.
        EXPECT_EQ(probe.take(), step.heard);
    }
}

TEST_F(WeeklyKeyboardTest, ReturnEditsDeleteCancelsAndTheMenuKeyOpensTheEditMenu)
{
    // Return on a selected event edits it, as a double click would.
    press({Tab, Right, Down, {Qt::Key_Return}});
    // The text before the colon is the day. Editing leaves the part after it empty, while adding
    // puts the event type there, as in "2:T" below.
    EXPECT_EQ(dialog.opened, QStringList({"1:"}));

    // Return on a day without a selected event asks what to add.
    prompts.answer(MsgAnswer::No);
    press({Right, {Qt::Key_Return}});
    // Guards the call to last(), which needs a non-empty list.
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().last().title, "Event Type");
    EXPECT_EQ(dialog.opened, QStringList({"1:", "2:T"}));

    // The context-menu key opens the Edit menu at the column.
    press({Left, Down, Down});
    // Going to Tuesday dropped Monday's selection, so on the way back the first Down selects event
    // 11 and the second event 12. That is the event Delete cancels further down.
    QTest::keyClick(window->DailyViews(1), Qt::Key_Menu);
    EXPECT_TRUE(window->MenuEdit->isVisible());
    // Without hiding the menu first, the check after Shift+F10 would pass on the menu left open
    // here.
    window->MenuEdit->hide();
    QTest::keyClick(window->DailyViews(1), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(window->MenuEdit->isVisible());
    window->MenuEdit->hide();
    // Opening and hiding the menu may move the focus, and press sends Delete to whichever widget
    // has it.
    window->DailyViews(1)->setFocus(Qt::OtherFocusReason);

    // Delete cancels the selected event; the day's highlight goes with the
    // selection.
    prompts.clear();
    press({{Qt::Key_Delete}});
    // Cancelling keeps history instead of removing the row: sequence 1 of type A stays with
    // Current turned to 0, and a second row of type D is added, also not current.
    EXPECT_EQ(scalar("select group_concat(Event_Sequence || Type || Current) from Schedule "
                     "where Event_ID = 12"),
              QVariant("1A0,2D0"));
    EXPECT_EQ(window->SelectedDay, -1);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(window->DailyViews(k)->BackColor(), 0x8000000Fu) << "column " << k;
    // Events 11 and 13 remain of Monday's three.
    EXPECT_EQ(window->DailyViews(1)->Count(), 2);

    // With nothing selected Delete refuses as Cancel Event does.
    press({{Qt::Key_Delete}});
    EXPECT_EQ(prompts.lastText(), "Please select an activity...");
}

TEST_F(WeeklyKeyboardTest, TextKeysActOnTheSummaryBoxAndMenusEverywhereElse)
{
    // Selects event 11, so that a Ctrl+C wrongly taken as the menu's shortcut would have an event
    // to cancel.
    press({Tab, Right, Down});
    QPlainTextEdit *box = window->TextSelEventDesc;
    box->setFocus(Qt::OtherFocusReason);
    // Starts empty, so any text found later must come from the Ctrl+C below.
    QApplication::clipboard()->clear();
    prompts.clear();

    // Ctrl+A selects the text instead of adding an activity; Ctrl+C copies
    // it instead of cancelling the event.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // Only the lengths are compared: selectedText() marks line breaks with a paragraph separator
    // character where toPlainText() has a newline, so the strings themselves could differ.
    EXPECT_EQ(box->textCursor().selectedText().size(), box->toPlainText().size());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
    EXPECT_TRUE(box->toPlainText().contains(QApplication::clipboard()->text().left(20)));
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(dialog.opened.isEmpty());
    // One row means event 11 was not cancelled; a cancel would have added a second.
    EXPECT_EQ(scalar("select count(*) from Schedule where Event_ID = 11"), QVariant(1));

    // In a column the same keys are the menu's.
    window->DailyViews(1)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window->DailyViews(1), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dialog.opened, QStringList({"1:A"}));
    QTest::keyClick(window->DailyViews(1), Qt::Key_C, Qt::ControlModifier);
    // The original row and the one the cancel added, as with Delete in the test above.
    EXPECT_EQ(scalar("select count(*) from Schedule where Event_ID = 11"), QVariant(2));
}

TEST_F(WeeklyKeyboardTest, F1OpensTheWeeklyCalendarsTopicBesideTheWindow)
{
    press({Tab, {Qt::Key_F1}});
    HelpWindow *help = CurrentHelpWindow();
    ASSERT_NE(help, nullptr) << "F1 opened no help";
    EXPECT_TRUE(help->isVisible());
    // The focus was on the any-day column, and the page is the one for the calendar as a whole.
    EXPECT_EQ(help->currentPage().fileName(), "1810.html");
    // The calendar fills the screen: help keeps below its menus and tools.
    const int toolsBottom =
        window->PictureTop->mapToGlobal(QPoint(0, window->PictureTop->height())).y();
    // Both values are screen coordinates: mapToGlobal turns the tool area's lower edge into them,
    // and geometry() of a top-level window is given in them already.
    EXPECT_GE(help->geometry().top(), toolsBottom);

    QTest::keyClick(help->HelpBrowser, Qt::Key_Escape);
    // The pointer is still used after Escape, so closing help this way must hide the window and
    // not delete it at once.
    EXPECT_FALSE(help->isVisible());
}

TEST_F(WeeklyKeyboardTest, TheWeekFitsTheWindowFrom1024Wide)
{
    struct Case
    {
        QSize window;
        // Whether the columns have to be narrower than their full width at this size.
        bool narrower;
    };
    const Case cases[] = {{{1024, 768}, true}, {{1680, 1050}, true}, {{1920, 1200}, false}};
    // A maximized window would not keep the sizes the loop gives it.
    window->setWindowState(Qt::WindowNoState);
    for (const Case &c : cases) {
        window->resize(c.window);
        // Lets the resize reach the window's layout before anything is measured.
        QApplication::processEvents();
        const QString at = QString("%1x%2").arg(c.window.width()).arg(c.window.height());
        EXPECT_FALSE(window->HScroll1->isVisible()) << at.toStdString() << " scrolls";
        // 3015 twips at 15 twips a pixel are 201 pixels; one more is allowed for rounding.
        const int widest = qRound(3015 / 15.0) + 1;
        for (int d = 1; d <= 8; ++d) {
            DailyView *column = window->DailyViews(d);
            EXPECT_LE(column->width(), widest) << at.toStdString();
            // Mapped to the window, because a column's own position is relative to its parent,
            // which for the days is not the window itself.
            const QPoint right = column->mapTo(window.get(), QPoint(column->width(), 0));
            EXPECT_LE(right.x(), window->width()) << at.toStdString() << " column " << d;
        }
        const int width = window->DailyViews(1)->width();
        // Full width means 201 or 202 pixels here, so only 200 or less counts as narrower.
        EXPECT_EQ(width < widest - 1, c.narrower) << at.toStdString() << " width " << width;
        EXPECT_EQ(window->DailyViews(8)->width(), width) << at.toStdString();
    }
}

} // namespace
