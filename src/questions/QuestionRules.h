#pragma once

#include <QString>
#include <QVector>

// The decisions of the question dialogs that need no screen: where the
// choices go, which answers are complete, when the timing question is asked,
// and the phrase and help topic of each question. Lengths are in twips.
namespace vanto::questions {

// Where the hidden templates of the choice controls sit on the panel.
constexpr int ChoiceTemplateLeft = 120;
constexpr int ChoiceTemplateWidth = 7815;
constexpr int TextTemplateLeft = 4080;
constexpr int TextTemplateWidth = 3735;
constexpr int ComboTemplateLeft = 4680;
constexpr int ComboTemplateWidth = 3135;
constexpr int PanelWidth = 8115;
constexpr int PanelHeight = 3855;
// Room left under the last choice when the list is longer than the panel.
constexpr int PanelBottomMargin = 100;

// What the layout needs to know of one choice.
struct ChoiceShape
{
    int lines = 1; // Num_Lines as stored; 0 or less counts as 1
    bool hasTextOrList = false;
};

struct ChoiceBox
{
    int top = 0;
    int height = 0;
    int captionWidth = 0;
};

int choiceHeight(bool multipleChoice, int lines, double fontPointSize);
int captionWidth(bool hasTextOrList);
// The check boxes (multiple choice) or option buttons of a question, in order.
QVector<ChoiceBox> layoutChoices(bool multipleChoice, const QVector<ChoiceShape> &choices,
                                 double fontPointSize);
// The height of the panel's content: the panel itself, or taller when the
// choices run past it (the panel then scrolls).
int contentHeight(const QVector<ChoiceBox> &boxes);

// The state of one choice as the member left it.
struct ChoiceEntry
{
    bool picked = false;
    bool textVisible = false;
    bool textEmpty = true;
    bool listVisible = false;
    bool listSelected = false;
};

// A picked choice lacks nothing it asks for.
bool isComplete(const ChoiceEntry &c);

struct ResponseCheck
{
    bool valid = false;
    // How many "No description" warnings go before the refusal, one per
    // picked choice that is not complete.
    int missingDescriptions = 0;
};
ResponseCheck checkResponse(bool multipleChoice, const QVector<ChoiceEntry> &choices);

// Positions (1 = first choice) that make the timing question pointless; an
// empty list means the question never asks it.
QVector<int> timingSkippingChoices(int questionId);
// Whether the timing question follows an answer with these picked positions.
bool timingQuestionAsked(int questionId, const QVector<int> &pickedPositions);

// The end of "When did you know ... that you would be", untranslated; empty
// for questions that have none.
const char *decisionPhrase(int questionId);
// What the timing question shows for a question without a phrase.
const char *timingPhraseOf(int questionId);
int helpTopicOf(int questionId);

// The answers of the timing question, top to bottom.
struct TimingAnswer
{
    const char *control;
    const char *caption;
    int number;
};
const QVector<TimingAnswer> &timingAnswers();
constexpr int OtherTimingAnswer = 7;

} // namespace vanto::questions
