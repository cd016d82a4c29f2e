#pragma once

#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "shell/ShellHooks.h"
#include "util/ScriptedPrompter.h"
#include "weekly/CalendarHooks.h"
#include "windowkit/HelpWindow.h"

#include <QDateTime>
#include <QPointer>
#include <QVector>

namespace vanto {

class DecisionQuestions;
class EventDialog;
class Prompter;

// Every program-wide part a test may set (message seam, clock, household
// context, database, decision questions, event dialog, shell and calendar
// hooks, help window, list-selection state), taken as they are when this is
// made, put to their program-start state with a scripted prompter installed,
// and all put back when it goes. One per test: fixtures hold it, so a test
// that sets a part never leaks it into the next one, and no fixture resets
// a part by hand. A seam added to the foundation gets its line here; this
// library links only the foundation, so a subsystem's own seams (entry's
// hooks, the GPS client, ...) get one guard in that subsystem's test
// fixture, held beside this one.
//
// When it goes it also fails the test if the prompter's script was not used
// up or a scripted answer named a button its box did not have, also when
// the prompter's clear() threw them away.
class ProgramParts
{
public:
    ProgramParts();
    ~ProgramParts();
    ProgramParts(const ProgramParts &) = delete;
    ProgramParts &operator=(const ProgramParts &) = delete;

    // Fails the test now (instead of at the end) on an unfinished script.
    void expectScriptUsedUp();

private:
    struct Saved
    {
        Prompter *prompter = nullptr;
        QDateTime clock;
        HouseholdContext household;
        DEVanto *database = nullptr;
        DecisionQuestions *questions = nullptr;
        EventDialog *eventDialog = nullptr;
        ShellHooks shell;
        weekly::CalendarHooks calendar;
        QPointer<HelpWindow> help;
        QVector<bool> listSelection;
    };
    static Saved take();
    static void startClean();
    void restore();

    Saved m_saved;
    bool m_checked = false;

public:
    // Declared after the saved state, so it installs itself after it was taken.
    ScriptedPrompter prompts;
};

} // namespace vanto
