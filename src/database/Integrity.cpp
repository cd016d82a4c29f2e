#include "Integrity.h"

#include "Sqlite.h"

namespace vanto {

QStringList integrityProblems(Connection &conn, IntegrityCheck kind, int limit)
{
    const QString pragma = kind == IntegrityCheck::Quick ? QStringLiteral("quick_check")
                                                         : QStringLiteral("integrity_check");
    Statement st(conn, QStringLiteral("PRAGMA %1(%2)").arg(pragma).arg(qMax(1, limit)));
    QStringList problems;
    try {
        while (st.step()) {
            const QString line = st.raw(0).toString();
            if (line != QLatin1String("ok"))
                problems.append(line);
        }
    } catch (const SqliteError &e) {
        // The check can stop at a broken page after naming the first ones:
        // those say more than its last word.
        if (problems.isEmpty())
            throw;
        problems.append(e.message());
    }
    return problems;
}

} // namespace vanto
