/*
 * Gives a test a clean set of the program's global parts and puts the earlier ones back
 * afterwards. The constructor saves, clears and installs the scripted prompter; the destructor
 * checks the script and then restores. Because the earlier values are kept, not just cleared, one
 * object can live inside another's lifetime.
 */
#include "ProgramParts.h"

#include "schedule/DecisionQuestions.h"
#include "schedule/views/EventDialog.h"
#include "schedule/views/ListSelectionWidgets.h"
#include "shell/LoginHook.h"
#include "util/Clock.h"
#include "windowkit/Help.h"

#include <gtest/gtest.h>

namespace vanto {

// take() runs in the initializer, before startClean() clears the very settings it copies.
ProgramParts::ProgramParts() : m_saved(take())
{
    startClean();
    setPrompter(&prompts);
}

ProgramParts::~ProgramParts()
{
    expectScriptUsedUp();
    restore();
}

// A test may call this early; the flag keeps the destructor from reporting the same leftovers
// again. It is set before the failure check, so a skipped check is not repeated either.
void ProgramParts::expectScriptUsedUp()
{
    if (m_checked)
        return;
    m_checked = true;
    // A test that already failed has likely stopped before its script did.
    if (::testing::Test::HasFailure())
        return;
    EXPECT_EQ(prompts.scriptLeft(), 0) << "answers scripted for boxes that were never shown";
    EXPECT_EQ(prompts.misfits(), 0) << "a scripted answer named a button its box did not have";
    EXPECT_EQ(prompts.cleared(), 0)
        << "unused or misfitting scripted answers were cleared away before the test ended";
}

ProgramParts::Saved ProgramParts::take()
{
    Saved s;
    s.prompter = installedPrompter();
    s.clock = Clock::fixedMoment();
    s.household = household();
    s.database = DEVanto::installedInstance();
    s.questions = installedDecisionQuestions();
    s.eventDialog = installedEventDialog();
    s.shell = shellHooks();
    s.calendar = weekly::calendarHooks();
    s.help = CurrentHelpWindow();
    s.listSelection = ListSelectionFlags;
    return s;
}

void ProgramParts::startClean()
{
    Clock::reset();
    resetHousehold();
    DEVanto::setInstance(nullptr);
    setDecisionQuestions(nullptr);
    setEventDialog(nullptr);
    resetShellHooks();
    // Only the program installs a login handler, so a test starts and ends
    // without one.
    setLoginHandler(nullptr);
    weekly::calendarHooks() = weekly::CalendarHooks();
    ListSelectionFlags.clear();
}

void ProgramParts::restore()
{
    // Closes a help window opened during the test, but leaves one that was already open when the
    // state was saved.
    if (CurrentHelpWindow() && CurrentHelpWindow() != m_saved.help)
        CloseHelp();
    setPrompter(m_saved.prompter);
    // An invalid saved moment means the clock was not fixed, so it goes back to running freely.
    if (m_saved.clock.isValid())
        Clock::set(m_saved.clock);
    else
        Clock::reset();
    household() = m_saved.household;
    DEVanto::setInstance(m_saved.database);
    setDecisionQuestions(m_saved.questions);
    setEventDialog(m_saved.eventDialog);
    setShellHooks(m_saved.shell);
    setLoginHandler(nullptr);
    weekly::calendarHooks() = m_saved.calendar;
    ListSelectionFlags = m_saved.listSelection;
}

} // namespace vanto
