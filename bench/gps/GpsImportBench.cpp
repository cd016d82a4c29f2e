// Importing a 1,000,000-point answer of the GPS data server as it arrives
// (16 KiB blocks read from a file, as the client hands them on), beside the
// least the job takes: a raw pugixml parse of the whole answer plus raw
// prepared inserts in one transaction. The import runs first, so the
// process's peak resident memory after it is the import's own; the last
// lines give the ratio of the medians and that peak.
#include "admin/SurveyFile.h"
#include "database/DEVanto.h"
#include "gps/GpsImport.h"
#include "schedule/HouseholdContext.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <pugixml.hpp>
#include <sqlite3.h>

using namespace vanto;

namespace {

// Compares the program's streaming import of GPS points with a bare parse and insert of the same
// answer. survey() makes an empty survey file and the big XML answer once, and both benchmarks
// clear the points table before each round and fill it through the same open database. Each round
// adds its wall and CPU time to the shared lists, from which main() prints medians and ratios. The
// import is registered first and must stay so, because the process's peak memory only grows.
constexpr int Points = 1000000;
constexpr qint64 Block = 16 * 1024;

// Written a record at a time: the answer is never in memory whole.
void writeBigAnswer(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    f.write("<?xml version=\"1.0\"?>\n<GPS:Answer xmlns:GPS=\"urn:vanto:gps\"><GPS:Trace>"
            "<GPS:Traceid>77</GPS:Traceid>\n");
    // A record takes at most 149 characters with these values, so it fits, and n is the length
    // really written.
    char buf[256];
    for (int i = 0; i < Points; ++i) {
        // One point per second from 1 November: i = 90,061 is 01:01:01 on the 2nd. The last point
        // falls at 13:46:39 on the 12th, so the dates stay valid and no time occurs twice.
        const int s = i % 86400;
        const int n = std::snprintf(
            buf, sizeof buf,
            "<GPS:Record><GPS:UTC>2002-11-%02d %02d:%02d:%02d</GPS:UTC><GPS:Lat>%.6f</GPS:Lat>"
            "<GPS:Lon>%.6f</GPS:Lon><GPS:Speed>%.1f</GPS:Speed></GPS:Record>\n",
            1 + i / 86400, s / 3600, s / 60 % 60, s % 60, 38.5 + i * 1e-7, -121.7 - i * 1e-7,
            double(i % 90));
        f.write(buf, n);
    }
    f.write("</GPS:Trace></GPS:Answer>\n");
}

// The order of the members matters: answer is made from dir, and db is destroyed before dir, so
// the database object is gone before its folder is deleted.
struct Survey
{
    QTemporaryDir dir;
    std::unique_ptr<DEVanto> db;
    QString answer = dir.filePath("answer.xml");

    Survey()
    {
        const QString path = dir.filePath("vanto.mdb");
        admin::createSurveyFile(path, {{12, 1012, 1}});
        db = std::make_unique<DEVanto>(path);
        // The import is given no database of its own, so this one is set as the shared instance;
        // the unique_ptr still owns it.
        DEVanto::setInstance(db.get());
        db->openConnection();
        household().CurrentGroupId = 12;
        writeBigAnswer(answer);
    }
    // Each round has to start from an empty table, or later rounds would insert into an ever
    // larger one.
    void clear() { db->ConnectionVanto().exec("DELETE FROM GPS_Tracking_Data"); }
};

Survey &survey()
{
    static Survey s;
    return s;
}

// Reads the kernel's high-water mark of resident memory, given in kB: "VmHWM: 153600 kB" gives
// 150. Where the file cannot be opened the result is 0, and main() then leaves out the memory
// line.
double peakMiB()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

std::vector<double> importMs, rawMs, importCpuMs, rawCpuMs;
double importPeak = 0, rawPeak = 0, answerMiB = 0;

// The process's CPU time: steadier than the wall clock on a shared machine.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Takes its list by value, as it sorts it. With three rounds of 5, 9 and 7 ms it gives 7; with an
// even number it gives the upper of the two middle values.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void ImportTripPoints1M(benchmark::State &state)
{
    Survey &s = survey();
    for (auto _ : state) {
        state.PauseTiming();
        s.clear();
        QFile f(s.answer);
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        state.ResumeTiming();
        QElapsedTimer took;
        took.start();
        const double cpu = cpuMs();
        // 77 is the trace's number in the answer, and 3003 is the trip that the raw insert below
        // also uses.
        TripPointsImport import(3003, 77);
        char buf[Block];
        qint64 n = 0;
        // Ends at the end of the file, on a read error or when the import refuses a block; a
        // shortfall then shows in the count from finish(), which is still on the clock.
        while ((n = f.read(buf, Block)) > 0)
            if (!import.feed(buf, n))
                break;
        if (import.finish() != Points)
            state.SkipWithError("not every point was stored");
        importMs.push_back(double(took.nsecsElapsed()) / 1e6);
        importCpuMs.push_back(cpuMs() - cpu);
    }
    answerMiB = double(QFile(s.answer).size()) / (1 << 20);
    importPeak = peakMiB();
    state.counters["answer_MiB"] = answerMiB;
    state.counters["peak_MiB"] = importPeak;
}
BENCHMARK(ImportTripPoints1M)->Unit(benchmark::kMillisecond)->Iterations(3);

void RawParseAndInsert1M(benchmark::State &state)
{
    Survey &s = survey();
    // The same connection that the survey file is already open on, so both sides work under the
    // same database settings.
    sqlite3 *h = s.db->ConnectionVanto().handle();
    for (auto _ : state) {
        state.PauseTiming();
        s.clear();
        QFile f(s.answer);
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        // Read whole and off the clock, so the raw side is not charged for the disk.
        const QByteArray answer = f.readAll();
        state.ResumeTiming();
        QElapsedTimer took;
        took.start();
        const double cpu = cpuMs();
        pugi::xml_document doc;
        doc.load_buffer(answer.constData(), size_t(answer.size()));
        // Without one transaction around them, each of the million inserts would be committed by
        // itself.
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(h,
                           "INSERT INTO GPS_Tracking_Data (GPS_Time, Trip_ID, Latitude, "
                           "Longitude, Speed) VALUES (?, ?, ?, ?, ?)",
                           -1, &st, nullptr);
        int n = 0;
        // pugixml knows nothing of namespaces, so the prefix is simply part of each name.
        for (pugi::xml_node r : doc.child("GPS:Answer").child("GPS:Trace").children("GPS:Record")) {
            // SQLite may use the text where it lies, since doc owns it and outlives the step.
            sqlite3_bind_text(st, 1, r.child_value("GPS:UTC"), -1, SQLITE_STATIC);
            sqlite3_bind_int64(st, 2, 3003);
            sqlite3_bind_double(st, 3, std::strtod(r.child_value("GPS:Lat"), nullptr));
            sqlite3_bind_double(st, 4, std::strtod(r.child_value("GPS:Lon"), nullptr));
            sqlite3_bind_double(st, 5, std::strtod(r.child_value("GPS:Speed"), nullptr));
            sqlite3_step(st);
            sqlite3_reset(st);
            ++n;
        }
        sqlite3_finalize(st);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        rawMs.push_back(double(took.nsecsElapsed()) / 1e6);
        rawCpuMs.push_back(cpuMs() - cpu);
        if (n != Points)
            state.SkipWithError("not every point was stored");
    }
    // The highest value of the process so far, import included, so it cannot be lower than
    // importPeak.
    rawPeak = peakMiB();
    state.counters["peak_MiB"] = rawPeak;
}
BENCHMARK(RawParseAndInsert1M)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The ratios need both sides, so nothing is printed if one was filtered out.
    if (!importMs.empty() && !rawMs.empty())
        std::printf("import of a %.0f MiB answer as it arrives: %.0f ms CPU (%.0f ms wall), raw "
                    "parse and insert %.0f ms CPU (%.0f ms wall), medians\n"
                    "ratio %.2f CPU, %.2f wall (goal at most 1.5)\n",
                    answerMiB, median(importCpuMs), median(importMs), median(rawCpuMs),
                    median(rawMs), median(importCpuMs) / median(rawCpuMs),
                    median(importMs) / median(rawMs));
    // The goal is in MB of a million bytes while the peak is in MiB, hence the factor: 143 MiB is
    // about 150 MB.
    if (importPeak > 0)
        std::printf("import peak memory %.0f MiB = %.0f MB (goal under 150 MB; the raw parse "
                    "and insert peaks at %.0f MiB)\n",
                    importPeak, importPeak * 1.048576, rawPeak);
    return 0;
}
