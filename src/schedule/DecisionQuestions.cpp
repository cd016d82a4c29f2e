#include "DecisionQuestions.h"

namespace vanto {

namespace {

class AnsweringStandIn : public DecisionQuestions
{
public:
    bool AskDecisionQuestion(int, int, int) override { return true; }
};

AnsweringStandIn standIn;
DecisionQuestions *installed = nullptr;

} // namespace

DecisionQuestions &decisionQuestions()
{
    return installed ? *installed : standIn;
}

DecisionQuestions *installedDecisionQuestions()
{
    return installed;
}

void setDecisionQuestions(DecisionQuestions *q)
{
    installed = q;
}

} // namespace vanto
