/*
 * Checks the smaller windows around the login and the calendar: paging through the instructions, a
 * calendar that refuses to be closed, and texts that go through the translation. The windows are
 * built directly and driven through their buttons or key presses, with messages recorded in
 * prompts. A last test saves pictures of the windows and is skipped unless an environment variable
 * names a folder.
 */
#include "MarkedTranslation.h"
#include "QtPrinters.h"
#include "ShellFixture.h"
#include "util/ProgramTranslations.h"

#include "shell/frmDialogBlockLogin.h"
#include "shell/frmDialogScheInst.h"
#include "shell/frmDialogSelectPerson.h"
#include "shell/frmLogin.h"
#include "shell/frmWelcomeScreen.h"
#include "util/frmLocalTimeInfo.h"
#include "windowkit/HelpWindow.h"
#include "windowkit/RemoveCloseCommand.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>

using namespace vanto;

namespace {

class ScreensTest : public ShellFixture
{
};

TEST_F(ScreensTest, InstructionPagesGoOnWithNextAndEndOnlyWithFinish)
{
    // The arguments are the first and the last page, both included and counted from 0, so there
    // are six pages.
    frmDialogScheInst d(0, 5);
    d.show();
    auto *back = control<QPushButton>(&d, "CommandBack");
    auto *next = control<QPushButton>(&d, "CommandNext");
    auto *finish = control<QPushButton>(&d, "CommandFinish");
    auto *pages = control<QStackedWidget>(&d, "Pages");

    EXPECT_EQ(d.InstructionIndex(), 0);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(finish->isEnabled());
    EXPECT_TRUE(next->isEnabled());

    for (int page = 1; page <= 5; ++page) {
        next->click();
        EXPECT_EQ(d.InstructionIndex(), page);
        EXPECT_EQ(pages->currentIndex(), page);
        EXPECT_TRUE(back->isEnabled());
        EXPECT_EQ(finish->isEnabled(), page == 5);
    }
    EXPECT_TRUE(prompts.shown().isEmpty());

    // Next stays enabled on the last page, but there it only shows a message and doesn't turn the
    // page.
    next->click();
    EXPECT_EQ(d.InstructionIndex(), 5);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Please click on the 'Finish' button to exit this form.");

    back->click();
    EXPECT_EQ(d.InstructionIndex(), 4);
    // Finish follows the current page: having reached the last one before doesn't keep it enabled.
    EXPECT_FALSE(finish->isEnabled());

    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible()) << "only Finish leaves the pages";
    next->click();
    finish->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(ScreensTest, ReturnReadsOnToTheLastPageAndThenFinishes)
{
    frmDialogScheInst d(0, 5);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    for (int page = 1; page <= 5; ++page) {
        // The focus is asked for again in each round, because it may move when the page turns. On
        // page 5 it must have gone to Finish; if it stayed on Next, Return would bring up the
        // message instead of closing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(d.InstructionIndex(), page);
    }
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(&d, "CommandFinish"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(prompts.shown().isEmpty()) << "Return on the last page pressed Next";
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(ScreensTest, APartOfThePagesStartsAndEndsWhereTheCallerSays)
{
    frmDialogScheInst d(2, 3);
    EXPECT_EQ(d.InstructionIndex(), 2);
    // Back is disabled on page 2, though pages 0 and 1 exist: the limits are those of the caller.
    EXPECT_FALSE(control<QPushButton>(&d, "CommandBack")->isEnabled());
    control<QPushButton>(&d, "CommandNext")->click();
    EXPECT_TRUE(control<QPushButton>(&d, "CommandFinish")->isEnabled());
    // Page 3 is the last one here, so this second click brings the message and the index stays.
    control<QPushButton>(&d, "CommandNext")->click();
    EXPECT_EQ(d.InstructionIndex(), 3);
    EXPECT_EQ(prompts.shown().size(), 1);
}

TEST_F(ScreensTest, ACalendarWithoutItsCloseCommandClosesOnlyWhenTheProgramSaysSo)
{
    QMainWindow w;
    w.show();
    RemoveCloseCommand(&w);
    // Qt hides a widget when its window flags are set, so a window that was visible before has to
    // be shown again.
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);

    ASSERT_TRUE(w.windowHandle());
    // Tries both ways to close: through the native window, as the window system does, and through
    // the widget.
    w.windowHandle()->close();
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());

    EXPECT_TRUE(ForceClose(&w));
    EXPECT_FALSE(w.isVisible());
    // ForceClose lets one close through and doesn't lift the refusal, which must hold again once
    // the window is back.
    w.show();
    EXPECT_FALSE(w.close()) << "closing stays refused";
}

TEST_F(ScreensTest, EveryShownTextGoesThroughTheTranslation)
{
    // Installed before the windows are built, since they fetch their texts while they are
    // constructed. A translated text then carries a mark, and one without it is reported.
    MarkedTranslation marked;
    addGroup(21, "2100", "1", true);
    addMember(21, 1, "Ann", "Smith");
    db->OpenGroupMembers(21);

    frmLogin login;
    frmDialogSelectPerson select;
    frmWelcomeScreen welcome;
    frmDialogBlockLogin block;
    frmDialogScheInst inst(0, 5);
    HelpWindow help(nullptr);
    frmLocalTimeInfo clock;
    for (const QWidget *w : std::initializer_list<const QWidget *>{&login, &select, &welcome,
                                                                   &block, &inst, &help, &clock}) {
        EXPECT_EQ(MarkedTranslation::untranslatedTexts(w), QStringList())
            << w->objectName().toStdString();
    }

    // This title is put together only when a topic is shown, so the check of the new windows above
    // can't cover it.
    help.showTopic(1810);
    EXPECT_TRUE(help.windowTitle().startsWith("\u00bbVANTO! Help - "))
        << help.windowTitle().toStdString();

    // Six clicks from page 0: five lead to page 5 and the sixth brings up the message, whose text
    // is checked too.
    for (int page = 0; page <= 5; ++page)
        control<QPushButton>(&inst, "CommandNext")->click();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_FALSE(MarkedTranslation::untranslated(prompts.shown()[0].text));
}

// Pictures of the windows for a person to look at: written when
// VANTO_SCREENSHOT_DIR names a folder, in the language VANTO_SCREENSHOT_LANGUAGE
// names (English when unset).
TEST_F(ScreensTest, Pictures)
{
    const QString dir = qEnvironmentVariable("VANTO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set VANTO_SCREENSHOT_DIR to save the pictures";
    QDir().mkpath(dir);
    const QString language = qEnvironmentVariable("VANTO_SCREENSHOT_LANGUAGE", "en");
    ASSERT_TRUE(installProgramTranslations(language)) << language.toStdString();
    struct English
    {
        // Takes the translation away again also when an ASSERT ends the test. It is declared
        // before the windows, so it runs after they are gone.
        ~English() { removeProgramTranslations(); }
    } english;
    // A fixed time keeps a picture that shows the clock the same from run to run.
    Clock::set(QDateTime(QDate(2002, 11, 13), QTime(19, 30, 5)));
    auto save = [&](QWidget &w, const QString &name) {
        w.show();
        EXPECT_TRUE(w.grab().save(QDir(dir).filePath(name + ".png"))) << name.toStdString();
    };
    addGroup(21, "2100", "1", true);
    addMember(21, 1, "Ann", "Smith");
    addMember(21, 2, "Bob", "Smith");
    db->OpenGroupMembers(21);

    frmLogin login;
    save(login, "login");
    frmDialogSelectPerson select;
    save(select, "select-person");
    frmWelcomeScreen welcome;
    save(welcome, "welcome");
    frmLocalTimeInfo clock;
    save(clock, "local-time");
    frmDialogBlockLogin block;
    // The test fills this label itself, so that the picture shows the window with a text in place.
    control<QLabel>(&block, "LabelUpdateDays")->setText("Please enter what happened on Tuesday.");
    save(block, "block-login");
    ShowHelpTopic(1810);
    ASSERT_TRUE(CurrentHelpWindow());
    save(*CurrentHelpWindow(), "help-1810");
    ShowHelpTopic(0);
    save(*CurrentHelpWindow(), "help-contents");
    frmDialogScheInst inst(0, 5);
    // The page is saved before the click, so page 0 is included. The click in the last round only
    // brings the message, after the last picture has been written.
    for (int page = 0; page < 6; ++page) {
        save(inst, QStringLiteral("instructions-%1").arg(page));
        control<QPushButton>(&inst, "CommandNext")->click();
    }
}

} // namespace
