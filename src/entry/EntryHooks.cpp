/*
 * Keeps one flag and two replaceable functions through which the interview and map windows reach
 * the entry dialogs; with no map function set, PickOnMap reports Aborted, and with no binder
 * BindFrequentLocationGrids does nothing.
 */
#include "EntryHooks.h"

namespace vanto {

namespace {

bool interviewRunning = false;
std::function<MapPick(const QString &)> mapPicker;
std::function<void()> gridBinder;

} // namespace

bool IsInterviewRunning()
{
    return interviewRunning;
}

void setInterviewRunning(bool running)
{
    interviewRunning = running;
}

MapPick PickOnMap(const QString &caption)
{
    return mapPicker ? mapPicker(caption) : MapPick{};
}

void setMapPicker(std::function<MapPick(const QString &caption)> picker)
{
    mapPicker = std::move(picker);
}

void setFrequentLocationGridBinder(std::function<void()> binder)
{
    gridBinder = std::move(binder);
}

void BindFrequentLocationGrids()
{
    if (gridBinder)
        gridBinder();
}

void resetEntryHooks()
{
    // An empty std::function tests false, which puts both calls back on their fallback.
    gridBinder = nullptr;
    interviewRunning = false;
    mapPicker = nullptr;
}

} // namespace vanto
