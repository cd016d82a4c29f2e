#pragma once

namespace vanto {

// Asks one decision question about an event version. The question dialog
// provides the real one; until it is installed the stand-in answers as if
// the member had given an answer.
class DecisionQuestions
{
public:
    virtual ~DecisionQuestions() = default;
    // True when the member answered; false when he cancelled.
    virtual bool AskDecisionQuestion(int questionId, int eventId, int eventSequence) = 0;
};

DecisionQuestions &decisionQuestions();
// Installs q (not owned); nullptr restores the stand-in.
void setDecisionQuestions(DecisionQuestions *q);
// The installed one, nullptr for the stand-in.
DecisionQuestions *installedDecisionQuestions();

} // namespace vanto
