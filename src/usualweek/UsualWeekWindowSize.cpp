/*
 * Fits width and height separately, each by the same three limits.
 */
#include "UsualWeekWindowSize.h"

#include <algorithm>

namespace vanto::usualweek {

namespace {

// With a minimum of 560, wanted 2000 on 1000 free pixels gives 900; on 500 free pixels it gives
// 500, as the screen limit comes last.
int fit(int wanted, int minimum, int available)
{
    const int room = available * 9 / 10;
    return std::min(std::max(std::min(wanted, room), minimum), available);
}

} // namespace

QSize usualWeekWindowSize(const QSize &wanted, const QSize &available)
{
    return {fit(wanted.width(), UsualWeekMinimumSize.width(), available.width()),
            fit(wanted.height(), UsualWeekMinimumSize.height(), available.height())};
}

} // namespace vanto::usualweek
