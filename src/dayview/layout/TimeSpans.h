#pragma once

#include <vector>

namespace qva {

// One event's span in minutes after midnight.
struct TimeSpan
{
    int begTime = 0;
    int endTime = 0;
};

// Spans that only touch do not overlap; a span of no length at t overlaps
// every span that covers t.
bool timesOverlap(const TimeSpan &a, const TimeSpan &b);

// Both checks take the day's spans in order of start time and compare only
// neighbours; the end of the day is taken from the span that begins last.
bool hasConflict(const std::vector<TimeSpan> &inStartOrder);
bool hasGap(const std::vector<TimeSpan> &inStartOrder, int thresholdMinutes);

} // namespace qva
