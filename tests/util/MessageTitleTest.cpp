/*
 * Checks where a message box's title goes when it is too long: it moves in front of the text,
 * followed by an empty line, and "Vanto" takes its place. The last case has forty characters and
 * still stays a title; the one that moves has 52.
 */
#include "util/Prompter.h"

#include <gtest/gtest.h>

using namespace vanto;

namespace {

TEST(MessageTitle, ALongTitleOpensTheTextAndTheBoxTakesTheProgramsName)
{
    struct Case
    {
        const char *title;
        const char *shownTitle;
        const char *shownText;
    };
    const Case cases[] = {
        {"Too early", "Too early", "Text"},
        {"Have you used Select Household Member and Send data?", "Vanto",
         "Have you used Select Household Member and Send data?\r\n\r\nText"},
        // Exactly as long as fits stays the title.
        {"0123456789012345678901234567890123456789", "0123456789012345678901234567890123456789",
         "Text"},
    };
    for (const Case &c : cases) {
        const ShownMessage shown =
            fitMessageTitle(QString::fromUtf8(c.title), QStringLiteral("Text"));
        EXPECT_EQ(shown.title.toStdString(), c.shownTitle) << c.title;
        EXPECT_EQ(shown.text.toStdString(), c.shownText) << c.title;
    }
}

} // namespace
