#include "SpokenNames.h"

#include "DayCaption.h"

#include <QLocale>

namespace qva {

QString spokenDayName(const QDate &date)
{
    const QString caption = dayCaption(date);
    if (!date.isValid() || date < QDate(1980, 1, 1))
        return caption;
    return QLocale::c().toString(date, QStringLiteral("dddd M/d/yy"));
}

QString spokenTime(int minutes)
{
    if (minutes < 0)
        return QStringLiteral("time not known");
    if (minutes == 24 * 60)
        return QStringLiteral("midnight");
    const int ofDay = minutes % (24 * 60);
    const int hour24 = ofDay / 60;
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12)
        .arg(ofDay % 60, 2, 10, QLatin1Char('0'))
        .arg(hour24 < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString spokenEventName(const QString &eventType, const QString &activity, const QString &location,
                        int begTime, int endTime, int duration)
{
    QString name = activity.trimmed();
    if (!location.trimmed().isEmpty())
        name += QStringLiteral(" at ") + location.trimmed();
    if (eventType == QLatin1String("T")) {
        name += QStringLiteral(", ") + spokenTime(begTime);
        if (duration > 0)
            name += QStringLiteral(", %1 minutes").arg(duration);
        return name;
    }
    QString when;
    if (begTime < 0 && endTime < 0)
        when = QStringLiteral("time not known");
    else if (endTime < 0)
        when = QStringLiteral("from ") + spokenTime(begTime);
    else if (begTime < 0)
        when = QStringLiteral("until ") + spokenTime(endTime);
    else
        when = spokenTime(begTime) + QStringLiteral(" to ") + spokenTime(endTime);
    return name + QStringLiteral(", ") + when;
}

} // namespace qva
