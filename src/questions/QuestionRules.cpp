/*
 * Works out, from plain values and without touching a widget, how a question is laid out, whether
 * its answer is complete and what follows it. The layout functions build on one another:
 * choiceHeight and captionWidth feed layoutChoices, whose boxes contentHeight then measures.
 * checkResponse judges the picked choices through isComplete, and timingQuestionAsked looks the
 * picks up in timingSkippingChoices. The phrase of a question also serves as the key to its help
 * topic, so those two tables must agree.
 */
#include "QuestionRules.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace vanto::questions {

// The result is points times twips per line, plus 40 twips of padding. At 8 points a one-line
// check box gets 20 * 8 + 40 = 200 twips, an option button 15 * 8 + 40 = 160.
int choiceHeight(bool multipleChoice, int lines, double fontPointSize)
{
    const int n = std::max(1, lines);
    // Check boxes get a little more room per line than option buttons.
    const double perLine = multipleChoice ? 20.0 : 15.0;
    return int(std::lround(perLine * n * fontPointSize + 40.0));
}

// A caption with a box beside it stops 20 twips short of the text template: 4080 - 120 - 20 =
// 3940.
int captionWidth(bool hasTextOrList)
{
    return hasTextOrList ? TextTemplateLeft - ChoiceTemplateLeft - 20 : ChoiceTemplateWidth;
}

// Each box starts a gap below the end of the one before. One-line check boxes at 8 points start at
// 100, then 100 + 200 + 160 = 460, then 820. The result has one box per choice in the same order,
// so callers can pair them by index.
QVector<ChoiceBox> layoutChoices(bool multipleChoice, const QVector<ChoiceShape> &choices,
                                 double fontPointSize)
{
    const int gap = multipleChoice ? 160 : 100;
    QVector<ChoiceBox> boxes;
    boxes.reserve(choices.size());
    for (const ChoiceShape &c : choices) {
        ChoiceBox b;
        b.top = boxes.isEmpty() ? 100 : boxes.last().top + boxes.last().height + gap;
        b.height = choiceHeight(multipleChoice, c.lines, fontPointSize);
        b.captionWidth = captionWidth(c.hasTextOrList);
        boxes.append(b);
    }
    return boxes;
}

// Only the last box matters because the boxes run downwards. Eleven one-line check boxes at 8
// points end at 3700 + 200, so the content is 4000 high; ten would need 3640 and get the panel's
// 3855.
int contentHeight(const QVector<ChoiceBox> &boxes)
{
    if (boxes.isEmpty())
        return PanelHeight;
    return std::max(PanelHeight, boxes.last().top + boxes.last().height + PanelBottomMargin);
}

bool isComplete(const ChoiceEntry &c)
{
    if (c.textVisible && c.textEmpty)
        return false;
    if (c.listVisible && !c.listSelected)
        return false;
    return true;
}

// With nothing picked the result is invalid but missingDescriptions stays 0, so the caller has a
// refusal to show and no warnings before it.
ResponseCheck checkResponse(bool multipleChoice, const QVector<ChoiceEntry> &choices)
{
    ResponseCheck r;
    bool anyPicked = false;
    for (const ChoiceEntry &c : choices) {
        if (!c.picked)
            continue;
        anyPicked = true;
        if (!isComplete(c))
            ++r.missingDescriptions;
        // One option at most counts when only one may be picked.
        if (!multipleChoice)
            break;
    }
    r.valid = anyPicked && r.missingDescriptions == 0;
    return r;
}

QVector<int> timingSkippingChoices(int questionId)
{
    switch (questionId) {
    case 1:
        return {1, 2, 3, 9};
    case 2:
        return {1, 2, 3, 8};
    case 3:
        return {1, 2, 7};
    case 4:
        return {1, 2, 8};
    case 6:
        return {1, 9};
    case 7:
        return {1, 7};
    case 8:
        return {1, 9};
    case 9:
        return {1, 7};
    case 10:
        return {1};
    default:
        return {};
    }
}

// A single skipping position is enough to drop the timing question: for question 1, picking {4}
// asks it and {4, 9} does not. Questions outside the table, such as 5, return before the picks are
// looked at.
bool timingQuestionAsked(int questionId, const QVector<int> &pickedPositions)
{
    const QVector<int> skipping = timingSkippingChoices(questionId);
    if (skipping.isEmpty())
        return false;
    return std::none_of(pickedPositions.begin(), pickedPositions.end(),
                        [&](int k) { return skipping.contains(k); });
}

const char *decisionPhrase(int questionId)
{
    switch (questionId) {
    case 1:
        return QT_TRANSLATE_NOOP("frmDialogTimmingQ", "canceling this activity?");
    case 2:
        return QT_TRANSLATE_NOOP("frmDialogTimmingQ", "changing the time of this activity?");
    case 3:
        return QT_TRANSLATE_NOOP("frmDialogTimmingQ", "changing the day of this activity?");
    case 4:
        return QT_TRANSLATE_NOOP("frmDialogTimmingQ", "changing the location of this activity?");
    case 6:
    case 7:
        return QT_TRANSLATE_NOOP("frmDialogTimmingQ", "doing this activity at this time?");
    case 8:
        return QT_TRANSLATE_NOOP("frmDialogTimmingQ", "doing this activity at this location?");
    case 9:
        return QT_TRANSLATE_NOOP("frmDialogTimmingQ", "doing this activity on this day?");
    default:
        return "";
    }
}

const char *timingPhraseOf(int questionId)
{
    // Question 10 asks about a change of the activity itself and carries no
    // phrase of its own; this one says what was decided.
    if (questionId == 10)
        return QT_TRANSLATE_NOOP("frmDialogTimmingQ", "changing this activity to a different one?");
    return decisionPhrase(questionId);
}

// The lookup compares the untranslated phrase, so a wording changed in decisionPhrase must be
// changed here too or the question falls through to 2420. Questions 6 and 7 share a phrase and so
// share topic 2350. Question 10 gets 2420, since its phrase exists only in timingPhraseOf.
int helpTopicOf(int questionId)
{
    const QString phrase = QString::fromLatin1(decisionPhrase(questionId));
    static const struct
    {
        const char *phrase;
        int topic;
    } topics[] = {
        {"canceling this activity?", 2310},
        {"changing the time of this activity?", 2320},
        {"changing the day of this activity?", 2330},
        {"changing the location of this activity?", 2340},
        {"doing this activity at this time?", 2350},
        {"doing this activity at this location?", 2380},
        {"doing this activity on this day?", 2390},
    };
    for (const auto &t : topics) {
        if (phrase == QLatin1String(t.phrase))
            return t.topic;
    }
    return 2420;
}

// The list order is the order on screen and differs from the numbers: 10 stands seventh and 7
// comes last. Use the number field, not the index, to identify an answer. The list is built once
// and shared by reference.
const QVector<TimingAnswer> &timingAnswers()
{
    static const QVector<TimingAnswer> answers = {
        {"Option1", QT_TRANSLATE_NOOP("frmDialogTimmingQ", "During the activity"), 1},
        {"Option2", QT_TRANSLATE_NOOP("frmDialogTimmingQ", "Right before the activity"), 2},
        {"Option3", QT_TRANSLATE_NOOP("frmDialogTimmingQ", "During the previous activity"), 3},
        {"Option4", QT_TRANSLATE_NOOP("frmDialogTimmingQ", "Earlier in the day"), 4},
        {"Option5", QT_TRANSLATE_NOOP("frmDialogTimmingQ", "Before the day"), 5},
        {"Option6", QT_TRANSLATE_NOOP("frmDialogTimmingQ", "Earlier in the week"), 6},
        {"Option10", QT_TRANSLATE_NOOP("frmDialogTimmingQ", "More than a week ago"), 10},
        {"Option8",
         QT_TRANSLATE_NOOP("frmDialogTimmingQ", "Now (while I am entering data to the program)"),
         8},
        {"Option9", QT_TRANSLATE_NOOP("frmDialogTimmingQ", "I don't remember"), 9},
        {"Option7", QT_TRANSLATE_NOOP("frmDialogTimmingQ", "Other (please describe briefly)"),
         OtherTimingAnswer},
    };
    return answers;
}

} // namespace vanto::questions
