// Filling a day view the way the calendars do: Clear, one AddEvent per event
// of a full day, then a switch of the layout; beside it, the least any
// column of 51 blocks costs: 51 plain child widgets created, placed, shown
// and deleted again. Each round also runs the posted events, as the event
// loop would between two fills.

#include "DailyView.h"
#include "support/MedianReporter.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// What the event loop does between two fills. Outside a running loop Qt
// runs deferred deletes only when asked for them by type.
void runPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void fill(DailyView &view, int events, bool overlapping)
{
    view.Clear();
    for (int n = 0; n < events; ++n) {
        // Overlapping days make every block split its neighbours.
        const int beg = overlapping ? n * 5 : n * 28;
        const int duration = overlapping ? 120 : 28;
        const bool travel = n % 3 == 1;
        view.AddEvent(n + 1, 1, travel ? QStringLiteral("T") : QStringLiteral("A"),
                      QStringLiteral("Event %1").arg(n + 1), QStringLiteral("1001"), beg,
                      beg + duration, duration, QStringLiteral("Home"), QStringLiteral("Alone"),
                      QStringLiteral("Car (driver)"), true);
    }
}

void BM_FillAndSwitch(benchmark::State &state)
{
    const bool startInTimeScale = state.range(0) != 0;
    const bool overlapping = state.range(1) != 0;
    const int events = int(state.range(2));
    QWidget window;
    window.resize(400, 900);
    auto *view = new DailyView(&window);
    view->setMinuteHeight(8);
    view->setFinalMinHeight(22);
    window.show();
    for (auto _ : state) {
        view->setIsTimeScaleFormat(startInTimeScale);
        fill(*view, events, overlapping);
        view->setIsTimeScaleFormat(!startInTimeScale);
        // Blocks of the previous round are deleted later; let them go now.
        runPostedEvents();
    }
    state.SetItemsProcessed(state.iterations() * events);
}

// The floor: the same number of plain widgets where the blocks would go.
void BM_PlainWidgets(benchmark::State &state)
{
    const int count = int(state.range(0));
    QWidget window;
    window.resize(400, 900);
    auto *area = new QWidget(&window);
    area->setGeometry(0, 0, 400, 9000);
    window.show();
    std::vector<QWidget *> widgets;
    for (auto _ : state) {
        for (QWidget *w : widgets)
            w->deleteLater();
        widgets.clear();
        for (int n = 0; n < count; ++n) {
            auto *w = new QWidget(area);
            w->setGeometry(2, n * 10, 156, 57);
            w->show();
            widgets.push_back(w);
        }
        runPostedEvents();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_PlainWidgets)
    ->ArgName("widgets")
    ->Arg(51)
    ->MinTime(0.3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndSwitch)
    ->ArgNames({"timescale", "overlap", "events"})
    ->Args({0, 0, 10})
    ->Args({0, 0, 51})
    ->Args({1, 0, 10})
    ->Args({1, 0, 51})
    ->Args({1, 1, 10})
    ->Args({1, 1, 51})
    ->MinTime(0.3)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RepeatedArgs args(argc, argv, 9);
    benchmark::Initialize(args.argc(), args.argv());
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string floor = "BM_PlainWidgets/widgets:51";
    if (reporter.time(floor).valid()) {
        std::printf("\nratios of medians; spread: half the interquartile range of each side\n");
        const char *variants[] = {"timescale:0/overlap:0", "timescale:1/overlap:0",
                                  "timescale:1/overlap:1"};
        for (const char *v : variants) {
            const std::string name = std::string("BM_FillAndSwitch/") + v;
            const std::string full = name + "/events:51";
            const std::string small = name + "/events:10";
            if (!reporter.time(full).valid() || !reporter.time(small).valid())
                continue;
            std::printf("%s: 51 events / 51 plain widgets %s (at most 2); "
                        "51 / 10 events %s (at most 6)\n",
                        v, reporter.describeRatio(full, floor).c_str(),
                        reporter.describeRatio(full, small).c_str());
        }
    }
    benchmark::Shutdown();
    return 0;
}
