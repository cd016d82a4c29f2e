/*
 * Drives the two arrow buttons that move an event into the final schedule, and checks both the
 * rows left in the Schedule table and the boxes the user sees. Each test stores its events before
 * it opens the window, then selects a block and presses an arrow. A tentative event changes status
 * in its own row; an any-day event keeps its planned row and gains a new current version on the
 * open day. Other tests cover what stops a move: nothing selected, rows gone, a sequence already
 * taken or incomplete details.
 */
#include "FinalizeFixture.h"

using namespace vanto;

namespace {

// Adds a compact reading of an event's history, so one list comparison shows how many versions
// exist, which is current and where each one lies.
class FinalMovesTest : public FinalizeFixture
{
protected:
    // One row of Schedule as "seq current status day".
    QStringList versionsOf(int eventId)
    {
        QStringList out;
        // Ordering by sequence fixes the order of the list, so a test can compare it whole. A
        // current final version 2 on day 3 reads "2 1 F 3"; a version in the any-day list ends in
        // 8.
        Statement st(db->ConnectionVanto(),
                     QString("SELECT Event_Sequence, Current, Activity_Status, Day FROM Schedule "
                             "WHERE Event_ID = %1 ORDER BY Event_Sequence")
                         .arg(eventId));
        while (st.step())
            out << QString("%1 %2 %3 %4")
                       .arg(st.raw(0).toInt())
                       .arg(st.raw(1).toInt())
                       .arg(st.raw(2).toString())
                       .arg(st.raw(3).toInt());
        return out;
    }
};

} // namespace

TEST_F(FinalMovesTest, ATentativeEventBecomesFinalInPlace)
{
    // Version 2 is the current one. The superseded version 1 below shows that the move leaves
    // older rows as they were.
    addActivity(5, 2, 3, "T", "09:00", "10:00");
    exec("INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
         "Event_Sequence, Current, Type, Activity_Status, Event_Type) VALUES "
         "(12, 1, '2029-05-14', 3, 5, 1, 0, 'A', 'T', 'A')");
    frmDialogFinalize &w = open(3);
    click(w.DailyViewToday, 5);
    EXPECT_EQ(w.CurrentDayView(), w.DailyViewToday);
    w.CommandCopyFromToday->click();

    EXPECT_TRUE(prompts.shown().isEmpty());
    // Still two rows: the status goes from T to F in version 2 itself, and no version 3 is added.
    EXPECT_EQ(versionsOf(5), QStringList({"1 0 T 3", "2 1 F 3"}));
    EXPECT_EQ(w.DailyViewToday->Count(), 0);
    EXPECT_EQ(w.DailyViewFinal->Count(), 1);
    EXPECT_EQ(w.DailyViewFinal->SelEventID(), -1) << "nothing selected after the move";
    // The tentative move asks no decision question, unlike the any-day move, which asks number 9.
    EXPECT_TRUE(seams->questions.asked.isEmpty());
}

TEST_F(FinalMovesTest, AnAnyDayEventGetsAFinalVersionOnTheDay)
{
    addActivity(7, 3, 8, "T", "18:00", "19:00", 1001);
    // Fills the columns addActivity leaves unset. The check below compares the two versions with
    // =, which in SQL is not true for NULL, so an unset column would fail it even when copied
    // faithfully.
    exec("UPDATE Schedule SET Location_ID = 950, Description = 'with Bo', Vehicle_ID = 1201, "
         "Travel_Required = 1, Involved_Persons = '|2|:' WHERE Event_ID = 7");
    // Differs from both the fixture's 21:00 and the 2029-05-12 20:00:00 that addActivity writes,
    // so the EntryDate check can tell a fresh stamp from a copied one.
    Clock::set(QDateTime(QDate(2029, 5, 20), QTime(21, 17, 30)));
    frmDialogFinalize &w = open(4);
    click(w.DailyViewAnyDay, 7);
    w.CommandCopyFromAnyDay->click();

    EXPECT_TRUE(prompts.shown().isEmpty());
    // The planned version 3 stays on day 8 as T and merely stops being current. The new row takes
    // sequence 3 + 1 = 4, status F and the day the window was opened for.
    EXPECT_EQ(versionsOf(7), QStringList({"3 0 T 8", "4 1 F 4"}));
    // Every other value comes from the planned version; the entry date is the
    // moment of the move.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Schedule a JOIN Schedule b ON a.Event_ID = b.Event_ID "
                     "AND a.Event_Sequence = 3 AND b.Event_Sequence = 4 WHERE "
                     "a.Group_ID = b.Group_ID AND a.Person_ID = b.Person_ID AND a.Week_Beg_Date "
                     "= b.Week_Beg_Date AND a.Vehicle_ID = b.Vehicle_ID AND a.Activity_ID = "
                     "b.Activity_ID AND a.Location_ID = b.Location_ID AND a.Type = b.Type AND "
                     "a.Event_Type = b.Event_Type AND a.Start = b.Start AND a.\"End\" = b.\"End\" "
                     "AND a.Description = b.Description AND a.Know_Act_Time = b.Know_Act_Time "
                     "AND a.Travel_Required = b.Travel_Required AND a.Involved_Persons = "
                     "b.Involved_Persons"),
              QVariant(1));
    EXPECT_EQ(scalar("SELECT EntryDate FROM Schedule WHERE Event_ID = 7 AND Event_Sequence = 4"),
              QVariant("2029-05-20 21:17:30"));
    EXPECT_EQ(seams->questions.asked, QStringList({"9:7:3"}))
        << "question 9 about the planned version";
    EXPECT_EQ(w.DailyViewAnyDay->Count(), 0);
    EXPECT_EQ(w.DailyViewFinal->Count(), 1);
}

TEST_F(FinalMovesTest, AFailedMoveStoresNothing)
{
    // A version after the selected one already holds the sequence the move
    // would give its final copy.
    addActivity(7, 3, 8, "T", "18:00", "19:00");
    // Stored as not current, so version 3 remains the one to select, while its successor 3 + 1 = 4
    // collides with this row.
    addActivity(7, 4, 8, "T", "18:00", "19:00", 1001, false);
    frmDialogFinalize &w = open(4);
    click(w.DailyViewAnyDay, 7);
    w.CommandCopyFromAnyDay->click();

    // ASSERT leaves the test if no box came up, so lastText is not asked for a box that does not
    // exist.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(
        prompts.lastText().startsWith("The activity could not be moved into the Final Schedule."));
    // Version 3 must still be current: had its flag been cleared before the copy failed, the event
    // would be left without a current version.
    EXPECT_EQ(versionsOf(7), QStringList({"3 1 T 8", "4 0 T 8"}));
    EXPECT_TRUE(seams->questions.asked.isEmpty());
    EXPECT_EQ(w.DailyViewFinal->Count(), 0);
}

TEST_F(FinalMovesTest, ArrowsWithoutASelection)
{
    addActivity(5, 1, 3, "T", "09:00", "10:00");
    addActivity(7, 1, 8, "T", "09:00", "10:00");
    frmDialogFinalize &w = open(3);
    // Each view holds an event, so the message is about the missing selection and not about an
    // empty list. Clearing the prompts makes the count of one belong to the arrow just pressed.
    for (QToolButton *arrow : {w.CommandCopyFromToday, w.CommandCopyFromAnyDay}) {
        prompts.clear();
        arrow->click();
        ASSERT_EQ(prompts.shown().size(), 1) << arrow->objectName().toStdString();
        EXPECT_EQ(prompts.lastText(), "Please Select an Activity First...");
    }
    // A selection in the other view does not count.
    click(w.DailyViewAnyDay, 7);
    prompts.clear();
    w.CommandCopyFromToday->click();
    EXPECT_EQ(prompts.lastText(), "Please Select an Activity First...");
    EXPECT_EQ(versionsOf(5), QStringList({"1 1 T 3"}));
}

TEST_F(FinalMovesTest, AnEventGoneFromTheTableIsReported)
{
    addActivity(5, 2, 3, "T", "09:00", "10:00");
    addActivity(7, 1, 8, "T", "09:00", "10:00");
    frmDialogFinalize &w = open(3);
    // Gone from the rows as they were last read.
    click(w.DailyViewToday, 5);
    exec("DELETE FROM Schedule WHERE Event_ID = 5");
    // The requery drops the deleted event from the rows held in memory, so the move cannot find it
    // there. The block was clicked beforehand because click needs a visible one.
    db->command("Schedule").requery();
    w.CommandCopyFromToday->click();
    // The text ends in event and sequence, here 5-2. The error number tells the arrows apart: 098
    // for tentative, 096 for any-day.
    EXPECT_EQ(prompts.lastText(),
              "Internal Error 098:  Please Report the Error Immediately - Event ID 5-2");

    click(w.DailyViewAnyDay, 7);
    exec("DELETE FROM Schedule WHERE Event_ID = 7");
    db->command("Schedule").requery();
    w.CommandCopyFromAnyDay->click();
    EXPECT_EQ(prompts.lastText(),
              "Internal Error 096:  Please Report the Error Immediately - Event ID 7-1");
    // With the event gone there is nothing to complete, so the dialog must stay closed.
    EXPECT_TRUE(seams->dialog.opened.isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Schedule").toInt(), 0);
}

TEST_F(FinalMovesTest, AnEventDeletedBehindTheWindowIsReportedNotStored)
{
    addActivity(5, 2, 3, "T", "09:00", "10:00");
    addActivity(7, 1, 8, "T", "09:00", "10:00");
    frmDialogFinalize &w = open(3);
    // Gone from the table while the rows still hold it.
    click(w.DailyViewToday, 5);
    exec("DELETE FROM Schedule WHERE Event_ID = 5");
    // No requery this time: the held rows still contain event 5, yet the tentative move ends in
    // the same 098 report.
    w.CommandCopyFromToday->click();
    EXPECT_EQ(prompts.lastText(),
              "Internal Error 098:  Please Report the Error Immediately - Event ID 5-2");

    click(w.DailyViewAnyDay, 7);
    exec("DELETE FROM Schedule WHERE Event_ID = 7");
    // Drops the 098 box, so the count below covers the any-day move alone. That move now reports a
    // failed move where the requeried rows gave 096.
    prompts.clear();
    w.CommandCopyFromAnyDay->click();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(
        prompts.lastText().startsWith("The activity could not be moved into the Final Schedule."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Schedule").toInt(), 0) << "no final copy left behind";
    EXPECT_TRUE(seams->questions.asked.isEmpty());
}

TEST_F(FinalMovesTest, IncompleteEventsGoToTheDialogInstead)
{
    // One incomplete event: where it lies, what it lacks, the answers given and the text of each
    // box expected, in order.
    struct Case
    {
        const char *name;
        int day; // 3 tentative, 8 any day
        // Empty is stored as a NULL start with Know_Act_Time 0.
        QString start;
        int activity;
        QList<MsgAnswer> answers;
        QStringList texts;
    };
    const QString unnamed = "You selected 'I don't know' as the activity. Are you sure you can "
                            "not enter this Information? Click Yes to confirm; click No to enter "
                            "this Information again.";
    const Case cases[] = {
        {"a tentative event without a start",
         3,
         "",
         1001,
         {},
         {"Starting time of the activity is not specified.\rPlease complete information on this "
          "event"}},
        {"an any-day event without a start",
         8,
         "",
         1001,
         {},
         {"Starting time of the activity is not specified.\rPlease complete information on this "
          "event"}},
        // No to a confirmation leaves the rule's message empty: the tentative
        // move still says to complete the event, the any-day move says nothing.
        {"a tentative unnamed activity, No",
         3,
         "09:00",
         160,
         {MsgAnswer::No},
         {unnamed, "\rPlease complete information on this event"}},
        {"an any-day unnamed activity, No", 8, "09:00", 160, {MsgAnswer::No}, {unnamed}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database. Emptying the table lets each reuse event 5, and the
        // unfiltered query at the end then finds just this case's row.
        exec("DELETE FROM Schedule");
        addActivity(5, 1, c.day, "T", c.start, "10:00", c.activity);
        db->LoadGroupData(12, 1);
        frmDialogFinalize &w = open(3);
        DailyView *side = c.day == 8 ? w.DailyViewAnyDay : w.DailyViewToday;
        click(side, 5);
        prompts.clear();
        seams->dialog.opened.clear();
        // Answers must be in place before the click, because the box comes up while the click is
        // being handled.
        for (MsgAnswer a : c.answers)
            prompts.answer(a);
        (c.day == 8 ? w.CommandCopyFromAnyDay : w.CommandCopyFromToday)->click();
        EXPECT_EQ(prompts.shownTexts(), c.texts);
        // Nothing follows the last colon: the empty event type asks the dialog to edit the event.
        EXPECT_EQ(seams->dialog.opened,
                  QStringList({QString("%1:%2:").arg(side->objectName()).arg(side->DayNumber())}));
        // Status, current flag and day run together: T13 for an untouched tentative event, T18 for
        // an any-day one.
        EXPECT_EQ(scalar("SELECT Activity_Status || Current || Day FROM Schedule"),
                  QVariant(QString("T1%1").arg(c.day)))
            << "not moved";
    }
}

TEST_F(FinalMovesTest, AnUnnamedActivityConfirmedMoves)
{
    addActivity(5, 1, 3, "T", "09:00", "10:00", 160);
    frmDialogFinalize &w = open(3);
    click(w.DailyViewToday, 5);
    // Activity 160 brings up the confirmation. Yes lets the move go on, so the same row turns F,
    // where No would open the dialog and leave it T.
    prompts.answer(MsgAnswer::Yes);
    w.CommandCopyFromToday->click();
    EXPECT_EQ(titles(), QStringList({"No Activity Name"}));
    EXPECT_EQ(versionsOf(5), QStringList({"1 1 F 3"}));
}
