#pragma once

#include <QDateTime>
#include <QString>

// The computer's time zone as the GPS data server's UTC times need it. Only
// the zone's standard-time offset counts: daylight saving is never added, so
// a conversion gives the same answer in summer and winter.
namespace vanto {

// Minutes to add to local standard time to get UTC (480 eight hours west).
qint16 TimeZoneBias();
// The standard-time name of the computer's time zone; for a zone without a
// name, its standard offset from UTC ("UTC-08:00").
QString TimeZoneName();
// The name shown for a zone: its name, or its offset when it has none.
QString ZoneText(const QString &name, int eastSeconds);
// The text up to its first NUL character; all of it when it has none.
QString TrimAtNul(const QString &text);

// Converts the date and time fields between the computer's zone and UTC with
// the offset in force at that moment; the result keeps the time
// representation of the value given.
QDateTime LocalToUtc(const QDateTime &local);
QDateTime UtcToLocal(const QDateTime &utc);

} // namespace vanto
