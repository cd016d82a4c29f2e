/*
 * Checks a survey file and turns each broken rule into a line of text. The engine's check comes
 * first, then the version rows of each event of Group and Person, then the answers. Faults are
 * collected rather than stopping at the first, and a database error ends the checks but is added
 * as a fault, keeping those already found.
 */
#include "SurveyInvariants.h"

#include "PlanChanges.h"

#include "database/Sqlite.h"

namespace vanto::crashtest {

QStringList checkSurveyFile(const QString &path)
{
    QStringList faults;
    try {
        // Opened for writing, as the program opens it: a journal left by the
        // crash is rolled back on the first read.
        Connection conn;
        conn.open(path, Connection::Mode::OpenExisting);
        {
            // Gives a single "ok" row for a sound file, otherwise a row for each problem.
            Statement st(conn, QStringLiteral("PRAGMA integrity_check"));
            while (st.step()) {
                const QString line = st.raw(0).toString();
                if (line != QLatin1String("ok"))
                    faults << QStringLiteral("integrity_check: ") + line;
            }
        }
        // A comparison yields 1 or 0 in SQLite, so SUM counts the rows where it holds.
        Statement events(
            conn, QStringLiteral("SELECT Event_ID, SUM(Current = 1), SUM(Type = 'D'), COUNT(*), "
                                 "MAX(Event_Sequence), "
                                 "MAX(CASE WHEN Type = 'D' THEN Event_Sequence END) "
                                 "FROM Schedule WHERE Group_ID = ? AND Person_ID = ? "
                                 "GROUP BY Event_ID"));
        events.bind(1, Group).bind(2, Person);
        while (events.step()) {
            const int id = events.raw(0).toInt();
            const int current = events.raw(1).toInt();
            const int cancelled = events.raw(2).toInt();
            const int versions = events.raw(3).toInt();
            const int last = events.raw(4).toInt();
            const QVariant dSeq = events.raw(5);
            const QString e = QStringLiteral("event %1: ").arg(id);
            // An edited event has one current row and no "D" row; a retired version without a
            // successor gives 0 and 0 and is reported.
            if (!((current == 1 && cancelled == 0) || (current == 0 && cancelled == 1)))
                faults << e + QStringLiteral("%1 current versions and %2 \"D\" rows")
                                  .arg(current)
                                  .arg(cancelled);
            // Rows numbered 1, 2 and 4 give a count of 3 against a highest number of 4, which
            // shows the gap.
            if (versions != last)
                faults << e + QStringLiteral("versions 1..%1 with %2 rows").arg(last).arg(versions);
            // dSeq is null without a "D" row, so it is compared only when there is exactly one.
            if (cancelled == 1 && dSeq.toInt() != last)
                faults << e + QStringLiteral("a version after its \"D\" row");
        }
        // Unlike the query above, this one covers the answers of all households in the file.
        Statement orphans(
            conn, QStringLiteral("SELECT COUNT(*) FROM Answer a WHERE NOT EXISTS (SELECT 1 FROM "
                                 "Schedule s WHERE s.Group_ID = a.Group_Id AND s.Person_ID = "
                                 "a.person_id AND s.Event_ID = a.Event_Id AND s.Event_Sequence = "
                                 "a.Event_Sequence)"));
        if (orphans.step() && orphans.raw(0).toInt() != 0)
            faults << QStringLiteral("%1 Answer rows without their Schedule version")
                          .arg(orphans.raw(0).toInt());
    } catch (const SqliteError &err) {
        faults << QStringLiteral("the file could not be read: ") + err.message();
    }
    return faults;
}

} // namespace vanto::crashtest
