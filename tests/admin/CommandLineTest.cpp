/*
 * Runs the admin executable as a separate process and compares its exit code and printed text with
 * tables of expected results. Each test walks its table from top to bottom against one temporary
 * directory, so the rows form a script: a file made by one row is listed, refused or repaired by a
 * later one. The first test covers creating, listing, demo folders and reports; the second damages
 * a survey file and follows it through checking and restoring.
 */
#include "FileDamage.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The real tool: exit status 2 with the usage text for a wrong command line,
// 1 for a failure, 0 for success.
TEST(CommandLine, ExitStatusAndMessages)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("survey.mdb"));
    const QString demo = dir.filePath(QStringLiteral("demo"));
    const QString spanish = dir.filePath(QStringLiteral("encuesta.mdb"));
    // Row order matters. The refused "create" rows must leave no file behind, or the valid row
    // after them would end in "already exists"; the later rows that expect that message need the
    // file or demo folder made further up.
    const struct
    {
        QStringList args;
        int exitCode;
        const char *output; // expected in stdout (status 0) or stderr
    } steps[] = {
        {{}, 2, "Usage:"},
        {{"frobnicate"}, 2, "Unknown command frobnicate"},
        {{"create", "--household", "1:2:3"}, 2, "needs --out"},
        {{"create", "--out", file}, 2, "at least one --household"},
        {{"create", "--out", file, "--household", "1:2"}, 2, "GROUP:USERID:PASSWORD"},
        {{"create", "--out", file, "--household", "1:2:3", "--colour"}, 2, "Usage:"},
        {{"create", "--out", file, "--household", "5:105:55", "--household", "6:106:66"},
         0,
         "2 household(s)"},
        {{"create", "--out", file, "--household", "7:107:77"}, 1, "already exists"},
        {{"create", "--out", spanish, "--household", "8:108:88", "--language", "fr"},
         2,
         "use en or es"},
        {{"create", "--out", spanish, "--household", "8:108:88", "--language", "es"},
         0,
         "1 household(s)"},
        {{"list", spanish}, 0, "Household 8 (user id 108)"},
        {{"list", file}, 0, "Household 6 (user id 106)"},
        {{"list", dir.filePath("nothing.mdb")}, 1, "does not exist"},
        {{"list"}, 2, "Usage:"},
        {{"demo"}, 2, "Usage:"},
        {{"demo", demo}, 0, "Group Id 1003, Password 3456"},
        {{"list", demo + "/es/vanto.mdb"}, 0, "Household 104 (user id 1004)"},
        {{"demo", "--language", "fr", dir.filePath("fr")}, 1, "no language fr"},
        {{"create", "--out", dir.filePath("es.mdb"), "--household", "8:108:88", "--language", "xx"},
         2,
         "no language xx"},
        {{"create", "--out", dir.filePath("es.mdb"), "--household", "8:108:88", "--language", "es"},
         0,
         "Set Language=es"},
        {{"demo", demo}, 1, "already exists"},
        {{"list", demo + "/vanto.mdb"}, 0, "Household 103 (user id 1003): interview finished"},
        {{"report", "--store", dir.filePath("survey.sqlite")}, 2, "report needs --out DIR."},
        {{"report", "--store", dir.filePath("none.sqlite"), "--out", dir.filePath("report")},
         1,
         "There is no store"},
    };
    // Only the files in dir carry over from row to row, since each row starts its own process.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.args.join(' ').toStdString());
        QProcess p;
        p.start(QStringLiteral(VANTO_ADMIN_EXE), step.args);
        // -1 waits without a time limit. A program that could not be started ends the test here,
        // because its exit code and output would mean nothing.
        ASSERT_TRUE(p.waitForFinished(-1));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), step.exitCode) << err.toStdString();
        // The expected status picks the stream, so an error message printed to stdout fails the
        // row. Only a part of the text has to match.
        EXPECT_TRUE((step.exitCode == 0 ? out : err).contains(QLatin1String(step.output)))
            << out.toStdString() << err.toStdString();
    }
}

// check reports the integrity and the progress; restore puts a copy in place
// of a damaged file and keeps the damaged one beside it.
TEST(CommandLine, CheckAndRestoreADamagedFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vanto.mdb"));
    const QString copy = dir.filePath(QStringLiteral("backups/vanto-2026-12-14_18-05-00.mdb"));
    const QString badCopy = dir.filePath(QStringLiteral("bad-copy.mdb"));
    // Joins stdout and stderr, so the rows below can look for their text without knowing which
    // stream carries it. A null out leaves the output unread.
    auto run = [](const QStringList &args, QString *out = nullptr) {
        QProcess p;
        p.start(QStringLiteral(VANTO_ADMIN_EXE), args);
        p.waitForFinished(-1);
        if (out)
            *out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitCode();
    };
    ASSERT_EQ(run({"create", "--out", file, "--household", "5:105:55"}), 0);
    // QFile::copy does not create folders, so backups must exist first. Both copies are taken
    // while the file is still whole.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("backups")));
    ASSERT_TRUE(QFile::copy(file, copy));
    ASSERT_TRUE(QFile::copy(file, badCopy));
    ASSERT_TRUE(vanto::damage::zeroPagesInTheMiddle(file));
    ASSERT_TRUE(vanto::damage::cutInHalf(badCopy));
    // Taken after the damage and before the first command, so the comparison at the end also shows
    // that neither the checks nor the refused restore changed the damaged bytes.
    const QByteArray damaged = vanto::damage::bytesOf(file);

    // The refused restore is followed by a second check that must still report damage: an unusable
    // copy may not replace the file. Only then does the good copy go in.
    const struct
    {
        QStringList args;
        int exitCode;
        const char *output;
    } steps[] = {
        {{"check", file}, 1, "Integrity: DAMAGED"},
        {{"check", file}, 1, "Page "}, // the broken pages named, not only "malformed"
        {{"check", copy}, 0, "Integrity: ok\nHousehold 5 (user id 105): interview not finished"},
        {{"check"}, 2, "Usage:"},
        {{"restore", file}, 2, "needs --from COPY"},
        {{"restore", "--from", copy}, 2, "exactly one survey file"},
        {{"restore", "--from", badCopy, file}, 1, "cannot be used"},
        {{"check", file}, 1, "Integrity: DAMAGED"},
        {{"restore", "--from", copy, file}, 0, "is kept as"},
        {{"check", file}, 0, "Integrity: ok"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.args.join(' ').toStdString());
        QString out;
        EXPECT_EQ(run(step.args, &out), step.exitCode) << out.toStdString();
        EXPECT_TRUE(out.contains(QLatin1String(step.output))) << out.toStdString();
    }
    // Exactly one kept file also proves that the refused restore set nothing aside.
    const QStringList kept = QDir(dir.path()).entryList({"vanto-damaged-*.mdb"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(vanto::damage::bytesOf(dir.filePath(kept.first())), damaged);
    EXPECT_EQ(vanto::damage::bytesOf(file), vanto::damage::bytesOf(copy));
}
