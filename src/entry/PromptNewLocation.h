#pragma once

#include <QtGlobal>

namespace vanto {

// Rebinds the interview's frequent-place grids to the household's stored
// places.
void RebindFrequentLocationGrids();

// What PromptNewLocation did.
struct NewLocation
{
    // The place added; -1 when none was kept.
    qint32 Id = -1;
    // The frequent-place grids were rebound already (the name was empty), so
    // the rebind the caller runs next is skipped once.
    bool GridsRebound = false;
};

// Asks for the name of a new place and lets the member describe it in the
// location dialog. An empty name (or Cancel) creates nothing.
NewLocation PromptNewLocation();

} // namespace vanto
