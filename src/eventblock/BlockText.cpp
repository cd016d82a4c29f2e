#include "BlockText.h"

namespace qva {

QString mediumTime(int minutes)
{
    constexpr int MinutesPerDay = 24 * 60;
    const int ofDay = ((minutes % MinutesPerDay) + MinutesPerDay) % MinutesPerDay;
    const int hour24 = ofDay / 60;
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(ofDay % 60, 2, 10, QLatin1Char('0'))
        .arg(hour24 < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString begText(int begTime)
{
    return begTime < 0 ? QStringLiteral("Start ?") : mediumTime(begTime);
}

QString endText(int endTime)
{
    return endTime < 0 ? QStringLiteral("End ?") : mediumTime(endTime);
}

QString timeLine(bool travel, const QString &begText, const QString &endText, int duration)
{
    const QString dur = QStringLiteral(" Dur: ") + QString::number(duration);
    return travel ? begText + dur : begText + QLatin1Char('-') + endText + dur;
}

bool timesInError(const QString &eventType, int begTime, int endTime, int duration)
{
    // An activity needs a start and an end in order; a travel is known by its
    // start and a duration of at least one minute.
    if (eventType == QLatin1String("A"))
        return begTime < 0 || endTime < begTime || endTime < 0;
    return begTime < 0 || duration < 1;
}

} // namespace qva
