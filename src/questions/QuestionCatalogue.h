#pragma once

#include <QString>
#include <QVector>
#include <optional>

namespace vanto {

class Connection;

namespace questions {

struct ResponseEntry
{
    int id = 0;
    QString text;
};

// One Question_Choice row, with its list of sub-answers when it has one.
struct QuestionChoiceRow
{
    int choiceId = 0;
    QString text;
    bool descriptive = false;
    int responseGroupId = 0;
    int lines = 1;
    QVector<ResponseEntry> responses;
};

struct QuestionRow
{
    bool found = false;
    QString text;
    bool multipleChoice = false;
    QVector<QuestionChoiceRow> choices;
};

// Reads a question with its choices in choice order; found is false when
// the catalogue holds no row for the id.
QuestionRow loadQuestion(Connection &conn, int questionId);

// One picked choice as it is stored.
struct PickedAnswer
{
    int choiceId = 0;
    std::optional<QString> descriptive; // only for a choice with a text box
    int responseGroupId = 0;            // 0: the choice has no list
    int responseId = 0;
};

// What every row of one answer shares.
struct AnswerKey
{
    int groupId = 0;
    int personId = 0;
    int eventId = 0;
    int eventSequence = 0;
    int questionId = 0;
    int timing = 0;
    QString timingDescription;
};

// Writes the rows of one answer together: all of them or none.
void storeAnswer(Connection &conn, const AnswerKey &key, const QVector<PickedAnswer> &picked);

} // namespace questions
} // namespace vanto
