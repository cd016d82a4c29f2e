#pragma once

#include <QDate>
#include <QDateTime>

namespace vanto {

// The one clock the program asks for "now" and "today". Tests set it to a
// fixed moment; otherwise it is the system's local time.
class Clock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    static void set(const QDateTime &fixed);
    static void reset();
    // The moment set, invalid when the clock runs (so a test can put it back).
    static QDateTime fixedMoment();
};

} // namespace vanto
