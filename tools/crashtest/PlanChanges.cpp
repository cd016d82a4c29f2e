/*
 * Makes an endless run of random plan changes for one member, with seeded draws. runPlanChanges
 * fills the household context, builds a Planner and calls step without end; each step makes at
 * most one add, edit, cancel or finalize. An event is a set of Schedule rows numbered by
 * Event_Sequence: edit and cancel take a random current row, retire it rather than delete it, and
 * store its successor. The Planner's constructor registers its AnsweringQuestions object, which
 * edit and the unsafe cancel also call directly to store Answer rows for the version being
 * replaced.
 */
#include "PlanChanges.h"

#include "database/DEVanto.h"
#include "database/RecordIds.h"
#include "schedule/DecisionQuestions.h"
#include "schedule/HouseholdContext.h"
#include "schedule/ScheduleEvents.h"

#include <QDateTime>
#include <cstdio>
#include <random>

namespace vanto::crashtest {

namespace {

// A Monday, used as day 1. finalize dates a day as week plus day - 1, so day 3 is 16 May and day 7
// is Sunday 20 May.
const QDate week(2029, 5, 14);

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The decision question dialog's part: the member's choice and the timing
// answer stored for the version asked about, in one transaction.
class AnsweringQuestions : public DecisionQuestions
{
public:
    explicit AnsweringQuestions(DEVanto &db) : m_db(db) {}
    // Stores two rows for one question, choices 1 and 2, and reports success. It opens a
    // transaction of its own, so edit calls it after its own transaction has ended.
    bool AskDecisionQuestion(int questionId, int eventId, int eventSequence) override
    {
        Connection &c = m_db.connection();
        Transaction tx(c);
        Statement st(c, QStringLiteral("INSERT INTO Answer (Group_Id, person_id, Event_Id, "
                                       "Event_Sequence, Question_Grp_ID, Question_Choice_Id, "
                                       "Timming) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (int choice : {1, 2}) {
            // One prepared statement serves both rows; SQLite takes new bindings only after a
            // reset.
            st.reset();
            st.bind(1, Group).bind(2, Person).bind(3, eventId).bind(4, eventSequence);
            // Only choice 2 carries a timing answer (3); choice 1 gets an empty QVariant in that
            // column.
            st.bind(5, questionId).bind(6, choice).bind(7, choice == 2 ? 3 : QVariant());
            st.run();
        }
        tx.commit();
        return true;
    }

private:
    DEVanto &m_db;
};

class Planner
{
public:
    Planner(DEVanto &db, std::uint32_t seed, bool unsafe)
        : m_db(db), m_conn(db.connection()), m_random(seed), m_unsafe(unsafe), m_questions(db)
    {
        // Hands out the address of a member, so the Planner must stay in place for as long as
        // questions can be asked.
        setDecisionQuestions(&m_questions);
    }

    void step()
    {
        // Of the 100 possible values, 35 add, 30 edit, 20 cancel and 15 finalize: 64 still edits,
        // 65 cancels. Adds outweigh cancels, so there tend to be current events left to change.
        const int pick = int(m_random() % 100);
        if (pick < 35)
            add();
        else if (pick < 65)
            edit();
        else if (pick < 85)
            cancel();
        else
            finalize();
    }

private:
    // Both ends are included: randomInt(6, 20) takes the draw modulo 15 and gives 6 to 20. The
    // range must not be empty, or the modulo would be by zero; pickCurrent therefore returns early
    // when it counts no rows.
    int randomInt(int from, int to) { return from + int(m_random() % unsigned(to - from + 1)); }

    // A current version of the member's, or false when there is none.
    bool pickCurrent(int &eventId, int &sequence)
    {
        Statement count(m_conn, QStringLiteral("SELECT COUNT(*) FROM Schedule WHERE Group_ID = ? "
                                               "AND Person_ID = ? AND Current = 1"));
        count.bind(1, Group).bind(2, Person);
        const int n = count.step() ? count.raw(0).toInt() : 0;
        if (n == 0)
            return false;
        // The offset runs from 0 to n - 1 over rows sorted by event, so a given draw on the same
        // rows picks the same event.
        Statement st(m_conn, QStringLiteral("SELECT Event_ID, Event_Sequence FROM Schedule WHERE "
                                            "Group_ID = ? AND Person_ID = ? AND Current = 1 "
                                            "ORDER BY Event_ID LIMIT 1 OFFSET ?"));
        st.bind(1, Group).bind(2, Person).bind(3, randomInt(0, n - 1));
        if (!st.step())
            return false;
        eventId = st.raw(0).toInt();
        sequence = st.raw(1).toInt();
        return true;
    }

    void add()
    {
        // A negative id means none could be had; the step then changes nothing.
        const qint32 id = RecordIds::newEventId(m_db, Group);
        if (id < 0)
            return;
        // The event lasts 90 minutes. The latest, starting at 20:00, ends at 21:30, so the end
        // time stays within the day.
        const int start = randomInt(6, 20);
        // A single INSERT is stored whole or not at all, so no Transaction is needed here.
        Statement st(m_conn, QStringLiteral("INSERT INTO Schedule (Group_ID, Person_ID, "
                                            "Week_Beg_Date, Day, Event_ID, Event_Sequence, "
                                            "Current, Type, Activity_Status, Event_Type, "
                                            "Activity_ID, Location_ID, Mode_Id, Start, \"End\", "
                                            "Know_Act_Time, EntryDate) VALUES (?, ?, ?, ?, ?, 1, "
                                            "1, 'A', 'T', 'A', 1001, 101, 0, ?, ?, 1, ?)"));
        // Days run to 8 here, but finalize draws only 1 to 7, so plans on day 8 keep status 'T'.
        st.bind(1, Group).bind(2, Person).bind(3, week).bind(4, randomInt(1, 8)).bind(5, id);
        st.bind(6, QTime(start, 0)).bind(7, QTime(start + 1, 30)).bind(8, now());
        st.run();
    }

    // A new version with another start time replaces the current one; the
    // questions about the old version follow.
    void edit()
    {
        int e = 0;
        int s = 0;
        if (!pickCurrent(e, s))
            return;
        const QString retire = QStringLiteral("UPDATE Schedule SET Current = 0 WHERE Group_ID = "
                                              "? AND Person_ID = ? AND Event_ID = ? AND "
                                              "Event_Sequence = ?");
        const QString copy = QStringLiteral(
            "INSERT INTO Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
            "Event_Sequence, Current, Type, Activity_Status, Event_Type, Activity_ID, "
            "Location_ID, Mode_Id, Vehicle_ID, Start, \"End\", Duration, Know_Act_Time, "
            "Travel_Required, Description, Origin, Destination, Involved_Persons, EntryDate) "
            "SELECT Group_ID, Person_ID, Week_Beg_Date, Day, Event_ID, "
            "Event_Sequence + 1, 1, 'M', Activity_Status, Event_Type, Activity_ID, Location_ID, "
            "Mode_Id, Vehicle_ID, ?, \"End\", Duration, Know_Act_Time, Travel_Required, "
            "Description, Origin, Destination, Involved_Persons, ? FROM Schedule WHERE Group_ID = "
            "? AND Person_ID = ? AND Event_ID = ? AND Event_Sequence = ?");
        // For event 5 at version 2, row 2 gets Current = 0, then row 3 is copied from it with
        // Current = 1, type 'M' and a new start. Between the two writes the event has no current
        // version, which is why they belong in one transaction.
        auto write = [&] {
            Statement(m_conn, retire).bind(1, Group).bind(2, Person).bind(3, e).bind(4, s).run();
            Statement st(m_conn, copy);
            st.bind(1, QTime(randomInt(6, 20), 5 * randomInt(0, 11))).bind(2, now());
            st.bind(3, Group).bind(4, Person).bind(5, e).bind(6, s).run();
        };
        if (m_unsafe) {
            write();
        } else {
            Transaction tx(m_conn);
            write();
            tx.commit();
        }
        // The answers name the old version s, whose row is still stored. A kill just before this
        // call leaves a complete edit without answers, which checkSurveyFile accepts.
        m_questions.AskDecisionQuestion(2, e, s);
    }

    // The program's own cancel, on the rows of the event as the calendar
    // places them.
    void cancel()
    {
        int e = 0;
        int s = 0;
        if (!pickCurrent(e, s))
            return;
        // Here the answers, the retired row and the "D" row are written one by one. A kill between
        // the last two leaves neither a current version nor a "D" row, the state checkSurveyFile
        // reports.
        if (m_unsafe) {
            m_questions.AskDecisionQuestion(1, e, s);
            Statement(m_conn, QStringLiteral("UPDATE Schedule SET Current = 0 WHERE Group_ID = ? "
                                             "AND Person_ID = ? AND Event_ID = ? AND "
                                             "Event_Sequence = ?"))
                .bind(1, Group)
                .bind(2, Person)
                .bind(3, e)
                .bind(4, s)
                .run();
            Statement(m_conn, QStringLiteral("INSERT INTO Schedule (Group_ID, Person_ID, "
                                             "Event_ID, Event_Sequence, Current, Type) VALUES "
                                             "(?, ?, ?, ?, 0, 'D')"))
                .bind(1, Group)
                .bind(2, Person)
                .bind(3, e)
                .bind(4, s + 1)
                .run();
            return;
        }
        // Loads every version of the event, since the cancel works on a row of this recordset. It
        // goes ahead only when FindSelectedEvent returns 1 for the picked version.
        Recordset &rows = m_db.command(QStringLiteral("Schedule"));
        m_db.ReopenCommand(rows, QStringLiteral("Select * from Schedule where Group_Id = %1 and "
                                                "Person_Id = %2 and Event_ID = %3")
                                     .arg(Group)
                                     .arg(Person)
                                     .arg(e));
        if (FindSelectedEvent(rows, e, s) == 1)
            CancelEventAtRow(m_db, rows);
    }

    // A day's plans become its final schedule and the day is marked done.
    void finalize()
    {
        // The day is drawn whether or not it has plans, and may come up again: the update then
        // touches only rows still at 'T', and OR REPLACE lets the status be written once more.
        const int day = randomInt(1, 7);
        Transaction tx(m_conn);
        Statement(m_conn, QStringLiteral("UPDATE Schedule SET Activity_Status = 'F' WHERE "
                                         "Group_ID = ? AND Person_ID = ? AND Week_Beg_Date = ? "
                                         "AND Day = ? AND Current = 1 AND Activity_Status = 'T'"))
            .bind(1, Group)
            .bind(2, Person)
            .bind(3, week)
            .bind(4, day)
            .run();
        Statement(m_conn, QStringLiteral("INSERT OR REPLACE INTO Finalize_Status VALUES (?, ?, "
                                         "?, 'F')"))
            .bind(1, Group)
            .bind(2, Person)
            .bind(3, week.addDays(day - 1))
            .run();
        tx.commit();
    }

    DEVanto &m_db;
    Connection &m_conn;
    std::mt19937 m_random;
    bool m_unsafe;
    AnsweringQuestions m_questions;
};

} // namespace

void runPlanChanges(DEVanto &db, std::uint32_t seed, bool unsafe)
{
    HouseholdContext &h = household();
    h.CurrentGroupId = Group;
    h.CurrentPersonId = Person;
    h.WeekBeginDate = week;
    Planner planner(db, seed, unsafe);
    // The parent process waits for this output before it starts its kill delay. Output to a pipe
    // is buffered, so without the flush the word would not arrive and the parent would give up.
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;)
        planner.step();
}

} // namespace vanto::crashtest
