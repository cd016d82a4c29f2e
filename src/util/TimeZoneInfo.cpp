#include "TimeZoneInfo.h"

#include "Clock.h"

#include <QTimeZone>

namespace vanto {

namespace {

QDateTime shiftedFields(const QDateTime &value, qint64 minutes)
{
    if (!value.isValid())
        return value;
    // Shift on a UTC copy so a daylight-saving change in between cannot
    // add or remove an hour.
    const QDateTime shifted = QDateTime(value.date(), value.time(), Qt::UTC).addSecs(minutes * 60);
    if (value.timeSpec() == Qt::TimeZone)
        return QDateTime(shifted.date(), shifted.time(), value.timeZone());
    return QDateTime(shifted.date(), shifted.time(), value.timeSpec(), value.offsetFromUtc());
}

} // namespace

qint16 TimeZoneBias()
{
    const int eastSeconds = QTimeZone::systemTimeZone().standardTimeOffset(Clock::now());
    return qint16(-eastSeconds / 60);
}

QString TimeZoneName()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return ZoneText(TrimAtNul(zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName)),
                    zone.standardTimeOffset(Clock::now()));
}

QString ZoneText(const QString &name, int eastSeconds)
{
    if (!name.trimmed().isEmpty())
        return name;
    // A zone the system cannot name still has an offset the member can
    // compare with the clock on the wall.
    const int minutes = qAbs(eastSeconds) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(eastSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString TrimAtNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

QDateTime LocalToUtc(const QDateTime &local)
{
    return shiftedFields(local, TimeZoneBias());
}

QDateTime UtcToLocal(const QDateTime &utc)
{
    return shiftedFields(utc, -TimeZoneBias());
}

} // namespace vanto
