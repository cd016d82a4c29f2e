#include "SpokenNames.h"

#include "DayCaption.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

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

QString spokenEventName(const QString &eventType, const QString &title, const QString &place,
                        int begTime, int endTime, int duration)
{
    QStringList parts;
    for (const QString &part : {title.trimmed(), place.trimmed()}) {
        if (!part.isEmpty())
            parts << part;
    }
    if (eventType == QLatin1String("T")) {
        parts << spokenTime(begTime);
        if (duration > 0)
            parts << (duration == 1 ? tr("1 minute") : tr("%1 minutes").arg(duration));
        return parts.join(QStringLiteral(", "));
    }
    if (begTime < 0 && endTime < 0)
        parts << tr("time not known");
    else if (endTime < 0)
        parts << tr("from %1").arg(spokenTime(begTime));
    else if (begTime < 0)
        parts << tr("until %1").arg(spokenTime(endTime));
    else
        parts << tr("%1 to %2").arg(spokenTime(begTime), spokenTime(endTime));
    return parts.join(QStringLiteral(", "));
}

} // namespace qva
