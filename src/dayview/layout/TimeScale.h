#pragma once

#include <QString>

namespace qva {

// The hour labels down the left edge of the time-scale layout.
namespace TimeScale {
constexpr int Hours = 24;
QString caption(int hour);
// Night hours are shaded darker than the hours of the working day.
quint32 shade(int hour);
} // namespace TimeScale

} // namespace qva
