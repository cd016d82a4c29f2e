/*
 * Gives an hour label its text and shade: hour 0 reads 12:00 A.M. and 13 reads 1:00 P.M.
 */
#include "TimeScale.h"

#include <QCoreApplication>

namespace qva::TimeScale {

QString caption(int hour)
{
    const int onClock = hour % 12 == 0 ? 12 : hour % 12;
    return (hour < 12 ? QCoreApplication::translate("qva::TimeScale", "%1:00 A.M.")
                      : QCoreApplication::translate("qva::TimeScale", "%1:00 P.M."))
        .arg(onClock);
}

quint32 shade(int hour)
{
    // Both ends count: 18 is still light.
    return hour >= 7 && hour <= 18 ? 0x00E0E0E0u : 0x00C0C0C0u;
}

} // namespace qva::TimeScale
