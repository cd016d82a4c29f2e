/*
 * Drives the frmDialogFinalize window from loading a day to closing it, and checks the views,
 * menus, prompts and stored rows on the way. The tests that need events add them before open(3),
 * because the window reads the day as it opens. Dialogs, questions and message boxes are stood in
 * for by recorders, seams and prompts, so a test reads afterwards what would have been shown.
 * Answers are queued before the action that asks for them. Only the geometry test needs no window:
 * it calls the layout functions directly.
 */
#include "FinalizeFixture.h"
#include "MarkedTranslation.h"
#include "windowkit/HelpKey.h"

#include "finalize/FinalizeLayout.h"
#include "util/Twips.h"

#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>

using namespace vanto;

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class FrmDialogFinalizeTest : public FinalizeFixture
{
};

} // namespace

TEST_F(FrmDialogFinalizeTest, LoadShowsTheDayInThreeViews)
{
    // Day and type choose the view. Event 1 (day 3, F) belongs to the final one, events 2 and 3
    // (day 3, T) to the tentative one, and event 4, on day 8 and without times, to the Any Day
    // one. Event 5 lies on day 2 and must not show, which gives the counts 1, 2 and 1 expected
    // below.
    addActivity(1, 1, 3, "F", "00:00", "07:00");
    addActivity(2, 1, 3, "T", "09:00", "10:00");
    addActivity(3, 1, 3, "T", "11:00", "12:00");
    addActivity(4, 1, 8, "T", "", "");
    addActivity(5, 1, 2, "T", "09:00", "10:00"); // another day
    frmDialogFinalize &w = open(3);

    EXPECT_EQ(w.windowTitle(), "Daily Calendar for Ada Lind");
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(w.lAddGPSTrip);
    // The Activity Information dialog reaches it through its view's window.
    w.DailyViewFinal->window()->setProperty("lAddGPSTrip", true);
    // setProperty() works by name: without a declared property it would only attach a dynamic one
    // and leave the member false. This line therefore proves that the name is bound to the member.
    EXPECT_TRUE(w.lAddGPSTrip);
    w.lAddGPSTrip = false;
    EXPECT_EQ(w.CurrentDayView(), w.DailyViewFinal);
    struct Expect
    {
        const char *name;
        int count;
        QDate date;
        int day;
        QString type;
        bool timeScale;
    };
    // An invalid QDate marks the view that has no day of its own; for it the loop checks only that
    // the year lies before 1980.
    const Expect views[] = {
        {"DailyViewFinal", 1, QDate(2029, 5, 16), 3, "F", true},
        {"DailyViewToday", 2, QDate(2029, 5, 16), 3, "T", false},
        {"DailyViewAnyDay", 1, QDate(), 8, "T", false},
    };
    for (const Expect &e : views) {
        auto *v = control<DailyView>(&w, e.name);
        EXPECT_EQ(v->Count(), e.count) << e.name;
        if (e.date.isValid())
            EXPECT_EQ(v->ActivityDate(), e.date) << e.name;
        else
            EXPECT_LT(v->ActivityDate().year(), 1980) << e.name << " has no date";
        EXPECT_EQ(v->DayNumber(), e.day) << e.name;
        EXPECT_EQ(v->ActivityType(), e.type) << e.name;
        EXPECT_EQ(v->IsTimeScaleFormat(), e.timeScale) << e.name;
        EXPECT_FALSE(v->ToggleViewButton()) << e.name;
        EXPECT_EQ(v->SelEventID(), -1) << e.name << " starts without a selection";
    }
    EXPECT_EQ(control<QLabel>(&w, "Label2")->text(), "Final Schedule");
    EXPECT_EQ(control<QLabel>(&w, "Label3")->text(), "Any Day Activities");
    EXPECT_EQ(control<QLabel>(&w, "Label1")->text(), "Tentative Schedule");
    const QStringList lines = w.TextInstFinal->toPlainText().split('\n');
    EXPECT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.first(), "Scroll down if you need instructions.");
    EXPECT_EQ(lines.last(), "6. After you finish your Final Schedule, exit the Daily Calendar "
                            "with either one of the two buttons below.");
    EXPECT_EQ(control<QToolButton>(&w, "CommandCopyFromToday")->toolTip(),
              "Click this button to move the activity from Tentative Schedule to Final Schedule");
    EXPECT_FALSE(control<QToolButton>(&w, "CommandCopyFromAnyDay")->icon().isNull())
        << "the arrow is drawn";
    EXPECT_FALSE(control<QProgressBar>(&w, "ProgressBar1")->isVisible());
    EXPECT_TRUE(control<QStatusBar>(&w, "StatusBar1")->isVisible());
    // isVisible() would still be true for a button clipped away by its parent, so the test asks
    // for the region really painted. An empty region has an invalid bounding rectangle.
    EXPECT_FALSE(control<QToolButton>(&w, "CommandAdd")->visibleRegion().boundingRect().isValid())
        << "the panel hides its tool buttons";

    // Only the two closing buttons leave the window.
    w.close();
    w.reject();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(FrmDialogFinalizeTest, EveryShownTextGoesThroughTheTranslation)
{
    // Stands before open(3) so that texts set while the window is built pass through it as well.
    MarkedTranslation marked;
    addActivity(1, 1, 3, "T", "09:00", "10:00");
    frmDialogFinalize &w = open(3);
    // The day columns' own texts (hour labels, the view button) included; an
    // event block shows the survey's own words.
    EXPECT_EQ(MarkedTranslation::untranslatedTexts(&w, {"QuivaEvent"}), QStringList());
}

TEST_F(FrmDialogFinalizeTest, MenusAndShortcuts)
{
    frmDialogFinalize &w = open(3);
    struct Item
    {
        const char *name;
        QString text;
        QString keys;
    };
    const Item items[] = {
        {"MenuEditActivity", "&Edit Event", "Ctrl+E"},
        {"MenuAddActivity", "&Add Activity", "Ctrl+A"},
        {"MenuAddTravel", "Add &Travel", "Ctrl+T"},
        {"MenuDeleteActivity", "&Cancel Event", "Ctrl+D"},
        {"mnuShowGPSData", "&Show GPS Data", "Ctrl+S"},
        {"mnuChangeEDCUInfo", "&Change EDCU Info", "Ctrl+C"},
        {"MenuHelpTopicFinal", "Help Topics", ""},
    };
    for (const Item &i : items) {
        auto *a = control<QAction>(&w, i.name);
        EXPECT_EQ(a->text(), i.text);
        EXPECT_EQ(a->shortcut().toString(), i.keys) << i.name;
        EXPECT_TRUE(a->isVisible() && a->isEnabled()) << i.name;
    }
    // Both flags must be off for each of the two. The actions nevertheless stay in the Edit menu,
    // so the order checked at the end of this test still lists them after MenuDeleteActivity.
    for (const char *hidden : {"MenuCopyActivity", "MenuSplitActivity"}) {
        auto *a = control<QAction>(&w, hidden);
        EXPECT_FALSE(a->isVisible() || a->isEnabled()) << hidden;
    }
    QStringList menus;
    for (QAction *a : w.MenuBar->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({"&Edit", "&GPS", "&Help"}));
    // Separators are written as "-", so that the grouping of the entries is checked along with
    // their order.
    QStringList edit;
    for (QAction *a : w.MenuEdit->actions())
        edit << (a->isSeparator() ? "-" : a->objectName());
    EXPECT_EQ(edit, QStringList({"MenuEditActivity", "-", "MenuAddActivity", "MenuAddTravel", "-",
                                 "MenuDeleteActivity", "MenuCopyActivity", "MenuSplitActivity"}));
}

TEST_F(FrmDialogFinalizeTest, AClickMarksTheCurrentView)
{
    addActivity(2, 1, 3, "T", "09:00", "10:00");
    addActivity(4, 1, 8, "T", "", "");
    frmDialogFinalize &w = open(3);
    // The current view, the background colour and the selection must move together. After this
    // click only the tentative view has the highlighted colour; after the next one it is back to
    // the common colour, its SelEventID is -1, and the Any Day view has taken over.
    click(w.DailyViewToday, 2);
    EXPECT_EQ(w.CurrentDayView(), w.DailyViewToday);
    EXPECT_EQ(w.DailyViewToday->BackColor(), 0x80000018u);
    EXPECT_EQ(w.DailyViewFinal->BackColor(), 0x8000000Fu);
    EXPECT_EQ(w.DailyViewAnyDay->BackColor(), 0x8000000Fu);
    EXPECT_TRUE(w.TextSelEventDesc->toPlainText().contains("from 9:00 am to 10:00 am"));

    click(w.DailyViewAnyDay, 4);
    EXPECT_EQ(w.CurrentDayView(), w.DailyViewAnyDay);
    EXPECT_EQ(w.DailyViewToday->SelEventID(), -1) << "the other views lose their selection";
    EXPECT_EQ(w.DailyViewToday->BackColor(), 0x8000000Fu);
    EXPECT_EQ(w.DailyViewAnyDay->SelEventID(), 4);
}

TEST_F(FrmDialogFinalizeTest, TheEditMenuActsOnTheCurrentView)
{
    addActivity(2, 1, 3, "T", "09:00", "10:00");
    addActivity(4, 1, 8, "T", "", "");
    frmDialogFinalize &w = open(3);
    // A reference to the recorder's own list, so clear() below really resets it. An entry reads
    // view, day and what to add: "DailyViewToday:3:" is an edit, while "DailyViewFinal:3:A" adds
    // an activity and "DailyViewFinal:3:T" adds travel.
    auto &opened = seams->dialog.opened;

    // A right-button release on a tentative block: the Edit menu pops up and
    // acts on the tentative view and its event.
    QuivaEvent *block = blockOf(w.DailyViewToday, 2);
    ASSERT_NE(block, nullptr);
    // Press and release go to the block itself, not to the view. The menu must not block while it
    // is open, since the next lines check it and hide it again before an entry is triggered.
    QTest::mousePress(block, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(block, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w.MenuEdit->isVisible());
    w.MenuEdit->hide();
    EXPECT_EQ(w.CurrentDayView(), w.DailyViewToday);
    w.MenuEditActivity->trigger();
    EXPECT_EQ(opened, QStringList({"DailyViewToday:3:"}));
    EXPECT_EQ(w.DailyViewToday->SelEventID(), -1) << "the views are read again after the dialog";

    // Add Activity and Add Travel: refused in the side views, the final
    // schedule's otherwise.
    struct Case
    {
        DailyView *view;
        QAction *action;
        QString text;
    };
    const Case adds[] = {
        {w.DailyViewToday, w.MenuAddActivity,
         "You are not supposed to add activity here. Please use Add Activity in the Final "
         "Schedule."},
        {w.DailyViewToday, w.MenuAddTravel,
         "You are not supposed to add travel here. Please use Add Travel in the Final Schedule."},
        {w.DailyViewAnyDay, w.MenuAddActivity,
         "Any Day activities should be added in Weekly Calendar (you will see it after you "
         "finish updating your Daily Calendar)."},
        {w.DailyViewAnyDay, w.MenuAddTravel,
         "Any Day event should be added in Weekly Calendar (you will see it after you finish "
         "updating your Daily Calendar)."},
    };
    // Both recorders are emptied for each case; otherwise a text or a dialog left from the case
    // before could make this one pass or fail wrongly.
    for (const Case &c : adds) {
        opened.clear();
        prompts.clear();
        w.MarkCurrentView(c.view);
        c.action->trigger();
        EXPECT_EQ(prompts.lastText(), c.text);
        EXPECT_TRUE(opened.isEmpty()) << "the dialog never opens here";
    }
    opened.clear();
    prompts.clear();
    w.MarkCurrentView(w.DailyViewFinal);
    w.MenuAddActivity->trigger();
    w.MenuAddTravel->trigger();
    // The tool button takes the same path as the Add Activity entry, hence the second "A" after
    // the "T". click() works although the panel hides the button.
    w.CommandAdd->click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(opened,
              QStringList({"DailyViewFinal:3:A", "DailyViewFinal:3:T", "DailyViewFinal:3:A"}));

    // Edit Event with nothing selected.
    opened.clear();
    // The final view is still the current one and this test gives it no event, so there is nothing
    // to edit.
    w.MenuEditActivity->trigger();
    EXPECT_EQ(prompts.shown().last().title, "Cannot Edit Event");
    EXPECT_EQ(prompts.lastText(), "Please select an activity first.");
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(FrmDialogFinalizeTest, CancellingAPlannedEventAsksFirst)
{
    addActivity(2, 1, 3, "T", "09:00", "10:00");
    addActivity(3, 1, 3, "F", "09:00", "10:00");
    frmDialogFinalize &w = open(3);
    const QString really =
        "Was this activity plan actually cancelled? \r\nIf the activity did occur, please do not "
        "cancel it. Instead, please edit it and move it to your Final Schedule.\r\nClick Yes to "
        "confirm cancellation, No to edit the event.";

    // No: the event is opened for editing instead.
    click(w.DailyViewToday, 2);
    // The answer has to be waiting before trigger(), because the question is asked and answered
    // inside that call.
    prompts.answer(MsgAnswer::No);
    w.MenuDeleteActivity->trigger();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Really cancelled?");
    EXPECT_EQ(prompts.shown()[0].text, really);
    EXPECT_EQ(seams->dialog.opened, QStringList({"DailyViewToday:3:"}));
    // The row is still there: answering No leads to the edit dialog and leaves the event alone.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Schedule WHERE Event_ID = 2").toInt(), 1);

    // Yes: cancelled, after question 1.
    click(w.DailyViewToday, 2);
    prompts.clear();
    prompts.answer(MsgAnswer::Yes);
    w.MenuDeleteActivity->trigger();
    EXPECT_EQ(titles(), QStringList({"Really cancelled?"}));
    EXPECT_EQ(seams->questions.asked, QStringList({"1:2:1"}));
    // Each row is joined to one word: "10A" is sequence 1, Current 0, type A, and "20D" is
    // sequence 2, Current 0, type D. Cancelling thus deletes nothing: it takes the planned row out
    // of use and adds a second row. With no current row left, the view counts 0 events.
    EXPECT_EQ(scalar("SELECT group_concat(Event_Sequence || Current || Type) FROM Schedule "
                     "WHERE Event_ID = 2 ORDER BY Event_Sequence"),
              QVariant("10A,20D"));
    EXPECT_EQ(w.DailyViewToday->Count(), 0);

    // Yes with nothing selected.
    prompts.clear();
    // The confirmation comes before the check for a selection, so a Yes is needed to reach the
    // second message.
    prompts.answer(MsgAnswer::Yes);
    w.MenuDeleteActivity->trigger();
    EXPECT_EQ(prompts.lastText(), "Please select an activity...");

    // In the final schedule there is no question.
    click(w.DailyViewFinal, 3);
    prompts.clear();
    w.MenuDeleteActivity->trigger();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(scalar("SELECT Current FROM Schedule WHERE Event_ID = 3 AND Event_Sequence = 1"),
              QVariant(0));

    // The hidden delete button never cancels where the rows happen to stand.
    w.MarkCurrentView(w.DailyViewToday);
    prompts.clear();
    w.CommandDelete->click();
    EXPECT_EQ(prompts.lastText(), "Please select an activity...");
    // Events 2 and 3 began with one row each and gained one each when they were cancelled, which
    // makes 4. A fifth row would mean that this last click had cancelled something.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Schedule").toInt(), 4);
}

TEST_F(FrmDialogFinalizeTest, ADoubleClickOnTheFinalScheduleAsksWhatToAdd)
{
    frmDialogFinalize &w = open(3);
    // No stands for travel here, so the dialog opens with "T".
    prompts.answer(MsgAnswer::No);
    emit w.DailyViewFinal->DblClick();
    EXPECT_EQ(titles(), QStringList({"Event Type"}));
    EXPECT_EQ(seams->dialog.opened, QStringList({"DailyViewFinal:3:T"}));
}

TEST_F(FrmDialogFinalizeTest, GpsActionsSayTheDataIsNotAvailableUntilInstalled)
{
    frmDialogFinalize &w = open(3);
    // The button and the menu entry lead to the same notice, hence two prompts.
    w.cmdShowTrips->click();
    w.mnuShowGPSData->trigger();
    EXPECT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.lastText(), "GPS data is not available yet.");

    prompts.clear();
    // The answers are used up in order. The first trigger asks and ends at No, one prompt; the
    // second asks, gets Yes and goes on to the notice, two more. Together that makes the 3
    // expected.
    prompts.answer(MsgAnswer::No).answer(MsgAnswer::Yes);
    w.mnuChangeEDCUInfo->trigger();
    w.mnuChangeEDCUInfo->trigger();
    ASSERT_EQ(prompts.shown().size(), 3);
    EXPECT_EQ(prompts.shown()[0].title, "VANTO! Prompt");
    EXPECT_EQ(prompts.shown()[0].text, "Are you sure you want to view or change EDCU information?");
    EXPECT_EQ(prompts.lastText(), "GPS data is not available yet.");

    // Installed, the GPS part gets the window and the owner.
    QStringList calls;
    // Once a function is set here it is called in place of the notice. Both functions write to a
    // local list, so they are meant to be called only while this test runs.
    finalize::finalizeSeams().showGpsData = [&](frmDialogFinalize &d) {
        calls << QString("trips %1").arg(d.DailyViewFinal->ActivityDate().toString(Qt::ISODate));
    };
    finalize::finalizeSeams().showEdcuInfo = [&](QWidget *owner) {
        calls << QString("edcu %1").arg(owner == &w);
    };
    prompts.clear();
    prompts.answer(MsgAnswer::Yes);
    w.cmdShowTrips->click();
    w.mnuChangeEDCUInfo->trigger();
    EXPECT_EQ(calls, QStringList({"trips 2029-05-16", "edcu 1"}));
    // Showing the trips asks nothing; only the EDCU entry keeps its confirmation once the GPS part
    // is there.
    EXPECT_EQ(titles(), QStringList({"VANTO! Prompt"}));
}

// The controls' places at the window's sizes, in pixels at 96 DPI.
TEST_F(FrmDialogFinalizeTest, GeometryAtTheWindowsSizes)
{
    struct Case
    {
        const char *name;
        QSize area; // twips
        QRect finalView;
        QRect acceptButton;
    };
    // Each axis is scaled by itself and the result is cut to whole twips. On the full-HD screen
    // the width factor is 28800 / 10530, about 2.735, so 3600 becomes 9846; the height factor is
    // 15600 / 7835, about 1.991, so 240 becomes 477. In the last case the width is held at 5265,
    // which gives 1800 for 3600.
    const Case cases[] = {
        {"design", QSize(10530, 7835), QRect(3600, 240, 3135, 6735), QRect(120, 7200, 3495, 495)},
        {"twice the design", QSize(21060, 15670), QRect(7200, 480, 6270, 13470),
         QRect(240, 14400, 6990, 990)},
        // 1920 x 1040 pixels of area.
        {"a full-HD screen", QSize(28800, 15600), QRect(9846, 477, 8574, 13409),
         QRect(328, 14335, 9558, 985)},
        {"below half: held at half", QSize(3000, 2000), QRect(1800, 113, 1567, 3195),
         QRect(60, 3415, 1747, 234)},
    };
    const int finalIndex = 5;
    const int acceptIndex = 13;
    // layoutForArea() gives bare rectangles in the order of designControls(). The names are
    // checked first, so that a control put in between stops the test here instead of comparing the
    // wrong rectangles.
    ASSERT_EQ(finalize::designControls()[finalIndex].name, "DailyViewFinal");
    ASSERT_EQ(finalize::designControls()[acceptIndex].name, "CommandAccept");
    for (const Case &c : cases) {
        const QVector<QRect> r = finalize::layoutForArea(c.area);
        EXPECT_EQ(r[finalIndex], c.finalView) << c.name;
        EXPECT_EQ(r[acceptIndex], c.acceptButton) << c.name;
    }
    // At 96 DPI a pixel is 15 twips, and the values are rounded, not cut: 477 / 15 = 31.8 gives
    // 32, and 8574 / 15 = 571.6 gives 572.
    EXPECT_EQ(twipsToPixels(QRect(9846, 477, 8574, 13409), 96), QRect(656, 32, 572, 894));
}

TEST_F(FrmDialogFinalizeTest, TheWindowFollowsItsSize)
{
    frmDialogFinalize &w = open(3);
    // The window opens maximized; it has to be a normal one before it can be given sizes of its
    // own.
    w.setWindowState(Qt::WindowNoState);
    auto *area = control<QWidget>(&w, "DailyCalendarArea");
    const int dpi = w.logicalDpiY();
    // What the window needs around the area. Added to each size below, it makes the area, not the
    // whole window, come out at the wanted size.
    const QSize chrome = w.size() - area->size();

    for (QSize areaPx : {QSize(1400, 700), QSize(702, 522)}) {
        w.resize(areaPx + chrome);
        QApplication::processEvents();
        // The expected places are worked out from the size the area really got, after the pending
        // events have run. Indexes 13 and 5 are CommandAccept and DailyViewFinal, as checked in
        // the test above.
        const QVector<QRect> r = finalize::layoutForArea(pixelsToTwips(area->size(), dpi));
        EXPECT_EQ(w.CommandAccept->geometry(), twipsToPixels(r[13], dpi)) << areaPx.width();
        EXPECT_EQ(w.DailyViewFinal->pos(), twipsToPixels(r[5], dpi).topLeft());
        // Compared in twips, so the view must keep the exact size and not one converted back from
        // rounded pixels.
        EXPECT_EQ(w.DailyViewFinal->twipsSize(), r[5].size());
    }
    // Below half the design size the window grows back to half.
    w.resize(QSize(100, 100) + chrome);
    QApplication::processEvents();
    // One pixel is allowed for rounding. At 96 DPI half the width is 5265 twips or 351 pixels, so
    // 350 is enough; the height is 4117 - 400 = 3717 twips, about 248 pixels, so 247 is enough.
    EXPECT_GE(area->width(), twipsToPixels(10530 / 2, dpi) - 1);
    EXPECT_GE(area->height(), twipsToPixels(8235 / 2 - 400, dpi) - 1);
}

TEST_F(FrmDialogFinalizeTest, F1OpensTheDailyCalendarsTopic)
{
    frmDialogFinalize &w = open(3);
    EXPECT_EQ(helpTopicFor(&w), 1720);
    EXPECT_EQ(helpTopicFor(w.DailyViewToday), 1720) << "from a column with the focus";
}

// The close box is the Close button: with planned events left it asks
// first, and No keeps the window; Yes stores the day as begun.
TEST_F(FrmDialogFinalizeTest, TheCloseBoxActsAsClose)
{
    addActivity(1, 1, 3, "F", "00:00", "07:00");
    // This planned event is what makes closing ask; event 1 is already in the final schedule.
    addActivity(2, 1, 3, "T", "09:00", "10:00");
    frmDialogFinalize &w = open(3);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);

    prompts.answer(MsgAnswer::No);
    w.close(); // what the title bar's close box sends
    EXPECT_EQ(titles(), QStringList({"Activities left in Tentative Schedule... "}));
    EXPECT_TRUE(w.isVisible());
    // After No nothing may have been stored for the day, not even that it was begun.
    EXPECT_EQ(statusOn("2029-05-16"), "");

    prompts.answer(MsgAnswer::Yes);
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(statusOn("2029-05-16"), "I");
}
