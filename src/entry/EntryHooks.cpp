#include "EntryHooks.h"

namespace vanto {

namespace {

bool interviewRunning = false;
std::function<MapPick(const QString &)> mapPicker;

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

void resetEntryHooks()
{
    interviewRunning = false;
    mapPicker = nullptr;
}

} // namespace vanto
