/*
 * Compares spans without their end minute, so 480 to 540 and 540 to 600 do not clash.
 */
#include "TimeSpans.h"

namespace qva {

bool timesOverlap(const TimeSpan &a, const TimeSpan &b)
{
    return (a.begTime <= b.begTime && b.begTime < a.endTime) ||
           (b.begTime <= a.begTime && a.begTime < b.endTime);
}

bool hasConflict(const std::vector<TimeSpan> &inStartOrder)
{
    // A span that runs past any later start also runs past its neighbour's, so neighbours are
    // enough.
    for (std::size_t i = 1; i < inStartOrder.size(); ++i) {
        if (inStartOrder[i].begTime < inStartOrder[i - 1].endTime)
            return true;
    }
    return false;
}

bool hasGap(const std::vector<TimeSpan> &inStartOrder, int threshold)
{
    constexpr int MinutesPerDay = 1440;
    if (inStartOrder.empty())
        return false;
    // With a threshold of 15, a last end at 1425 or a first start at 15 is still no gap.
    if (inStartOrder.back().endTime < MinutesPerDay - threshold ||
        inStartOrder.front().begTime > threshold)
        return true;
    for (std::size_t i = 1; i < inStartOrder.size(); ++i) {
        if (inStartOrder[i].begTime - inStartOrder[i - 1].endTime > threshold)
            return true;
    }
    return false;
}

} // namespace qva
