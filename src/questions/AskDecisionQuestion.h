#pragma once

#include "schedule/DecisionQuestions.h"

namespace vanto {

// Asks one decision question in its dialog and returns whether it was
// answered; both question dialogs are gone when it returns.
bool AskDecisionQuestion(int questionId, int eventId, int eventSequence);

// The question dialog behind the program's DecisionQuestions seam.
class DialogDecisionQuestions : public DecisionQuestions
{
public:
    bool AskDecisionQuestion(int questionId, int eventId, int eventSequence) override;
};

} // namespace vanto
