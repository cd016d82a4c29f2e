/*
 * Registers a callback that creates the interview dialog, sets its mode and interview id before
 * loading it, and runs it modally.
 */
#include "InterviewRunner.h"

#include "frmDialogInterview.h"

#include "shell/ShellHooks.h"
#include "windowkit/ModalRunner.h"

namespace vanto {

void installInterviewRunner()
{
    setInitialInterviewRunner([](qint16 incompleteInterviewId) {
        frmDialogInterview interview;
        interview.IsInterview = true;
        interview.IncompleteInterviewId = incompleteInterviewId;
        interview.Load();
        ShowModal(interview);
    });
}

} // namespace vanto
