#include "ProgramParts.h"

#include <gtest/gtest.h>

namespace vanto {

ProgramParts::ProgramParts()
{
    SeamSnapshot::resetAll();
    setPrompter(&prompts);
}

ProgramParts::~ProgramParts()
{
    expectScriptUsedUp();
    m_saved.restore();
}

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

} // namespace vanto
