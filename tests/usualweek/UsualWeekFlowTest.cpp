/*
 * Tests the offer of a usual week through the main window, from the routine in the database to the
 * stored plans. The fixture writes one member's routine, loads it and connects the calendar's
 * hooks to the offer. A test first puts a function in drivers under the dialog's class name, then
 * opens the calendar; that function plays the member while the dialog is up. What came of it is
 * read back with SQL, from shownDialogs and from the window's own menu and day views.
 */
#include "../entry/event/DialogDriver.h"

#include "entry/event/ShowEventDialog.h"
#include "usualweek/UsualWeekOffer.h"
#include "usualweek/frmDialogUsualWeek.h"
#include "weekly/CalendarSeams.h"
#include "weekly/frmMain.h"

#include <DailyView.h>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTest>
#include <QuivaEvent.h>

using namespace vanto;
using entry::frmDialogEvent;
using usualweek::frmDialogUsualWeek;

namespace {

// Bo (member 2 of household 12) told the interview his routine and has not
// planned the week of 14 May 2029 yet; he opens the calendar the Sunday
// evening before it.
class UsualWeekFlowTest : public EventFixture
{
protected:
    // The base fixture comes first because exec and db need its database. The routine is inserted
    // before LoadGroupData, so that the load finds it there.
    void SetUp() override
    {
        EventFixture::SetUp();
        setEventDialog(&dialog);
        Clock::set(QDateTime(QDate(2029, 5, 13), QTime(20, 0)));
        // Work (115) has Monday, Wednesday and Friday, sports (152) Tuesday and Thursday. Sleep
        // (161) and eating at home (162) have a time but NULL for fixed days and no day set, and
        // the test below still expects them throughout the week. 146 has neither days nor a time
        // and gives no line.
        exec("INSERT INTO User_Activities (Group_ID, Person_ID, Activity_ID, Has_fixed_days, "
             "Has_fixed_Time, Typical_Start, Typical_End, Typical_Involved_Persons, "
             "Typical_Day_Monday, Typical_Day_Tuesday, Typical_Day_Wednesday, "
             "Typical_Day_Thursday, Typical_Day_Friday) VALUES "
             "(12, 2, 115, 1, 1, '09:00:00', '14:00:00', '|3|:', 1, 0, 1, 0, 1), "
             "(12, 2, 152, 1, 1, '18:00:00', '19:00:00', NULL, 0, 1, 0, 1, 0), "
             "(12, 2, 161, NULL, 1, '22:30:00', '06:45:00', NULL, 0, 0, 0, 0, 0), "
             "(12, 2, 162, NULL, 1, '18:30:00', '19:15:00', NULL, 0, 0, 0, 0, 0), "
             "(12, 2, 146, 0, 0, NULL, NULL, NULL, 0, 0, 0, 0, 0)");
        // Only work gets a place, so it is the only activity with a trip to it.
        exec("INSERT INTO User_Act_Loc (Group_ID, Person_ID, Activity_ID, Location_ID) VALUES "
             "(12, 2, 115, 950)");
        // This mode is what makes the offer contain trips; they read "by bus" and are stored with
        // m5.
        exec("INSERT INTO User_Modes (Group_ID, Person_ID, Mode_Id) VALUES (12, 2, 5)");
        household().CurrentPersonId = 2;
        db->LoadGroupData(12, 2);
        auto &hooks = weekly::calendarSeams();
        // The flag separates the offer made as the calendar opens, which is not repeated once
        // answered, from the one in the Edit menu, which can be asked for again.
        hooks.offerUsualWeek = [](QWidget *owner, bool onOpening) {
            return onOpening ? usualweek::OfferUsualWeekOnOpening(owner)
                             : usualweek::OfferUsualWeekFromMenu(owner);
        };
        hooks.usualWeekAvailable = usualweek::usualWeekAvailable;
    }

    // The window goes while the database and the hooks are still there. The hooks are shared by
    // the whole program, so they are cleared to keep this offer out of tests that run later.
    void TearDown() override
    {
        window.reset();
        weekly::calendarSeams().offerUsualWeek = nullptr;
        weekly::calendarSeams().usualWeekAvailable = nullptr;
        EventFixture::TearDown();
    }

    // Each call replaces the former window, which is how a test opens the calendar a second time.
    // Events are processed before returning, so the checks that follow can count on the offer
    // having been shown and answered.
    void openCalendar()
    {
        window = std::make_unique<frmMain>();
        window->Load();
        window->show();
        QCoreApplication::processEvents();
    }

    // The member's current plans as sqlite3 lists them: day, start, type,
    // activity, place, mode; and which of them were suggested.
    QString plans()
    {
        // One word per plan: 1@08:45T1001:101m5 is day 1, 08:45, a trip with activity 1001,
        // location 101 and mode 5. Joining with || gives NULL if one part is NULL, and
        // group_concat leaves such a row out, so a plan without a location or mode would be
        // missing here.
        return scalar("SELECT group_concat(v, ' ') FROM (SELECT Day || '@' || "
                      "substr(Start, 1, 5) || Event_Type || Activity_ID || ':' || Location_ID "
                      "|| 'm' || Mode_Id AS v FROM Schedule WHERE Person_ID = 2 AND Current = 1 "
                      "AND Activity_Status = 'T' AND Type = 'A' AND Event_Sequence = 1 "
                      "ORDER BY Event_ID)")
            .toString();
    }

    QString suggestedRows()
    {
        // Gives the event's number and the activity it was suggested for. A trip counts under the
        // activity it leads to, so work and its trip appear as 2>115 3>115. The join drops
        // suggestions that have no event in Schedule.
        return scalar("SELECT group_concat(v, ' ') FROM (SELECT s.Event_ID || '>' || "
                      "s.Activity_ID AS v FROM Suggested_Events s JOIN Schedule e ON "
                      "e.Group_ID = s.Group_ID AND e.Person_ID = s.Person_ID AND e.Event_ID = "
                      "s.Event_ID AND e.Event_Sequence = 1 WHERE s.Group_ID = 12 AND "
                      "s.Person_ID = 2 ORDER BY s.Event_ID)")
            .toString();
    }

    // Must be called before EditEvent, which brings the dialog up.
    void onEventDriver(std::function<void(frmDialogEvent &)> fill)
    {
        drivers["frmDialogEvent"] = fillThenOk(std::move(fill));
    }

    void clickEvent(int day, int eventId)
    {
        // Adds the day to a failure reported from inside clickBlock.
        SCOPED_TRACE(testing::Message() << "day " << day);
        clickBlock(*window->DailyViews(day), eventId);
    }

    // Asks the style where it draws the indicator and clicks the middle of it. Without a position
    // the click would go to the middle of the whole widget, which may be far from the box in a
    // wide row.
    static void clickTickBox(QCheckBox *box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect tick = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, tick.center());
    }

    // Handed to setEventDialog by address, so it is declared before window and outlives it.
    entry::ActivityInformationDialog dialog;
    std::unique_ptr<frmMain> window;
};

// The offer has 27 lines: 14 for sleep, 6 for work and its trips, 2 for sports and 5 for meals.
// One is unticked, so 26 plans are stored.
TEST_F(UsualWeekFlowTest, AcceptedWithOneActivityUnticked)
{
    QStringList lines;
    QString leftOut;
    // Runs while openCalendar is busy with the dialog. The texts are copied into the test's own
    // variables because they are checked only after that call returns.
    drivers["frmDialogUsualWeek"] = [&](QDialog &d) {
        auto &w = static_cast<frmDialogUsualWeek &>(d);
        w.show();
        // An ASSERT in here leaves only this function; the test itself goes on after openCalendar.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        for (QCheckBox *box : w.CheckSuggested) {
            EXPECT_TRUE(box->isChecked());
            lines << box->text();
        }
        leftOut = w.LabelLeftOut->text();
        // The first sports line is Tuesday's.
        QCheckBox *tuesdaySports = nullptr;
        // The lines come in the order of the week, so the first match is the earlier of the two
        // sports days.
        for (QCheckBox *box : w.CheckSuggested)
            if (!tuesdaySports && box->text().contains("Sports"))
                tuesdaySports = box;
        ASSERT_NE(tuesdaySports, nullptr);
        clickTickBox(tuesdaySports);
        EXPECT_FALSE(tuesdaySports->isChecked());
        QTest::mouseClick(w.OKButton, Qt::LeftButton);
    };
    openCalendar();
    EXPECT_EQ(shownDialogs, QStringList({"frmDialogUsualWeek"}));
    // Sleep in two pieces each day, work Monday, Wednesday and Friday after a
    // bus trip to the library (from where he sleeps, which he did not say),
    // sports on Tuesday and Thursday where it keeps the time of eating at home.
    EXPECT_EQ(lines.size(), 14 + 3 * 2 + 2 + 5);
    EXPECT_TRUE(lines.contains("09:00 - 14:00   Working at the usual workplace   at Halden "
                               "Library, 4 Quay St   with Cy Lind"))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("08:45   Trip by bus, about 15 min   to Halden Library, 4 Quay St"
                               "   with Cy Lind"))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("00:00 - 06:45   Sleeping   at an unknown place"))
        << lines.join('\n').toStdString();
    // Sports from 18:00 to 19:00 last 60 minutes and the meal 45, so the longer one keeps the time
    // and the meal is listed as left out.
    EXPECT_TRUE(leftOut.contains("Tuesday 18:30 - 19:15   Eating at home (overlaps Sports or "
                                 "exercise)"))
        << leftOut.toStdString();

    // Stored as ordinary plans, in one piece with the rows naming where they
    // came from; the unticked sports left Tuesday evening free.
    EXPECT_EQ(scalar("SELECT count(*) FROM Schedule WHERE Person_ID = 2").toInt(),
              lines.size() - 1);
    // Monday's five plans and the first of Tuesday. Ordering by Event_ID also shows that numbers
    // were given out by day and start time.
    EXPECT_EQ(plans().split(' ').mid(0, 6).join(' '),
              "1@00:00A161:101m0 1@08:45T1001:101m5 1@09:00A115:950m0 1@18:30A162:101m0 "
              "1@22:30A161:101m0 2@00:00A161:101m0");
    // Thursday's sports are still there, so unticking took away one line and not the activity.
    EXPECT_FALSE(plans().contains("2@18:00")) << plans().toStdString();
    EXPECT_TRUE(plans().contains("4@18:00A152:101m0")) << plans().toStdString();
    EXPECT_EQ(suggestedRows().split(' ').size(), lines.size() - 1);
    EXPECT_TRUE(suggestedRows().startsWith("1>161 2>115 3>115 4>162"))
        << suggestedRows().toStdString();
    EXPECT_EQ(scalar("SELECT Accepted FROM Usual_Week_Offers WHERE Person_ID = 2").toInt(), 1);
    EXPECT_TRUE(questions.asked.isEmpty());
    EXPECT_EQ(window->DailyViews(1)->Count(), 5);

    // Thursday's sports end at 7:45 instead: asked about as any plan.
    const int sports = scalar("SELECT Event_ID FROM Schedule WHERE Person_ID = 2 AND Day = 4 AND "
                              "Activity_ID = 152")
                           .toInt();
    // The time is entered as 7:45 with false as the last argument and is stored as 19:45.
    onEventDriver([](frmDialogEvent &e) { setTime(&e, "End", 7, 45, false); });
    window->SelectDay(4);
    clickEvent(4, sports);
    window->EditEvent();
    EXPECT_EQ(questions.asked, QList<QList<int>>({{2, sports, 1}}));
    // The row that is now current has Type M, where the accepted offer had stored A.
    EXPECT_EQ(scalar(QString("SELECT \"End\" || Type FROM Schedule WHERE Event_ID = %1 AND "
                             "Current = 1")
                         .arg(sports))
                  .toString(),
              "19:45:00M");
}

// Cancelling stores no plans, yet the offer counts as answered: opening again shows nothing, while
// the menu still brings it up.
TEST_F(UsualWeekFlowTest, CancelledOfferIsNotRepeatedButStaysInTheEditMenu)
{
    drivers["frmDialogUsualWeek"] = [](QDialog &d) {
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(static_cast<frmDialogUsualWeek &>(d).CancelButton, Qt::LeftButton);
    };
    openCalendar();
    EXPECT_EQ(shownDialogs, QStringList({"frmDialogUsualWeek"}));
    EXPECT_EQ(scalar("SELECT count(*) FROM Schedule").toInt(), 0);
    EXPECT_EQ(scalar("SELECT Accepted FROM Usual_Week_Offers WHERE Person_ID = 2").toInt(), 0);

    openCalendar();
    EXPECT_EQ(shownDialogs.size(), 1);
    // The menu decides whether the entry is enabled as it is about to open. The signal is emitted
    // by hand because no menu is really opened here.
    emit window->MenuEdit->aboutToShow();
    EXPECT_TRUE(window->MenuUsualWeek->isEnabled());
    // The same driver is still in place, so this second dialog is cancelled as well.
    window->MenuUsualWeek->trigger();
    EXPECT_EQ(shownDialogs.size(), 2);

    // Once a day has a final event the week is no longer planned from scratch.
    exec("INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
         "Event_Sequence, Current, Activity_Status, Event_Type) VALUES (12, 2, '2029-05-14', 1, "
         "90, 1, 1, 'F', 'A')");
    // The row went in by SQL, which tells the window nothing; the entry changes only when the menu
    // is about to open again.
    emit window->MenuEdit->aboutToShow();
    EXPECT_FALSE(window->MenuUsualWeek->isEnabled());
}

// The setting has to be in the file before the calendar opens. It stops both ways to the offer,
// the one on opening and the one in the menu.
TEST_F(UsualWeekFlowTest, StaffTurnTheOfferOff)
{
    QSettings ini(dir.filePath("vanto.ini"), QSettings::IniFormat);
    ini.setValue("Survey/SuggestUsualWeek", false);
    // Writes the value to disk now, where another QSettings object can read it.
    ini.sync();
    openCalendar();
    EXPECT_TRUE(shownDialogs.isEmpty());
    emit window->MenuEdit->aboutToShow();
    EXPECT_FALSE(window->MenuUsualWeek->isEnabled());
}

} // namespace
