/*
 * Checks the rules behind the question dialog as plain calculations, without opening a window:
 * control sizes and positions in twips, which picks are complete enough to store, when the timing
 * question follows, and the phrase and help topic of a question. layoutChoices turns lines and
 * font size into boxes, and contentHeight takes such boxes to size the panel. The table tests use
 * EXPECT checks, so one wrong case is reported and the others still run.
 */
#include "QtPrinters.h"

#include "questions/QuestionRules.h"

#include <gtest/gtest.h>

using namespace vanto::questions;

namespace {

// A point is 20 twips, so one line at 8 points is 160. A check box adds 40 once, whatever its
// lines: 3 * 160 + 40 = 520, and at 8.25 points 165 + 40 = 205. An option button of one line adds
// nothing: 8 * 20 = 160.
TEST(QuestionRulesTest, ChoiceHeightsFromLinesAndFontSize)
{
    struct Case
    {
        const char *name;
        bool multiple;
        int lines;
        double points;
        int height;
    } cases[] = {
        {"check box, one line, 8 pt", true, 1, 8, 200},
        {"check box, three lines: three times one line's text plus 40", true, 3, 8, 520},
        {"check box, no lines stored counts as one", true, 0, 8, 200},
        {"check box, fractional size rounds to whole twips", true, 1, 8.25, 205},
        {"option button, one line", false, 1, 8, 160},
        {"option button, two lines, 9 pt", false, 2, 9, 310},
        {"option button, 8.1 pt rounds", false, 1, 8.1, 162},
    };
    for (const Case &c : cases)
        EXPECT_EQ(choiceHeight(c.multiple, c.lines, c.points), c.height) << c.name;
}

TEST(QuestionRulesTest, ChoicesStackWithTheirGaps)
{
    // Each shape holds the line count and whether a text box or list stands beside the choice.
    const QVector<ChoiceShape> shapes = {{1, false}, {2, true}, {0, false}};
    const QVector<ChoiceBox> checks = layoutChoices(true, shapes, 8);
    ASSERT_EQ(checks.size(), 3);
    // 100, then previous top + height + 160.
    EXPECT_EQ(checks[0].top, 100);
    EXPECT_EQ(checks[1].top, 100 + 200 + 160);
    EXPECT_EQ(checks[2].top, 460 + 360 + 160);
    EXPECT_EQ(checks[0].captionWidth, ChoiceTemplateWidth);
    EXPECT_EQ(checks[1].captionWidth, 4080 - 120 - 20) << "room left for the text box or list";

    const QVector<ChoiceBox> options = layoutChoices(false, shapes, 8);
    EXPECT_EQ(options[0].top, 100);
    EXPECT_EQ(options[1].top, 100 + 160 + 100);
    // Option buttons use a gap of 100 instead of 160, and two lines take 280, less than twice the
    // 160 of one.
    EXPECT_EQ(options[2].top, 360 + 280 + 100);
    EXPECT_EQ(options[1].captionWidth, 3940);
}

TEST(QuestionRulesTest, PanelGrowsOnlyForALongList)
{
    // The result is the last box's top plus its height plus a margin of 100, but never less than
    // PanelHeight: 100 + 200 + 100 = 400 is raised to the minimum, while 4200 is returned as it
    // is.
    EXPECT_EQ(contentHeight({}), PanelHeight);
    EXPECT_EQ(contentHeight({{100, 200, 0}}), PanelHeight);
    EXPECT_EQ(contentHeight({{100, 200, 0}, {3700, 400, 0}}), 3700 + 400 + 100);
}

TEST(QuestionRulesTest, WhichResponsesAreComplete)
{
    struct Case
    {
        const char *name;
        bool multiple;
        // Values in order: picked, text box shown, text empty, list shown, list entry chosen.
        // Empty braces are a choice not picked.
        QVector<ChoiceEntry> choices;
        bool valid;
        // Counts the picked choices that lack their text or entry. Nothing picked is invalid with
        // a count of 0, so valid cannot be derived from this number.
        int missing;
    } cases[] = {
        {"nothing picked", true, {{}, {}}, false, 0},
        {"plain choice picked", true, {{true}}, true, 0},
        {"text box left empty", true, {{true, true, true}}, false, 1},
        {"text box filled", true, {{true, true, false}}, true, 0},
        {"list without an entry", true, {{true, false, true, true, false}}, false, 1},
        {"list with an entry", true, {{true, false, true, true, true}}, true, 0},
        {"hidden text box and list ask for nothing",
         true,
         {{true, false, true, false, false}},
         true,
         0},
        {"two incomplete choices, one warning each",
         true,
         {{true, true, true}, {true}, {true, false, true, true, false}},
         false,
         2},
        {"an incomplete choice not picked does not count",
         true,
         {{false, true, true}, {true}},
         true,
         0},
        {"no option selected", false, {{}, {}}, false, 0},
        {"option with a list lacking its entry",
         false,
         {{}, {true, false, true, true, false}},
         false,
         1},
        {"option with its entry", false, {{}, {true, false, true, true, true}}, true, 0},
    };
    for (const Case &c : cases) {
        const ResponseCheck r = checkResponse(c.multiple, c.choices);
        EXPECT_EQ(r.valid, c.valid) << c.name;
        EXPECT_EQ(r.missingDescriptions, c.missing) << c.name;
    }
}

TEST(QuestionRulesTest, WhenTheTimingQuestionIsSkipped)
{
    struct Case
    {
        int question;
        // A single skipping choice among the picks is enough: for question 1, 4 with 7 asks, 7
        // with 3 does not. Question 42, which is not in the catalogue, does not ask.
        QVector<int> picked;
        bool asked;
    } cases[] = {
        {1, {4}, true},  {1, {9}, false},  {1, {4, 7}, true}, {1, {7, 3}, false}, {2, {8}, false},
        {2, {9}, true},  {3, {7}, false},  {3, {3}, true},    {4, {8}, false},    {4, {3}, true},
        {5, {3}, false}, {6, {9}, false},  {6, {8}, true},    {7, {7}, false},    {7, {2}, true},
        {8, {9}, false}, {8, {2}, true},   {9, {7}, false},   {9, {2}, true},     {10, {1}, false},
        {10, {5}, true}, {11, {2}, false}, {42, {2}, false},  {2, {1}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(timingQuestionAsked(c.question, c.picked), c.asked)
            << "question " << c.question << " picked " << c.picked.value(0);
}

TEST(QuestionRulesTest, PhrasesAndHelpTopics)
{
    struct Case
    {
        int question;
        const char *phrase;
        // Differs from phrase in question 10 alone, which has a timing phrase but an empty
        // decision phrase.
        const char *timingPhrase;
        // 2420 is the topic shared by the questions with an empty decision phrase, here 5, 10, 11
        // and the unknown 0.
        int topic;
    } cases[] = {
        {1, "canceling this activity?", "canceling this activity?", 2310},
        {2, "changing the time of this activity?", "changing the time of this activity?", 2320},
        {3, "changing the day of this activity?", "changing the day of this activity?", 2330},
        {4, "changing the location of this activity?", "changing the location of this activity?",
         2340},
        {5, "", "", 2420},
        {6, "doing this activity at this time?", "doing this activity at this time?", 2350},
        {7, "doing this activity at this time?", "doing this activity at this time?", 2350},
        {8, "doing this activity at this location?", "doing this activity at this location?", 2380},
        {9, "doing this activity on this day?", "doing this activity on this day?", 2390},
        {10, "", "changing this activity to a different one?", 2420},
        {11, "", "", 2420},
        {0, "", "", 2420},
    };
    for (const Case &c : cases) {
        EXPECT_STREQ(decisionPhrase(c.question), c.phrase) << c.question;
        EXPECT_STREQ(timingPhraseOf(c.question), c.timingPhrase) << c.question;
        EXPECT_EQ(helpTopicOf(c.question), c.topic) << c.question;
    }
}

} // namespace
