/*
 * Runs the real staff program as a separate process and judges it as the staff would, by exit
 * status, printed text and the files it leaves. One test follows packing, collecting, auditing and
 * exporting through an SQLite and a PostgreSQL store and requires equal results. The other
 * prepares a household's box, packs its file as the household would and collects it with the
 * survey key. Each step uses what the step before wrote, so their order matters. Exit status 1 is
 * a failed operation, 2 a wrong command line and 3 a collection that skipped something.
 */
#include "BackOfficeFixture.h"
#include "PostgresServer.h"

#include "admin/backoffice/ArchivePasswords.h"
#include "admin/backoffice/SurveyArchive.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>

using namespace vanto::admin;

namespace {

struct ToolRun
{
    // Stays -1 when the program did not start or finish in time, so a check against any expected
    // status fails.
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the tool, waits for it to end and returns its status and both outputs, decoded as UTF-8.
// It checks nothing itself, so the caller must test exitCode before trusting the text.
ToolRun runTool(const QStringList &args)
{
    QProcess p;
    // The server's password goes in through the environment, as the staff are
    // told to do: never on a command line.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // PostgreSQL's client library reads PGPASSWORD by itself when the connection URL has no
    // password. Without a running server there is nothing to pass.
    if (PostgresServer::instance().running())
        env.insert(QStringLiteral("PGPASSWORD"), PostgresServer::instance().password());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VANTO_ADMIN_EXE), args);
    ToolRun r;
    // Two minutes at most; a tool that hangs ends as a failed check rather than a blocked test
    // run.
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

// The staff's whole round with the real tool: the demo's households packed,
// collected into the default SQLite store and into PostgreSQL, audited and
// exported with the same results. No secret ever shows.
TEST_F(BackOfficeFixture, ToolCollectsAuditsAndExportsIntoBothStores)
{
    REQUIRE_POSTGRES();
    const QString pwFile = path(QStringLiteral("archive.pw"));
    {
        // The scope closes the file, so the password is on disk before the tool reads it.
        QFile f(pwFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ArchivePassword.toUtf8() + "\n");
    }
    const QString archives = path(QStringLiteral("incoming"));
    ToolRun pack = runTool({QStringLiteral("pack"), QStringLiteral("--archive-password-file"),
                            pwFile, QStringLiteral("--out"), archives, demoFile()});
    ASSERT_EQ(pack.exitCode, 0) << pack.err.toStdString();
    EXPECT_EQ(QDir(archives).entryList({QStringLiteral("Grp_*.zip")}).size(), 3);

    const QString secretUrl = PostgresServer::instance().createDatabase();
    ASSERT_FALSE(secretUrl.isEmpty());
    QString pgUrl = secretUrl;
    // Removes ":password" before the "@", leaving the user and host. The tool prints the store's
    // URL, and the check after this makes sure the replacement really took place.
    pgUrl.replace(QLatin1Char(':') + PostgresServer::instance().password() + QLatin1Char('@'),
                  QStringLiteral("@"));
    ASSERT_FALSE(pgUrl.contains(PostgresServer::instance().password()));
    // This is where collect is expected to put its store when none is named: beside the archives.
    const QString sqliteUrl =
        QStringLiteral("sqlite:") + archives + QStringLiteral("/survey.sqlite");
    const QStringList stores{sqliteUrl, pgUrl};
    QStringList audits;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "SQLite" : "PostgreSQL");
        QStringList collectArgs{QStringLiteral("collect"),
                                QStringLiteral("--archive-password-file"), pwFile};
        // In the SQLite round no store is given, so the later audit of sqliteUrl succeeds only if
        // the default location is as expected.
        if (i == 1)
            collectArgs << QStringLiteral("--store") << pgUrl;
        collectArgs << archives;
        // The second round collects the same archives again, and all three must be recognized as
        // unchanged.
        for (int round = 0; round < 2; ++round) {
            const ToolRun collect = runTool(collectArgs);
            ASSERT_EQ(collect.exitCode, 0) << collect.err.toStdString();
            EXPECT_TRUE(collect.out.contains(
                round == 0 ? QStringLiteral("Loaded 3, replaced 0, unchanged 0, skipped 0.")
                           : QStringLiteral("Loaded 0, replaced 0, unchanged 3, skipped 0.")))
                << collect.out.toStdString();
            // Both outputs are searched, since a secret could appear in an error message as well
            // as in the report.
            for (const QString &text : {collect.out, collect.err}) {
                EXPECT_FALSE(text.contains(ArchivePassword));
                EXPECT_FALSE(text.contains(PostgresServer::instance().password()));
            }
            if (i == 1) {
                EXPECT_TRUE(collect.out.contains(QStringLiteral("Store: ") + pgUrl))
                    << collect.out.toStdString();
            }
        }
        const QString csv = path(QStringLiteral("audit_%1.csv").arg(i));
        const ToolRun audit = runTool({QStringLiteral("audit"), QStringLiteral("--store"),
                                       stores[i], QStringLiteral("--csv"), csv});
        ASSERT_EQ(audit.exitCode, 0) << audit.err.toStdString();
        EXPECT_TRUE(audit.out.contains(QStringLiteral("Daniel Okafor"))) << audit.out.toStdString();
        // The text is cut at "Wrote", because what follows reports the written file and its name
        // differs between the stores. The CSV's content is appended, so one comparison covers both
        // forms of the audit.
        audits.append(audit.out.section(QStringLiteral("Wrote"), 0, 0) +
                      QString::fromUtf8(fileBytes(csv)));
        const ToolRun exported =
            runTool({QStringLiteral("export"), QStringLiteral("--store"), stores[i],
                     QStringLiteral("--out"), path(QStringLiteral("export_%1").arg(i))});
        ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
        EXPECT_FALSE(exported.out.contains(PostgresServer::instance().password()));
    }
    // Compared as std::string so that a failure prints the two reports readably.
    EXPECT_EQ(audits[0].toStdString(), audits[1].toStdString());
    const QStringList files = QDir(path(QStringLiteral("export_0"))).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 18);
    // The file names come from the SQLite export, and each must have a byte-identical partner in
    // the PostgreSQL export.
    for (const QString &f : files)
        EXPECT_EQ(fileBytes(path(QStringLiteral("export_0/") + f)),
                  fileBytes(path(QStringLiteral("export_1/") + f)))
            << f.toStdString();

    // Wrong password file and a store that is not there: clear failures.
    const ToolRun noStore =
        runTool({QStringLiteral("audit"), QStringLiteral("--store"),
                 QStringLiteral("sqlite:") + path(QStringLiteral("none.sqlite"))});
    // The command line is correct but the store is absent, hence 1; the next run lacks a required
    // option, hence 2.
    EXPECT_EQ(noStore.exitCode, 1);
    EXPECT_TRUE(noStore.err.contains(QStringLiteral("There is no store")))
        << noStore.err.toStdString();
    const ToolRun noPw = runTool({QStringLiteral("collect"), archives});
    EXPECT_EQ(noPw.exitCode, 2);
    EXPECT_TRUE(noPw.err.contains(QStringLiteral("--archive-password-file is needed")));

    // A name that would retitle the terminal is shown escaped.
    const ToolRun hostileName =
        runTool({QStringLiteral("collect"), QStringLiteral("--archive-password-file"), pwFile,
                 path(QStringLiteral("Grp_101_1\x1b]0;owned\x07.zip"))});
    EXPECT_EQ(hostileName.exitCode, 1);
    // The two control characters must appear as the visible texts \x1b and \x07, and the raw
    // escape character must be gone from the message.
    EXPECT_TRUE(hostileName.err.contains(QStringLiteral("Grp_101_1\\x1b]0;owned\\x07.zip")))
        << hostileName.err.toStdString();
    EXPECT_FALSE(hostileName.err.contains(QChar(0x1b)));
}

// The staff prepare one household's box with its own archive password from
// the survey key; what that household sends collects with the key, and an
// archive that is skipped is told through the exit status and standard error.
TEST_F(BackOfficeFixture, ToolPreparesAHouseholdBoxAndCollectsWithTheSurveyKey)
{
    // The key file ends in a newline, yet the expected password below is computed from the key
    // without it, so the tool must drop the line ending.
    const QString keyFile = path(QStringLiteral("survey.key"));
    writeFile(keyFile, "a survey key the staff keep, long enough\n");
    const QString box = path(QStringLiteral("box150"));
    // The demo's settings file is the template for the box: the upload host is carried over from
    // it, while the archive password is made for household 150.
    const ToolRun prepare =
        runTool({QStringLiteral("prepare"), QStringLiteral("--survey-key-file"), keyFile,
                 QStringLiteral("--settings"), path(QStringLiteral("demo/vanto.ini")),
                 QStringLiteral("--household"), QStringLiteral("150:1150:4321"),
                 QStringLiteral("--out"), box});
    ASSERT_EQ(prepare.exitCode, 0) << prepare.err.toStdString();
    const QString ini = box + QStringLiteral("/vanto.ini");
    // The settings hold the household's archive password, so neither the group nor other users may
    // read the file.
    EXPECT_EQ(QFile::permissions(ini) & (QFile::ReadGroup | QFile::ReadOther), 0);
    const QSettings settings(ini, QSettings::IniFormat);
    const QString password = settings.value(QStringLiteral("Upload/ArchivePassword")).toString();
    // The password depends on the survey key and the household number alone. The staff can
    // therefore compute it again when collecting and need to keep only the key.
    EXPECT_EQ(password, householdArchivePassword("a survey key the staff keep, long enough", 150));
    EXPECT_EQ(settings.value(QStringLiteral("Upload/Host")).toString(),
              QStringLiteral("127.0.0.1"));
    EXPECT_FALSE(prepare.out.contains(password));
    const ToolRun again = runTool({QStringLiteral("prepare"), QStringLiteral("--survey-key-file"),
                                   keyFile, QStringLiteral("--household"),
                                   QStringLiteral("150:1150:4321"), QStringLiteral("--out"), box});
    EXPECT_EQ(again.exitCode, 1) << "a prepared box is never overwritten";

    // What household 150's program sends, and a stray file beside it.
    const QString incoming = path(QStringLiteral("incoming"));
    QDir().mkpath(incoming);
    // Packed with the password read back from the settings file, as the household's program would
    // use it, so the collection below shows that both ends agree.
    packSurveyArchive(box + QStringLiteral("/vanto.mdb"),
                      incoming + QStringLiteral("/Grp_150_3.zip"), password);
    const QStringList collect{QStringLiteral("collect"), QStringLiteral("--survey-key-file"),
                              keyFile, incoming};
    ToolRun run = runTool(collect);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("loaded    Grp_150_3.zip (household 150)")))
        << run.out.toStdString();
    // The summary is looked for on standard error here, while the line for each loaded archive is
    // on standard output.
    EXPECT_TRUE(run.err.contains(QStringLiteral("Loaded 1, replaced 0, unchanged 0, skipped 0.")))
        << run.err.toStdString();

    // The folder now holds the archive already collected and a file that is no zip. The first must
    // count as unchanged, and the second must be skipped without stopping the run, which ends with
    // status 3.
    writeFile(incoming + QStringLiteral("/Grp_151_3.zip"), "not an archive");
    run = runTool(collect);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Loaded 0, replaced 0, unchanged 1, skipped 1.")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("skipped   Grp_151_3.zip: not a zip archive")))
        << run.err.toStdString();

    // The file given is readable for either option, so the status shows that the combination
    // itself is refused.
    const ToolRun both =
        runTool({QStringLiteral("collect"), QStringLiteral("--survey-key-file"), keyFile,
                 QStringLiteral("--archive-password-file"), keyFile, incoming});
    EXPECT_EQ(both.exitCode, 2);
}
