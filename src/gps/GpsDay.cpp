/*
 * Builds the texts used to fetch and list one day's trips. The day's bounds are taken in local
 * time; the server request turns them into UTC, while the query compares them with Start_Time in
 * its stored local form. The unit list from GpsUnitList goes into GpsTripsPath as it stands.
 */
#include "GpsDay.h"

#include "database/DEVanto.h"
#include "database/SqlValue.h"
#include "util/TimeZoneInfo.h"

namespace vanto {

QString GpsUtcText(const QDateTime &local)
{
    // Date and time both come from the converted value, since the conversion can change the day:
    // 23:59:59 at UTC-5 is 04:59:59 of the next day.
    const QDateTime utc = LocalToUtc(local);
    return utc.date().toString(QStringLiteral("yyyy-M-d")) + QStringLiteral("%20") +
           utc.time().toString(QStringLiteral("hh:mm:ss"));
}

QString GpsTripsPath(const QDate &day, const QString &unitList)
{
    // Joined with + because arg() would take the "%20" for a place marker.
    return QStringLiteral("/EDCUdata.pl?op=rawdata&utcstart=") +
           GpsUtcText(QDateTime(day, QTime(0, 0, 1))) + QStringLiteral("&utcstop=") +
           GpsUtcText(QDateTime(day, QTime(23, 59, 59))) + QStringLiteral("&edcunumbers=") +
           unitList + QStringLiteral("&get_traceids=1");
}

QString GpsUnitList(qint16 groupId)
{
    Statement st(DEVanto::instance().ConnectionVanto(),
                 QStringLiteral("SELECT EDCU_ID FROM Vehicles WHERE Group_ID = ? ORDER BY rowid"));
    st.bind(1, groupId);
    QStringList units;
    while (st.step()) {
        bool ok = false;
        const qint64 unit = st.raw(0).toLongLong(&ok);
        // NULL is tested apart from the conversion, so that it never becomes a unit 0.
        if (ok && !st.raw(0).isNull())
            units << QString::number(unit);
    }
    return units.join(QLatin1Char(','));
}

QString GpsTripsQuery(qint16 groupId, const QDate &day)
{
    const QString start = storedDateTime(QDateTime(day, QTime(0, 0, 1)));
    const QString stop = storedDateTime(QDateTime(day, QTime(23, 59, 59)));
    return QStringLiteral("SELECT GPS_Trips.*, Vehicles.Make AS make, Vehicles.Model AS model, "
                          "Vehicles.Manufacture_Year FROM GPS_Trips, Vehicles WHERE "
                          "(GPS_Trips.Group_ID = %1 AND GPS_Trips.Start_Time >= '%2' AND "
                          "GPS_Trips.Start_Time <= '%3' AND GPS_Trips.Vehicle_ID = "
                          "Vehicles.Vehicle_ID) ORDER BY GPS_Trips.Vehicle_ID, "
                          "GPS_Trips.Start_Time")
        .arg(groupId)
        .arg(start, stop);
}

} // namespace vanto
