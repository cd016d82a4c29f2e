#include "Clock.h"

#include "Seam.h"

namespace vanto {

namespace {

// The fixed moment, invalid while the clock runs.
Seam<QDateTime> &fixedNow()
{
    static Seam<QDateTime> seam;
    return seam;
}

} // namespace

QDateTime Clock::now()
{
    const QDateTime &fixed = fixedNow().get();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

void Clock::set(const QDateTime &fixed)
{
    fixedNow().install(fixed);
}

QDateTime Clock::fixedMoment()
{
    return fixedNow().get();
}

void Clock::reset()
{
    fixedNow().reset();
}

} // namespace vanto
