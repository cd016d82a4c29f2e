#include "SpokenNames.h"

#include "DayCaption.h"

#include <QCoreApplication>
#include <QLocale>

namespace qva {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qva::SpokenNames", text);
}

} // namespace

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
        return tr("time not known");
    if (minutes == 24 * 60)
        return tr("midnight");
    const int ofDay = minutes % (24 * 60);
    const int hour24 = ofDay / 60;
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    return (hour24 < 12 ? tr("%1:%2 AM") : tr("%1:%2 PM"))
        .arg(hour12)
        .arg(ofDay % 60, 2, 10, QLatin1Char('0'));
}

QString spokenEventName(const QString &eventType, const QString &activity, const QString &location,
                        int begTime, int endTime, int duration)
{
    QString name = activity.trimmed();
    if (!location.trimmed().isEmpty())
        name = tr("%1 at %2").arg(name, location.trimmed());
    if (eventType == QLatin1String("T")) {
        name = tr("%1, %2").arg(name, spokenTime(begTime));
        if (duration > 0)
            name = tr("%1, %2 minutes").arg(name).arg(duration);
        return name;
    }
    QString when;
    if (begTime < 0 && endTime < 0)
        when = tr("time not known");
    else if (endTime < 0)
        when = tr("from %1").arg(spokenTime(begTime));
    else if (begTime < 0)
        when = tr("until %1").arg(spokenTime(endTime));
    else
        when = tr("%1 to %2").arg(spokenTime(begTime), spokenTime(endTime));
    return tr("%1, %2").arg(name, when);
}

} // namespace qva
