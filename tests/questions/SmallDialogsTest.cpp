/*
 * Drives two small dialogs as a person would, clicking child widgets found by object name, and
 * then reads the answer from the dialog's public members. The timing dialog is checked for its
 * texts, the top-to-bottom order of its options and the number each one leaves on OK; the yes/no
 * dialog for the answer each button sets. A third test builds both with a marking translation in
 * force and expects no text to have missed it.
 */
#include "MarkedTranslation.h"
#include "QuestionFixture.h"

#include "questions/frmRightPlaceResponse.h"

#include <QLabel>

using namespace vanto;

namespace {

TEST(TimingDialogTest, TenAnswersInOrderWithTheirNumbers)
{
    frmDialogTimmingQ t;
    EXPECT_EQ(t.windowTitle(), "Timing Question");
    EXPECT_EQ(t.WhatIsTimming, 0);
    EXPECT_EQ(t.Timing_Desc, "None");
    EXPECT_TRUE(t.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(control<QLabel>(&t, "LabelWhen")->text(),
              "When did you know (or make the decision) that you would be ");
    auto *select = control<QLabel>(&t, "LabelSelect");
    EXPECT_EQ(select->text(), "Select one from the followings");
    EXPECT_TRUE(select->font().bold());

    // Rows stand in screen order, which is not number order: 10 comes between 6 and 8, and 7 is
    // last. The number is what the option stores on OK, so moving a row must not renumber it.
    const struct
    {
        const char *name;
        const char *caption;
        int number;
    } expected[] = {
        {"Option1", "During the activity", 1},
        {"Option2", "Right before the activity", 2},
        {"Option3", "During the previous activity", 3},
        {"Option4", "Earlier in the day", 4},
        {"Option5", "Before the day", 5},
        {"Option6", "Earlier in the week", 6},
        {"Option10", "More than a week ago", 10},
        {"Option8", "Now (while I am entering data to the program)", 8},
        {"Option9", "I don't remember", 9},
        {"Option7", "Other (please describe briefly)", 7},
    };
    t.show();
    // Starts below zero so that a first option at y = 0 still passes.
    int previousY = -1;
    for (const auto &e : expected) {
        auto *o = control<QRadioButton>(&t, e.name);
        EXPECT_EQ(o->text(), e.caption);
        EXPECT_GT(o->y(), previousY) << e.name << " below the one before";
        previousY = o->y();
        EXPECT_EQ(o->isChecked(), e.number == 1) << "the first answer starts selected";
    }
    // A new dialog for each answer, so that neither number nor description can be left over from
    // the answer before.
    for (const auto &e : expected) {
        frmDialogTimmingQ fresh;
        control<QRadioButton>(&fresh, e.name)->click();
        control<QPlainTextEdit>(&fresh, "TextTimming")->setPlainText("why");
        control<QPushButton>(&fresh, "CommandOK")->click();
        EXPECT_EQ(fresh.WhatIsTimming, e.number) << e.name;
        EXPECT_EQ(fresh.Timing_Desc, e.number == 7 ? "why" : "None")
            << "the description counts only for Other";
    }
}

TEST(SmallDialogsTranslationTest, EveryShownTextGoesThroughTheTranslation)
{
    // Created before the dialogs, so that it is in force while their constructors set the texts.
    MarkedTranslation marked;
    frmDialogTimmingQ timing;
    EXPECT_EQ(MarkedTranslation::untranslatedTexts(&timing), QStringList());
    frmRightPlaceResponse rightPlace;
    EXPECT_EQ(MarkedTranslation::untranslatedTexts(&rightPlace), QStringList());
}

TEST(RightPlaceTest, YesAndNoSetTheAnswer)
{
    ProgramParts parts;
    {
        frmRightPlaceResponse d;
        EXPECT_EQ(d.windowTitle(), "Right Location?");
        EXPECT_EQ(control<QLabel>(&d, "LabelQuestion")->text(),
                  "Does this triangle reflect the approximate location?");
        EXPECT_FALSE(d.RightPlace()) << "false until asked";
        control<QPushButton>(&d, "RPRYesButton")->click();
        EXPECT_TRUE(d.RightPlace());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        d.show();
        EXPECT_TRUE(d.close());
        EXPECT_TRUE(d.RightPlace()) << "closing leaves the answer as it was";
    }
    {
        frmRightPlaceResponse d;
        control<QPushButton>(&d, "RPRNoButton")->click();
        EXPECT_FALSE(d.RightPlace());
    }
    EXPECT_TRUE(parts.prompts.shown().isEmpty());
}

} // namespace
