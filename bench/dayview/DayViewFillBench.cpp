// Filling a day view the way the calendars do: Clear, one AddEvent per event
// of a full day, then a switch of the layout.

#include "DailyView.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void fill(DailyView &view, bool overlapping)
{
    view.Clear();
    for (int n = 0; n < DailyView::MaxEvents; ++n) {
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
    DailyView view;
    view.setMinuteHeight(8);
    view.setFinalMinHeight(22);
    for (auto _ : state) {
        view.setIsTimeScaleFormat(startInTimeScale);
        fill(view, overlapping);
        view.setIsTimeScaleFormat(!startInTimeScale);
        // Blocks of the previous round are deleted later; let them go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetItemsProcessed(state.iterations() * DailyView::MaxEvents);
}

} // namespace

BENCHMARK(BM_FillAndSwitch)
    ->ArgNames({"timescale", "overlap"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
