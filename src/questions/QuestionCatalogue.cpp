/*
 * Reads a decision question from the database and writes the member's answer back. loadQuestion
 * fills a QuestionRow in steps: the question's own row, then its choices, then the sub-answers of
 * those choices that name a response group. storeAnswer goes the other way and turns each picked
 * choice into one Answer row. Both work on the connection the caller hands in and keep no state
 * between calls.
 */
#include "QuestionCatalogue.h"

#include "database/NullReaders.h"
#include "database/Sqlite.h"

#include <algorithm>

namespace vanto::questions {

namespace {

QVector<ResponseEntry> loadResponses(Connection &conn, int groupId)
{
    QVector<ResponseEntry> entries;
    Statement st(conn, QStringLiteral("SELECT Response_Choice_Id, Response_Choice_Desc "
                                      "FROM Response_Choice WHERE Response_Choice_Grp_Id = ?1 "
                                      "ORDER BY Response_Choice_Id"));
    st.bind(1, groupId);
    while (st.step())
        entries.append({NullToInt(st.raw(0), 0), NullToStr(st.raw(1), QString())});
    return entries;
}

} // namespace

// A missing question comes back as a default QuestionRow. A question that exists but has no
// choices has found set to true, so an empty choice list alone does not mean the row is missing.
QuestionRow loadQuestion(Connection &conn, int questionId)
{
    QuestionRow q;
    {
        Statement st(conn, QStringLiteral("SELECT Question_Desc, Is_Multiple_Choice "
                                          "FROM Question_Grp WHERE Question_Grp_ID = ?1"));
        st.bind(1, questionId);
        if (!st.step())
            return q;
        q.found = true;
        q.text = NullToStr(st.raw(0), QString());
        q.multipleChoice = NullToBool(st.raw(1), false);
    }
    Statement st(conn, QStringLiteral("SELECT Question_Choice_Id, Question_Choice_Desc, "
                                      "Get_Descriptive_Response, Response_Choice_Grp_Id, Num_Lines "
                                      "FROM Question_Choice WHERE Question_Grp_Id = ?1 "
                                      "ORDER BY Question_Choice_Id"));
    st.bind(1, questionId);
    while (st.step()) {
        QuestionChoiceRow c;
        c.choiceId = NullToInt(st.raw(0), 0);
        c.text = NullToStr(st.raw(1), QString());
        c.descriptive = NullToBool(st.raw(2), false);
        c.responseGroupId = NullToInt(st.raw(3), 0);
        // NULL and a stored 0 or negative count all become 1, so a choice takes up at least one
        // line.
        c.lines = std::max<int>(1, NullToInt(st.raw(4), 1));
        q.choices.append(c);
    }
    // The lists are read only once the choice query has run to its end.
    for (QuestionChoiceRow &c : q.choices) {
        if (c.responseGroupId > 0)
            c.responses = loadResponses(conn, c.responseGroupId);
    }
    return q;
}

void storeAnswer(Connection &conn, const AnswerKey &key, const QVector<PickedAnswer> &picked)
{
    Transaction tx(conn);
    Statement st(conn, QStringLiteral("INSERT INTO Answer (Group_Id, person_id, Event_Id, "
                                      "Event_Sequence, Question_Grp_ID, Question_Choice_Id, "
                                      "Timming, Timming_Description, Descriptive_response, "
                                      "Response_Choice_Grp_Id, Response_Choice_Id) "
                                      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"));
    for (const PickedAnswer &a : picked) {
        // One statement serves every row, so it is reset before being bound again. Each round
        // binds all eleven values, so none carries over from the row before.
        st.reset();
        st.bind(1, key.groupId);
        st.bind(2, key.personId);
        st.bind(3, key.eventId);
        st.bind(4, key.eventSequence);
        st.bind(5, key.questionId);
        st.bind(6, a.choiceId);
        st.bind(7, key.timing);
        st.bind(8, key.timingDescription);
        st.bind(9, a.descriptive ? QVariant(*a.descriptive) : QVariant());
        // The two list columns go together: with responseGroupId 0 both get a null QVariant, and
        // the default responseId of 0 is not written as if it were a pick.
        st.bind(10, a.responseGroupId > 0 ? QVariant(a.responseGroupId) : QVariant());
        st.bind(11, a.responseGroupId > 0 ? QVariant(a.responseId) : QVariant());
        st.run();
    }
    tx.commit();
}

} // namespace vanto::questions
