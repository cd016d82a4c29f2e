#include "Integrity.h"

#include "Sqlite.h"

namespace vanto {

QStringList integrityProblems(Connection &conn, IntegrityCheck kind, int limit)
{
    const QString pragma = kind == IntegrityCheck::Quick ? QStringLiteral("quick_check")
                                                         : QStringLiteral("integrity_check");
    Statement st(conn, QStringLiteral("PRAGMA %1(%2)").arg(pragma).arg(qMax(1, limit)));
    QStringList problems;
    while (st.step()) {
        const QString line = st.raw(0).toString();
        if (line != QLatin1String("ok"))
            problems.append(line);
    }
    return problems;
}

} // namespace vanto
