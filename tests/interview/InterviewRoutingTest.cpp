#include "InterviewFixture.h"

#include "interview/InterviewRunner.h"
#include "schedule/views/ActivityTreeView.h"
#include "shell/Startup.h"

#include <QListWidget>
#include <QTreeWidget>
#include <functional>

using namespace vanto;
using vanto::MsgAnswer;

namespace {

// The household logs in as the shell does it; the interview dialog is
// driven by the test while it is "modal".
class InterviewRoutingTest : public InterviewFixture
{
protected:
    void SetUp() override
    {
        InterviewFixture::SetUp();
        installInterviewRunner();
        setProgramEndHandler([this](int status) { ends << status; });
        setModalRunner([this](QDialog &d) {
            shown << d.objectName();
            if (auto *i = qobject_cast<frmDialogInterview *>(&d)) {
                i->show();
                incomplete << i->IncompleteInterviewId;
                starts << i->outerPage();
                if (drive)
                    drive(*i);
                return i->result();
            }
            d.accept();
            return d.result();
        });
    }

    // One login of the household: the routing and the interview, if any.
    bool login()
    {
        if (BeginHouseholdSession(12))
            return true;
        RunInitialInterview(12);
        return false;
    }

    template <typename T> static T *find(QDialog &d, const char *name)
    {
        return control<T>(&d, name);
    }
    static void press(QDialog &d, const char *name) { find<QAbstractButton>(d, name)->click(); }
    // Next until the wizard leaves the Activities page of the member.
    static void throughActivities(frmDialogInterview &d)
    {
        for (int guard = 0; guard < 60 && d.isVisible() && d.outerPage() == 5; ++guard)
            press(d, "CommandNext");
    }

    std::function<void(frmDialogInterview &)> drive;
    QStringList shown;
    QList<int> ends, starts;
    QList<qint16> incomplete;
};

TEST_F(InterviewRoutingTest, TwoMembersWithAnExitHalfwayAndTwoResumes)
{
    // First login: the household, Ann's interview, and no to Bob for now.
    prompts
        .answer(MsgAnswer::Yes) // no vehicle
        .type("Ann")
        .type("Bob")
        .answer(MsgAnswer::Ok)  // Congratulations, Ann
        .answer(MsgAnswer::No)  // Bob is not an adult
        .answer(MsgAnswer::Ok)  // one of Bob's parents
        .answer(MsgAnswer::No)  // not now
        .answer(MsgAnswer::Ok); // saved
    drive = [](frmDialogInterview &d) {
        find<QLineEdit>(d, "Text2")->setText("Halden");
        press(d, "CommandNext");
        auto *area = find<QTableWidget>(d, "DataGrid1");
        area->setCurrentCell(0, 0); // Home
        press(d, "CommandCopyLocation");
        press(d, "CommandNext");
        press(d, "CommandNext"); // no vehicle: confirmed
        press(d, "CommandAddPerson");
        press(d, "CommandAddPerson");
        press(d, "CommandNext");
        find<QComboBox>(d, "Combo3")->setEditText("41");
        press(d, "CommandNext");
        throughActivities(d);
    };
    EXPECT_FALSE(login());
    EXPECT_EQ(shown, (QStringList{"frmWelcomeScreen", "frmLocalTimeInfo", "frmDialogInterview"}));
    EXPECT_EQ(starts, QList<int>{0});
    EXPECT_TRUE(prompts.scriptUsedUp());
    EXPECT_EQ(prompts.unscripted(), 0) << texts().join("\n").toStdString();
    EXPECT_EQ(titles().mid(4, 2), (QStringList{"Interview the next member", "Vanto"}));
    EXPECT_EQ(rows("SELECT Person_ID, First_Name, Age, Is_Adult, User_Finish_Interview FROM "
                   "Users ORDER BY Person_ID"),
              (QStringList{"1|Ann|41|1|1", "2|Bob|NULL|0|0"}));
    EXPECT_EQ(rows("SELECT City, Grp_Finish_Interview FROM Groups WHERE Group_ID = 12"),
              QStringList{"Halden|0"});
    EXPECT_EQ(ends, QList<int>{0});

    // Second login: Bob's turn; his parents stop on the activity list.
    shown.clear();
    prompts.clear();
    prompts
        .answer(MsgAnswer::Ok)  // Incomplete Interview
        .answer(MsgAnswer::Ok)  // stopped while Bob
        .answer(MsgAnswer::Yes) // exit now
        .answer(MsgAnswer::Ok); // saved
    drive = [](frmDialogInterview &d) {
        find<QComboBox>(d, "Combo3")->setEditText("9");
        press(d, "CommandNext");
        press(d, "CommandExit");
    };
    EXPECT_FALSE(login());
    EXPECT_EQ(shown, QStringList{"frmDialogInterview"});
    EXPECT_EQ(incomplete.last(), 2);
    EXPECT_EQ(starts.last(), 4);
    EXPECT_EQ(titles().value(0), "Incomplete Interview");
    EXPECT_EQ(texts().value(1), "The interview process was stopped while Bob was doing the "
                                "interview.  Please continue with this person's interview.");
    EXPECT_EQ(titles().value(2), "Exiting Interview?");
    EXPECT_EQ(scalar("SELECT Age FROM Users WHERE Person_ID = 2").toInt(), 9);

    // Third login: Bob again, a child's activities, then the end.
    prompts.clear();
    prompts
        .answer(MsgAnswer::Ok)  // Incomplete Interview
        .answer(MsgAnswer::Ok)  // stopped while Bob
        .answer(MsgAnswer::Ok); // Congratulations, Bob
    drive = [](frmDialogInterview &d) {
        press(d, "CommandNext");
        auto *tree = find<QTreeWidget>(d, "TreeViewActivity");
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *n = tree->topLevelItem(i);
            const int id = nodeTag(n);
            if (id == 103 || id == 125)
                n->setCheckState(0, Qt::Unchecked);
            if (id == 170)
                n->setCheckState(0, Qt::Checked);
        }
        throughActivities(d);
        EXPECT_EQ(d.outerPage(), 6);
        EXPECT_TRUE(find<QAbstractButton>(d, "CommandFinish")->isEnabled());
        EXPECT_TRUE(find<QAbstractButton>(d, "CommandExit")->isHidden())
            << "CommandExit still offered on the Finish page";
        press(d, "CommandFinish");
    };
    EXPECT_FALSE(login());
    EXPECT_EQ(titles().last(), "Interview Completed");
    EXPECT_EQ(rows("SELECT Activity_ID FROM User_Activities WHERE Person_ID = 2 ORDER BY rowid"),
              (QStringList{"101", "161", "162", "163", "170"}));
    EXPECT_EQ(rows("SELECT Grp_Finish_Interview, Schedule_Begin, InterviewEndDate FROM Groups "
                   "WHERE Group_ID = 12"),
              QStringList{"1|2024-05-20|2024-05-15 10:00:00"});
    EXPECT_EQ(rows("SELECT User_Finish_Interview FROM Users"), (QStringList{"1", "1"}));

    // The next login goes to the calendar.
    prompts.clear();
    EXPECT_TRUE(login());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(InterviewRoutingTest, MembersWithoutAnUnfinishedOneResumeWithAddingAMember)
{
    addMember(1, "Ann", true);
    prompts
        .answer(MsgAnswer::Ok) // Incomplete Interview
        .answer(MsgAnswer::Ok) // not completed last time
        .type("Cy");
    drive = [](frmDialogInterview &d) {
        EXPECT_EQ(d.outerPage(), 4);
        EXPECT_EQ(find<QLineEdit>(d, "TextMemberName")->text(), "Cy");
        press(d, "CommandExit");
    };
    EXPECT_FALSE(login());
    EXPECT_EQ(incomplete, QList<qint16>{-1});
    EXPECT_EQ(texts().value(1), "The interview process was not completed last time.  Please "
                                "enter rest of the household members.");
    EXPECT_EQ(rows("SELECT Person_ID, First_Name FROM Users ORDER BY Person_ID"),
              (QStringList{"1|Ann", "2|Cy"}));
}

TEST_F(InterviewRoutingTest, FinishWithAnUnfinishedMemberStaysOnThatMember)
{
    addMember(1, "Ann", true);
    addMember(2, "Bob", false);
    drive = [this](frmDialogInterview &d) {
        // Back from the member page to the Finish page is not a path; the
        // Finish button is pressed as if it were reachable.
        prompts.clear();
        d.Finish();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.outerPage(), 4);
        EXPECT_EQ(prompts.lastText(), "The interview process was not completed for Bob.  Please "
                                      "continue with this person's interview.");
        press(d, "CommandExit");
    };
    login();
}

} // namespace
