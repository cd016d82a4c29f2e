/*
 * Checks where a login leads, which depends on how far the household's interview has got. A
 * finished household picks a member and gets the weekly calendar; one that has begun or not yet
 * begun is sent to the interview, after which the program ends. The tests log in through the real
 * form, and functions stored in drivers under a dialog's name act for the user when that dialog
 * appears. The fixture records the dialogs shown, the interviews started and the end statuses, and
 * the tests compare these records with the expected path.
 */
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "shell/frmDialogSelectPerson.h"
#include "shell/frmLogin.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace vanto;

namespace {

// Group 21 has finished its interview, 22 has begun it, 23 is new.
class RoutingTest : public ShellFixture
{
protected:
    // The last argument of addGroup marks a finished interview. In addMember the first flag says
    // that the member has finished the interview, the second that the weekly instructions have
    // been read. So Ann still has to see them and Bob doesn't, and in group 22 Di, person 2, is
    // the first member who isn't finished.
    void SetUp() override
    {
        ShellFixture::SetUp();
        addGroup(21, "2100", "1", true);
        addMember(21, 1, "Ann", "Smith", true, false);
        addMember(21, 2, "Bob", "Smith", true, true);
        addGroup(22, "2200", "2");
        addMember(22, 1, "Cy", "Holm", true);
        addMember(22, 2, "Di", "Holm", false);
        addMember(22, 3, "Ed", "Holm", false);
        addGroup(23, "2300", "3");
    }

    // Everything that follows a login, dialogs included, happens during the click on OK, so
    // drivers must be set before this is called. The ASSERT ends only this helper, not the test.
    void login(const QString &id, const QString &password)
    {
        frmLogin w;
        w.show();
        control<QLineEdit>(&w, "txtUserName")->setText(id);
        control<QLineEdit>(&w, "txtPassword")->setText(password);
        control<QPushButton>(&w, "CommandOK")->click();
        ASSERT_TRUE(w.LoginSucceeded);
    }

    void pickMember(int row)
    {
        // Runs later, when the dialog is shown, so the row is captured by value. The driver stays
        // in place for further logins until another one replaces it.
        drivers["frmDialogSelectPerson"] = [row](QDialog &d) {
            control<QListWidget>(&d, "ListPersons")->setCurrentRow(row);
            control<QPushButton>(&d, "ButtonSelect")->click();
        };
    }

    // Reads the stored value from the database itself, so that it can be asked for while a dialog
    // is still open.
    QVariant readWeekly(int group, int person)
    {
        return scalar(QStringLiteral("SELECT Read_weekly FROM Users WHERE Group_ID = %1 AND "
                                     "Person_ID = %2")
                          .arg(group)
                          .arg(person));
    }
};

TEST_F(RoutingTest, AFinishedHouseholdPicksAMemberAndReadsTheInstructionsOnce)
{
    struct Case
    {
        int row;
        qint16 person;
        const char *caption;
        QStringList dialogs;
    };
    // The rows build on each other: the first login marks the instructions as read for Ann, so the
    // third, with the same member, goes straight to the calendar.
    const Case cases[] = {
        {0, 1, "Weekly Activities for Ann Smith", {"frmDialogSelectPerson", "frmDialogScheInst"}},
        {1, 2, "Weekly Activities for Bob Smith", {"frmDialogSelectPerson"}},
        {0, 1, "Weekly Activities for Ann Smith", {"frmDialogSelectPerson"}}, // read already
    };
    QVariant readWhenShown;
    drivers["frmDialogScheInst"] = [&](QDialog &d) {
        // Read while the instructions are open, to find out whether the mark was stored before
        // they were shown or only after they were closed.
        readWhenShown = readWeekly(21, 1);
        d.accept();
    };
    for (const Case &c : cases) {
        shownDialogs.clear();
        pickMember(c.row);
        login("2100", "1");
        EXPECT_EQ(shownDialogs, c.dialogs) << c.caption;
        EXPECT_EQ(household().CurrentPersonId, c.person);
        // "Weekly Activities for " is 22 characters long, so what is left of the caption is the
        // member's name.
        EXPECT_EQ(household().CurrentPersonName, QString(c.caption).mid(22));
        ASSERT_TRUE(WeeklyCalendarWindow());
        EXPECT_EQ(WeeklyCalendarWindow()->windowTitle(), c.caption);
        EXPECT_TRUE(WeeklyCalendarWindow()->isVisible());
        EXPECT_EQ(db->command("Schedule").source(),
                  QStringLiteral("Select * from Schedule where Group_Id = 21 and Person_Id = %1")
                      .arg(c.person));
    }
    // Stored before the pages were shown.
    EXPECT_EQ(readWhenShown.toInt(), 1);
    // Already set for Bob by SetUp; the logins must not have cleared it.
    EXPECT_EQ(readWeekly(21, 2).toInt(), 1);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(endStatuses.isEmpty());
    EXPECT_TRUE(interviewRuns.isEmpty());
}

// Records whether closing it would have ended the program.
class RecordingCalendar : public QWidget
{
public:
    // Sets the flag that makes closing the calendar end the program. Code that replaces a calendar
    // therefore has to clear it before closing the old window. The list belongs to the caller and
    // must live as long as the window can be closed.
    explicit RecordingCalendar(QList<bool> *closes) : m_closes(closes)
    {
        household().EndOnCalendarClose = true;
    }

protected:
    void closeEvent(QCloseEvent *e) override
    {
        // Takes the flag's value at the moment of closing, because a new calendar sets it again
        // right afterwards.
        m_closes->append(household().EndOnCalendarClose);
        e->accept();
    }

private:
    QList<bool> *m_closes;
};

TEST_F(RoutingTest, ChangingTheMemberRebuildsTheCalendarWithoutEndingTheProgram)
{
    QList<bool> endOnClose;
    setWeeklyCalendarFactory([&] {
        auto *w = new RecordingCalendar(&endOnClose);
        // This factory replaces the fixture's own, so it has to enter the window in the list that
        // the test counts.
        calendars.append(w);
        return w;
    });
    // Bob comes first because he has read the instructions, so this login needs no driver for
    // them.
    pickMember(1);
    login("2100", "1");
    ASSERT_EQ(calendars.size(), 1);
    // A QPointer turns null when its window is deleted, so the check further down works whether
    // the old calendar was deleted or just hidden.
    QPointer<QWidget> first = calendars[0];

    pickMember(0);
    // Ann hasn't read the instructions, so this time their dialog appears and must be accepted.
    drivers["frmDialogScheInst"] = [](QDialog &d) { d.accept(); };
    OpenWeeklyCalendar(21);
    ASSERT_EQ(calendars.size(), 2);
    // One window was closed, the old one, and the flag was off at that moment.
    EXPECT_EQ(endOnClose, QList<bool>({false}));
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    EXPECT_EQ(WeeklyCalendarWindow(), calendars[1].data());
    EXPECT_EQ(WeeklyCalendarWindow()->windowTitle(), "Weekly Activities for Ann Smith");

    // Closing the member selection without a choice keeps the calendar.
    drivers["frmDialogSelectPerson"] = [](QDialog &d) { d.reject(); };
    OpenWeeklyCalendar(21);
    EXPECT_EQ(calendars.size(), 2);
    EXPECT_EQ(WeeklyCalendarWindow(), calendars[1].data());
    EXPECT_TRUE(endStatuses.isEmpty());
}

TEST_F(RoutingTest, ABegunInterviewResumesWithItsFirstUnfinishedMemberAndThenEnds)
{
    // The order matters: the second round marks the group as finished in the database. Run first,
    // it would make the next login lead to the member selection instead of the interview.
    for (bool finishes : {false, true}) {
        prompts.clear();
        interviewRuns.clear();
        endStatuses.clear();
        // Stands in for the interview and runs when the program starts it. The checks inside show
        // what is ready by then: the group's vehicles are opened and no member is chosen yet.
        interviewAction = [&] {
            EXPECT_EQ(household().CurrentPersonId, 0);
            EXPECT_EQ(db->command("Vehicles").source(),
                      "Select * From Vehicles Where Group_ID = 22");
            if (finishes)
                exec("UPDATE Groups SET Grp_Finish_Interview = 1 WHERE Group_ID = 22");
        };
        login("2200", "2");
        EXPECT_TRUE(shownDialogs.isEmpty()) << "no welcome screen for a household with members";
        // The interview is started with person 2, as Cy, person 1, has finished.
        EXPECT_EQ(interviewRuns, QList<qint16>({2}));
        // The second message depends on what the interview stored, so it is expected only in the
        // round that finishes.
        QStringList expected{"Incomplete Interview"};
        if (finishes)
            expected << "Interview Completed";
        EXPECT_EQ(titles(), expected);
        EXPECT_EQ(prompts.shown()[0].text,
                  "You or one of your family members have not completed the initial interview.  "
                  "Please press [Ok] to continue the interview.");
        EXPECT_EQ(prompts.shown()[0].icon, MsgIcon::Information);
        if (finishes) {
            EXPECT_EQ(prompts.shown()[1].text,
                      "Interview completed.  Please press [Ok] to exit now and remember to run "
                      "the program on Sunday evening again.");
        }
        EXPECT_EQ(endStatuses, QList<int>({0})) << "the program ends, finished or not";
    }
    EXPECT_TRUE(calendars.isEmpty());
}

TEST_F(RoutingTest, ANewHouseholdIsWelcomedAndChecksTheClockBeforeItsInterview)
{
    login("2300", "3");
    EXPECT_EQ(shownDialogs, QStringList({"frmWelcomeScreen", "frmLocalTimeInfo"}));
    EXPECT_TRUE(prompts.shown().isEmpty());
    // There is no member to resume with, so the interview gets -1 in place of a person's number.
    EXPECT_EQ(interviewRuns, QList<qint16>({-1}));
    EXPECT_EQ(endStatuses, QList<int>({0}));
    EXPECT_TRUE(calendars.isEmpty());
}

TEST_F(RoutingTest, AFinishedHouseholdWithoutMembersIsToldAndTheProgramEnds)
{
    // Marked as finished although it has no members, a state none of the groups in SetUp has. The
    // program can offer nobody for selection and ends with status 1.
    addGroup(24, "2400", "4", true);
    login("2400", "4");
    EXPECT_TRUE(shownDialogs.isEmpty());
    EXPECT_EQ(titles(), QStringList({"No Members"}));
    EXPECT_EQ(endStatuses, QList<int>({1}));
    EXPECT_TRUE(calendars.isEmpty());
}

TEST_F(RoutingTest, MemberSelectionListsTheMembersOrSkipsAnEmptyHousehold)
{
    // The dialog fills its list while it is constructed, so the group's members must be opened
    // before.
    db->OpenGroupMembers(21);
    {
        frmDialogSelectPerson d;
        auto *list = control<QListWidget>(&d, "ListPersons");
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), "Ann Smith");
        EXPECT_EQ(list->item(1)->text(), "Bob Smith");
        EXPECT_EQ(list->currentRow(), 0);
        d.show();
        list->setCurrentRow(1);
        // Emitting the signal stands for a double click, without having to find the item's place
        // on the screen.
        emit list->itemDoubleClicked(list->item(1));
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.PersonId, 2);
        EXPECT_EQ(d.PersonName, "Bob Smith");
    }
    db->OpenGroupMembers(23);
    frmDialogSelectPerson empty;
    // Group 23 has no members and no driver is set for this dialog, so exec has to return by
    // itself. A PersonId of -1 means that nobody was chosen.
    EXPECT_EQ(empty.exec(), QDialog::Rejected);
    EXPECT_EQ(empty.PersonId, -1);
    EXPECT_FALSE(empty.isVisible());
}

} // namespace
