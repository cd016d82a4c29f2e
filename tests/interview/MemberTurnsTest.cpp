/*
 * Checks the rules that decide where the interview opens and who continues it after a member is
 * done. The rules are plain functions: questions and the adult answer pass through callbacks, so
 * lambdas replace the message boxes and the database and no survey file is needed. Both tests walk
 * a table of cases and name the case in each failure.
 */
#include "QtPrinters.h"

#include "interview/MemberTurns.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

using namespace vanto;
using namespace vanto::interview;
using namespace vanto::InterviewPage;

namespace {

TEST(MemberTurns, WhereTheInterviewOpens)
{
    using K = Opening::Kind;
    const struct
    {
        const char *name;
        // 0 stands for no unfinished member. Any member number here wins over the two household
        // flags, as the last two cases show.
        qint16 incompleteId;
        bool hasMembers, householdFinished;
        K kind;
        int page;
    } cases[] = {
        {"a new household", 0, false, false, K::Beginning, HouseholdInfo},
        {"members but the household not finished", 0, true, false, K::AddRemainingMembers,
         HouseholdInfo},
        {"a finished household starts over", 0, true, true, K::Beginning, HouseholdInfo},
        {"a member who stopped part way", 3, true, false, K::ResumeMember, MemberInfo},
        {"the member comes before the household", 3, true, true, K::ResumeMember, MemberInfo},
    };
    for (const auto &c : cases) {
        const Opening o = openingFor(c.incompleteId, c.hasMembers, c.householdFinished);
        EXPECT_EQ(o.kind, c.kind) << c.name;
        EXPECT_EQ(o.page, c.page) << c.name;
    }
    EXPECT_EQ(pageAfterAdding(true), MemberInfo);
    EXPECT_EQ(pageAfterAdding(false), Members);
}

TEST(MemberTurns, TheNextMemberTakesOver)
{
    using H = InterviewPages::HandOver;
    const QString adultAsk = "Is Ana an adult over 18 years old ?";
    const QString adultSays = "Ana has to enter data by himself/herself.";
    const QString parentsSay = "Please have one of Ana's parents enter information about him/her";
    const struct
    {
        const char *name;
        // The interview passes on only when the list really shows the next member, so next 4 with
        // shownId -1 ends at Finish without a question.
        qint16 next, shownId;
        QList<MsgAnswer> answers;
        H result;
        // Empty means that the store callback must not be called at all, which differs from
        // storing false for a child.
        std::optional<bool> adultStored;
        QStringList texts; // the boxes, in order; the last one only by its start
    } cases[] = {
        {"nobody left", -1, -1, {}, H::Finish, {}, {}},
        {"the list does not hold the member", 4, -1, {}, H::Finish, {}, {}},
        {"an adult goes on now",
         4,
         4,
         {MsgAnswer::Yes, MsgAnswer::Ok, MsgAnswer::Yes},
         H::MemberInfo,
         true,
         {adultAsk, adultSays, "Would Ana like to do the interview now ?"}},
        {"a child's parents stop for now",
         4,
         4,
         {MsgAnswer::No, MsgAnswer::Ok, MsgAnswer::No},
         H::Exit,
         false,
         {adultAsk, parentsSay, "Would Ana's parents like to do the interview for him/her now?"}},
    };
    for (const auto &c : cases) {
        // A copy is needed because takeFirst uses the answers up and the case itself is const. For
        // the child, No stores false, Ok closes the notice to the parents, and the second No gives
        // Exit.
        QList<MsgAnswer> answers = c.answers;
        QList<Notice> shown;
        std::optional<bool> stored;
        const H result = handOver(
            c.next, c.shownId, "Ana",
            [&](const Notice &n) {
                shown << n;
                return answers.isEmpty() ? MsgAnswer::Ok : answers.takeFirst();
            },
            [&](bool adult) { stored = adult; });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(stored, c.adultStored) << c.name;
        // This must stop the test on a mismatch, since the loop below uses the index of a shown
        // box to read the expected texts.
        ASSERT_EQ(shown.size(), c.texts.size()) << c.name;
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(shown[i].text.startsWith(c.texts[i])) << c.name << ": " << i;
        if (!shown.isEmpty()) {
            EXPECT_EQ(shown.last().title, "More Interviews to Go") << c.name;
            EXPECT_TRUE(shown.last().text.endsWith(
                "If you say [No], your data will be saved and Ana will be asked to continue "
                "the interview next time you run the program."))
                << c.name;
        }
    }
    EXPECT_FALSE(memberLeftAtFinish(-1, -1));
    EXPECT_FALSE(memberLeftAtFinish(4, 2));
    // A member is left over only when there is a next one and the list shows that same one: 4 with
    // 2 does not count, 4 with 4 does.
    EXPECT_TRUE(memberLeftAtFinish(4, 4));
}

} // namespace
