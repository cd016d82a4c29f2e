// The copies of the survey file and the check at each start, on the 50 MB
// survey file of bench/support. What matters for the window is the longest
// time the event loop waits: one step of the online copy; the whole copy's
// time only says how long until it is there. VACUUM INTO is the other way
// to a consistent copy: one call that holds the window for all of it.
//
// Results are in bench/backup/README.md.
#include "backup/OnlineCopy.h"
#include "database/Integrity.h"
#include "support/LargeSurvey.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

using namespace vanto;
using vanto::bench::Survey;

namespace {

Survey &survey()
{
    static Survey s;
    return s;
}

// One copy stepped range(0) pages at a time; the longest and the mean step.
void OnlineCopySteps(benchmark::State &state)
{
    Survey &s = survey();
    const QString target = s.dir.filePath("copy.mdb.part");
    const int pages = int(state.range(0));
    double longest = 0, total = 0;
    int steps = 0;
    for (auto _ : state) {
        OnlineCopy copy(s.db->ConnectionVanto(), target);
        QElapsedTimer t;
        do {
            t.start();
            copy.step(pages);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            longest = std::max(longest, ms);
            total += ms;
            ++steps;
        } while (copy.state() == OnlineCopy::State::Running);
        if (copy.state() != OnlineCopy::State::Done)
            state.SkipWithError("copy failed");
    }
    state.counters["longest_step_ms"] = longest;
    state.counters["mean_step_ms"] = total / steps;
    state.counters["steps"] = double(steps) / double(state.iterations());
    state.counters["db_MB"] = double(QFileInfo(s.path).size()) / 1e6;
}
BENCHMARK(OnlineCopySteps)
    ->Arg(64)
    ->Arg(256)
    ->Arg(1024)
    ->Arg(-1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void VacuumInto(benchmark::State &state)
{
    Survey &s = survey();
    const QString target = s.dir.filePath("vacuum.mdb");
    for (auto _ : state) {
        QFile::remove(target);
        s.db->ConnectionVanto().exec(QStringLiteral("VACUUM INTO '%1'").arg(target));
    }
}
BENCHMARK(VacuumInto)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The check at each start, with the file's pages in the system's cache (a
// second start) and after the file was just written (the common case).
void QuickCheck(benchmark::State &state)
{
    Survey &s = survey();
    for (auto _ : state) {
        if (!integrityProblems(s.db->ConnectionVanto(), IntegrityCheck::Quick).isEmpty())
            state.SkipWithError("the file is damaged");
    }
}
BENCHMARK(QuickCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The whole open, as the program does it, check included.
void OpenWithCheck(benchmark::State &state)
{
    Survey &s = survey();
    s.db->closeConnection();
    for (auto _ : state) {
        DEVanto db(s.path);
        db.openConnection();
    }
    s.db->openConnection();
}
BENCHMARK(OpenWithCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void FullIntegrityCheck(benchmark::State &state)
{
    Survey &s = survey();
    for (auto _ : state)
        integrityProblems(s.db->ConnectionVanto(), IntegrityCheck::Full);
}
BENCHMARK(FullIntegrityCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
