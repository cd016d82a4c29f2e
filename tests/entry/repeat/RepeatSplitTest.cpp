/*
 * Tests repeating and splitting a scheduled activity, mostly through the two dialogs and partly
 * through the functions below them. Each fixture test starts from a single event, 3/2, which is
 * loaded into the schedule rows and selected there, because the dialogs and RepeatEvent are given
 * those rows and no event number. Results are read back from the Schedule table as text, so what
 * counts is what was stored and not what a dialog shows. Refusals are recognised by the prompts
 * collected during the test.
 */
#include "EventFixture.h"
#include "Gestures.h"

#include "entry/repeat/RepeatSplit.h"
#include "entry/repeat/frmDialogCopy.h"
#include "entry/repeat/frmDialogSplit.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vanto;

namespace {

class RepeatSplitTest : public EventFixture
{
protected:
    void SetUp() override
    {
        EventFixture::SetUp();
        // Monday 9:00 to 11:00 at the library, entered on Sunday evening.
        addEvent(3, 2,
                 "Day, Current, Type, Activity_Status, Event_Type, Activity_ID, Location_ID, "
                 "Start, \"End\", Know_Act_Time, Duration, Description, EntryDate",
                 "1, 1, 'M', 'T', 'A', 901, 950, '09:00:00', '11:00:00', 1, 120, 'stamps', "
                 "'2029-05-13 20:00:00'");
        // The rows are loaded after the insert, and the selection is made in the loaded rows. A
        // test that changes the table by SQL afterwards has to repeat both steps.
        db->LoadGroupData(12, 1);
        ASSERT_EQ(FindSelectedEvent(scheduleRows(), 3, 2), 1);
    }

    // Evaluates an SQL expression for each event and joins the results with spaces. The inner
    // query sorts by Event_ID and Event_Sequence, so an expected text can list the rows in a fixed
    // order, 3/2 before 4/1.
    QString rows(const QString &columns)
    {
        return scalar("SELECT group_concat(v, ' ') FROM (SELECT " + columns +
                      " AS v FROM Schedule ORDER BY Event_ID, Event_Sequence)")
            .toString();
    }

    void savePicture(QWidget &w, const QString &name)
    {
        const QString dir = QString::fromUtf8(qgetenv("VANTO_SHOTS"));
        // Without VANTO_SHOTS in the environment nothing is written, so an ordinary run leaves no
        // pictures behind.
        if (!dir.isEmpty())
            w.grab().save(dir + "/" + name + ".png");
    }
};

TEST_F(RepeatSplitTest, RepeatAddsOneNewEventPerCheckedDay)
{
    entry::frmDialogCopy dlg(scheduleRows());
    EXPECT_EQ(dlg.windowTitle(), "Repeat Activity");
    EXPECT_EQ(dlg.LabelDescription->text(),
              "Check the days on which Post office will be repeated. Don't check Monday, because "
              "it is already on.");
    QStringList days;
    for (int i = 0; i < dlg.ListDays->count(); ++i)
        days << dlg.ListDays->item(i)->text();
    EXPECT_EQ(days, QStringList({"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                                 "Sunday", "(Any Day)"}));
    dlg.show();
    // Rows count from 0 and days from 1, so row 3 is Thursday, day 4.
    clickCheckBox(dlg.ListDays, 3);
    clickCheckBox(dlg.ListDays, 0); // its own day: a duplicate
    // A day highlighted by its name is not ticked; Space ticks it, and a
    // second click on a box unticks it again.
    clickRowText(dlg.ListDays, 6);
    // The click on the name makes row 1 the current one, which is the row that Space then ticks.
    // Row 6 was only highlighted and must be missing from the result.
    clickRowText(dlg.ListDays, 1);
    QTest::keyClick(dlg.ListDays, Qt::Key_Space);
    clickCheckBox(dlg.ListDays, 5);
    clickCheckBox(dlg.ListDays, 5);
    // Rows 0, 1 and 3 end up ticked. They come back as day numbers one higher, in list order
    // although Thursday was ticked first.
    EXPECT_EQ(dlg.CheckedDays(), QList<int>({1, 2, 4}));
    savePicture(dlg, "frmDialogCopy");
    QTest::mouseClick(dlg.OKButton, Qt::LeftButton);

    // The original row stays as it was. The copies take the next event numbers, 4 to 6, start at
    // sequence 1 with type N, and keep the times but not the entry date. Monday gets a copy as
    // well, although the original is already on it.
    EXPECT_EQ(rows("Event_ID || '/' || Event_Sequence || Type || Current || 'd' || Day || ' ' || "
                   "Start || '-' || \"End\" || ' ' || EntryDate"),
              "3/2M1d1 09:00:00-11:00:00 2029-05-13 20:00:00 "
              "4/1N1d1 09:00:00-11:00:00 2029-05-16 14:00:00 "
              "5/1N1d2 09:00:00-11:00:00 2029-05-16 14:00:00 "
              "6/1N1d4 09:00:00-11:00:00 2029-05-16 14:00:00");
    EXPECT_TRUE(questions.asked.isEmpty());
}

TEST_F(RepeatSplitTest, RepeatOfAnAnyDayEventAndCancel)
{
    // Day 8 is the eighth entry of the list, "(Any Day)". The update goes straight to the table,
    // so the rows are loaded and the event is selected again before the dialog reads them.
    exec("UPDATE Schedule SET Day = 8");
    db->LoadGroupData(12, 1);
    ASSERT_EQ(FindSelectedEvent(scheduleRows(), 3, 2), 1);
    entry::frmDialogCopy dlg(scheduleRows());
    EXPECT_TRUE(dlg.LabelDescription->text().contains("Don't check Any Day, because"));
    dlg.show();
    clickCheckBox(dlg.ListDays, 2);
    QTest::mouseClick(dlg.CancelButton, Qt::LeftButton);
    // A day was ticked before Cancel, so a count of one shows that ticks alone store nothing.
    EXPECT_EQ(scalar("SELECT count(*) FROM Schedule"), QVariant(1));
}

TEST_F(RepeatSplitTest, RepeatStoresAllDaysOrNone)
{
    // The household has numbered almost every event it can: the second copy
    // would need a number past the largest.
    addEvent(32766, 1, "Day, Current, Type", "3, 0, 'D'");
    db->LoadGroupData(12, 1);
    ASSERT_EQ(FindSelectedEvent(scheduleRows(), 3, 2), 1);
    // The copy for day 2 could still be 32767, but the one for day 4 would need 32768. The first
    // copy must not survive the failure of the second, so the count stays at the two events that
    // were there before.
    EXPECT_FALSE(entry::RepeatEvent(scheduleRows(), {2, 4}));
    EXPECT_EQ(scalar("SELECT count(*) FROM Schedule"), QVariant(2));
    EXPECT_EQ(prompts.shown().size(), 1);
}

TEST_F(RepeatSplitTest, SplitCutsTheEventInTwo)
{
    entry::frmDialogSplit dlg(scheduleRows());
    EXPECT_EQ(dlg.windowTitle(), "Split Activity");
    EXPECT_EQ(dlg.LabelTime->text(), "This activity is scheduled from 9:00 am to 11:00 am.");
    EXPECT_EQ(dlg.LabelDescription->text(), "stamps");
    // The dialog opens at the event's own start, 9:00 am, which is not yet an acceptable split
    // time.
    EXPECT_EQ(dlg.ComboSplitHr->currentText(), "9");
    EXPECT_EQ(dlg.ComboSplitMin->currentText(), "00");
    EXPECT_TRUE(dlg.OptionSplitAM->isChecked());
    EXPECT_EQ(dlg.ComboSplitHr->count(), 12);
    EXPECT_EQ(dlg.ComboSplitMin->count(), 12);
    savePicture(dlg, "frmDialogSplit");
    // Only the hour changes. Minute 00 and AM stay from the start time, which makes the split
    // 10:00.
    dlg.ComboSplitHr->setCurrentIndex(dlg.ComboSplitHr->findText("10"));
    dlg.OKButton->click();

    // The original is kept but is no longer current. The two parts are new events of type S that
    // meet at 10:00 and carry over the original's entry date.
    EXPECT_EQ(rows("Event_ID || '/' || Event_Sequence || Type || Current || ' ' || Start || '-' "
                   "|| \"End\" || ' ' || Duration || ' ' || EntryDate"),
              "3/2M0 09:00:00-11:00:00 120 2029-05-13 20:00:00 "
              "4/1S1 09:00:00-10:00:00 120 2029-05-13 20:00:00 "
              "5/1S1 10:00:00-11:00:00 120 2029-05-13 20:00:00");
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(questions.asked.isEmpty());
}

TEST_F(RepeatSplitTest, SplitTimeMustLieInsideTheEvent)
{
    struct Case
    {
        const char *what;
        const char *hour, *minute;
        bool am;
        QString update;
    };
    // Hours are on the 12-hour clock: 1 with PM is 13:00, past the end at 11:00, and 12 with AM is
    // 00:00, before the start at 9:00. The "no end" case has to stay last, because its update
    // remains in the table for whatever follows.
    const QList<Case> cases{
        {"at the start", "9", "00", true, ""},
        {"at the end", "11", "00", true, ""},
        {"after it", "1", "00", false, ""},
        {"midnight is the start of the day", "12", "00", true, ""},
        {"no end", "10", "00", true, "UPDATE Schedule SET \"End\" = NULL"},
    };
    for (const Case &c : cases) {
        if (!c.update.isEmpty()) {
            exec(c.update);
            db->LoadGroupData(12, 1);
            ASSERT_EQ(FindSelectedEvent(scheduleRows(), 3, 2), 1);
        }
        // Cleared for each case, so that the count of one below belongs to this attempt alone.
        prompts.clear();
        entry::frmDialogSplit dlg(scheduleRows());
        dlg.ComboSplitHr->setCurrentIndex(dlg.ComboSplitHr->findText(c.hour));
        dlg.ComboSplitMin->setCurrentIndex(dlg.ComboSplitMin->findText(c.minute));
        (c.am ? dlg.OptionSplitAM : dlg.OptionSplitPM)->setChecked(true);
        dlg.OKButton->click();
        ASSERT_EQ(prompts.shown().size(), 1) << c.what;
        EXPECT_EQ(prompts.shown()[0].title, "Split Time Error") << c.what;
        EXPECT_EQ(prompts.shown()[0].text,
                  "Please select a time between start and end times of the event.");
        EXPECT_EQ(scalar("SELECT count(*) FROM Schedule"), QVariant(1)) << c.what;
    }
}

// Both limits are excluded, since a split at 9:00 or 11:00 would leave one part without any
// length. An unknown start or end, passed as a null QVariant, gives false for whatever time is
// asked about.
TEST(SplitTimeRule, StrictlyInside)
{
    const QVariant nine = QTime(9, 0), eleven = QTime(11, 0);
    EXPECT_TRUE(entry::isSplitTimeInside(nine, eleven, QTime(9, 5)));
    EXPECT_TRUE(entry::isSplitTimeInside(nine, eleven, QTime(10, 55)));
    EXPECT_FALSE(entry::isSplitTimeInside(nine, eleven, QTime(9, 0)));
    EXPECT_FALSE(entry::isSplitTimeInside(nine, eleven, QTime(11, 0)));
    EXPECT_FALSE(entry::isSplitTimeInside(QVariant(), eleven, QTime(10, 0)));
    EXPECT_FALSE(entry::isSplitTimeInside(nine, QVariant(), QTime(10, 0)));
    EXPECT_TRUE(entry::isSplitTimeInside(nine, QTime(23, 59, 59), QTime(23, 55)));
}

} // namespace
