/*
 * Decides whether a day may be finalized or still waits for it, using the passed-in `now` instead
 * of reading the clock.
 */
#include "FinalizeDays.h"

namespace vanto {

bool dayCanBeFinalized(const QDate &day, const QDateTime &now)
{
    const QDate today = now.date();
    if (!day.isValid() || day > today)
        return false;
    return day < today || now.time() > QTime(12, 0);
}

bool dayIsWaiting(const QDate &day, const QString &status, const QDateTime &now)
{
    return status != QLatin1String("F") && dayCanBeFinalized(day, now);
}

} // namespace vanto
