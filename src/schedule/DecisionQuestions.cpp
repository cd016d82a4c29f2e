#include "DecisionQuestions.h"

#include "util/Seam.h"

namespace vanto {

namespace {

class AnsweringStandIn : public DecisionQuestions
{
public:
    bool AskDecisionQuestion(int, int, int) override { return true; }
};

Seam<DecisionQuestions *> &installed()
{
    static AnsweringStandIn standIn;
    static Seam<DecisionQuestions *> seam(&standIn);
    return seam;
}

} // namespace

DecisionQuestions &decisionQuestions()
{
    return *installed().get();
}

DecisionQuestions *installedDecisionQuestions()
{
    return installed().get() == installed().programDefault() ? nullptr : installed().get();
}

void setDecisionQuestions(DecisionQuestions *q)
{
    if (q)
        installed().install(q);
    else
        installed().reset();
}

} // namespace vanto
