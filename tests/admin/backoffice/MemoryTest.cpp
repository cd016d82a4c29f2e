#include "BackOfficeFixture.h"

#include "admin/backoffice/ReadAhead.h"
#include "admin/backoffice/SurveyArchive.h"
#include "admin/backoffice/SurveyPack.h"

#include <QDir>
#include <QFileInfo>
#include <fcntl.h>
#include <iostream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

using namespace vanto::admin;

namespace {

// Runs the tool and returns its peak resident memory in bytes (-1 when it
// did not end with status `expected`).
qint64 peakMemoryOf(const QStringList &args, int expected)
{
    std::vector<QByteArray> owned{QByteArray(VANTO_ADMIN_EXE)};
    for (const QString &a : args)
        owned.push_back(a.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &a : owned)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != expected)
        return -1;
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace

// Collecting households whose files are far larger than the read-ahead's
// room keeps memory within the stated bound: the program itself, what is
// read ahead (ReadAheadBytes at most) and the household being stored; never
// the ten times each file the rows would take in memory.
TEST_F(BackOfficeFixture, LargeHouseholdsStayWithinTheMemoryBound)
{
    const QString pwFile = path(QStringLiteral("archive.pw"));
    writeFile(pwFile, ArchivePassword.toUtf8() + "\n");

    // The program alone: the demo's three small households.
    const QString small = path(QStringLiteral("small"));
    packHouseholds(demoFile(), small, ArchivePassword, QDate(2026, 12, 13));
    const qint64 program = peakMemoryOf(
        {QStringLiteral("collect"), QStringLiteral("--archive-password-file"), pwFile, small}, 0);
    ASSERT_GT(program, 0);

    // Household 101 with 300,000 GPS points, sent three times with one
    // point more each time, so that every sending is stored.
    const QString big = householdFile(101, QStringLiteral("big.mdb"));
    execOn(big, QStringLiteral(R"(
        INSERT INTO GPS_Trips VALUES (101, 10101, 1, 5001, '2026-12-08 08:00:00',
                                      '2026-12-08 08:20:00', 38.5, -121.7, 0, 38.6, -121.5, 0.5);
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300000)
        INSERT INTO GPS_Tracking_Data
        SELECT 10101001, datetime('2026-12-08 08:00:00', '+' || (i % 86400) || ' seconds'),
               38.5 + i * 1e-7, -121.7 + i * 1e-7, i % 120 + 0.25 FROM n;
    )"));
    const qint64 fileBytes = QFileInfo(big).size();
    ASSERT_GT(fileBytes, 4 * RowsInMemoryBelow);
    const QString incoming = path(QStringLiteral("incoming"));
    QDir().mkpath(incoming);
    for (int day = 1; day <= 3; ++day) {
        execOn(big, QStringLiteral("INSERT INTO GPS_Tracking_Data VALUES (10101001, "
                                   "'2026-12-09 00:00:00', 38.5, -121.7, %1)")
                        .arg(day));
        archive(big, QStringLiteral("incoming/Grp_101_%1.zip").arg(day));
    }
    const qint64 peak = peakMemoryOf(
        {QStringLiteral("collect"), QStringLiteral("--archive-password-file"), pwFile, incoming},
        0);
    ASSERT_GT(peak, 0);

    // The bound the README states: the program, the read-ahead's room and
    // one archive beyond it (its file, and its entry twice as stored).
    const qint64 bound =
        program + ReadAheadBytes +
        archiveMemory(surveyEntrySizes(path(QStringLiteral("incoming/Grp_101_1.zip"))));
    EXPECT_LT(peak, bound) << "peak " << peak / 1e6 << " MB, file " << fileBytes / 1e6
                           << " MB, program " << program / 1e6 << " MB";
    std::cout << "[ memory   ] file " << fileBytes / 1e6 << " MB, program " << program / 1e6
              << " MB, peak with three sendings " << peak / 1e6 << " MB, bound " << bound / 1e6
              << " MB\n";

    // Audit and export read the stored household row by row: beside the
    // program, at most twice the household's file.
    const QString store = QStringLiteral("sqlite:") + incoming + QStringLiteral("/survey.sqlite");
    const qint64 audit = peakMemoryOf({QStringLiteral("audit"), QStringLiteral("--store"), store,
                                       QStringLiteral("--csv"), path(QStringLiteral("audit.csv"))},
                                      0);
    const qint64 exported =
        peakMemoryOf({QStringLiteral("export"), QStringLiteral("--store"), store,
                      QStringLiteral("--out"), path(QStringLiteral("export"))},
                     0);
    ASSERT_GT(audit, 0);
    ASSERT_GT(exported, 0);
    EXPECT_LT(audit, program + 2 * fileBytes);
    EXPECT_LT(exported, program + 2 * fileBytes);
    std::cout << "[ memory   ] audit " << audit / 1e6 << " MB, export " << exported / 1e6
              << " MB\n";
}
