#include "TimeScale.h"

namespace qva::TimeScale {

QString caption(int hour)
{
    const int onClock = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(onClock) +
           (hour < 12 ? QStringLiteral(":00 A.M.") : QStringLiteral(":00 P.M."));
}

quint32 shade(int hour)
{
    return hour >= 7 && hour <= 18 ? 0x00E0E0E0u : 0x00C0C0C0u;
}

} // namespace qva::TimeScale
