#pragma once

#include <QDate>
#include <QString>

namespace vanto {

// The requests and the trip query of one day's recorded trips.

// "yyyy-m-d%20hh:mm:ss" of a local time converted to UTC.
QString GpsUtcText(const QDateTime &local);
// The trips request of a day (00:00:01 to 23:59:59 local time).
QString GpsTripsPath(const QDate &day, const QString &unitList);
// The EDCU_ID of each vehicle of the group in table order, joined by ",";
// a vehicle without a unit number is left out.
QString GpsUnitList(qint16 groupId);
// The query of the day's stored trips with the vehicles' make, model and year,
// ordered by vehicle and start.
QString GpsTripsQuery(qint16 groupId, const QDate &day);

} // namespace vanto
