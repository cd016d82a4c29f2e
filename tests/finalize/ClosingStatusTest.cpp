#include "QtPrinters.h"

#include "finalize/FinalizeChecks.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

using namespace vanto;
using namespace vanto::finalize;

namespace {

// What each closing button shows and stores for what the three views hold,
// without the window.
TEST(ClosingStatus, WhatEachButtonStores)
{
    using B = ClosingButton;
    const QString tentative = "Activities left in Tentative Schedule...";
    // The values are, in order: the day number with 7 for Sunday, the events in the final,
    // tentative and any-day views, then the flags for a conflict and a gap.
    const ViewsState complete{3, 4};
    const struct
    {
        const char *name;
        B button;
        ViewsState state;
        QList<MsgAnswer> answers;
        // Checking stops at the first refusal, so a state with both a conflict and a gap lists
        // only the conflict.
        QStringList titles; // the boxes shown, in order
        QString status;
    } cases[] = {
        {"a complete day", B::Accept, complete, {}, {}, "F"},
        {"nothing entered", B::Accept, {3, 0, 2, 1}, {}, {"Please finalize schedule..."}, ""},
        {"tentative events left", B::Accept, {3, 4, 2}, {}, {tentative}, ""},
        {"any-day events stop only Sunday", B::Accept, {3, 4, 0, 2}, {}, {}, "F"},
        {"any-day events on Sunday",
         B::Accept,
         {7, 4, 0, 2},
         {},
         {"Activities left in Any Day Schedule..."},
         ""},
        {"a conflict before a gap",
         B::Accept,
         {3, 4, 0, 0, true, true},
         {},
         {"Time conflicts"},
         ""},
        {"a gap", B::Accept, {3, 4, 0, 0, false, true}, {}, {"Schedule Gap Error"}, ""},
        {"close with nothing left", B::Close, {3}, {}, {}, "I"},
        {"close, tentative events, No stays",
         B::Close,
         {3, 0, 1},
         {MsgAnswer::No},
         {tentative + " "},
         ""},
        {"close, tentative events, Yes stores",
         B::Close,
         {3, 0, 1},
         {MsgAnswer::Yes},
         {tentative + " "},
         "I"},
        {"close on Sunday with any-day events",
         B::Close,
         {7, 0, 0, 2},
         {},
         {"Activities left in Any Day... "},
         ""},
        {"close on Sunday: Yes, then the any-day refusal",
         B::Close,
         {7, 0, 1, 1},
         {MsgAnswer::Yes},
         {tentative + " ", "Activities left in Any Day... "},
         ""},
    };
    for (const auto &c : cases) {
        QList<MsgAnswer> answers = c.answers;
        QStringList titles;
        const QString status = closingStatus(c.button, c.state, [&](const Notice &n) {
            titles << n.title;
            // A box without a scripted answer gets Ok, which suits plain messages. An answer left
            // over means that an expected question never came, and the last check reports it.
            return answers.isEmpty() ? MsgAnswer::Ok : answers.takeFirst();
        });
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_TRUE(answers.isEmpty()) << c.name << ": an answer was not asked for";
    }
}

} // namespace
