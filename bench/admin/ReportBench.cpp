// The staff's report for 1,000 synthetic households, from each store, beside
// reading the same store with one query per table (every row and column
// fetched, nothing else): the report should take at most three times that
// read, and no page should be over 300 KB.
#include "PostgresServer.h"
#include "admin/DemoFolder.h"
#include "admin/backoffice/PostgresStore.h"
#include "admin/backoffice/SqliteStore.h"
#include "admin/backoffice/SurveyPack.h"
#include "admin/report/HtmlReport.h"
#include "admin/report/ReportCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <pqxx/pqxx>
#include <sqlite3.h>

using namespace vanto::admin;

namespace {

// Times the making of the HTML report from a SQLite and a PostgreSQL store, and sets it against a
// plain read of the same tables. stores() makes the households once and fills the SQLite file;
// postgresUrl() fills the PostgreSQL database from the same list when it is first needed. The
// benchmarks leave their seconds in timings() and the biggest page in largestPage(), and
// printSummary() turns these into the report / read ratio per store.
constexpr int Households = 1000;
// A fixed day and not the clock's, so the arrivals and the report's rules agree on the date
// whenever the benchmark is run.
const QDate Today(2026, 12, 17);

struct Stores
{
    QTemporaryDir dir;
    QString sqlitePath;
    QString postgresUrl;
    // Needed only until the PostgreSQL store has been filled; postgresUrl() empties it.
    QList<HouseholdData> households;
};

std::unique_ptr<Stores> &storesHolder()
{
    static std::unique_ptr<Stores> s;
    return s;
}

// The demo's mid-week household under 1,000 Group_IDs, stored in each store
// as collect stores it, each with its arrival.
Stores &stores()
{
    std::unique_ptr<Stores> &holder = storesHolder();
    if (!holder) {
        auto s = std::make_unique<Stores>();
        const DemoFolder demo = makeDemoFolder(s->dir.filePath(QStringLiteral("demo")));
        const QString one = s->dir.filePath(QStringLiteral("one.mdb"));
        copyHousehold(demo.databasePath, 103, one);
        const QString work = s->dir.filePath(QStringLiteral("work.mdb"));
        s->sqlitePath = s->dir.filePath(QStringLiteral("store.sqlite"));
        // Lives to the end of this block, so the store is closed again before a benchmark opens
        // the file.
        SqliteStore sqlite(s->sqlitePath);
        for (int i = 0; i < Households; ++i) {
            QFile::remove(work);
            // Works only because the old file was removed above: QFile::copy never overwrites.
            QFile::copy(one, work);
            renumberHousehold(work, 1000 + i);
            HouseholdData h = readHousehold(work);
            h.archiveName = archiveName(1000 + i, Today);
            // Spreads the arrivals 37 seconds apart, going back from 18:00. The last one, i = 999,
            // is 36,963 s earlier, at 07:43:57, so they all fall on the same day.
            h.received = QDateTime(Today, QTime(18, 0)).addSecs(-37 * i);
            sqlite.putHousehold(h);
            // Moved only after the store has taken it, since the list takes over its contents.
            s->households.append(std::move(h));
        }
        holder = std::move(s);
    }
    return *holder;
}

// The same households in a PostgreSQL store, made when first asked for.
QString postgresUrl()
{
    Stores &s = stores();
    // A household list that still has entries means that the database has not been tried yet.
    // After a failure the address stays empty but so does the list, so later calls return empty at
    // once and do not try again.
    if (s.postgresUrl.isEmpty() && !s.households.isEmpty()) {
        s.postgresUrl = PostgresServer::instance().createDatabase();
        if (!s.postgresUrl.isEmpty()) {
            PostgresStore postgres(s.postgresUrl);
            for (const HouseholdData &h : s.households)
                postgres.putHousehold(h);
        }
        // Frees the memory and marks the attempt as made, whether it worked or not.
        s.households.clear();
    }
    return s.postgresUrl;
}

std::map<std::string, double> &timings()
{
    static std::map<std::string, double> t;
    return t;
}
qint64 &largestPage()
{
    // The maximum over both stores' reports, in bytes; it stays 0 if no report was run.
    static qint64 bytes = 0;
    return bytes;
}

// The shared body of both report benchmarks. The clock covers the whole job: opening the store,
// reading the catalogue, building the report and writing the pages into a new temporary folder.
void report(benchmark::State &state, const std::string &what, const QString &url)
{
    if (url.isEmpty()) {
        state.SkipWithError("no PostgreSQL");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir out;
        QElapsedTimer t;
        t.start();
        auto store = openStore(url);
        const ReportCatalogue catalogue = readReportCatalogue(QStringLiteral("en"));
        const SurveyReport r = buildReport(*store, catalogue.categories, ReportRules{Today});
        // A reading on the way, as the timer goes on: the time for writing the pages is the total
        // less this.
        const double built = t.nsecsElapsed() / 1e9;
        const QStringList pages =
            HtmlReport(r, catalogue.categoryNames, QStringLiteral("en")).write(out.path());
        const double seconds = t.nsecsElapsed() / 1e9;
        qint64 largest = 0;
        // The sizes are looked up after the total was taken, so this does not count as report
        // time.
        for (const QString &p : pages)
            largest = std::max(largest, QFileInfo(p).size());
        largestPage() = std::max(largestPage(), largest);
        timings()[what] = seconds;
        state.SetIterationTime(seconds);
        state.counters["pages"] = double(pages.size());
        state.counters["read_and_build_s"] = built;
        state.counters["largest_page_kb"] = double(largest) / 1024;
    }
}

void BM_ReportSqlite(benchmark::State &state)
{
    report(state, "SQLite report", QStringLiteral("sqlite:") + stores().sqlitePath);
}

void BM_ReportPostgres(benchmark::State &state)
{
    report(state, "PostgreSQL report", postgresUrl());
}

// Every store table, all its rows and columns, one query each.
void BM_ReadSqlite(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(stores().sqlitePath).constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr);
        // Adding up the lengths forces each value to be fetched, and DoNotOptimize below keeps the
        // compiler from dropping the sum as unused.
        size_t bytes = 0;
        for (const StoreTable &table : storeTables()) {
            const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\"").arg(table.name).toUtf8();
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
            // Asking for text makes SQLite convert numbers as well. A NULL comes back as a null
            // pointer and adds nothing.
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    if (const unsigned char *text = sqlite3_column_text(st, c))
                        bytes += std::strlen(reinterpret_cast<const char *>(text));
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        benchmark::DoNotOptimize(bytes);
        const double seconds = t.nsecsElapsed() / 1e9;
        timings()["SQLite read"] = seconds;
        state.SetIterationTime(seconds);
    }
}

void BM_ReadPostgres(benchmark::State &state)
{
    // The first call may create and fill the whole database, so it has to come before the clock
    // starts.
    if (postgresUrl().isEmpty()) {
        state.SkipWithError("no PostgreSQL");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        pqxx::connection conn(postgresUrl().toStdString());
        pqxx::read_transaction r(conn);
        size_t bytes = 0;
        // Table names are quoted, which makes PostgreSQL match their case exactly, hence the lower
        // case.
        for (const StoreTable &table : storeTables())
            for (const pqxx::row &row :
                 r.exec("SELECT * FROM \"" + table.name.toLower().toStdString() + "\""))
                for (const pqxx::field &f : row)
                    bytes += f.size();
        benchmark::DoNotOptimize(bytes);
        const double seconds = t.nsecsElapsed() / 1e9;
        timings()["PostgreSQL read"] = seconds;
        state.SetIterationTime(seconds);
    }
}

// One pass each, with the time taken from SetIterationTime, so making the stores is not counted.
void once(benchmark::internal::Benchmark *b)
{
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_ReadSqlite)->Apply(once);
BENCHMARK(BM_ReportSqlite)->Apply(once);
BENCHMARK(BM_ReadPostgres)->Apply(once);
BENCHMARK(BM_ReportPostgres)->Apply(once);

void printSummary()
{
    for (const char *store : {"SQLite", "PostgreSQL"}) {
        const auto r = timings().find(std::string(store) + " report");
        const auto b = timings().find(std::string(store) + " read");
        // A ratio needs both figures, so a store that was skipped or filtered out gets no line.
        if (r == timings().end() || b == timings().end())
            continue;
        std::printf("%s: report %.2f s, read %.2f s, report / read at %d households = %.2f "
                    "(goal <= 3)\n",
                    store, r->second, b->second, Households, r->second / b->second);
    }
    std::printf("Largest page: %.0f KB (goal <= 300)\n", double(largestPage()) / 1024);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Makes the households and the SQLite store before the first benchmark; the PostgreSQL store
    // waits until one asks for it.
    stores();
    benchmark::RunSpecifiedBenchmarks();
    printSummary();
    // Removes the temporary folder while the application object still exists, not after main() has
    // returned.
    storesHolder().reset();
    PostgresServer::stopInstance();
    benchmark::Shutdown();
    return 0;
}
