// Packing a 50 MB survey database into the encrypted archive, side by side
// with 7-Zip's own ZIP/AES-256 on the same file in the same run. Each case
// reports the archive's bytes and the CPU seconds it took (7-Zip's as a
// child process); compare them with SevenZip/0.
//
// Measured on a shared 2-core machine (Dec 2026), per run:
//   Ours/5   1.44 s CPU  14.66 MB     SevenZip/0 (the file)      5.29 s CPU  15.01 MB
//   Ours/6   2.15 s CPU  14.43 MB     SevenZip/1 (the snapshot)  4.94 s CPU  13.52 MB
//   Ours/9  10.03 s CPU  13.89 MB
// Level 6 takes 0.41 of 7-Zip's time at 0.96 of its size on the same file;
// the compaction of the snapshot (VACUUM INTO) is most of the size gain, and
// on that compacted copy 7-Zip's slower deflate is 6% smaller still.
#include "support/LargeSurvey.h"
#include "upload/CreateArchive.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace vanto;
using vanto::bench::Survey;

namespace {

const QString Password = QStringLiteral("bench-archive-password");

// CPU seconds used so far by this process or by its finished children: on
// a shared machine the wall-clock time says more about the neighbours.
double cpuSeconds(int who)
{
    rusage u{};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

Survey &survey()
{
    static Survey s;
    return s;
}

void Ours(benchmark::State &state)
{
    Survey &s = survey();
    const QString archive = s.dir.filePath("ours.zip");
    const double cpu0 = cpuSeconds(RUSAGE_SELF);
    for (auto _ : state) {
        if (CreateArchive(archive, s.db->ConnectionVanto(), Password, int(state.range(0))) !=
            ArchiveOk)
            state.SkipWithError("packing failed");
    }
    state.counters["cpu_s"] = (cpuSeconds(RUSAGE_SELF) - cpu0) / double(state.iterations());
    state.counters["db_MB"] = double(QFileInfo(s.path).size()) / 1e6;
    state.counters["zip_bytes"] = double(QFileInfo(archive).size());
}
BENCHMARK(Ours)
    ->Arg(1)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// 7-Zip at its default level on the same file (a copy taken after the
// program closed it: 7-Zip cannot read the file the program holds), and on
// the compacted copy our snapshot packs. The password goes on 7-Zip's
// command line here only because this is a benchmark's throwaway password.
void SevenZip(benchmark::State &state)
{
    Survey &s = survey();
    const QString copy = s.dir.filePath("copy/vanto.mdb");
    QDir().mkpath(s.dir.filePath("copy"));
    QFile::remove(copy);
    if (state.range(0) == 0) {
        s.db->closeConnection();
        QFile::copy(s.path, copy);
        s.db->openConnection();
    } else {
        const DatabaseSnapshot snap(s.db->ConnectionVanto(), s.dir.path());
        QFile::copy(snap.path(), copy);
    }
    state.SetLabel(state.range(0) == 0 ? "the database file" : "the compacted snapshot");
    state.counters["db_MB"] = double(QFileInfo(copy).size()) / 1e6;
    const QString archive = s.dir.filePath("7z.zip");
    const double cpu0 = cpuSeconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        QFile::remove(archive);
        QProcess p;
        p.start("7z", {"a", "-tzip", "-mem=AES256", "-p" + Password, archive, copy});
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            state.SkipWithError("7z failed");
    }
    state.counters["cpu_s"] = (cpuSeconds(RUSAGE_CHILDREN) - cpu0) / double(state.iterations());
    state.counters["zip_bytes"] = double(QFileInfo(archive).size());
}
BENCHMARK(SevenZip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
