#include "admin/SurveyFile.h"
#include "admin/backoffice/AnalysisStore.h"
#include "admin/backoffice/Collect.h"
#include "admin/backoffice/Csv.h"
#include "admin/backoffice/StoreTables.h"
#include "admin/backoffice/TerminalText.h"

#include <QFile>

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vanto::admin;

TEST(BackOfficeFormats, CsvFields)
{
    const struct
    {
        QVariant value;
        const char *field;
    } cases[] = {
        {QVariant(), ""},
        {QString(), "\"\""},
        {QStringLiteral("plain"), "plain"},
        {QStringLiteral("a,b"), "\"a,b\""},
        {QStringLiteral("say \"hi\""), "\"say \"\"hi\"\"\""},
        {QStringLiteral("two\nlines"), "\"two\nlines\""},
        {QStringLiteral("cr\rlf"), "\"cr\rlf\""},
        {QStringLiteral(" padded "), "\" padded \""},
        {QStringLiteral("Ærø"), "Ærø"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(csvField(c.value), QString::fromUtf8(c.field)) << c.field;
    EXPECT_EQ(csvLine(QList<QVariant>{QStringLiteral("a"), QVariant(), QStringLiteral("b,c")}),
              QStringLiteral("a,,\"b,c\"\r\n"));
}

// Connection URLs never show their password in messages.
TEST(BackOfficeFormats, MaskedStoreUrls)
{
    const struct
    {
        const char *url;
        const char *masked;
    } cases[] = {
        {"postgresql://staff:s3cr%40t@db.example.org:5432/survey",
         "postgresql://staff:***@db.example.org:5432/survey"},
        {"postgres://staff:pw@host/db?sslmode=require",
         "postgres://staff:***@host/db?sslmode=require"},
        {"postgresql://staff@host:5432/db", "postgresql://staff@host:5432/db"},
        {"postgresql://host:5432/db?user=a&password=b&x=1",
         "postgresql://host:5432/db?user=a&password=***&x=1"},
        {"postgresql://host/db", "postgresql://host/db"},
        {"sqlite:/data/survey.sqlite", "sqlite:/data/survey.sqlite"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(maskedStoreUrl(QString::fromLatin1(c.url)), QString::fromLatin1(c.masked))
            << c.url;

    try {
        openStore(QStringLiteral("postgresql://staff:hunter2@127.0.0.1:1/none?connect_timeout=2"));
        ADD_FAILURE() << "no server listens on port 1";
    } catch (const vanto::admin::AdminError &e) {
        EXPECT_FALSE(e.message().contains(QStringLiteral("hunter2"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("staff:***@")))
            << e.message().toStdString();
    }
    EXPECT_THROW(openStore(QStringLiteral("mysql://x")), AdminError);
}

// What the survey file's columns become in the stores.
TEST(BackOfficeFormats, CanonicalValues)
{
    const struct
    {
        QVariant raw;
        StoreKind kind;
        QVariant canonical; // invalid QVariant of type Bool: expect a refusal
        bool refused = false;
    } cases[] = {
        {qint64(42), StoreKind::Integer, QStringLiteral("42")},
        {QStringLiteral(" 7 "), StoreKind::Integer, QStringLiteral("7")},
        {3.0, StoreKind::Integer, QStringLiteral("3")},
        {QStringLiteral("x"), StoreKind::Integer, {}, true},
        {0.1 + 0.2, StoreKind::Real, QStringLiteral("0.30000000000000004")},
        {qint64(-122), StoreKind::Real, QStringLiteral("-122")},
        // A Boolean is 0 or 1: a store would keep 2 as 1.
        {qint64(2), StoreKind::Boolean, {}, true},
        {qint64(1), StoreKind::Boolean, QStringLiteral("1")},
        {QByteArray("12"), StoreKind::Integer, {}, true},
        {QByteArray("text"), StoreKind::Text, {}, true},
        {QStringLiteral("False"), StoreKind::Boolean, QStringLiteral("0")},
        {QStringLiteral("2026-12-07"), StoreKind::Date, QStringLiteral("2026-12-07")},
        {QStringLiteral("2026-12-07 00:00:00"), StoreKind::Date, QStringLiteral("2026-12-07")},
        {QStringLiteral("2026-02-30"), StoreKind::Date, {}, true},
        {QStringLiteral("8:05"), StoreKind::Time, QStringLiteral("08:05:00")},
        {QStringLiteral("23:59:59"), StoreKind::Time, QStringLiteral("23:59:59")},
        {QStringLiteral("25:00:00"), StoreKind::Time, {}, true},
        {QStringLiteral("2026-12-07T08:05:00"), StoreKind::DateTime,
         QStringLiteral("2026-12-07 08:05:00")},
        {QStringLiteral("2026-12-07"), StoreKind::DateTime, QStringLiteral("2026-12-07 00:00:00")},
        {QStringLiteral(""), StoreKind::Date, QVariant()},
        {QStringLiteral(""), StoreKind::Text, QString()},
        {qint64(40), StoreKind::Text, QStringLiteral("40")},
        {QVariant(), StoreKind::Text, QVariant()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.raw.toString().toStdString());
        if (c.refused) {
            EXPECT_THROW(canonicalValue(c.raw, c.kind), std::invalid_argument);
            continue;
        }
        const QVariant v = canonicalValue(c.raw, c.kind);
        EXPECT_EQ(v.isNull(), c.canonical.isNull());
        EXPECT_EQ(v.toString(), c.canonical.toString());
    }
}

// What a sender put in a name or a file name reaches the terminal escaped.
TEST(BackOfficeFormats, TerminalTextIsEscaped)
{
    const struct
    {
        QString text;
        QString shown;
    } cases[] = {
        {QStringLiteral("Grp_101_1.zip"), QStringLiteral("Grp_101_1.zip")},
        {QStringLiteral("Ærø \\ \"x\""), QStringLiteral("Ærø \\ \"x\"")},
        {QStringLiteral("a\x1b[2Jb"), QStringLiteral("a\\x1b[2Jb")},
        {QStringLiteral("\x1b]0;owned\x07"), QStringLiteral("\\x1b]0;owned\\x07")},
        {QStringLiteral("two\nlines\r"), QStringLiteral("two\\x0alines\\x0d")},
        {QStringLiteral("del\x7f c1\x9b"), QStringLiteral("del\\x7f c1\\x9b")},
        {QStringLiteral("abc\u202Egpj.exe"), QStringLiteral("abc\\u{202e}gpj.exe")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(printable(c.text), c.shown) << c.shown.toStdString();

    // A reason quoting a name from the file cannot fake a line of the summary.
    CollectSummary s;
    s.results.append({QStringLiteral("Grp_101_\x1b[1A.zip"), CollectResult::Kind::Skipped, 0,
                      QStringLiteral("index X\n  loaded    Grp_9_1.zip on Users")});
    EXPECT_EQ(formatSummary(s),
              QStringLiteral("Loaded 0, replaced 0, unchanged 0, skipped 1.\n"
                             "  skipped   Grp_101_\\x1b[1A.zip: index X\\x0a  loaded    "
                             "Grp_9_1.zip on Users\n"));
    EXPECT_EQ(progressBar(1, 2, QStringLiteral("\x1b]2;t\x07"), 2),
              QStringLiteral("[#.] 1/2 \\x1b]2;t\\x07"));
}

TEST(BackOfficeFormats, PasswordFileAndProgress)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pw"));
    for (const auto &[content, expected] :
         {std::pair{QByteArray("  two words \r\n"), QStringLiteral("  two words ")},
          std::pair{QByteArray("x\nignored"), QStringLiteral("x")}}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        EXPECT_EQ(readPasswordFile(file), expected);
    }
    QFile empty(file);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    empty.write("\n");
    empty.close();
    EXPECT_THROW(readPasswordFile(file), AdminError);
    EXPECT_THROW(readPasswordFile(dir.filePath(QStringLiteral("none"))), AdminError);

    EXPECT_EQ(progressBar(5, 10, QStringLiteral("a.zip"), 10),
              QStringLiteral("[#####.....]  5/10 a.zip"));
    EXPECT_EQ(progressBar(0, 0, QString(), 4), QStringLiteral("[####] 0/0 "));
}
