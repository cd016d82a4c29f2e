/*
 * Turns finalize statuses, dates and the time of day into decisions, without touching a window or
 * the database. The current time is passed in, so the same input gives the same answer.
 */
#include "WeeklyCalendarRules.h"

namespace vanto::weekly {

ColumnPlan columnPlan(const QString &status)
{
    ColumnPlan p;
    if (status == QLatin1String("F")) {
        // A finalized day leaves the planning columns; the rest close up.
        p.visible = false;
        p.activityType = QStringLiteral("F");
        p.timeScale = true;
        p.takesSpace = false;
    } else if (status == QLatin1String("I")) {
        p.activityType = QStringLiteral("T");
        p.timeScale = true;
    } else {
        p.activityType = QStringLiteral("T");
        p.clearToggle = true;
    }
    return p;
}

bool isMorning(const QTime &t)
{
    return t <= QTime(12, 0);
}

OpeningCheck checkDaysToFinalize(const QDate &weekBegin, const QVector<QString> &statuses,
                                 const QDateTime &now)
{
    const QDate today = now.date();
    for (int d = 0; d < 7; ++d) {
        const QDate date = weekBegin.addDays(d);
        // value() gives an empty string past the end of a short list, so a missing status counts
        // as not begun.
        const QString status = statuses.value(d);
        if (status == QLatin1String("F"))
            continue;
        // Tested before the date, so a begun day is returned even when it is today before noon.
        if (status == QLatin1String("I"))
            return {OpeningCheck::Action::Finalize, d + 1, date};
        if (date > today)
            continue;
        if (date == today && isMorning(now.time()))
            return {OpeningCheck::Action::TooEarly, d + 1, date};
        return {OpeningCheck::Action::Finalize, d + 1, date};
    }
    return {};
}

QVector<int> daysToFinalize(int startDay, const QDate &startDate, const QDateTime &now)
{
    QVector<int> days;
    const QDate today = now.date();
    if (startDate > today)
        return days;
    const qint64 n = startDate.daysTo(today);
    // From day 3 on a Wednesday to Friday at 14:00, n is 2 and the days are 3, 4, 5; at 11:00 the
    // loop stops after 4.
    for (qint64 k = 0; k <= n; ++k) {
        if (k == n && isMorning(now.time()))
            break;
        days.append(startDay + int(k));
    }
    return days;
}

} // namespace vanto::weekly
