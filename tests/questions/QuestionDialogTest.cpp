/*
 * Drives the question dialog and its timing dialog through refusals, timing, storage, keyboard,
 * layout and help. Some tests go through AskDecisionQuestion, where registered drivers answer the
 * dialogs; others build a frmDialogQuestion themselves with BuildQuestion and click its OK, which
 * checks the choices, asks the timing question where one applies and stores one Answer row for
 * each picked choice. The outcome is read from GotAnswer, from the recorded message boxes and
 * dialogs, and from the Answer rows. Drivers must be registered before the click that opens their
 * dialog, since the runner rejects a dialog without one.
 */
#include "Gestures.h"
#include "QuestionFixture.h"
#include "windowkit/HelpKey.h"

#include "questions/AskDecisionQuestion.h"
#include "questions/QuestionRules.h"
#include "windowkit/Help.h"
#include "windowkit/HelpWindow.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace vanto;

namespace {

class QuestionDialogTest : public QuestionFixture
{
protected:
    // The member's answer to a question dialog.
    void answerQuestion(std::function<void(frmDialogQuestion &)> answer)
    {
        // The answer is captured by copy because the driver runs later, when this function's
        // argument is gone. The static_cast holds as the runner looks drivers up by object name.
        modal.drivers["frmDialogQuestion"] = [answer](QDialog &d) {
            answer(static_cast<frmDialogQuestion &>(d));
        };
    }

    static void ok(frmDialogQuestion &q) { control<QPushButton>(&q, "CommandOk")->click(); }

    // A single-choice question 20: a plain choice, one with a list of
    // sub-answers (group 1) and one with a text box.
    void addSingleChoiceQuestion()
    {
        // The last value, 0, makes the question single-choice, so BuildQuestion gives it option
        // buttons.
        exec("INSERT INTO Question_Grp VALUES (20, 'Who decided?', 0)");
        exec("INSERT INTO Question_Choice (Question_Grp_Id, Question_Choice_Id, "
             "Question_Choice_Desc, Response_Choice_Grp_Id, Get_Descriptive_Response, Num_Lines) "
             "VALUES (20, 1, 'I did', 0, 0, 1), (20, 2, 'Someone else', 1, 0, 1), "
             "(20, 3, 'Other reasons', 0, 1, 3)");
    }

    QStringList warnings() const
    {
        QStringList t;
        for (const auto &s : prompts.shown())
            t << s.title;
        return t;
    }
};

TEST_F(QuestionDialogTest, TwoCheckedChoicesWriteTwoRowsWithOneTiming)
{
    answerQuestion([](frmDialogQuestion &q) {
        element<QCheckBox>(&q, "CheckChoice", 4)->click();
        auto *list = element<QComboBox>(&q, "ComboChoice", 4);
        // Index 2 is the third entry, stored as response id 3.
        list->setCurrentIndex(2);
        element<QCheckBox>(&q, "CheckChoice", 7)->click();
        ok(q);
    });
    answerTiming("Option4");
    EXPECT_TRUE(AskDecisionQuestion(1, 31, 2));
    EXPECT_EQ(modal.shown, QStringList({"frmDialogQuestion", "frmDialogTimmingQ"}));
    EXPECT_TRUE(prompts.shown().isEmpty());
    // Each row reads household, member, event, sequence, question, choice, timing, timing
    // description, free text, list group, list entry. The first is choice 4 with timing 4 and
    // entry 3 of list group 2; choice 7 has no list and keeps NULL in the last two columns. One
    // timing dialog serves both rows.
    EXPECT_EQ(answers(), QStringList({"12|1|31|2|1|4|4|None|NULL|2|3",
                                      "12|1|31|2|1|7|4|None|NULL|NULL|NULL"}));
}

TEST_F(QuestionDialogTest, SingleChoiceListRefusedUntilAnEntryIsPicked)
{
    addSingleChoiceQuestion();
    frmDialogQuestion q;
    q.BuildQuestion(20, 5, 1);
    EXPECT_FALSE(q.isMultipleChoice());
    EXPECT_FALSE(q.CheckChoice(1)) << "a single-choice question has option buttons";
    element<QRadioButton>(&q, "OptionChoice", 2)->click();

    ok(q);
    EXPECT_EQ(warnings(), QStringList({"No description", "Incomplete Response"}))
        << "the missing description first, then the refusal";
    EXPECT_EQ(prompts.shown()[0].text,
              "You selected answers that require you to fill in the boxes after them.");
    EXPECT_EQ(prompts.shown()[1].text,
              "Please enter a value on the box after the selected option.");
    EXPECT_EQ(prompts.shown()[1].icon, MsgIcon::Warning);
    EXPECT_FALSE(q.GotAnswer);
    EXPECT_TRUE(answers().isEmpty());

    // The refused dialog keeps its selection, so filling the list is enough for the second OK.
    element<QComboBox>(&q, "ComboChoice", 2)->setCurrentIndex(0);
    ok(q);
    EXPECT_TRUE(q.GotAnswer);
    EXPECT_EQ(q.result(), QDialog::Accepted);
    EXPECT_TRUE(modal.shown.isEmpty()) << "question 20 asks no timing question";
    // Timing 0 and None stand in the row when no timing question was asked.
    EXPECT_EQ(answers(), QStringList({"12|1|5|1|20|2|0|None|NULL|1|1"}));
}

TEST_F(QuestionDialogTest, NothingPickedIsRefusedWithOneBox)
{
    addSingleChoiceQuestion();
    // Question 1 has check boxes and question 20 option buttons. With nothing picked no
    // description can be missing, so the refusal comes without the "No description" box.
    for (int question : {1, 20}) {
        prompts.clear();
        frmDialogQuestion q;
        q.BuildQuestion(question, 5, 1);
        ok(q);
        EXPECT_EQ(warnings(), QStringList({"Incomplete Response"})) << question;
        EXPECT_FALSE(q.GotAnswer) << question;
    }
    EXPECT_TRUE(answers().isEmpty());
}

TEST_F(QuestionDialogTest, TextBoxChoiceStoresItsDescription)
{
    frmDialogQuestion q;
    q.BuildQuestion(2, 8, 3);
    element<QCheckBox>(&q, "CheckChoice", 7)->click(); // "Other reasons"
    // Choice 5 is clicked after 7, yet its row comes first below: rows follow the choice number,
    // not the order of clicks.
    element<QCheckBox>(&q, "CheckChoice", 5)->click(); // list, left empty
    ok(q);
    EXPECT_EQ(warnings(), QStringList({"No description", "No description", "Incomplete Response"}))
        << "one warning for each incomplete choice";
    EXPECT_TRUE(answers().isEmpty());

    prompts.clear();
    element<QComboBox>(&q, "ComboChoice", 5)->setCurrentIndex(0);
    // Blanks at both ends are dropped before storing. The doubled apostrophe in the expected row
    // comes from SQLite's quote(), which writes the value as an SQL literal; the column holds
    // Rain's coming.
    element<QLineEdit>(&q, "TextChoice", 7)->setText("  Rain's coming ");
    answerTiming("Option10");
    ok(q);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(answers(), QStringList({"12|1|8|3|2|5|10|None|NULL|1|1",
                                      "12|1|8|3|2|7|10|None|'Rain''s coming'|NULL|NULL"}));
}

TEST_F(QuestionDialogTest, SkippingChoiceStoresNoTiming)
{
    answerQuestion([](frmDialogQuestion &q) {
        element<QCheckBox>(&q, "CheckChoice", 8)->click();
        // One picked choice that skips the timing question skips it for the whole answer: choice 8
        // does so for question 2, and choice 6 then stores timing 0 as well.
        element<QCheckBox>(&q, "CheckChoice", 6)->click();
        ok(q);
    });
    EXPECT_TRUE(AskDecisionQuestion(2, 40, 1));
    EXPECT_EQ(modal.shown, QStringList({"frmDialogQuestion"})) << "no timing question";
    EXPECT_EQ(answers(), QStringList({"12|1|40|1|2|6|0|None|NULL|NULL|NULL",
                                      "12|1|40|1|2|8|0|None|NULL|NULL|NULL"}));
}

TEST_F(QuestionDialogTest, OtherTimingNeedsItsDescription)
{
    answerQuestion([](frmDialogQuestion &q) {
        element<QCheckBox>(&q, "CheckChoice", 2)->click();
        ok(q);
    });
    int tries = 0;
    modal.drivers["frmDialogTimmingQ"] = [&](QDialog &d) {
        auto &t = static_cast<frmDialogTimmingQ &>(d);
        EXPECT_EQ(control<QLabel>(&d, "LabelDecisionTime")->text(),
                  "doing this activity at this time?");
        // Option7 is the timing that demands a description, so the first OK, with the box still
        // empty, must not accept the dialog.
        control<QRadioButton>(&d, "Option7")->click();
        control<QPushButton>(&d, "CommandOK")->click();
        ++tries;
        // The runner set Rejected before calling the driver, so this shows that the first OK left
        // the result untouched.
        EXPECT_EQ(t.result(), QDialog::Rejected) << "refused without a description";
        EXPECT_EQ(t.WhatIsTimming, 0);
        control<QPlainTextEdit>(&d, "TextTimming")->setPlainText("When the bus was late");
        control<QPushButton>(&d, "CommandOK")->click();
        EXPECT_EQ(t.result(), QDialog::Accepted);
    };
    EXPECT_TRUE(AskDecisionQuestion(7, 12, 4));
    EXPECT_EQ(tries, 1);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Please enter something in the description box");
    EXPECT_EQ(answers(), QStringList({"12|1|12|4|7|2|7|When the bus was late|NULL|NULL|NULL"}));
}

TEST_F(QuestionDialogTest, TimingClosedByItsCloseBoxStoresNoTiming)
{
    answerQuestion([](frmDialogQuestion &q) {
        element<QCheckBox>(&q, "CheckChoice", 7)->click();
        ok(q);
    });
    modal.drivers["frmDialogTimmingQ"] = [](QDialog &d) {
        control<QRadioButton>(&d, "Option7")->click();
        control<QPlainTextEdit>(&d, "TextTimming")->setPlainText("typed, then closed");
        // The runner does not show the dialog, so it is shown here to give close a visible window
        // to act on.
        d.show();
        EXPECT_TRUE(d.close()) << "the timing question has a close box";
    };
    EXPECT_TRUE(AskDecisionQuestion(1, 3, 1));
    EXPECT_EQ(modal.shown, QStringList({"frmDialogQuestion", "frmDialogTimmingQ"}));
    // Closing the timing dialog drops the picked option and the typed text, but the question
    // itself counts as answered and its row is stored with timing 0.
    EXPECT_EQ(answers(), QStringList({"12|1|3|1|1|7|0|None|NULL|NULL|NULL"}));
}

TEST_F(QuestionDialogTest, AnswerStoredWhollyOrNotAtAll)
{
    // The second row of the answer fails to store.
    exec("CREATE TRIGGER refuse_seven BEFORE INSERT ON Answer WHEN NEW.Question_Choice_Id = 7 "
         "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    answerTiming("Option2");
    frmDialogQuestion q;
    q.BuildQuestion(1, 9, 2);
    // Choice 5 goes in before choice 7, so the trigger strikes when one row is already inserted;
    // the empty Answer table afterwards shows that the insert of 5 was undone.
    element<QCheckBox>(&q, "CheckChoice", 5)->click();
    element<QComboBox>(&q, "ComboChoice", 5)->setCurrentIndex(0);
    element<QCheckBox>(&q, "CheckChoice", 7)->click();
    ok(q);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.shown()[0].text.contains("disk full"));
    EXPECT_EQ(prompts.shown()[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(q.GotAnswer) << "a failed store is no answer";
    EXPECT_TRUE(answers().isEmpty()) << "not even the first row";

    exec("DROP TRIGGER refuse_seven");
    // The checks and the list entry are still in place, so OK alone tries the store again, and
    // both rows arrive.
    ok(q);
    EXPECT_TRUE(q.GotAnswer);
    EXPECT_EQ(answers(),
              QStringList({"12|1|9|2|1|5|2|None|NULL|1|1", "12|1|9|2|1|7|2|None|NULL|NULL|NULL"}));
}

// An answer that cannot be stored (the file may no longer be written) is
// told once, and the question no longer holds the member: Esc or the close
// box leave it unanswered, with nothing stored.
TEST_F(QuestionDialogTest, UnstorableAnswerIsToldOnceAndTheQuestionCanBeLeft)
{
    const std::vector<std::pair<const char *, std::function<void(frmDialogQuestion &)>>> ways = {
        {"Esc", [](frmDialogQuestion &q) { QTest::keyClick(&q, Qt::Key_Escape); }},
        {"close box", [](frmDialogQuestion &q) { closeByTitleBar(&q); }},
    };
    answerTiming("Option2");
    for (const auto &[way, leave] : ways) {
        prompts.clear();
        // query_only makes SQLite refuse writes on the connection while reads go on, so the
        // catalogue still loads in BuildQuestion and only the store fails.
        exec("PRAGMA query_only = ON");
        frmDialogQuestion q;
        q.BuildQuestion(1, 9, 2);
        q.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&q));
        QTest::mouseClick(element<QCheckBox>(&q, "CheckChoice", 7), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(&q, "CommandOk"), Qt::LeftButton);
        ASSERT_EQ(prompts.shown().size(), 1) << way;
        EXPECT_TRUE(prompts.shown()[0].text.startsWith("The answer could not be stored."))
            << prompts.shown()[0].text.toStdString();
        EXPECT_TRUE(prompts.shown()[0].text.contains("may no longer write")) << way;
        EXPECT_TRUE(q.isVisible()) << way << ": the member may still try OK again";
        // The close box appears only after the failed store; a freshly built question has none, as
        // QuestionLeftOnlyThroughOk checks.
        EXPECT_TRUE(q.windowFlags() & Qt::WindowCloseButtonHint) << way;

        leave(q);
        EXPECT_FALSE(q.isVisible()) << way;
        EXPECT_FALSE(q.GotAnswer) << way;
        EXPECT_EQ(prompts.shown().size(), 1) << way << ": told once";
        // The setting belongs to the connection, not the dialog, so it is turned off again in the
        // same pass.
        exec("PRAGMA query_only = OFF");
        EXPECT_TRUE(answers().isEmpty()) << way;
    }
}

// The name of the control that has the window's focus: "CheckChoice4",
// "ComboChoice4", "CommandOk".
QString focused(const QWidget &window)
{
    // focusWidget remembers the child that last took focus in this window even while the window is
    // inactive, so the tab order can be read without the window holding the keyboard.
    const QWidget *w = window.focusWidget();
    if (!w)
        return QStringLiteral("nothing");
    // Members of a control array share an object name and differ by the index property; a control
    // without one, such as CommandOk, is named alone.
    const QVariant index = w->property("index");
    return w->objectName() + (index.isValid() ? index.toString() : QString());
}

TEST_F(QuestionDialogTest, OpensOnTheFirstChoiceAndTabsThroughTheChoicesBeforeOk)
{
    addSingleChoiceQuestion();
    const struct
    {
        int question;
        QStringList order;
    } cases[] = {
        {1,
         {"CheckChoice1", "CheckChoice2", "CheckChoice3", "CheckChoice4", "ComboChoice4",
          "CheckChoice5", "ComboChoice5", "CheckChoice6", "ComboChoice6", "CheckChoice7",
          "CheckChoice8", "TextChoice8", "CheckChoice9", "CommandOk", "CommandHelp",
          "CheckChoice1"}},
        // The option buttons are one stop, as a group of them is; the arrow
        // keys move within it.
        {20,
         {"OptionChoice1", "ComboChoice2", "TextChoice3", "CommandOk", "CommandHelp",
          "OptionChoice1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.question);
        frmDialogQuestion q;
        q.BuildQuestion(c.question, 3, 1);
        q.show();
        QStringList order{focused(q)};
        // The first stop is the focus on opening, so Tab is pressed one time less than there are
        // names: five times for the six of question 20. The last name repeats the first, which
        // shows that the ring closes.
        for (int i = 1; i < c.order.size(); ++i) {
            QTest::keyClick(q.focusWidget() ? q.focusWidget() : &q, Qt::Key_Tab);
            order << focused(q);
        }
        EXPECT_EQ(order, c.order);

        // Space at once picks the first choice; nothing is sent.
        frmDialogQuestion fresh;
        fresh.BuildQuestion(c.question, 3, 1);
        fresh.show();
        QTest::keyClick(fresh.focusWidget() ? fresh.focusWidget() : &fresh, Qt::Key_Space);
        auto *first = c.question == 1 ? static_cast<QAbstractButton *>(fresh.CheckChoice(1))
                                      : static_cast<QAbstractButton *>(fresh.OptionChoice(1));
        EXPECT_TRUE(first->isChecked());
        EXPECT_TRUE(fresh.isVisible());
        EXPECT_FALSE(fresh.GotAnswer);
        EXPECT_TRUE(prompts.shown().isEmpty()) << warnings().join(", ").toStdString();
    }
    frmDialogQuestion single;
    single.BuildQuestion(20, 3, 1);
    single.show();
    // The arrows move among buttons only in the window that has the keyboard.
    single.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&single));
    QTest::keyClick(single.focusWidget() ? single.focusWidget() : &single, Qt::Key_Down);
    EXPECT_EQ(focused(single), "OptionChoice2");
}

TEST_F(QuestionDialogTest, QuestionLeftOnlyThroughOk)
{
    frmDialogQuestion q;
    q.BuildQuestion(1, 3, 1);
    q.show();
    EXPECT_FALSE(q.windowFlags() & Qt::WindowCloseButtonHint);
    // close returns false when the dialog refuses its close event, so the missing close box is not
    // the only thing holding the member here.
    EXPECT_FALSE(q.close()) << "no close box";
    QTest::keyClick(&q, Qt::Key_Escape);
    EXPECT_TRUE(q.isVisible()) << "Escape does not leave";
    EXPECT_TRUE(control<QPushButton>(&q, "CommandCancel")->isHidden());
    EXPECT_FALSE(q.GotAnswer);
}

TEST_F(QuestionDialogTest, QuestionWithoutCatalogueRowLetsTheMemberGoOn)
{
    answerQuestion([](frmDialogQuestion &q) {
        // With no choices on offer OK accepts an empty pick, which a question that has choices
        // refuses.
        EXPECT_EQ(q.choiceCount(), 0);
        EXPECT_TRUE(control<QLabel>(&q, "LabelQuestion")->text().isEmpty());
        ok(q);
    });
    EXPECT_TRUE(AskDecisionQuestion(42, 3, 1));
    EXPECT_EQ(modal.shown, QStringList({"frmDialogQuestion"}));
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(answers().isEmpty()) << "nothing was asked, so nothing is stored";
}

TEST_F(QuestionDialogTest, ChoicesPlacedFromTheirLinesAndScrolled)
{
    addSingleChoiceQuestion();
    frmDialogQuestion q;
    q.BuildQuestion(20, 5, 1);
    auto *one = element<QRadioButton>(&q, "OptionChoice", 1);
    auto *three = element<QRadioButton>(&q, "OptionChoice", 3);
    // Index 100 is the hidden template of the control array; its font size feeds the height
    // calculation.
    const double points = element<QCheckBox>(&q, "CheckChoice", 100)->font().pointSizeF();
    // Positions are in twips, 1440 to the inch. At 96 dots per inch the factor is 1/15, so 100
    // twips give 7 pixels after rounding, 4080 give 272 and 4680 give 312.
    const double px = q.logicalDpiY() / 1440.0;
    EXPECT_NEAR(one->height(), questions::choiceHeight(false, 1, points) * px, 1);
    EXPECT_NEAR(three->height(), questions::choiceHeight(false, 3, points) * px, 1);
    EXPECT_EQ(one->y(), qRound(100 * px));
    EXPECT_EQ(element<QLineEdit>(&q, "TextChoice", 3)->y(), three->y()) << "text box at its choice";
    EXPECT_EQ(element<QLineEdit>(&q, "TextChoice", 3)->x(), qRound(4080 * px));
    EXPECT_EQ(element<QComboBox>(&q, "ComboChoice", 2)->x(), qRound(4680 * px));
    EXPECT_FALSE(element<QLineEdit>(&q, "TextChoice", 100)->isVisibleTo(&q)) << "template hidden";

    // Question 1's nine choices: the panel grows to show them all when the
    // screen has room, and never grows past the screen.
    frmDialogQuestion longer;
    longer.BuildQuestion(1, 5, 1);
    longer.show();
    QCoreApplication::processEvents();
    auto *scroll = control<QScrollArea>(&longer, "ScrollChoices");
    auto *panel = control<QWidget>(&longer, "Picture1");
    auto *last = element<QCheckBox>(&longer, "CheckChoice", 9);
    EXPECT_LE(last->geometry().bottom(), panel->height());
    const int screenHeight = longer.screen()->availableGeometry().height();
    EXPECT_LE(longer.frameGeometry().height(), screenHeight);
    EXPECT_GE(scroll->height(), qRound(questions::PanelHeight * px)) << "panel shrunk";
    // The scroll range is the height still hidden. If the dialog could grow by that much, with 40
    // pixels to spare, and stay on the screen, there must be nothing left to scroll.
    if (longer.height() + (scroll->verticalScrollBar()->maximum()) + 40 <= screenHeight) {
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "question 1 needs no scrolling";
    }
    EXPECT_LE(last->mapTo(scroll->viewport(), last->rect().bottomLeft()).y(),
              scroll->viewport()->height())
        << "the last choice of question 1 is cut off";
    // With VANTO_SHOTS set to a folder the dialog is also saved there as a picture; unset, the
    // test runs the same without it.
    if (const QString shots = qEnvironmentVariable("VANTO_SHOTS"); !shots.isEmpty())
        longer.grab().save(shots + "/question-1.png");

    // A list longer than the screen keeps its scroll bar.
    exec("INSERT INTO Question_Grp VALUES (30, 'Why so many?', 1)");
    for (int k = 1; k <= 40; ++k) {
        exec(QStringLiteral("INSERT INTO Question_Choice (Question_Grp_Id, Question_Choice_Id, "
                            "Question_Choice_Desc, Response_Choice_Grp_Id, "
                            "Get_Descriptive_Response, Num_Lines) VALUES (30, %1, 'Reason %1', "
                            "0, 0, 1)")
                 .arg(k));
    }
    frmDialogQuestion longest;
    longest.BuildQuestion(30, 5, 1);
    longest.show();
    QCoreApplication::processEvents();
    EXPECT_GT(control<QScrollArea>(&longest, "ScrollChoices")->verticalScrollBar()->maximum(), 0)
        << "forty choices scroll";
    EXPECT_LE(longest.frameGeometry().height(), screenHeight);
}

TEST_F(QuestionDialogTest, StaticTextsAndHelpByPhrase)
{
    QWidget owner;
    // Help is set up before the click that needs it, and owner is declared before q so that it is
    // destroyed after it.
    InitHelp(&owner);
    frmDialogQuestion q;
    q.BuildQuestion(3, 5, 1);
    EXPECT_EQ(q.windowTitle(), "Question");
    EXPECT_EQ(control<QLabel>(&q, "LabelQuestion")->text(),
              "Why did you change the day of this activity?");
    auto *notice = control<QLabel>(&q, "LabelNotice");
    EXPECT_TRUE(notice->text().endsWith("feel free to choose \"No specific reasons\". "));
    EXPECT_TRUE(notice->font().bold());
    // Only the red part of the colour is compared, and only the blue part for the help note.
    EXPECT_EQ(notice->palette().color(QPalette::WindowText).red(), 0xc0);
    auto *helpNote = control<QLabel>(&q, "LabelHelpNote");
    EXPECT_EQ(helpNote->text(),
              "If this is the first time you see this question, please click Help to get "
              "instruction.");
    EXPECT_EQ(helpNote->palette().color(QPalette::WindowText).blue(), 0xc0);
    EXPECT_TRUE(control<QLabel>(&q, "LabelListNote")->text().startsWith("* If you select"));
    EXPECT_TRUE(control<QLabel>(&q, "LabelOtherNote")->text().startsWith("** If you select"));

    control<QPushButton>(&q, "CommandHelp")->click();
    ASSERT_TRUE(CurrentHelpWindow());
    EXPECT_TRUE(CurrentHelpWindow()->currentPage().toString().endsWith("2330.html"));
}

TEST_F(QuestionDialogTest, F1OpensTheTopicOfTheQuestionShown)
{
    addSingleChoiceQuestion();
    for (int question : {1, 20}) {
        frmDialogQuestion q;
        q.BuildQuestion(question, 5, 1);
        EXPECT_EQ(helpTopicFor(&q), questions::helpTopicOf(question)) << question;
        // Without this check two zeros would pass as equal topics.
        EXPECT_GT(helpTopicFor(&q), 0) << question;
    }
}

} // namespace
