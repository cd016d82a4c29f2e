#include "BackOfficeFixture.h"

#include "admin/backoffice/Collect.h"
#include "admin/backoffice/SchemaSize.h"
#include "database/Sqlite.h"

using namespace vanto::admin;

namespace {

// n statements made from a pattern where %1 is the statement's number.
QString repeated(int n, const QString &pattern)
{
    QString sql;
    for (int i = 0; i < n; ++i)
        sql += pattern.arg(i) + QLatin1Char(';');
    return sql;
}

} // namespace

// Definitions over a table the tool never reads still cost SQLite their
// parsing: too many or too large ones are refused from the file's pages,
// before SQLite parses any of them, and the households beside them load.
TEST_F(BackOfficeFixture, SchemaBombsAreSkippedBeforeParsing)
{
    // A trigger body of about 90 KB, under SQLite's limit on a statement.
    QString body;
    for (int i = 0; body.size() < 90000; ++i)
        body += QStringLiteral("UPDATE Notes SET n = n + %1 WHERE n = %1;").arg(i);
    const struct
    {
        const char *name;
        QString sql;
        const char *reason; // "" when it loads
    } cases[] = {
        {"views", repeated(250, QStringLiteral("CREATE VIEW v%1 AS SELECT n, n + 1 FROM Notes")),
         "a schema of more than 200 tables, indexes, views and triggers"},
        {"indexes", repeated(250, QStringLiteral("CREATE INDEX i%1 ON Notes (n, %1)")),
         "a schema of more than 200 tables, indexes, views and triggers"},
        {"large triggers",
         repeated(3, QStringLiteral("CREATE TRIGGER t%1 AFTER INSERT ON Notes BEGIN ") + body +
                         QStringLiteral(" END")),
         "a schema of more than 256 KB"},
        {"a few of each",
         repeated(20, QStringLiteral("CREATE VIEW v%1 AS SELECT n FROM Notes")) +
             repeated(20, QStringLiteral("CREATE INDEX i%1 ON Notes (n, %1)")) +
             QStringLiteral("CREATE TRIGGER t AFTER INSERT ON Notes BEGIN ") + body +
             QStringLiteral(" END"),
         ""},
    };
    auto store = openStore(QStringLiteral("sqlite:") + path(QStringLiteral("store.sqlite")));
    int day = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = householdFile(103, QStringLiteral("bomb%1.mdb").arg(++day));
        execOn(file, QStringLiteral("CREATE TABLE Notes (n INTEGER);") + c.sql);
        const QStringList archives{
            archive(file, QStringLiteral("Grp_103_%1.zip").arg(day)),
            archive(householdFile(101), QStringLiteral("Grp_101_%1.zip").arg(day))};
        const CollectSummary s = collectArchives(archives, ArchivePassword, *store);
        ASSERT_EQ(s.results.size(), 2);
        if (*c.reason) {
            EXPECT_EQ(s.results[0].kind, CollectResult::Kind::Skipped);
            EXPECT_EQ(s.results[0].reason, QString::fromLatin1(c.reason));
        } else {
            EXPECT_NE(s.results[0].kind, CollectResult::Kind::Skipped)
                << s.results[0].reason.toStdString();
        }
        EXPECT_NE(s.results[1].kind, CollectResult::Kind::Skipped);
    }
}

// The count reads the catalogue's own pages, across several of them, and a
// catalogue whose pages point back on themselves is damaged, not a loop.
TEST_F(BackOfficeFixture, SchemaSizeIsCountedFromTheFilesPages)
{
    const QString file = householdFile(101);
    const SchemaSize own = schemaSizeOf(fileBytes(file));
    EXPECT_FALSE(own.damaged);
    EXPECT_GE(own.objects, 60);
    EXPECT_LT(own.objects, 80);
    EXPECT_GT(own.bytes, 13000);
    EXPECT_LT(own.bytes, 40000);

    QByteArray bytes = fileBytes(file);
    ASSERT_EQ(quint8(bytes[100]), 0x05) << "the catalogue spans several pages";
    // The right-most child of page 1 made page 1 itself.
    bytes[108] = 0;
    bytes[109] = 0;
    bytes[110] = 0;
    bytes[111] = 1;
    EXPECT_TRUE(schemaSizeOf(bytes).damaged);
    EXPECT_TRUE(schemaSizeOf(QByteArray("not a database at all")).notDatabase);
}
