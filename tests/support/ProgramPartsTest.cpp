/*
 * Checks that a ProgramParts guard saves, resets and restores program-wide state, and that a
 * ScriptedPrompter counts what became of its script. The restore test nests two guards: values set
 * under the outer one are the state the inner one must hide and then bring back. The parts are
 * process-wide, so each test that sets one does it while a guard lives. The failure tests catch
 * the guard's own complaint from its destructor, and the last test checks what test_main.cpp pins
 * before any test runs.
 */
#include "ProgramParts.h"
#include "QtPrinters.h"

#include "database/DEVanto.h"
#include "schedule/DecisionQuestions.h"
#include "schedule/HouseholdContext.h"
#include "schedule/views/EventDialog.h"
#include "util/Clock.h"
#include "weekly/CalendarSeams.h"
#include "windowkit/ModalRunner.h"

#include <QDialog>
#include <QTimeZone>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace vanto;

namespace {

struct Questions : DecisionQuestions
{
    bool AskDecisionQuestion(int, int, int) override { return false; }
};

struct Dialog : EventDialog
{
    void ShowEventDialog(Recordset &, DailyView &, const QString &) override {}
};

TEST(ProgramParts, PutsBackEveryPartItSawAndStartsClean)
{
    Questions questions;
    Dialog dialog;
    // Never opened: the test needs an object whose address can be told apart, not a file.
    DEVanto database(QStringLiteral("never-opened.mdb"));
    const QDateTime moment(QDate(2029, 5, 16), QTime(14, 0));
    {
        // Its values are what inner finds and must put back. Being a guard itself, it also undoes
        // them at the end of the block.
        ProgramParts outer;
        outer.prompts.clear();
        Clock::set(moment);
        household().CurrentGroupId = 12;
        DEVanto::setInstance(&database);
        setDecisionQuestions(&questions);
        setEventDialog(&dialog);
        // Returns 7 without running the dialog, so the ShowModal check below can tell this runner
        // is back and does not block.
        setModalRunner([](QDialog &) { return 7; });
        weekly::calendarSeams().gpsLogout = [] {};
        {
            ProgramParts inner;
            EXPECT_FALSE(Clock::fixedMoment().isValid()) << "a test starts on the running clock";
            EXPECT_EQ(household().CurrentGroupId, 0);
            EXPECT_FALSE(DEVanto::hasInstance());
            EXPECT_EQ(installedDecisionQuestions(), nullptr);
            EXPECT_EQ(installedEventDialog(), nullptr);
            EXPECT_FALSE(modalRunner());
            EXPECT_FALSE(weekly::calendarSeams().gpsLogout);
            EXPECT_EQ(installedPrompter(), &inner.prompts);

            // Changes made under inner must not survive it: the clock goes from the 17th back to
            // the 16th, and the group from 99 back to 12.
            Clock::set(moment.addDays(1));
            household().CurrentGroupId = 99;
            setDecisionQuestions(nullptr);
        }
        EXPECT_EQ(Clock::fixedMoment(), moment);
        EXPECT_EQ(household().CurrentGroupId, 12);
        EXPECT_EQ(&DEVanto::instance(), &database);
        EXPECT_EQ(installedDecisionQuestions(), &questions);
        EXPECT_EQ(installedEventDialog(), &dialog);
        QDialog d;
        EXPECT_EQ(ShowModal(d), 7);
        EXPECT_TRUE(weekly::calendarSeams().gpsLogout);
        EXPECT_EQ(installedPrompter(), &outer.prompts);
    }
    // Holds only if nothing was set before this test, since outer puts back what it found, not a
    // fixed default.
    EXPECT_FALSE(Clock::fixedMoment().isValid());
    EXPECT_EQ(household().CurrentGroupId, 0);
    EXPECT_FALSE(DEVanto::hasInstance());
    EXPECT_EQ(installedDecisionQuestions(), nullptr);
    EXPECT_FALSE(modalRunner());
    EXPECT_EQ(installedPrompter(), nullptr);
}

// A part whose seam is made only when a test first uses it.
Seam<QString> &lateSeam()
{
    // Constructed at the first call, which the next test makes after its guard exists, so the
    // guard's constructor had no value of this seam to save.
    static Seam<QString> seam(QStringLiteral("program default"));
    return seam;
}

TEST(ProgramParts, PutsBackAPartFirstUsedWhileItLives)
{
    {
        ProgramParts parts;
        lateSeam().install(QStringLiteral("set by a test"));
    }
    EXPECT_EQ(lateSeam().get(), "program default");
}

TEST(ScriptedPrompter, AnswersAnUnscriptedBoxWithAButtonItHas)
{
    ProgramParts parts;
    const struct
    {
        MsgButtons buttons;
        MsgAnswer expected;
    } cases[] = {
        {MsgButtons::Ok, MsgAnswer::Ok},
        {MsgButtons::OkCancel, MsgAnswer::Ok},
        {MsgButtons::YesNo, MsgAnswer::No},
        {MsgButtons::YesNoCancel, MsgAnswer::Cancel},
    };
    for (const auto &c : cases)
        EXPECT_EQ(msgBox("text", c.buttons), c.expected) << int(c.buttons);
    // One for each box above, as none had a scripted answer.
    EXPECT_EQ(parts.prompts.unscripted(), 4);

    // The default counts only where the box has that button: Yes answers the Yes/No box, but the
    // Ok box still gives Ok.
    parts.prompts.setDefaultAnswer(MsgAnswer::Yes);
    EXPECT_EQ(msgBox("text", MsgButtons::YesNo), MsgAnswer::Yes);
    EXPECT_EQ(msgBox("text", MsgButtons::Ok), MsgAnswer::Ok);
}

TEST(ScriptedPrompter, CountsScriptedAnswersTheBoxLacksAndWhatIsLeft)
{
    // Used without a ProgramParts, whose destructor would fail this test for the misfit and the
    // cleared answer.
    ScriptedPrompter prompts;
    prompts.answer(MsgAnswer::Ok).answer(MsgAnswer::Yes).answer(MsgAnswer::No);
    // The scripted Ok is handed out although the box has no such button; it is counted, not
    // replaced.
    EXPECT_EQ(msgBox("a Yes/No box", MsgButtons::YesNo), MsgAnswer::Ok);
    EXPECT_EQ(prompts.misfits(), 1);
    EXPECT_EQ(msgBox("a Yes/No box", MsgButtons::YesNo), MsgAnswer::Yes);
    EXPECT_EQ(prompts.misfits(), 1);
    // Three answers queued, two used: the No is left.
    EXPECT_EQ(prompts.scriptLeft(), 1);
    EXPECT_FALSE(prompts.scriptUsedUp());
    prompts.clear();
    EXPECT_EQ(prompts.cleared(), 2) << "the answer left and the misfit";
}

TEST(ProgramParts, FailsATestWhoseScriptWasNotUsedUp)
{
    // The guard lives inside the statement, so its destructor reports while the macro is still
    // collecting. The macro wants exactly one failure, holding the given text.
    EXPECT_NONFATAL_FAILURE(
        {
            ProgramParts parts;
            parts.prompts.answer(MsgAnswer::Yes);
        },
        "never shown");
    // The answer is used up here, so the misfit is the only thing to report.
    EXPECT_NONFATAL_FAILURE(
        {
            ProgramParts parts;
            parts.prompts.answer(MsgAnswer::Ok);
            msgBox("a Yes/No box", MsgButtons::YesNo);
        },
        "did not have");
    // Clearing empties the script, yet the guard must still report the answer that was thrown
    // away.
    EXPECT_NONFATAL_FAILURE(
        {
            ProgramParts parts;
            parts.prompts.answer(MsgAnswer::Yes);
            parts.prompts.clear();
        },
        "cleared away");
}

TEST(TestMain, PinsTheTimeZoneAndLocale)
{
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), QByteArray("America/Los_Angeles"));
    EXPECT_EQ(QLocale().name(), QLocale::c().name());
}

} // namespace
