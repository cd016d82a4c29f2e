#pragma once

#include <QtGlobal>

namespace vanto {

// Set when PromptNewLocation has just rebound the frequent-place grids, so
// that the rebind its caller runs next is skipped once.
bool &SkipLocationGridRebind();

// Rebinds the interview's frequent-place grids to the household's stored
// places, unless SkipLocationGridRebind is set (it is then cleared).
void RebindFrequentLocationGrids();

// Asks for the name of a new place and lets the member describe it in the
// location dialog. An empty name (or Cancel) creates nothing. Returns the id
// of the place added; -1 when none was kept.
qint32 PromptNewLocation();

} // namespace vanto
