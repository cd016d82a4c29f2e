/*
 * Connects the entry dialogs to the interview and map windows through three Seam objects, each
 * read with get() and replaced with install().
 */
#include "EntrySeams.h"

#include "util/Seam.h"

namespace vanto {

namespace {

// A function-local static is built on first use, so a setter run during static initialisation
// still finds it constructed.
Seam<bool> &interviewRunning()
{
    static Seam<bool> seam(false);
    return seam;
}

Seam<std::function<MapPick(const QString &)>> &mapPicker()
{
    static Seam<std::function<MapPick(const QString &)>> seam;
    return seam;
}

Seam<std::function<void()>> &gridBinder()
{
    static Seam<std::function<void()>> seam;
    return seam;
}

} // namespace

bool IsInterviewRunning()
{
    return interviewRunning().get();
}

void setInterviewRunning(bool running)
{
    interviewRunning().install(running);
}

MapPick PickOnMap(const QString &caption)
{
    const auto &picker = mapPicker().get();
    return picker ? picker(caption) : MapPick{};
}

void setMapPicker(std::function<MapPick(const QString &caption)> picker)
{
    mapPicker().install(std::move(picker));
}

void setFrequentLocationGridBinder(std::function<void()> binder)
{
    gridBinder().install(std::move(binder));
}

void BindFrequentLocationGrids()
{
    // An empty function tests false, so without a binder nothing runs.
    if (const auto &bind = gridBinder().get())
        bind();
}

} // namespace vanto
