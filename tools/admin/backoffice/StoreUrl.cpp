/*
 * Decides from the text of a store URL which store to open, a PostgreSQL server or an SQLite file,
 * and holds helpers that work alike for both. isPostgresUrl makes that choice for openStore and
 * also for maskedStoreUrl. A text with no scheme is taken as the path of an SQLite file.
 */
#include "AnalysisStore.h"

#include "PostgresStore.h"
#include "SqliteStore.h"
#include "admin/SurveyFile.h"

#include <QRegularExpression>

namespace vanto::admin {

bool isPostgresUrl(const QString &url)
{
    return url.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           url.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

QString maskedStoreUrl(const QString &url)
{
    if (!isPostgresUrl(url))
        return url;
    QString masked = url;
    // user:password@ in the authority, and password=... among the parameters.
    static const QRegularExpression userInfo(QStringLiteral(R"(^([a-z]+://[^:/@?]*):[^@/?]*@)"),
                                             QRegularExpression::CaseInsensitiveOption);
    // user:pw@host becomes user:***@host; the first group puts back what stood before the
    // password's colon.
    masked.replace(userInfo, QStringLiteral("\\1:***@"));
    static const QRegularExpression param(QStringLiteral(R"(([?&]password=)[^&]*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    masked.replace(param, QStringLiteral("\\1***"));
    return masked;
}

QList<StoreRow> AnalysisStore::readTable(const StoreTable &table)
{
    // Rows come grouped by household, in the order households() gives, and are all held in memory
    // together.
    QList<StoreRow> rows;
    for (int h : households())
        rows += readTable(table, h);
    return rows;
}

std::unique_ptr<AnalysisStore> openStore(const QString &url)
{
    if (isPostgresUrl(url))
        return std::make_unique<PostgresStore>(url);
    QString path = url;
    // The prefix is 7 characters long, so sqlite:a.db leaves a.db; a bare sqlite: leaves nothing
    // and is refused below.
    if (path.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive))
        path = path.mid(7);
    else if (path.contains(QLatin1String("://")))
        throw AdminError(QStringLiteral("Unknown store %1: use sqlite:PATH or postgresql://...")
                             .arg(maskedStoreUrl(url)));
    if (path.isEmpty())
        throw AdminError(QStringLiteral("The store needs a file name: sqlite:PATH."));
    return std::make_unique<SqliteStore>(path);
}

} // namespace vanto::admin

namespace vanto::admin {

Arrival arrivalOf(const HouseholdData &household)
{
    // Local time, in the same text form as a DateTime column.
    return {household.groupId, household.archiveName,
            household.received.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            household.finalizedDays};
}

} // namespace vanto::admin
