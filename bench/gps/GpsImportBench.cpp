// Importing a 1,000,000-point answer of the GPS data server, beside the
// least the job takes: a raw pugixml parse plus raw prepared inserts in one
// transaction. peak_MiB is the process's peak resident memory so far: run
// one benchmark at a time (--benchmark_filter) to read each one's peak.
#include "admin/SurveyFile.h"
#include "database/DEVanto.h"
#include "gps/GpsImport.h"
#include "schedule/HouseholdContext.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <sqlite3.h>

using namespace vanto;

namespace {

constexpr int Points = 1000000;

QByteArray bigAnswer()
{
    QByteArray xml;
    xml.reserve(qsizetype(Points) * 170);
    xml += "<?xml version=\"1.0\"?>\n<GPS:Answer xmlns:GPS=\"urn:vanto:gps\"><GPS:Trace>"
           "<GPS:Traceid>77</GPS:Traceid>\n";
    char buf[256];
    for (int i = 0; i < Points; ++i) {
        const int s = i % 86400;
        const int n = std::snprintf(
            buf, sizeof buf,
            "<GPS:Record><GPS:UTC>2002-11-%02d %02d:%02d:%02d</GPS:UTC><GPS:Lat>%.6f</GPS:Lat>"
            "<GPS:Lon>%.6f</GPS:Lon><GPS:Speed>%.1f</GPS:Speed></GPS:Record>\n",
            1 + i / 86400, s / 3600, s / 60 % 60, s % 60, 38.5 + i * 1e-7, -121.7 - i * 1e-7,
            double(i % 90));
        xml.append(buf, n);
    }
    xml += "</GPS:Trace></GPS:Answer>\n";
    return xml;
}

struct Survey
{
    QTemporaryDir dir;
    std::unique_ptr<DEVanto> db;
    QByteArray answer = bigAnswer();

    Survey()
    {
        const QString path = dir.filePath("vanto.mdb");
        admin::createSurveyFile(path, {{12, 1012, 1}});
        db = std::make_unique<DEVanto>(path);
        DEVanto::setInstance(db.get());
        db->openConnection();
        household().CurrentGroupId = 12;
    }
    void clear() { db->ConnectionVanto().exec("DELETE FROM GPS_Tracking_Data"); }
};

Survey &survey()
{
    static Survey s;
    return s;
}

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

void ImportTripPoints1M(benchmark::State &state)
{
    Survey &s = survey();
    for (auto _ : state) {
        state.PauseTiming();
        s.clear();
        state.ResumeTiming();
        if (ImportTripPoints(3003, 77, s.answer) != Points)
            state.SkipWithError("not every point was stored");
    }
    state.counters["answer_MiB"] = double(s.answer.size()) / (1 << 20);
    state.counters["peak_MiB"] = peakMiB();
}
BENCHMARK(ImportTripPoints1M)->Unit(benchmark::kMillisecond)->Iterations(3);

void RawParseAndInsert1M(benchmark::State &state)
{
    Survey &s = survey();
    sqlite3 *h = s.db->ConnectionVanto().handle();
    for (auto _ : state) {
        state.PauseTiming();
        s.clear();
        state.ResumeTiming();
        pugi::xml_document doc;
        doc.load_buffer(s.answer.constData(), size_t(s.answer.size()));
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(h,
                           "INSERT INTO GPS_Tracking_Data (GPS_Time, Trip_ID, Latitude, "
                           "Longitude, Speed) VALUES (?, ?, ?, ?, ?)",
                           -1, &st, nullptr);
        int n = 0;
        for (pugi::xml_node r : doc.child("GPS:Answer").child("GPS:Trace").children("GPS:Record")) {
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
        if (n != Points)
            state.SkipWithError("not every point was stored");
    }
    state.counters["peak_MiB"] = peakMiB();
}
BENCHMARK(RawParseAndInsert1M)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
