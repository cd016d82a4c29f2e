#pragma once

#include <QSize>

namespace vanto::usualweek {

// The smallest size the offer opens at, so its text and buttons stay readable.
inline constexpr QSize UsualWeekMinimumSize{560, 360};

// The size the offer opens at, in pixels: what it needs to show every line
// (wanted) when the screen's free area (available) has room, else nine
// tenths of that area, where the list scrolls; never below the minimum
// unless the screen itself is smaller.
QSize usualWeekWindowSize(const QSize &wanted, const QSize &available);

} // namespace vanto::usualweek
