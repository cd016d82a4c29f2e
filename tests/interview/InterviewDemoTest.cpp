// The demo's new household goes through the whole interview from the login
// window: two members, one a child, an "Exit for now" halfway, a resume at
// the right member and page, and the next login reaching the calendar.
#include "InterviewFixture.h"

#include "admin/DemoFolder.h"
#include "interview/InterviewRunner.h"
#include "schedule/ActivityTree.h"
#include "schedule/views/ActivityTreeView.h"
#include "shell/frmDialogSelectPerson.h"
#include "shell/frmLogin.h"

#include <QCheckBox>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <functional>

using namespace vanto;
using vanto::MsgAnswer;

namespace {

// Runs the real login flow against a demo database in a temporary folder, with hooks taking the
// place of the parts that would wait for a user. Every dialog run modally passes through the
// runner set in SetUp, which logs it in shown and hands an interview to drive. A test therefore
// scripts the prompts, assigns drive, calls login() and then reads shown, starts, ends and the
// tables.
class InterviewDemoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected dates rest on this time. Begin and end stamps come out as 2024-05-15
        // 19:00:00, and Schedule_Begin as 2024-05-20, the Monday after this Wednesday.
        Clock::set(QDateTime(QDate(2024, 5, 15), QTime(19, 0))); // a Wednesday evening
        ASSERT_TRUE(dir.isValid());
        demo = admin::makeDemoFolder(dir.path());
        db = std::make_unique<DEVanto>(demo.databasePath);
        // setInstance gets a plain pointer; the fixture's unique_ptr keeps the ownership, so db
        // has to outlive whatever uses the instance.
        DEVanto::setInstance(db.get());
        db->openConnection();
        installInterviewRunner();
        setProgramEndHandler([this](int status) { ends << status; });
        // The widget stays owned by the fixture and the caller gets a plain pointer. A non-null
        // calendar also tells the test that a login got as far as the weekly calendar.
        setWeeklyCalendarFactory([this] {
            calendar = std::make_unique<QWidget>();
            calendar->setObjectName(QStringLiteral("frmMain"));
            return calendar.get();
        });
        // Called in place of a blocking dialog loop, so one click on the login button plays the
        // whole chain of dialogs before it returns.
        setModalRunner([this](QDialog &d) {
            shown << d.objectName();
            if (auto *i = qobject_cast<frmDialogInterview *>(&d)) {
                i->show();
                // Noted before drive touches the dialog, so it holds where the interview opened:
                // "0:0" for a new household, "4:0" when it resumes at Member Info.
                starts << QStringLiteral("%1:%2").arg(i->outerPage()).arg(i->CurPersonId);
                drive(*i);
                // The result comes from the button that closed the dialog inside drive; nothing is
                // accepted on its behalf here.
                return i->result();
            }
            // The if covers just the selection. The accept that follows applies to this dialog and
            // equally to the welcome and time dialogs, which need no input.
            if (auto *select = qobject_cast<frmDialogSelectPerson *>(&d))
                select->ChooseSelected();
            d.accept();
            return d.result();
        });
    }

    void TearDown() override
    {
        // Both are released before the fixture's members are destroyed, so the database object is
        // gone when dir removes its folder.
        calendar.reset();
        db.reset();
    }

    // Builds a new login window each time, as a fresh start of the program would. When the click
    // returns, the dialogs of that login have already been run.
    void login()
    {
        frmLogin window;
        window.txtUserName->setText(QStringLiteral("1002"));
        window.txtPassword->setText(QStringLiteral("2345"));
        window.CommandOK->click();
    }

    // What the survey staff would read with sqlite3.
    QString sqlite(const QString &sql)
    {
        // Reads the file from a second process, so what it sees was really written and not just
        // held by the program's connection. Columns are joined by "|" and NULL prints as nothing.
        // If the tool can't be started, the result is empty and the comparison fails.
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {demo.databasePath, sql});
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    template <typename T> static T *find(QDialog &d, const char *name)
    {
        return control<T>(&d, name);
    }
    static void press(QDialog &d, const char *name) { find<QAbstractButton>(d, name)->click(); }
    // Setting the index from code does not send activated, which Qt keeps for choices made by the
    // user, so it is emitted by hand. A text that is not in the list gives index -1 and clears the
    // choice.
    static void pick(QDialog &d, const char *name, const QString &text)
    {
        auto *box = find<QComboBox>(d, name);
        box->setCurrentIndex(box->findText(text));
        emit box->activated(box->currentIndex());
    }
    // Compares the text of column 0 exactly. Without a match the current cell stays as it was, so
    // a wrong name shows up later in the stored rows.
    static void pickRow(QDialog &d, const char *grid, const QString &text)
    {
        auto *t = find<QTableWidget>(d, grid);
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0) && t->item(r, 0)->text() == text)
                t->setCurrentCell(r, 0);
    }
    static void tick(QDialog &d, const char *list, const QString &text)
    {
        auto *l = find<QListWidget>(d, list);
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == text)
                l->item(i)->setCheckState(Qt::Checked);
    }
    // Finds the node by activity id, not by its text. An id that is not in this member's tree is
    // passed over silently.
    static void tickActivity(QDialog &d, qint32 id, bool on)
    {
        auto *t = find<QTreeWidget>(d, "TreeViewActivity");
        if (QTreeWidgetItem *n = ActivityTreeNode(t, activityKey(id)))
            n->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    // Does nothing unless VANTO_SHOTS names a folder, which is created on demand, so ordinary runs
    // write no pictures.
    void shot(QDialog &d, const QString &name)
    {
        const QString out = qEnvironmentVariable("VANTO_SHOTS");
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            d.grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }

    // Answers each record of the question pages and stops on the modes page.
    void answerActivities(frmDialogInterview &d, const QString &who)
    {
        press(d, "CommandNext"); // the list -> Frequency
        // The inner page stays the same while Next moves from one chosen activity to the following
        // one, so each loop repeats its answers until Next leaves the page.
        while (d.innerPage() == 1) {
            find<QLineEdit>(d, "TextFrequency_Number_of_Times")->setText("2");
            pick(d, "DataComboFrequency_Repetition_Type_Id", "Week");
            shot(d, who + "-act1-frequency");
            press(d, "CommandNext");
        }
        while (d.innerPage() == 2) {
            find<QLineEdit>(d, "Text25")->setText("45");
            pick(d, "DataCombo10", "Minutes");
            shot(d, who + "-act2-duration");
            press(d, "CommandNext");
        }
        // A loop may also run zero times. Timmy's row for activity 170 is expected with no fixed
        // time, start or end, whereas Ann's rows carry 07:00:00 and 08:00:00.
        while (d.innerPage() == 3) {
            find<QRadioButton>(d, "OptionActTimeYes")->click();
            pick(d, "ComboBegHr", "7");
            pick(d, "ComboEndHr", "8");
            shot(d, who + "-act3-time");
            press(d, "CommandNext");
        }
        while (d.innerPage() == 4) {
            pickRow(d, "DataGridFreqLocInActTab", "Fairfield Market");
            press(d, "CommandCopyActLoc");
            shot(d, who + "-act4-locations");
            press(d, "CommandNext");
        }
        // "Others" is stored as "|1000|:" for activities 125 and 170, while Ann's work, 115, is
        // expected with no involved persons at all.
        while (d.innerPage() == 5) {
            tick(d, "ListInvolvedPersons", "Others");
            shot(d, who + "-act5-involved");
            press(d, "CommandNext");
        }
    }

    // First, so it is taken before anything is set and put back last.
    ProgramParts parts;
    // Refers into parts, so it must be declared after it.
    ScriptedPrompter &prompts = parts.prompts;
    QTemporaryDir dir;
    admin::DemoFolder demo;
    std::unique_ptr<DEVanto> db;
    std::unique_ptr<QWidget> calendar;
    // Has to be assigned before a login that opens the interview. The third login opens the person
    // selection first and needs no new one.
    std::function<void(frmDialogInterview &)> drive;
    // The test clears shown between logins but lets starts grow, which is why it looks at
    // starts.last() after the second one.
    QStringList shown, starts;
    QList<int> ends;
};

TEST_F(InterviewDemoTest, NewHouseholdInterviewsTwoMembersAcrossTwoLogins)
{
    // First login: the household's pages, Ann's interview, then Timmy's
    // parents start and stop on his activity list.
    prompts.type("Ann")
        .type("Timmy")
        .answer(MsgAnswer::Ok)  // Congratulations, Ann
        .answer(MsgAnswer::No)  // Timmy is not an adult
        .answer(MsgAnswer::Ok)  // one of Timmy's parents
        .answer(MsgAnswer::Yes) // go on with Timmy now
        .answer(MsgAnswer::Yes) // exit anyway
        .answer(MsgAnswer::Ok); // saved
    // Fills the pages in the order Next turns them. Next stores the page being left, so its
    // entries have to be in place before the press.
    drive = [this](frmDialogInterview &d) {
        shot(d, "page0-household");
        find<QLineEdit>(d, "Text1")->setText("14 Linden Avenue");
        find<QLineEdit>(d, "Text2")->setText("Halden");
        find<QLineEdit>(d, "TextHomeState")->setText("CA");
        find<QLineEdit>(d, "Text8")->setText("95710");
        // The texts are stored as catalogue ids: "Own" as 2, "Single-family house" as 2, "3 to 5
        // years" as 4 and "(Undisclosed/NA)" as 1, the "2|2|4|1" in the Groups row.
        pick(d, "DataCombo6", "Own");
        pick(d, "DataCombo7", "Single-family house");
        pick(d, "DataCombo8", "3 to 5 years");
        pick(d, "DataCombo5", "(Undisclosed/NA)");
        press(d, "CommandNext");
        for (const char *place : {"Home", "Fairfield Market"}) {
            pickRow(d, "DataGrid1", QString::fromLatin1(place));
            press(d, "CommandCopyLocation");
        }
        shot(d, "page1-locations");
        press(d, "CommandNext");
        press(d, "CommandAddVehicle");
        auto *grid = find<QTableWidget>(d, "DataGridVehicles");
        // Listed from grid column 1, as column 0 holds the vehicle id. The empty entry keeps the
        // index in step for column 5, which the loop skips: column 6 takes cells[5], "51002".
        const QStringList cells = {"Toyota", "Camry", "2015", "5", "", "51002"};
        for (int col = 1; col <= 6; ++col)
            if (col != 5)
                grid->item(0, col)->setText(cells[col - 1]);
        find<QLineEdit>(d, "txtTARNUserID")->setText("demo1002");
        find<QLineEdit>(d, "txtTARNPassword")->setText("gps-secret");
        shot(d, "page2-vehicles");
        press(d, "CommandNext");
        // The two presses use up the two typed names in turn, making Ann person 1 and Timmy person
        // 2.
        press(d, "CommandAddPerson");
        press(d, "CommandAddPerson");
        shot(d, "page3-members");
        press(d, "CommandNext");
        pick(d, "Combo4", "Female");
        find<QComboBox>(d, "Combo3")->setEditText("38");
        find<QCheckBox>(d, "Check1")->setChecked(true);
        pick(d, "DataCombo1", "Head of household");
        pick(d, "DataCombo3", "Employed full-time");
        pick(d, "DataCombo4", "Sales");
        pick(d, "DataComboStudentStatus", "Not a student");
        shot(d, "page4-member-info");
        press(d, "CommandNext");
        // Work is the one activity ticked for Ann, yet her stored rows also include 125, which was
        // already chosen on her list.
        tickActivity(d, 115, true); // work
        shot(d, "ann-act0-select");
        answerActivities(d, "ann");
        tick(d, "ListUserModes", "Walk");
        tick(d, "ListUserModes", "Car (driver)");
        shot(d, "ann-act6-modes");
        // The dialog stays open for the second member, so the same function carries on with Timmy.
        // The scripted No to the adult question is what gives him Is_Adult 0.
        press(d, "CommandNext"); // hand-over: Timmy's Member Info
        find<QComboBox>(d, "Combo3")->setEditText("8");
        pick(d, "DataComboStudentStatus", "Full-time student");
        pick(d, "DataComboStudentLevel", "Elementary school");
        find<QLineEdit>(d, "TextSchoolName")->setText("Linden Elementary");
        press(d, "CommandNext");
        press(d, "CommandExit");
    };
    login();
    EXPECT_EQ(shown, (QStringList{"frmWelcomeScreen", "frmLocalTimeInfo", "frmDialogInterview"}));
    EXPECT_EQ(starts, QStringList{"0:0"});
    // The two checks belong together: no scripted answer was left over, and no prompt appeared
    // beyond the script.
    EXPECT_TRUE(prompts.scriptUsedUp());
    EXPECT_EQ(prompts.unscripted(), 0) << prompts.lastText().toStdString();
    EXPECT_EQ(ends, QList<int>{0});

    // Second login: Timmy again, at his Member Info page; the child's list.
    shown.clear();
    prompts.clear();
    prompts
        .answer(MsgAnswer::Ok)  // Incomplete Interview
        .answer(MsgAnswer::Ok)  // stopped while Timmy
        .answer(MsgAnswer::Ok); // Congratulations, Timmy
    drive = [this](frmDialogInterview &d) {
        EXPECT_EQ(find<QLineEdit>(d, "TextMemberName")->text(), "Timmy");
        press(d, "CommandNext");
        // These two are already ticked for Timmy, so they are taken off before playing is put on;
        // his only row among the activities queried below is 170.
        tickActivity(d, 103, false);
        tickActivity(d, 125, false);
        tickActivity(d, 170, true); // playing
        answerActivities(d, "timmy");
        tick(d, "ListUserModes", "School bus");
        press(d, "CommandNext");
        shot(d, "page6-finish");
        press(d, "CommandFinish");
    };
    login();
    EXPECT_EQ(shown, QStringList{"frmDialogInterview"});
    // Page 4 is Member Info. The welcome and time dialogs do not come up again on a resume.
    EXPECT_EQ(starts.last(), "4:0");
    EXPECT_EQ(prompts.shown().value(1).text,
              "The interview process was stopped while Timmy was doing the interview.  Please "
              "continue with this person's interview.");
    EXPECT_EQ(prompts.shown().last().title, "Interview Completed");
    EXPECT_EQ(prompts.unscripted(), 1); // the completion notice

    // The next login selects the member and opens the weekly calendar.
    shown.clear();
    prompts.clear();
    login();
    EXPECT_EQ(shown.value(0), "frmDialogSelectPerson");
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->windowTitle(), "Weekly Activities for Ann ");

    // Closed before the outside process reads the file, so this connection holds no lock on it.
    db->closeConnection();
    EXPECT_EQ(sqlite("SELECT Group_ID, Street_Num, City, State, Zip, Home_Ownership_ID, "
                     "Home_Type_ID, Years_Residence_ID, Income_ID, TARN_UserID, TARN_Password, "
                     "Grp_Finish_Interview, InterviewBeginDate, InterviewEndDate, Schedule_Begin "
                     "FROM Groups WHERE User_ID = 1002"),
              "102|14 Linden Avenue|Halden|CA|95710|2|2|4|1|demo1002|gps-secret|1|2024-05-15 "
              "19:00:00|2024-05-15 19:00:00|2024-05-20");
    // The dates are reduced to 1 for "is set". Timmy's Gender prints as nothing because it was
    // never picked.
    EXPECT_EQ(sqlite("SELECT Person_ID, First_Name, Gender, Age, Licensed_to_Drive, Is_Adult, "
                     "Student_Status_ID, Student_Level_ID, School_Name, User_Finish_Interview, "
                     "InterviewBeginDate IS NOT NULL, InterviewEndDate IS NOT NULL FROM Users "
                     "WHERE Group_ID = 102 ORDER BY Person_ID"),
              "1|Ann|Female|38|1|1|2|||1|1|1\n2|Timmy||8|0|0|3|3|Linden Elementary|1|1|1");
    // The vehicle id is the group number followed by a two-digit count: group 102 and 01 give
    // 10201.
    EXPECT_EQ(sqlite("SELECT Vehicle_ID, Make, Model, Manufacture_Year, Seats, EDCU_ID FROM "
                     "Vehicles WHERE Group_ID = 102"),
              "10201|Toyota|Camry|2015|5|51002");
    EXPECT_EQ(sqlite("SELECT Location_ID FROM Groups_Locations WHERE Group_ID = 102"), "1\n204");
    // Twice a "Week" (id 3) and 45 "Minutes" (id 2) give the "2|3|45|2" found in each row.
    EXPECT_EQ(sqlite("SELECT Person_ID, Activity_ID, Frequency_Number_of_Times, "
                     "Frequency_Repetition_Type_Id, Typical_Duration, Duration_Timeunit_Id, "
                     "Has_fixed_Time, Typical_Start, Typical_End, Typical_Involved_Persons FROM "
                     "User_Activities WHERE Group_ID = 102 AND Activity_ID IN (115, 125, 170) "
                     "ORDER BY Person_ID, Activity_ID"),
              "1|115|2|3|45|2|1|07:00:00|08:00:00|\n"
              "1|125|2|3|45|2|1|07:00:00|08:00:00||1000|:\n"
              "2|170|2|3|45|2|||||1000|:");
    EXPECT_EQ(sqlite("SELECT Person_ID, Activity_ID, Location_ID FROM User_Act_Loc WHERE "
                     "Group_ID = 102 ORDER BY Person_ID, Activity_ID"),
              "1|115|204\n1|125|204\n2|170|204");
    EXPECT_EQ(sqlite("SELECT Person_ID, Mode_Id FROM User_Modes WHERE Group_ID = 102 ORDER BY "
                     "Person_ID, Mode_Id"),
              "1|1\n1|2\n2|10");
}

} // namespace
