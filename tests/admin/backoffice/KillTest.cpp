#include "BackOfficeFixture.h"

#include "admin/backoffice/Collect.h"
#include "admin/backoffice/HouseholdData.h"
#include "admin/backoffice/SurveyArchive.h"
#include "admin/backoffice/SurveyPack.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <iostream>

using namespace vanto::admin;

namespace {

using Tables = QList<QList<StoreRow>>;

Tables storedTables(AnalysisStore &store, int household)
{
    Tables tables;
    for (const StoreTable &t : storeTables())
        tables.append(store.readTable(t, household));
    return tables;
}

// Every household's tables, as a survey analyst would read the store.
QMap<int, Tables> wholeStore(AnalysisStore &store)
{
    QMap<int, Tables> all;
    for (int g : store.households())
        all.insert(g, storedTables(store, g));
    return all;
}

} // namespace

// The tool killed at any moment of a run leaves each household wholly its
// old sending or wholly its new one, and a second run ends with the store an
// uninterrupted run makes. VANTO_KILL_TRIALS sets the number of kills (the
// README's figure is from 100).
TEST_P(StoreTest, KilledCollectLeavesEveryHouseholdWholeAndASecondRunCompletes)
{
    constexpr int Households = 24;
    const int trials = qEnvironmentVariableIntValue("VANTO_KILL_TRIALS") > 0
                           ? qEnvironmentVariableIntValue("VANTO_KILL_TRIALS")
                           : 4;
    const QString oldDir = path(QStringLiteral("old"));
    const QString newDir = path(QStringLiteral("new"));
    QDir().mkpath(oldDir);
    QDir().mkpath(newDir);
    QMap<int, Tables> oldRows, newRows;
    for (int i = 0; i < Households; ++i) {
        const int g = 1000 + i;
        const QString before = householdFile(103, QStringLiteral("old_%1.mdb").arg(g));
        renumberHousehold(before, g);
        const QString after = householdFile(103, QStringLiteral("new_%1.mdb").arg(g));
        renumberHousehold(after, g);
        execOn(after,
               QStringLiteral("UPDATE Schedule SET EntryDate = datetime((SELECT MAX(EntryDate) "
                              "FROM Schedule), '+1 hour') WHERE rowid = (SELECT MIN(rowid) FROM "
                              "Schedule); INSERT INTO Answer (Group_Id, person_id, Event_Id, "
                              "Event_Sequence, Question_Grp_ID, Descriptive_response) "
                              "VALUES (%1, 1, 1, 1, 1, 'later')")
                   .arg(g));
        packSurveyArchive(before, oldDir + QStringLiteral("/Grp_%1_13.zip").arg(g),
                          ArchivePassword);
        packSurveyArchive(after, newDir + QStringLiteral("/Grp_%1_14.zip").arg(g), ArchivePassword);
        oldRows.insert(g, readHousehold(before).tables);
        newRows.insert(g, readHousehold(after).tables);
    }
    const QString pwFile = path(QStringLiteral("archive.pw"));
    writeFile(pwFile, ArchivePassword.toUtf8() + "\n");
    auto collect = [&](const QString &url, const QString &dir) {
        QProcess p;
        p.start(QStringLiteral(VANTO_ADMIN_EXE),
                {QStringLiteral("collect"), QStringLiteral("--archive-password-file"), pwFile,
                 QStringLiteral("--store"), url, dir});
        return p.waitForFinished(120000) ? p.exitCode() : -1;
    };

    // An uninterrupted run, for comparison, and how long one takes.
    ASSERT_TRUE(newStore());
    const QString reference = storeUrl;
    ASSERT_EQ(collect(reference, oldDir), 0);
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(collect(reference, newDir), 0);
    const qint64 runMs = std::max<qint64>(timer.elapsed(), 50);
    const QMap<int, Tables> uninterrupted = wholeStore(*openStore(reference));

    int whole = 0;
    int midRun = 0; // kills that found some households renewed and some not
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE(trial);
        ASSERT_TRUE(newStore());
        const QString url = storeUrl;
        ASSERT_EQ(collect(url, oldDir), 0);
        QProcess p;
        p.start(QStringLiteral(VANTO_ADMIN_EXE),
                {QStringLiteral("collect"), QStringLiteral("--archive-password-file"), pwFile,
                 QStringLiteral("--store"), url, newDir});
        ASSERT_TRUE(p.waitForStarted());
        QThread::msleep(QRandomGenerator::global()->bounded(quint32(runMs)));
        p.kill(); // SIGKILL
        p.waitForFinished();

        bool consistent = true;
        {
            auto store = openStore(url);
            int renewed = 0;
            for (int g : oldRows.keys()) {
                const Tables now = storedTables(*store, g);
                renewed += now == newRows[g] ? 1 : 0;
                if (now != oldRows[g] && now != newRows[g]) {
                    ADD_FAILURE() << "household " << g << " is neither its old nor its new sending";
                    consistent = false;
                }
            }
            midRun += renewed > 0 && renewed < Households ? 1 : 0;
        }
        whole += consistent ? 1 : 0;
        ASSERT_EQ(collect(url, newDir), 0);
        EXPECT_EQ(wholeStore(*openStore(url)), uninterrupted);
    }
    EXPECT_EQ(whole, trials);
    std::cout << whole << " of " << trials << " killed runs left every household whole (" << midRun
              << " killed between households), run " << runMs << " ms\n";
}
