#include "AskDecisionQuestion.h"

#include "frmDialogQuestion.h"

#include "windowkit/ModalRunner.h"

#include <QApplication>

namespace vanto {

bool AskDecisionQuestion(int questionId, int eventId, int eventSequence)
{
    // Destroying the question dialog takes its timing dialog with it.
    frmDialogQuestion dialog(QApplication::activeWindow());
    dialog.BuildQuestion(questionId, eventId, eventSequence);
    ShowModal(dialog);
    return dialog.GotAnswer;
}

bool DialogDecisionQuestions::AskDecisionQuestion(int questionId, int eventId, int eventSequence)
{
    return vanto::AskDecisionQuestion(questionId, eventId, eventSequence);
}

} // namespace vanto
