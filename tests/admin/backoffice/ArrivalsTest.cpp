#include "BackOfficeFixture.h"

#include "admin/backoffice/Collect.h"
#include "database/Sqlite.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace vanto::admin;

namespace vanto::admin {
void PrintTo(const Arrival &a, std::ostream *os)
{
    *os << a.household << ' ' << a.archive.toStdString() << " at " << a.received.toStdString()
        << " [" << a.finalized.join(QLatin1Char(',')).toStdString() << ']';
}
} // namespace vanto::admin

namespace {

// The days a household's members finalized complete, as sqlite3 shows them.
QStringList finalizedDays(const QString &surveyFile, int household)
{
    vanto::Connection db;
    db.open(surveyFile);
    vanto::Statement st(db, QStringLiteral("SELECT DISTINCT Day_Finalize_Date FROM Finalize_Status "
                                           "WHERE Group_ID = ? AND Day_Finalize_Status = 'F' "
                                           "ORDER BY 1"));
    st.bind(1, household);
    QStringList days;
    while (st.step())
        days.append(st.raw(0).toString());
    return days;
}

void setFileTime(const QString &path, const QDateTime &time)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

// Each archive is remembered once with its file's time and the days finalized
// in it, whether its rows were stored, already there or older than the stored
// ones; collecting again changes nothing.
TEST_P(StoreTest, RemembersEachArrivalOnce)
{
    auto store = newStore();
    ASSERT_TRUE(store);
    const QStringList archives = demoArchives();
    ASSERT_EQ(archives.size(), 3);
    QList<Arrival> expected;
    for (int i = 0; i < archives.size(); ++i) {
        const QDateTime time(QDate(2026, 12, 13), QTime(18, 40 + i, 5));
        setFileTime(archives[i], time);
        const int household = 101 + i;
        expected.append({household, QFileInfo(archives[i]).fileName(),
                         time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                         finalizedDays(demoFile(), household)});
    }
    ASSERT_FALSE(expected[2].finalized.isEmpty()) << "the demo's third household finalized days";

    collectArchives(archives, ArchivePassword, *store);
    EXPECT_EQ(store->arrivals(), expected);
    collectArchives(archives, ArchivePassword, *store);
    EXPECT_EQ(store->arrivals(), expected) << "collected again";

    // An earlier sending of household 103 that arrives late, with no day
    // finalized: its rows are not stored, its arrival is.
    const QString earlier = householdFile(103, QStringLiteral("earlier.mdb"));
    execOn(earlier, QStringLiteral("DELETE FROM Finalize_Status;"
                                   "DELETE FROM Schedule WHERE Activity_Status = 'F';"));
    const QString late = archive(earlier, QStringLiteral("Grp_103_12.zip"));
    setFileTime(late, QDateTime(QDate(2026, 12, 14), QTime(7, 0)));
    const CollectSummary summary = collectArchives({late}, ArchivePassword, *store);
    ASSERT_EQ(summary.results.size(), 1);
    EXPECT_EQ(summary.results[0].kind, CollectResult::Kind::Skipped);
    expected.append(
        {103, QStringLiteral("Grp_103_12.zip"), QStringLiteral("2026-12-14 07:00:00"), {}});
    EXPECT_EQ(store->arrivals(), expected);

    // A refused archive never arrived.
    writeFile(path(QStringLiteral("Grp_104_13.zip")), "not a zip");
    collectArchives({path(QStringLiteral("Grp_104_13.zip"))}, ArchivePassword, *store);
    EXPECT_EQ(store->arrivals(), expected);
}
