/*
 * Checks the login from the comparison of the typed texts to what it leaves behind. CheckLogin is
 * called directly on the Groups records for the matching rules, and the form is driven through its
 * text boxes and buttons for the rest. A success fills the household context and writes the
 * program version into the group's row. A refusal shows a message and leaves the form open, while
 * Cancel and Esc end the program. The prompts and end statuses recorded in the fixture show which
 * of these happened.
 */
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "shell/LoginCheck.h"
#include "shell/frmLogin.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vanto;

namespace {

class LoginTest : public ShellFixture
{
protected:
    // The base fixture goes first, because the rows are added to the database it provides. Group
    // 13 has Null as its password and group 15 as its user id, for the cases where Null is
    // compared as 0.
    void SetUp() override
    {
        ShellFixture::SetUp();
        addGroup(12, "1012", "4321", true);
        addGroup(13, "42", "NULL");
        addGroup(14, "1012", "9999"); // same User_ID as group 12: never reached
        addGroup(15, "NULL", "7");
        addMember(12, 1, "Ann", "Smith");
    }

    // Null until a login has stamped the row, which is how the tests tell whether anything was
    // stored.
    QVariant version(int group)
    {
        return scalar(
            QStringLiteral("SELECT VANTOVersion FROM Groups WHERE Group_ID = %1").arg(group));
    }

    void typeAndPressOK(frmLogin &login, const QString &id, const QString &password)
    {
        control<QLineEdit>(&login, "txtUserName")->setText(id);
        control<QLineEdit>(&login, "txtPassword")->setText(password);
        control<QPushButton>(&login, "CommandOK")->click();
    }

    void expectNothingStored()
    {
        for (int g : {12, 13, 14, 15})
            EXPECT_TRUE(version(g).isNull()) << "group " << g;
    }
};

struct LoginCase
{
    const char *id;
    const char *password;
    LoginResult::Outcome outcome;
    // Compared only for a success; the 0 in the other rows is a filler.
    qint16 group;
};

TEST_F(LoginTest, TypedNumbersAreComparedAsDecimalTextWithTheFirstMatchingRowOnly)
{
    // The id decides first: "01012" is the same number as 1012 but another text, so it is an
    // unknown user and its password doesn't matter. For id "1012" the row of group 12 is the first
    // match, so "9999", the password of group 14, is wrong. Null counts as the text "0": that is
    // why "42" with "0" and "0" with "7" succeed, while empty fields match nothing.
    const LoginCase cases[] = {
        {"1012", "4321", LoginResult::Succeeded, 12},
        {"01012", "4321", LoginResult::UnknownUser, 0}, // leading zero
        {" 1012", "4321", LoginResult::UnknownUser, 0}, // blanks are not trimmed
        {"1012 ", "4321", LoginResult::UnknownUser, 0},
        {"1012", "04321", LoginResult::WrongPassword, 0},
        {"1012", "9999", LoginResult::WrongPassword, 0}, // the second row is never compared
        {"42", "0", LoginResult::Succeeded, 13},         // a stored Null is 0
        {"42", "", LoginResult::WrongPassword, 0},       // but not empty text
        {"0", "7", LoginResult::Succeeded, 15},
        {"", "", LoginResult::UnknownUser, 0},
        {"777", "4321", LoginResult::UnknownUser, 0},
        {"abc", "4321", LoginResult::UnknownUser, 0},
    };
    // All cases share one set of records, so CheckLogin must find its row wherever the search
    // before it stopped.
    Recordset &groups = db->opened("Groups");
    for (const LoginCase &c : cases) {
        const LoginResult r = CheckLogin(groups, c.id, c.password);
        EXPECT_EQ(r.outcome, c.outcome) << "id '" << c.id << "' password '" << c.password << "'";
        if (c.outcome == LoginResult::Succeeded) {
            EXPECT_EQ(r.groupId, c.group) << "id '" << c.id << "'";
        }
    }
}

TEST_F(LoginTest, RefusalsExplainThemselvesAndSelectTheFieldToRetype)
{
    struct Refusal
    {
        const char *id;
        const char *password;
        const char *text;
        const char *field;
    };
    const Refusal refusals[] = {
        {"1012", "1111", "Invalid Password, please try again!", "txtPassword"},
        {"01012", "4321", "Unknown user id, please try again!", "txtUserName"},
    };
    for (const Refusal &r : refusals) {
        // The recorded prompts outlast a round, and the checks below expect exactly one from this
        // login.
        prompts.clear();
        frmLogin login;
        login.show();
        typeAndPressOK(login, r.id, r.password);

        ASSERT_EQ(prompts.shown().size(), 1) << r.text;
        EXPECT_EQ(prompts.shown()[0].title, "Login");
        EXPECT_EQ(prompts.shown()[0].text, r.text);
        auto *field = control<QLineEdit>(&login, r.field);
        EXPECT_EQ(login.focusWidget(), field) << r.text;
        // The whole text is selected, so the next typing replaces it.
        EXPECT_EQ(field->selectedText(), field->text()) << r.text;
        EXPECT_FALSE(login.LoginSucceeded);
        EXPECT_TRUE(login.isVisible()) << "the household may try again";
        EXPECT_EQ(household().CurrentGroupId, 0);
    }
    EXPECT_TRUE(endStatuses.isEmpty());
    EXPECT_TRUE(calendars.isEmpty());
    expectNothingStored();
}

TEST_F(LoginTest, SuccessSetsTheHouseholdContextAndStampsOnlyItsRow)
{
    // Both values are set to something other than the expected result, so the checks below prove
    // that the login changes them.
    household().GpsLoginTried = true;
    household().DefaultLocationId = 0;
    frmLogin login;
    EXPECT_EQ(login.windowTitle(), "Login-VANTO! Version 1.0.0");
    login.show();
    typeAndPressOK(login, "1012", "4321");

    EXPECT_TRUE(login.LoginSucceeded);
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(household().CurrentGroupId, 12);
    EXPECT_EQ(household().DefaultLocationId, 101);
    EXPECT_EQ(household().DefaultActivityId, 1001);
    EXPECT_FALSE(household().GpsLoginTried);
    EXPECT_EQ(household().ProgramVersion, "1.0.0");
    EXPECT_EQ(version(12), QVariant("1.0.0"));
    // Group 14 has the same user id as the group logged in, so this also shows that the stamp goes
    // by group and not by user id.
    for (int g : {13, 14, 15})
        EXPECT_TRUE(version(g).isNull()) << "group " << g;
    // The shared rows now belong to the household alone.
    EXPECT_EQ(db->command("Groups").recordCount(), 1);
    EXPECT_EQ(db->command("Users").recordCount(), 1);
}

TEST_F(LoginTest, CancelAndEscEndTheProgramWithoutStoringAnything)
{
    for (bool useEsc : {false, true}) {
        frmLogin login;
        login.show();
        // A pair that would succeed is typed, so nothing but the cancelling can be the reason that
        // no login follows.
        control<QLineEdit>(&login, "txtUserName")->setText("1012");
        control<QLineEdit>(&login, "txtPassword")->setText("4321");
        // Set beforehand to show that cancelling clears it, and doesn't just leave it false.
        login.LoginSucceeded = true;
        if (useEsc)
            QTest::keyClick(&login, Qt::Key_Escape);
        else
            control<QPushButton>(&login, "CommandCancel")->click();
        EXPECT_FALSE(login.LoginSucceeded);
        EXPECT_FALSE(login.isVisible());
    }
    // One end of the program with status 0 for each of the two rounds.
    EXPECT_EQ(endStatuses, QList<int>({0, 0}));
    EXPECT_TRUE(prompts.shown().isEmpty());
    expectNothingStored();
}

// Separate from LoginTest, whose SetUp would put rows into the Groups table.
class EmptyGroupsTest : public ShellFixture
{
};

TEST_F(EmptyGroupsTest, AnEmptyGroupsTableIsError119AndEndsTheProgram)
{
    frmLogin login;
    login.show();
    control<QLineEdit>(&login, "txtUserName")->setText("1012");
    control<QPushButton>(&login, "CommandOK")->click();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "No Groups");
    EXPECT_EQ(prompts.shown()[0].text,
              "Error 119: Groups table is empty.  Please report the problem immediately.");
    EXPECT_EQ(prompts.shown()[0].icon, MsgIcon::Warning);
    // Ends with status 1, unlike the 0 of a cancelled login, so a caller can tell the error from a
    // choice.
    EXPECT_EQ(endStatuses, QList<int>({1}));
    EXPECT_FALSE(login.LoginSucceeded);
}

} // namespace
