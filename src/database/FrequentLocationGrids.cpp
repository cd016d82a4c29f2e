/*
 * Keeps a process-wide list of refill callbacks, each tied to a QObject, and runs them after
 * re-reading the shared view, so that they see current rows.
 */
#include "FrequentLocationGrids.h"

#include "DEVanto.h"

#include <QPointer>
#include <vector>

namespace vanto {

bool SkipLocationGridRebind = false;

namespace {

struct Grid
{
    QPointer<QObject> owner;
    std::function<void()> refill;
};

std::vector<Grid> &grids()
{
    static std::vector<Grid> g;
    return g;
}

} // namespace

void RebindFrequentLocationGrids()
{
    if (SkipLocationGridRebind) {
        SkipLocationGridRebind = false;
        return;
    }
    Recordset &view = DEVanto::instance().command(QStringLiteral("ViewGrpLocDesc"));
    if (view.isOpen())
        view.requery();
    auto &all = grids();
    std::erase_if(all, [](const Grid &g) { return g.owner.isNull(); });
    const std::vector<Grid> live = all; // a refill may register another grid
    // The owner is tested again because an earlier refill may have destroyed it; QPointer then
    // reads null.
    for (const Grid &g : live)
        if (g.owner)
            g.refill();
}

void addFrequentLocationGrid(QObject *owner, std::function<void()> refill)
{
    grids().push_back({owner, std::move(refill)});
}

} // namespace vanto
