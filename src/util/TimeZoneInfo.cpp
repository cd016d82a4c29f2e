#include "TimeZoneInfo.h"

#include "Clock.h"

#include <QTimeZone>

namespace vanto {

namespace {

// The value with its clock fields replaced, keeping how it is marked.
QDateTime withFields(const QDateTime &value, const QDateTime &fields)
{
    if (value.timeSpec() == Qt::TimeZone)
        return QDateTime(fields.date(), fields.time(), value.timeZone());
    return QDateTime(fields.date(), fields.time(), value.timeSpec(), value.offsetFromUtc());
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
    return ZoneText(TrimAtNul(name), zone.standardTimeOffset(Clock::now()));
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

// The offset in force at that moment, daylight saving included: a GPS unit
// records true UTC, so a summer trip converted with the standard offset
// alone would land an hour off.
QDateTime LocalToUtc(const QDateTime &local)
{
    if (!local.isValid())
        return local;
    const QDateTime inZone(local.date(), local.time(), QTimeZone::systemTimeZone());
    return withFields(local, inZone.toUTC());
}

QDateTime UtcToLocal(const QDateTime &utc)
{
    if (!utc.isValid())
        return utc;
    const QDateTime inUtc(utc.date(), utc.time(), Qt::UTC);
    return withFields(utc, inUtc.toTimeZone(QTimeZone::systemTimeZone()));
}

} // namespace vanto
