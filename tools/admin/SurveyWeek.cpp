#include "SurveyWeek.h"

namespace vanto::admin {

QDate weekBeginOf(const QDate &d)
{
    return d.addDays(1 - d.dayOfWeek());
}

QDate nextSurveyWeek(const QDate &today)
{
    return weekBeginOf(today.addDays(7));
}

QDate runningSurveyWeek(const QDate &today)
{
    // On a Monday yesterday still belongs to last week; from Tuesday on,
    // yesterday and today both lie in this week.
    const QDate monday = weekBeginOf(today);
    return today.dayOfWeek() == Qt::Monday ? monday.addDays(-7) : monday;
}

} // namespace vanto::admin
