/*
 * Walks through a household's first start by clicking the real window. The file chooser is
 * replaced by a function that returns a path set by the test, and messages are caught by
 * parts.prompts, so nothing waits for a person. Each test then looks at the dialog's result, at
 * whether the window is still open and at whether the survey file has arrived in the home folder.
 * Both folders are temporary and vanish with the test.
 */
#include "ProgramParts.h"

#include "admin/SurveyFile.h"
#include "setup/frmFirstStart.h"
#include "windowkit/Help.h"
#include "windowkit/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vanto;

namespace {

// A household's first start: the window is shown, the member clicks its
// buttons, and the file chooser is answered with a file on the "stick".
class FirstStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.chooseFile = [this](QWidget *) {
            ++chooserShown;
            return chosen;
        };
        window.show();
        // A fatal failure in SetUp makes gtest skip the test body, so no click goes to a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void click(QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    QString stick(const QString &name) const { return QDir(box.path()).filePath(name); }
    QString target() const { return QDir(home.path()).filePath(QStringLiteral("vanto/vanto.mdb")); }

    ProgramParts parts;
    QTemporaryDir box;
    // Has to stay above window, whose initialiser calls home.path(); members are built in the
    // order they are declared.
    QTemporaryDir home;
    frmFirstStart window{SurveyFileImport(QDir(home.path()).filePath(QStringLiteral("vanto")))};
    // Left unset, it plays a chooser that was cancelled.
    QString chosen;
    int chooserShown = 0;
};

TEST_F(FirstStartTest, ExplainsWhereTheFileComesFrom)
{
    EXPECT_TRUE(window.LabelExplain->text().contains(QLatin1String("survey box")));
    EXPECT_TRUE(window.LabelExplain->text().contains(QLatin1String("vanto.mdb")));
    EXPECT_TRUE(window.CommandChoose->isDefault());
    // VANTO_SHOTS=folder saves the window's picture for the README.
    if (const QString shots = qEnvironmentVariable("VANTO_SHOTS"); !shots.isEmpty()) {
        EXPECT_TRUE(window.grab().save(QDir(shots).filePath(QStringLiteral("first-start.png"))));
    }
}

TEST_F(FirstStartTest, AGoodFileIsTakenAndTheWindowGoesOnToTheLogin)
{
    admin::createSurveyFile(stick("vanto.mdb"), {{12, 1012, 4321}});
    chosen = stick("vanto.mdb");

    click(window.CommandChoose);

    EXPECT_EQ(chooserShown, 1);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(QFile::exists(target()));
    EXPECT_TRUE(parts.prompts.shown().isEmpty());
}

TEST_F(FirstStartTest, AForeignFileIsRefusedWithTheStartupMessageAndTheMemberMayChooseAgain)
{
    {
        // The inner block closes the file, and so writes its text to disk, before the window reads
        // it.
        QFile letter(stick("vanto.mdb"));
        ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
        letter.write("not a survey file at all, but long enough to look like one");
    }
    chosen = stick("vanto.mdb");
    // Asks the startup check itself for the expected text, so the test holds the two messages
    // equal without fixing their wording.
    const QString startup = SurveyFileImport::startupCheck(chosen);
    // Laid ready before the click, because the message appears while the click is still being
    // handled.
    parts.prompts.answer(MsgAnswer::Ok);

    click(window.CommandChoose);

    ASSERT_EQ(parts.prompts.shown().size(), 1);
    EXPECT_EQ(parts.prompts.lastText(), startup);
    EXPECT_EQ(parts.prompts.shown().first().icon, MsgIcon::Critical);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(QFile::exists(target()));

    // Puts a real survey file under the same path, so the second click differs only in the file's
    // content.
    QFile::remove(chosen);
    admin::createSurveyFile(chosen, {{12, 1012, 4321}});
    click(window.CommandChoose);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(target()));
}

TEST_F(FirstStartTest, CancellingTheChooserKeepsTheWindowAndExitEndsIt)
{
    click(window.CommandChoose);
    EXPECT_EQ(chooserShown, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(parts.prompts.shown().isEmpty());

    click(window.CommandExit);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(QDir(home.path()).exists(QStringLiteral("vanto/vanto.mdb")));
}

TEST_F(FirstStartTest, F1AndHelpOpenTheSurveyFileTopic)
{
    window.activateWindow();
    // focusWidget() returns null while no widget of the program has the focus, so the key press
    // has to wait for the window to become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_NE(CurrentHelpWindow(), nullptr) << "F1 opened no help";
    EXPECT_EQ(CurrentHelpWindow()->currentPage().fileName(), "600.html");
    // Closed so that the check after the click on Help cannot be met by the window F1 opened.
    CloseHelp();

    click(window.CommandHelp);
    ASSERT_NE(CurrentHelpWindow(), nullptr);
    EXPECT_EQ(CurrentHelpWindow()->currentPage().fileName(), "600.html");
}

TEST_F(FirstStartTest, TheCloseBoxEndsItLikeExit)
{
    window.close();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
