// Collecting 1,000 synthetic household archives into each store, beside a raw
// load of the very same rows (prepared inserts into SQLite, COPY into
// PostgreSQL, one transaction per household as the collector commits). The
// cost of 10,000 households is projected from a straight-line fit over the
// sizes measured. The PostgreSQL server commits to disk like a production one.
#include "PostgresServer.h"
#include "admin/DemoFolder.h"
#include "admin/backoffice/Collect.h"
#include "admin/backoffice/HouseholdData.h"
#include "admin/backoffice/PostgresStore.h"
#include "admin/backoffice/SqliteStore.h"
#include "admin/backoffice/SurveyArchive.h"
#include "admin/backoffice/SurveyPack.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <pqxx/pqxx>
#if PQXX_VERSION_MAJOR < 7
#include <pqxx/tablewriter>
#endif
#include <sqlite3.h>

using namespace vanto::admin;

namespace {

// Measures how fast household archives are collected into SQLite and PostgreSQL, against raw
// inserts of the same rows. main() has corpus() build the archives and their rows once; the
// benchmarks then take the first n of them, each run writing to a fresh store. The comparison runs
// hand their seconds to record(), which feeds both the benchmark library and the map in timings(),
// and printSummary() reads that map after the run. The labels given to record() are therefore
// keys: the summary finds its pairs by the exact words "collect" and "baseline" after the store's
// name.
constexpr int MaxHouseholds = 1000;
// Packing and unpacking must use the same password, so corpus(), collectInto() and
// BM_CollectPhases share this one.
const QString Password = QStringLiteral("bench password");

// The two lists run in step: index i in both is the household with Group_ID 1000 + i. The folder
// is declared first, so it is destroyed last.
struct Corpus
{
    QTemporaryDir dir;
    QStringList archives;
    QList<HouseholdData> households; // the rows of each archive, read once
};

// The corpus lives in a temporary folder, with the SQLite stores; main()
// drops it (and the folder) when the benchmarks end.
std::unique_ptr<Corpus> &corpusHolder()
{
    // Held through a pointer so that main() can empty it while the application object still
    // exists; a plain static would live until after main() returned.
    static std::unique_ptr<Corpus> c;
    return c;
}

// Households made by the staff tool: the demo's mid-week household under
// 1,000 different Group_IDs, each packed as its program sends it.
Corpus &corpus()
{
    std::unique_ptr<Corpus> &holder = corpusHolder();
    if (!holder) {
        // Built in a local and handed to the holder only when complete, so an exception on the way
        // leaves the holder empty and not half filled.
        auto c = std::make_unique<Corpus>();
        const DemoFolder demo = makeDemoFolder(c->dir.filePath(QStringLiteral("demo")));
        const QString one = c->dir.filePath(QStringLiteral("one.mdb"));
        copyHousehold(demo.databasePath, 103, one);
        const QString work = c->dir.filePath(QStringLiteral("work.mdb"));
        QDir().mkpath(c->dir.filePath(QStringLiteral("archives")));
        for (int i = 0; i < MaxHouseholds; ++i) {
            // QFile::copy does not overwrite, so the previous household's file has to go first;
            // otherwise the copy would fail and the old file would be numbered again.
            QFile::remove(work);
            QFile::copy(one, work);
            // Gives the numbers 1000 to 1999, one per archive.
            renumberHousehold(work, 1000 + i);
            const QString archive = c->dir.filePath(QStringLiteral("archives/") +
                                                    archiveName(1000 + i, QDate(2026, 12, 13)));
            packSurveyArchive(work, archive, Password);
            c->archives.append(archive);
            // Read from the same file that was just packed, before the next round replaces it, so
            // the baselines insert the rows that the archive carries.
            c->households.append(readHousehold(work));
        }
        holder = std::move(c);
    }
    return *holder;
}

// Seconds per store and size, for the table at the end.
std::map<std::string, std::map<int, double>> &timings()
{
    // Label, then households, then seconds. Both maps are sorted, so the table comes out in label
    // order. A repeated run of the same size overwrites the earlier figure.
    static std::map<std::string, std::map<int, double>> t;
    return t;
}

// Called once per iteration by the comparison benchmarks. They are registered with manual time, so
// the library knows only the seconds set here, and store creation and clean-up stay out of the
// result.
void record(benchmark::State &state, const std::string &what, int n, double seconds)
{
    timings()[what][n] = seconds;
    state.SetIterationTime(seconds);
    state.counters["households"] = n;
    // One household's row count times n is enough, because the households are renumbered copies of
    // a single one.
    state.counters["rows"] = double(corpus().households.first().rowCount()) * n;
    // For example, 3 s for 250 households gives 3 * 1000 / 250 = 12 ms each.
    state.counters["ms_per_household"] = seconds * 1000 / n;
}

// The counter runs on across benchmarks, so no two runs in a process share a file: store_1.sqlite,
// store_2.sqlite and so on, in the corpus folder.
QString freshSqlitePath()
{
    static int n = 0;
    const QString path = corpus().dir.filePath(QStringLiteral("store_%1.sqlite").arg(++n));
    QFile::remove(path);
    return path;
}

// An empty result means that the server gave no database and the benchmark is already marked as
// skipped; the caller must then leave its loop without recording a time.
QString freshPostgres(benchmark::State &state)
{
    PostgresServer &server = PostgresServer::instance();
    const QString url = server.createDatabase();
    if (url.isEmpty())
        state.SkipWithError(("no PostgreSQL: " + server.error()).toStdString().c_str());
    return url;
}

// The shared body of both collect benchmarks. Only the collectArchives() call is on the clock: the
// store is opened before it starts and closed after it is read.
void collectInto(benchmark::State &state, const std::string &what, bool postgres)
{
    const int n = int(state.range(0));
    const QStringList archives = corpus().archives.mid(0, n);
    for (auto _ : state) {
        const QString url =
            postgres ? freshPostgres(state) : QStringLiteral("sqlite:") + freshSqlitePath();
        if (url.isEmpty())
            return;
        auto store = openStore(url);
        QElapsedTimer t;
        t.start();
        const CollectSummary s = collectArchives(archives, Password, *store);
        const double seconds = t.nsecsElapsed() / 1e9;
        // Closes the store before its file is removed.
        store.reset();
        if (!postgres)
            QFile::remove(url.mid(7));
        // Archives that were not loaded would make the run look faster than it is, so a run counts
        // only if all n went in.
        if (s.count(CollectResult::Kind::Loaded) != n)
            state.SkipWithError("not every household loaded");
        record(state, what, n, seconds);
    }
}

void BM_CollectSqlite(benchmark::State &state)
{
    // The label must stay "SQLite collect", as printSummary() puts it together from the store's
    // name; the PostgreSQL one below follows the same rule.
    collectInto(state, "SQLite collect", false);
}

void BM_CollectPostgres(benchmark::State &state)
{
    collectInto(state, "PostgreSQL collect", true);
}

// The same rows through prepared inserts, nothing else.
void BM_BaselineSqlite(benchmark::State &state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        const QString path = freshSqlitePath();
        {
            // Opened and closed at once, just to have the store's own tables in the file before
            // the raw connection prepares its inserts against them.
            SqliteStore schemaOnly(path);
        }
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        std::vector<sqlite3_stmt *> inserts;
        for (const StoreTable &t : storeTables()) {
            // The household's number is not among t.columns, so it gets its own column and mark in
            // front. A table with 3 columns of its own therefore has 4 marks.
            QStringList cols{HouseholdColumn}, marks{QStringLiteral("?")};
            for (const StoreColumn &c : t.columns) {
                cols.append(QLatin1Char('"') + c.name + QLatin1Char('"'));
                marks.append(QStringLiteral("?"));
            }
            const QByteArray sql =
                QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                    .arg(t.name, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                    .toUtf8();
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
            // Kept in the order of storeTables(), which the loop below relies on to match
            // statement, table and rows by index.
            inserts.push_back(st);
        }
        // Starts once the schema, connection and statements are ready, so the clock sees binding,
        // stepping and the commits.
        QElapsedTimer timer;
        timer.start();
        for (int h = 0; h < n; ++h) {
            const HouseholdData &hh = corpus().households[h];
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            for (size_t ti = 0; ti < inserts.size(); ++ti) {
                const StoreTable &t = storeTables()[qsizetype(ti)];
                for (const StoreRow &row : hh.tables[qsizetype(ti)]) {
                    for (qsizetype i = 0; i < row.size(); ++i) {
                        const int at = int(i) + 1;
                        // Value 0 is the household's number, so value i belongs to t.columns[i -
                        // 1], while SQLite counts its parameters from 1. Value 2, for instance, is
                        // parameter 3 and has the kind of columns[1].
                        const StoreKind k = i == 0 ? StoreKind::Integer : t.columns[i - 1].kind;
                        if (row[i].isNull())
                            sqlite3_bind_null(inserts[ti], at);
                        else if (k == StoreKind::Integer || k == StoreKind::Boolean)
                            sqlite3_bind_int64(inserts[ti], at, row[i].toString().toLongLong());
                        else if (k == StoreKind::Real)
                            sqlite3_bind_double(inserts[ti], at, row[i].toString().toDouble());
                        else {
                            const QByteArray text = row[i].toString().toUtf8();
                            // The byte array dies at the end of this branch, before the statement
                            // is stepped, so SQLite must take its own copy of the text.
                            sqlite3_bind_text(inserts[ti], at, text.constData(), int(text.size()),
                                              SQLITE_TRANSIENT);
                        }
                    }
                    sqlite3_step(inserts[ti]);
                    // A stepped statement has to be reset before new values can be bound to it for
                    // the next row.
                    sqlite3_reset(inserts[ti]);
                }
            }
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
        record(state, "SQLite baseline", n, timer.nsecsElapsed() / 1e9);
        // Statements go before the connection: sqlite3_close refuses to close while one of them is
        // still open.
        for (sqlite3_stmt *st : inserts)
            sqlite3_finalize(st);
        sqlite3_close(db);
        QFile::remove(path);
    }
}

// PostgreSQL compares quoted names letter by letter, so the name is put in lower case first;
// Trip_ID becomes "trip_id". The quotes also let a reserved word serve as a name.
std::string quotedName(const QString &name)
{
    return (QLatin1Char('"') + name.toLower() + QLatin1Char('"')).toStdString();
}

// The same rows through COPY, nothing else.
void BM_BaselinePostgres(benchmark::State &state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        const QString url = freshPostgres(state);
        if (url.isEmpty())
            return;
        {
            PostgresStore schemaOnly(url);
        }
        // The COPY lines are made before the clock starts: the baseline is the
        // server's share alone.
        std::vector<std::vector<std::string>> lines(size_t(n) * size_t(storeTables().size()));
        for (int h = 0; h < n; ++h)
            for (qsizetype ti = 0; ti < storeTables().size(); ++ti)
                for (const StoreRow &row : corpus().households[h].tables[ti]) {
                    std::string line;
                    for (qsizetype i = 0; i < row.size(); ++i) {
                        if (i > 0)
                            line += '\t';
                        if (row[i].isNull()) {
                            // COPY's text format writes NULL as backslash N, which keeps it apart
                            // from an empty string.
                            line += "\\N";
                            continue;
                        }
                        for (char ch : row[i].toString().toStdString()) {
                            // These four characters have a meaning in COPY's text format, so they
                            // go out as a backslash and a letter, or as a doubled backslash. A tab
                            // inside a value would otherwise start a new column.
                            if (ch == '\\' || ch == '\t' || ch == '\n' || ch == '\r') {
                                line += '\\';
                                ch = ch == '\t' ? 't' : ch == '\n' ? 'n' : ch == '\r' ? 'r' : ch;
                            }
                            line += ch;
                        }
                    }
                    lines[size_t(h) * size_t(storeTables().size()) + size_t(ti)].push_back(line);
                }
        pqxx::connection conn(url.toStdString());
        QElapsedTimer timer;
        timer.start();
        for (int h = 0; h < n; ++h) {
            // One transaction per household; it rolls back if it is destroyed before commit() is
            // reached.
            pqxx::work w(conn);
            for (qsizetype ti = 0; ti < storeTables().size(); ++ti) {
                const auto &rows = lines[size_t(h) * size_t(storeTables().size()) + size_t(ti)];
                // A household without rows for this table costs no COPY at all.
                if (rows.empty())
                    continue;
                const StoreTable &t = storeTables()[ti];
                // The household's number comes first here because it is the first value in each
                // line; the order of columns and values must agree.
                std::vector<std::string> cols{"household_id"};
                for (const StoreColumn &c : t.columns)
                    cols.push_back(quotedName(c.name));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
                pqxx::tablewriter copy(w, quotedName(t.name), cols.begin(), cols.end());
                for (const std::string &line : rows)
                    copy.write_raw_line(line);
                // Ends this COPY, which must happen before the transaction can start the next one
                // or commit.
                copy.complete();
#pragma GCC diagnostic pop
            }
            w.commit();
        }
        record(state, "PostgreSQL baseline", n, timer.nsecsElapsed() / 1e9);
    }
}

// Where a household's time goes: unpacking, checking and reading, storing.
void BM_CollectPhases(benchmark::State &state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        const QString path = freshSqlitePath();
        auto store = std::make_unique<SqliteStore>(path);
        qint64 unpack = 0, read = 0, put = 0;
        QElapsedTimer t;
        for (int h = 0; h < n; ++h) {
            // The one timer is restarted before each step, so each sum holds just its own step.
            t.start();
            const QByteArray image = extractSurveyImage(corpus().archives[h], Password);
            unpack += t.nsecsElapsed();
            t.start();
            const HouseholdData data = readHouseholdImage(image);
            read += t.nsecsElapsed();
            t.start();
            store->putHousehold(data);
            put += t.nsecsElapsed();
        }
        store.reset();
        QFile::remove(path);
        state.SetIterationTime((unpack + read + put) / 1e9);
        // Nanoseconds to milliseconds, then per household: 400,000,000 ns over 200 households is 2
        // ms.
        state.counters["unpack_ms"] = unpack / 1e6 / n;
        state.counters["check_read_ms"] = read / 1e6 / n;
        state.counters["store_ms"] = put / 1e6 / n;
    }
}
BENCHMARK(BM_CollectPhases)
    ->Arg(200)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One timed pass per size. No size may exceed MaxHouseholds, since the baselines index the corpus
// up to n. printSummary() repeats 250 and 500 in its heading and its loop, so change them
// together.
void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(250)
        ->Arg(500)
        ->Arg(MaxHouseholds)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BaselineSqlite)->Apply(sizes);
BENCHMARK(BM_CollectSqlite)->Apply(sizes);
BENCHMARK(BM_BaselinePostgres)->Apply(sizes);
BENCHMARK(BM_CollectPostgres)->Apply(sizes);

// Least-squares line through (households, seconds), read at n.
double projected(const std::map<int, double> &points, int n)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double k = double(points.size());
    for (const auto &[x, y] : points) {
        sx += x;
        sy += y;
        sxx += double(x) * x;
        sxy += double(x) * y;
    }
    const double slope = (k * sxy - sx * sy) / (k * sxx - sx * sx);
    return (sy - slope * sx) / k + slope * n;
}

void printSummary()
{
    std::printf("\n%-22s %10s %10s %10s %14s\n", "", "250 (s)", "500 (s)", "1000 (s)",
                "10000 proj (s)");
    for (const auto &[what, points] : timings()) {
        std::printf("%-22s", what.c_str());
        // A size that was not run, for example because of a benchmark filter, is printed as 0.00.
        for (int n : {250, 500, MaxHouseholds}) {
            const auto it = points.find(n);
            std::printf(" %10.2f", it == points.end() ? 0.0 : it->second);
        }
        std::printf(" %14.1f\n", points.size() >= 2 ? projected(points, 10000) : 0.0);
    }
    for (const char *store : {"SQLite", "PostgreSQL"}) {
        const auto c = timings().find(std::string(store) + " collect");
        const auto b = timings().find(std::string(store) + " baseline");
        // The ratio needs both loads at the full size; if either is absent, the store gets no
        // line.
        if (c == timings().end() || b == timings().end() || !c->second.count(MaxHouseholds) ||
            !b->second.count(MaxHouseholds))
            continue;
        std::printf("%s: collect / baseline at %d households = %.2f (goal <= 2)\n", store,
                    MaxHouseholds, c->second.at(MaxHouseholds) / b->second.at(MaxHouseholds));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // As the staff tool does; the baselines do not allocate on other threads.
    turnOffSqliteMemoryStatistics();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Every household is committed to disk, in both stores and both loads.
    PostgresServer::setDurable(true);
    // Built up front, so that the first benchmark does not have to do it on its way.
    corpus();
    benchmark::RunSpecifiedBenchmarks();
    printSummary();
    // The corpus, the stores and the server's databases go with their folders.
    corpusHolder().reset();
    PostgresServer::stopInstance();
    benchmark::Shutdown();
    return 0;
}
