#include "DialogDriver.h"
#include "Gestures.h"

#include "entry/event/ShowEventDialog.h"
#include "entry/repeat/RepeatSplitDialogs.h"
#include "entry/repeat/frmDialogCopy.h"
#include "entry/repeat/frmDialogSplit.h"
#include "weekly/CalendarSeams.h"
#include "weekly/frmMain.h"

#include <DailyView.h>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QuivaEvent.h>

using namespace vanto;
using entry::frmDialogEvent;

namespace {

// The weekly calendar with the real Activity Information, repeat and split
// dialogs behind its seams, driven as a member would use them.
class WeeklyCalendarFlowTest : public EventFixture
{
protected:
    void SetUp() override
    {
        EventFixture::SetUp();
        // Sunday evening before the survey week: nothing to finalize yet.
        Clock::set(QDateTime(QDate(2029, 5, 13), QTime(20, 0)));
        setEventDialog(&dialog);
        weekly::calendarSeams().showRepeatDialog = entry::ShowRepeatDialog;
        weekly::calendarSeams().showSplitDialog = entry::ShowSplitDialog;
        window = std::make_unique<frmMain>();
        window->Load();
        window->show();
    }

    void TearDown() override
    {
        window.reset();
        EventFixture::TearDown();
    }

    // The member fills the Activity Information dialog and presses OK.
    void onEventDialog(std::function<void(frmDialogEvent &)> fill)
    {
        drivers["frmDialogEvent"] = fillThenOk(std::move(fill));
    }

    void clickEvent(int day, int eventId)
    {
        SCOPED_TRACE(testing::Message() << "day " << day);
        clickBlock(*window->DailyViews(day), eventId);
    }

    // The post office, 9 to 10 at the library, added to that day through the
    // Activity Information dialog.
    void addPostOffice(int day)
    {
        activityChoices = {901};
        locationChoices = {950};
        onEventDialog([](frmDialogEvent &d) {
            d.CommandSelectActivity->click();
            d.CommandSelectLocations->click();
            QTest::mouseClick(d.OptionTimeKnown, Qt::LeftButton, {},
                              d.OptionTimeKnown->rect().center());
            ASSERT_TRUE(d.OptionTimeKnown->isChecked());
            setTime(&d, "Beg", 9, 0, true);
            setTime(&d, "End", 10, 0, true);
        });
        window->SelectDay(day);
        window->AddActivity();
    }

    QString rows()
    {
        return scalar("SELECT group_concat(v, ' ') FROM (SELECT Event_ID || '/' || "
                      "Event_Sequence || Type || Current || 'd' || Day || Event_Type AS v FROM "
                      "Schedule ORDER BY Event_ID, Event_Sequence)")
            .toString();
    }

    entry::ActivityInformationDialog dialog;
    std::unique_ptr<frmMain> window;
};

TEST_F(WeeklyCalendarFlowTest, AWeekOfPlanning)
{
    frmMain &w = *window;

    // Add an activity on Tuesday: the post office, 9 to 10 at the library.
    addPostOffice(2);
    EXPECT_EQ(w.DailyViews(2)->Count(), 1);

    // Add a trip on Wednesday by double-clicking the column: No means travel.
    prompts.answer(MsgAnswer::No);
    onEventDialog([](frmDialogEvent &d) {
        type(&d, "txtOrigin", "home");
        type(&d, "txtDestination", "post office");
        setTime(&d, "Travel", 8, 40, true);
        choose(&d, "ComboTravelDurationMin", "15");
    });
    w.SelectDay(3);
    emit w.DailyViews(3)->DblClick();
    EXPECT_EQ(prompts.shown().value(0).title, "Event Type");
    EXPECT_EQ(w.DailyViews(3)->Count(), 1);
    EXPECT_EQ(rows(), "1/1A1d2A 2/1A1d3T");

    // Edit the activity's end: a new version and question 2 about the old one.
    onEventDialog([](frmDialogEvent &d) { setTime(&d, "End", 10, 30, true); });
    clickEvent(2, 1);
    w.EditEvent();
    EXPECT_EQ(questions.asked, QList<QList<int>>({{2, 1, 1}}));

    // Edit the trip: bus instead of walking asks question 11.
    onEventDialog([](frmDialogEvent &d) { choose(&d, "DataComboTravelMode", "Bus"); });
    clickEvent(3, 2);
    w.EditEvent();
    EXPECT_EQ(questions.asked.last(), QList<int>({11, 2, 1}));
    EXPECT_EQ(rows(), "1/1A0d2A 1/2M1d2A 2/1A0d3T 2/2M1d3T");

    // Move the activity to Thursday: both columns are reloaded, question 3.
    onEventDialog([](frmDialogEvent &d) { choose(&d, "ComboDay", "Thursday"); });
    clickEvent(2, 1);
    w.EditEvent();
    EXPECT_EQ(questions.asked.last(), QList<int>({3, 1, 2}));
    EXPECT_EQ(w.DailyViews(2)->Count(), 0);
    EXPECT_EQ(w.DailyViews(4)->Count(), 1);

    // Cancel the trip: question 1 first, then the "D" version.
    clickEvent(3, 2);
    w.DeleteSelectedActivity();
    EXPECT_EQ(questions.asked.last(), QList<int>({1, 2, 2}));
    EXPECT_EQ(w.DailyViews(3)->Count(), 0);

    // Repeat the activity to Monday and Friday.
    drivers["frmDialogCopy"] = [](QDialog &d) {
        auto &dlg = static_cast<entry::frmDialogCopy &>(d);
        dlg.show();
        clickCheckBox(dlg.ListDays, 0);
        clickCheckBox(dlg.ListDays, 4);
        QTest::mouseClick(dlg.OKButton, Qt::LeftButton);
    };
    clickEvent(4, 1);
    w.MenuCopyActivity->trigger(); // Edit / Repeat Event, Ctrl+R
    EXPECT_EQ(w.DailyViews(1)->Count(), 1);
    EXPECT_EQ(w.DailyViews(5)->Count(), 1);

    // Split Monday's copy at 9:45.
    drivers["frmDialogSplit"] = [](QDialog &d) {
        auto &dlg = static_cast<entry::frmDialogSplit &>(d);
        dlg.ComboSplitMin->setCurrentIndex(dlg.ComboSplitMin->findText("45"));
        dlg.OKButton->click();
    };
    clickEvent(1, 3);
    w.Command2->click(); // the tool strip's split button
    EXPECT_EQ(w.DailyViews(1)->Count(), 2);

    EXPECT_EQ(shownDialogs,
              QStringList({"frmDialogEvent", "frmDialogEvent", "frmDialogEvent", "frmDialogEvent",
                           "frmDialogEvent", "frmDialogCopy", "frmDialogSplit"}));
    EXPECT_EQ(rows(), "1/1A0d2A 1/2M0d2A 1/3M1d4A 2/1A0d3T 2/2M0d3T 2/3D0d3T 3/1N0d1A "
                      "4/1N1d5A 5/1S1d1A 6/1S1d1A");
    EXPECT_EQ(scalar("SELECT group_concat(Start || '-' || \"End\", ' ') FROM Schedule WHERE "
                     "Event_ID IN (5, 6)"),
              QVariant("09:00:00-09:45:00 09:45:00-10:30:00"));
    EXPECT_EQ(questions.ids(), QList<int>({2, 11, 3, 1}));

    // For a look afterwards: the calendar's picture and the survey file.
    const QString shots = QString::fromUtf8(qgetenv("VANTO_SHOTS"));
    if (!shots.isEmpty()) {
        w.grab().save(shots + "/weekly-after-planning.png");
        QFile::remove(shots + "/planning.mdb");
        QFile::copy(path, shots + "/planning.mdb");
    }
}

// After a repeat or a split reloads the columns, only the column of the
// selected day (if any) is painted as chosen.
TEST_F(WeeklyCalendarFlowTest, HighlightFollowsTheSelectedDayAfterRepeatAndSplit)
{
    frmMain &w = *window;
    const auto highlighted = [&w] {
        QList<int> days;
        for (int k = 1; k <= 8; ++k) {
            if (w.DailyViews(k)->BackColor() == 0x80000018u) // the selected day's colour
                days.append(k);
        }
        return days;
    };
    addPostOffice(4);
    ASSERT_EQ(w.DailyViews(4)->Count(), 1);

    // The dialogs run modally as they do for the member, over the active
    // calendar, so focus leaves the calendar and comes back.
    drivers["frmDialogCopy"] = [](QDialog &d) {
        auto &dlg = static_cast<entry::frmDialogCopy &>(d);
        QTimer::singleShot(50, &dlg, [&dlg] {
            clickCheckBox(dlg.ListDays, 1);
            QTest::mouseClick(dlg.OKButton, Qt::LeftButton);
        });
        dlg.exec();
    };
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    clickEvent(4, 1);
    ASSERT_EQ(highlighted(), QList<int>({4}));
    w.MenuCopyActivity->trigger();
    QTest::qWait(100);
    ASSERT_EQ(w.DailyViews(2)->Count(), 1);
    const QList<int> afterRepeat =
        w.SelectedDay > 0 ? QList<int>({int(w.SelectedDay)}) : QList<int>();
    EXPECT_EQ(highlighted(), afterRepeat) << "after Repeat, SelectedDay " << w.SelectedDay;

    drivers["frmDialogSplit"] = [](QDialog &d) {
        auto &dlg = static_cast<entry::frmDialogSplit &>(d);
        QTimer::singleShot(50, &dlg, [&dlg] {
            dlg.ComboSplitMin->setCurrentIndex(dlg.ComboSplitMin->findText("30"));
            dlg.OKButton->click();
        });
        dlg.exec();
    };
    clickEvent(2, 2);
    w.Command2->click();
    QTest::qWait(100);
    ASSERT_EQ(w.DailyViews(2)->Count(), 2);
    const QList<int> afterSplit =
        w.SelectedDay > 0 ? QList<int>({int(w.SelectedDay)}) : QList<int>();
    EXPECT_EQ(highlighted(), afterSplit) << "after Split, SelectedDay " << w.SelectedDay;
}

} // namespace
