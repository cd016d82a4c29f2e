#pragma once

#include "util/ScriptedPrompter.h"
#include "util/Seam.h"

namespace vanto {

// Every program-wide part (each Seam: the message seam, clock, household
// context, database, the windows and dialogs other libraries supply, ...),
// taken as they are when this is made, put to their program-start state with
// a scripted prompter installed, and all put back when it goes; a part first
// used while this lives goes back to its program default. One per test:
// fixtures hold it, so a test that sets a part never leaks it into the next
// one, and no fixture resets a part by hand. It knows the parts only through
// the seams' own registry, so it links the foundation alone.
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
    SeamSnapshot m_saved;
    bool m_checked = false;

public:
    // Declared after the saved state, so it installs itself after it was taken.
    ScriptedPrompter prompts;
};

} // namespace vanto
