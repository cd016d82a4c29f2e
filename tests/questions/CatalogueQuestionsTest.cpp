/*
 * Runs questions 1 to 11 of the sample catalogue through AskDecisionQuestion and compares the
 * screen with the catalogue tables and the stored row with the expected answer. No dialog waits
 * for a user: a driver registered under the dialog's object name fills it in and clicks OK. The
 * two drivers nest, because the OK click of the question dialog is what brings up the timing
 * dialog, whose driver then runs before the click returns. Both capture by reference the locals of
 * the current loop pass, so they are registered anew in each pass.
 */
#include "QuestionFixture.h"

#include "questions/AskDecisionQuestion.h"

#include <QLabel>

using namespace vanto;

namespace {

class CatalogueQuestionsTest : public QuestionFixture
{
};

// Each question of the sample catalogue, built as the program builds it:
// its choices as stored, and whether its first choice that does not skip
// the timing question brings the timing question with its phrase.
TEST_F(CatalogueQuestionsTest, EveryQuestionBuildsWithItsChoicesAndTimingRule)
{
    struct Case
    {
        int question;
        int choices;
        int pick;           // first choice that does not skip the timing question
        const char *phrase; // shown by the timing question; nullptr: not asked
    } cases[] = {
        {1, 9, 4, "canceling this activity?"},
        {2, 8, 4, "changing the time of this activity?"},
        {3, 7, 3, "changing the day of this activity?"},
        {4, 8, 3, "changing the location of this activity?"},
        {5, 5, 2, nullptr},
        {6, 9, 2, "doing this activity at this time?"},
        {7, 7, 2, "doing this activity at this time?"},
        {8, 9, 2, "doing this activity at this location?"},
        {9, 7, 2, "doing this activity on this day?"},
        {10, 5, 2, "changing this activity to a different one?"},
        {11, 7, 2, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.question);
        // Emptied so that the row count at the end of the pass sees this question's answer alone.
        exec("DELETE FROM Answer");
        modal.shown.clear();
        QString phraseShown;
        modal.drivers["frmDialogTimmingQ"] = [&](QDialog &d) {
            phraseShown = control<QLabel>(&d, "LabelDecisionTime")->text();
            // Option5 gives the 5 expected in the Timming column; a question without a timing
            // question stores 0 there.
            control<QRadioButton>(&d, "Option5")->click();
            control<QPushButton>(&d, "CommandOK")->click();
        };
        modal.drivers["frmDialogQuestion"] = [&](QDialog &d) {
            auto &q = static_cast<frmDialogQuestion &>(d);
            EXPECT_EQ(control<QLabel>(&d, "LabelQuestion")->text(),
                      scalar(QString("SELECT Question_Desc FROM Question_Grp "
                                     "WHERE Question_Grp_ID = %1")
                                 .arg(c.question))
                          .toString());
            // A failed ASSERT returns from this driver only. The dialog then keeps the Rejected
            // result the runner gave it, and the checks after AskDecisionQuestion still run.
            ASSERT_EQ(q.choiceCount(), c.choices);
            ASSERT_TRUE(q.isMultipleChoice());
            Statement st(db->ConnectionVanto(),
                         QString("SELECT Question_Choice_Id, Question_Choice_Desc, "
                                 "Response_Choice_Grp_Id, Get_Descriptive_Response FROM "
                                 "Question_Choice WHERE Question_Grp_Id = %1 ORDER BY 1")
                             .arg(c.question));
            int previousBottom = 0;
            // k is the position in id order and picks the control by its index, while the id
            // itself is read from the tag.
            for (int k = 1; st.step(); ++k) {
                auto *check = element<QCheckBox>(&d, "CheckChoice", k);
                EXPECT_EQ(check->text(), st.raw(1).toString()) << k;
                EXPECT_EQ(check->property("tag").toInt(), st.raw(0).toInt()) << k;
                EXPECT_GT(check->y(), previousBottom) << "choice " << k << " below the one before";
                previousBottom = check->geometry().bottom();
                // The runner hands over the dialog without showing it, so isVisible would be false
                // for every control; isVisibleTo tells what would be seen once the dialog is
                // shown.
                EXPECT_EQ(element<QLineEdit>(&d, "TextChoice", k)->isVisibleTo(&d),
                          st.raw(3).toBool())
                    << k;
                auto *list = element<QComboBox>(&d, "ComboChoice", k);
                const int group = st.raw(2).toInt();
                EXPECT_EQ(list->isVisibleTo(&d), group > 0) << k;
                if (group > 0) {
                    EXPECT_EQ(list->property("tag").toInt(), group) << k;
                    EXPECT_EQ(list->count(), scalar(QString("SELECT count(*) FROM Response_Choice "
                                                            "WHERE Response_Choice_Grp_Id = %1")
                                                        .arg(group))
                                                 .toInt())
                        << k;
                    // The last entry's id must equal the number of entries, so a list of four ends
                    // with id 4, as ids numbered from 1 without gaps do.
                    EXPECT_EQ(list->itemData(list->count() - 1).toInt(), list->count()) << k;
                    EXPECT_EQ(list->currentIndex(), -1) << k << " starts empty";
                }
            }
            // The chosen answer, completed with what it asks for.
            element<QCheckBox>(&d, "CheckChoice", c.pick)->click();
            // Both are filled for any pick, shown or not; the row compared below leaves out the
            // columns they would reach.
            element<QLineEdit>(&d, "TextChoice", c.pick)->setText("Why");
            element<QComboBox>(&d, "ComboChoice", c.pick)->setCurrentIndex(0);
            control<QPushButton>(&d, "CommandOk")->click();
        };
        EXPECT_TRUE(AskDecisionQuestion(c.question, 100 + c.question, 1));
        EXPECT_TRUE(prompts.shown().isEmpty());
        EXPECT_EQ(modal.shown.contains("frmDialogTimmingQ"), c.phrase != nullptr);
        if (c.phrase) {
            EXPECT_EQ(phraseShown, c.phrase);
        }
        // Question 3 is asked for event 103 and must read 3:3:5:None; question 5 has no timing
        // question and must read 5:2:0:None.
        EXPECT_EQ(
            scalar(QString("SELECT Question_Grp_ID || ':' || Question_Choice_Id || ':' || "
                           "Timming || ':' || Timming_Description FROM Answer WHERE "
                           "Event_Id = %1")
                       .arg(100 + c.question)),
            QString("%1:%2:%3").arg(c.question).arg(c.pick).arg(c.phrase ? "5:None" : "0:None"));
        EXPECT_EQ(scalar("SELECT count(*) FROM Answer").toInt(), 1);
    }
}

} // namespace
