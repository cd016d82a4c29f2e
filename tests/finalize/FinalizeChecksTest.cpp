#include "FinalizeFixture.h"

using namespace vanto;

namespace {

class FinalizeChecksTest : public FinalizeFixture
{
};

enum class Button
{
    Accept,
    Close
};

// Times are "HH:MM"; addActivity appends the seconds.
struct Span
{
    QString start;
    QString end;
};

// One state of the day and its expected outcome. Any-day events are stored on day 8 whatever the
// day field says, and an empty firstText leaves the wording of the first box unchecked.
struct Case
{
    const char *name;
    int day;
    QList<Span> finalEvents;
    int tentative;
    int anyDay;
    Button button;
    QList<MsgAnswer> answers;
    QStringList titles; // the boxes shown, in order
    QString status;     // stored for the day; "" none
    QString firstText = {};
};

// Two events that meet at 12:00 and run to 23:59, with neither gap nor overlap, so a box in a case
// using them comes from the tentative or any-day events.
const QList<Span> fullDay = {{"00:00", "12:00"}, {"12:00", "23:59"}};

} // namespace

// What each closing button says and stores for what the three views hold.
TEST_F(FinalizeChecksTest, AcceptAndCloseChecks)
{
    // Accept uses this title as it is, Close adds a trailing space. Titles are compared exactly,
    // so the space matters.
    const QString tentativeLeft = "Activities left in Tentative Schedule...";
    // Cases where several objections apply pin down their order: for Accept an empty final
    // schedule hides the other complaints, and on Sunday Close asks about tentative events before
    // it refuses because of any-day ones. With the limit at 10 minutes, a day ending at 23:40
    // leaves about 20 and is refused, while one ending at 23:50 passes.
    const Case cases[] = {
        {"an empty final schedule comes first, whatever the rest holds",
         7,
         {},
         2,
         1,
         Button::Accept,
         {},
         {"Please finalize schedule..."},
         "",
         "You did not enter anything..."},
        {"tentative events left",
         3,
         fullDay,
         2,
         0,
         Button::Accept,
         {},
         {tentativeLeft},
         "",
         "2 activities(s) are still in the Tentative Schedule.\r\nPlease enter what happened to "
         "them using Edit Event or Cancel Event."},
        {"one tentative event left",
         3,
         fullDay,
         1,
         0,
         Button::Accept,
         {},
         {tentativeLeft},
         "",
         "1 activities(s) are still in the Tentative Schedule.\r\nPlease enter what happened to "
         "them using Edit Event or Cancel Event."},
        {"any-day events do not stop a weekday", 3, fullDay, 0, 2, Button::Accept, {}, {}, "F"},
        {"any-day events stop Sunday",
         7,
         fullDay,
         0,
         1,
         Button::Accept,
         {},
         {"Activities left in Any Day Schedule..."},
         "",
         "1 activities(s) are still in the Any Day Schedule.\r\nPlease enter what happened to "
         "them using Edit Event or Cancel Event."},
        {"overlapping final events",
         3,
         {{"00:00", "13:00"}, {"12:00", "23:59"}},
         0,
         0,
         Button::Accept,
         {},
         {"Time conflicts"},
         "",
         "There are time conflicts in your Final Schedule.\r\nIf you had done two things at a "
         "same time, please resolve the conflict by entering the one you think is more "
         "important."},
        {"the day ends at 23:40: a gap of 20 minutes",
         3,
         {{"00:00", "12:00"}, {"12:00", "23:40"}},
         0,
         0,
         Button::Accept,
         {},
         {"Schedule Gap Error"},
         "",
         "You have left in the Final Schedule a time period longer than 10 minutes. Please fill "
         "up the gaps according to what actually happened."},
        {"the day ends at 23:50: within the threshold",
         3,
         {{"00:00", "12:00"}, {"12:00", "23:50"}},
         0,
         0,
         Button::Accept,
         {},
         {},
         "F"},
        {"a gap in the middle",
         3,
         {{"00:00", "12:00"}, {"12:30", "23:59"}},
         0,
         0,
         Button::Accept,
         {},
         {"Schedule Gap Error"},
         ""},
        {"close with nothing left stores begun", 3, {}, 0, 0, Button::Close, {}, {}, "I"},
        {"close with tentative events, No stays",
         3,
         fullDay,
         1,
         0,
         Button::Close,
         {MsgAnswer::No},
         {tentativeLeft + " "},
         "",
         "1 activities(s) are still in the Tentative Schedule.\r\nAre you sure you will do these "
         "activities in the remainder of the day?\r\nClick Yes to exit, No to edit or delete "
         "them"},
        {"close with tentative events, Yes stores begun",
         3,
         {},
         1,
         0,
         Button::Close,
         {MsgAnswer::Yes},
         {tentativeLeft + " "},
         "I"},
        {"close on Sunday with any-day events is refused",
         7,
         fullDay,
         0,
         2,
         Button::Close,
         {},
         {"Activities left in Any Day... "},
         "",
         "2 activities(s) are still in the Any Day list.\r\nPlease cancel them using Cancel Event "
         "and indicate reasons on the ensuring dialog box."},
        {"close on Sunday: Yes to the question, then the any-day refusal",
         7,
         {},
         1,
         1,
         Button::Close,
         {MsgAnswer::Yes},
         {tentativeLeft + " ", "Activities left in Any Day... "},
         ""},
        {"close on a weekday with any-day events", 5, {}, 0, 1, Button::Close, {}, {}, "I"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied and the group loaded again, so no event or status of the
        // previous case carries over.
        exec("DELETE FROM Schedule");
        exec("DELETE FROM Finalize_Status");
        db->LoadGroupData(12, 1);
        // One counter runs through the three lists, so no id repeats: two final events get 1 and
        // 2, two tentative ones 3 and 4.
        int id = 1;
        for (const Span &s : c.finalEvents)
            addActivity(id++, 1, c.day, "F", s.start, s.end);
        // These share one hour and overlap a full day's final events, yet the cases expect only
        // the box about tentative events and none about time conflicts.
        for (int k = 0; k < c.tentative; ++k)
            addActivity(id++, 1, c.day, "T", "09:00", "10:00");
        for (int k = 0; k < c.anyDay; ++k)
            addActivity(id++, 1, 8, "T", "", "");
        frmDialogFinalize &w = open(c.day);
        // Starts at zero for each case, and the callback is set again to count into this case's
        // variable.
        int finalized = 0;
        finalize::finalizeSeams().dayFinalized = [&finalized] { ++finalized; };
        prompts.clear();
        for (MsgAnswer a : c.answers)
            prompts.answer(a);
        QPushButton *button = c.button == Button::Accept ? w.CommandAccept : w.ButtonClose;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());

        EXPECT_EQ(titles(), c.titles);
        // The title check above already reports a missing box; the second condition keeps the
        // index from reading an empty list.
        if (!c.firstText.isEmpty() && !prompts.shown().isEmpty()) {
            EXPECT_EQ(prompts.shown()[0].text, c.firstText);
        }
        // Day 1 is Monday 14 May, hence 13 + day: day 3 gives 2029-05-16 and day 7 gives
        // 2029-05-20.
        const QString date = QDate(2029, 5, 13 + c.day).toString(Qt::ISODate);
        // A refused press must leave no row at all, which statusOn returns as "".
        EXPECT_EQ(statusOn(date), c.status);
        EXPECT_EQ(finalized, c.status == "F" ? 1 : 0) << "a finalized day is told, once";
        EXPECT_EQ(w.isVisible(), c.status.isEmpty()) << "the window closes only when stored";
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Schedule WHERE Current = 1").toInt(),
                  c.finalEvents.size() + c.tentative + c.anyDay)
            << "the checks change no event";
    }
}

TEST_F(FinalizeChecksTest, ABegunDayIsStoredAsCompleteInItsOwnRow)
{
    // The row to change stands beside two that each differ in one part of the key: the same date
    // for member 2, and the day before for member 1.
    exec("INSERT INTO Finalize_Status VALUES (12, 1, '2029-05-16', 'I'), "
         "(12, 2, '2029-05-16', 'I'), (12, 1, '2029-05-15', 'F')");
    // The fixture loaded the group before these rows existed, so it is loaded again.
    db->LoadGroupData(12, 1);
    // A single event from 00:00 to 23:59 is enough to pass the gap check.
    addActivity(1, 1, 3, "F", "00:00", "23:59");
    frmDialogFinalize &w = open(3);
    w.CommandAccept->click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(statusOn("2029-05-16"), "F");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Finalize_Status").toInt(), 3);
    EXPECT_EQ(scalar("SELECT Day_Finalize_Status FROM Finalize_Status WHERE Person_ID = 2"),
              QVariant("I"))
        << "another member's day is left alone";
}
