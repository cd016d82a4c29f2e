#include "Clock.h"

namespace vanto {

namespace {
QDateTime fixedNow;
}

QDateTime Clock::now()
{
    return fixedNow.isValid() ? fixedNow : QDateTime::currentDateTime();
}

void Clock::set(const QDateTime &fixed)
{
    fixedNow = fixed;
}

QDateTime Clock::fixedMoment()
{
    return fixedNow;
}

void Clock::reset()
{
    fixedNow = QDateTime();
}

} // namespace vanto
