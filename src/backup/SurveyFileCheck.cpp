/*
 * Judges a survey file by opening it read-only and returns the problems as texts, an empty list
 * meaning that it passed. LatestGoodCopy runs the same check on the copies, newest first, and
 * stops at the first that passes.
 */
#include "SurveyFileCheck.h"

#include "database/DEVanto.h"
#include "database/Sqlite.h"
#include "util/LogFile.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace vanto {

QStringList SurveyFileProblems(const QString &path, IntegrityCheck kind)
{
    if (!QFileInfo(path).isFile())
        return {QStringLiteral("there is no file %1").arg(path)};
    try {
        Connection conn;
        conn.open(path, Connection::Mode::ReadOnly);
        QStringList problems = integrityProblems(conn, kind);
        if (!problems.isEmpty())
            return problems;
        // Looked at only once the integrity check finds nothing: an intact database can still be
        // something other than a survey file.
        for (const QString &table : DEVanto::requiredTables()) {
            if (!conn.hasTable(table))
                problems.append(QStringLiteral("it has no table %1").arg(table));
        }
        return problems;
    } catch (const SqliteError &e) {
        // Held by a running program: not a sign of damage.
        if (e.code() == SQLITE_BUSY || e.code() == SQLITE_LOCKED)
            throw;
        return {e.message()};
    }
}

std::optional<SurveyCopy> LatestGoodCopy(const QString &surveyPath)
{
    for (const SurveyCopy &copy : ListCopies(surveyPath)) {
        QStringList problems;
        try {
            problems = SurveyFileProblems(copy.path);
        } catch (const SqliteError &e) {
            // A copy that is locked cannot be judged, so here it counts as unusable and the search
            // goes on to the next older one.
            problems = {e.message()};
        }
        if (problems.isEmpty())
            return copy;
        AppendToLog(surveyPath, QStringLiteral("The copy %1 is damaged too: %2")
                                    .arg(copy.path, problems.join(QStringLiteral("; "))));
    }
    return std::nullopt;
}

} // namespace vanto
