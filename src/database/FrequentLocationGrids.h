#pragma once

#include <QObject>
#include <functional>

namespace vanto {

// The lists that show the household's frequent places (the interview's two
// grids) refresh through here, so the location dialogs need not know them.

// One-shot: the next RebindFrequentLocationGrids does nothing but clear it.
extern bool SkipLocationGridRebind;

// Re-reads the household's frequent places (ViewGrpLocDesc) and refills
// every registered grid.
void RebindFrequentLocationGrids();

// Registers a refill for as long as owner lives.
void addFrequentLocationGrid(QObject *owner, std::function<void()> refill);

} // namespace vanto
