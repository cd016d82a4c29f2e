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
    QString name = zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName);
    if (name.isEmpty())
        name = QString::fromUtf8(zone.id());
    return TrimAtNul(name);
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
