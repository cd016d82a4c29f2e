#include "DemoGpsData.h"

#include "DemoParts.h"
#include "SurveyFile.h"
#include "SurveyWeek.h"
#include "mapdata/Route.h"
#include "util/TimeZoneInfo.h"

#include <QJsonArray>
#include <cmath>
#include <stdexcept>

namespace vanto::admin {

namespace {

// Must match the mid-week household's rows (MidWeekHousehold.cpp).
constexpr int Unit = 51003;
const char *const User = "okafor103";
const char *const Password = "demo-103";

// The car parks at least this long before the planned trip ends.
constexpr int EarlyEndSeconds = 60;

// Days differ a little, as real ones do: the car leaves one to four minutes
// after the planned start, and traffic makes a drive up to a quarter slower
// than usual. Fixed by the day and the hour, so a demo made twice is alike.
int lateStartSeconds(const QDate &d, const CarDrive &drive)
{
    return 60 * (1 + int((d.toJulianDay() * 5 + drive.start.hour()) % 4));
}

double trafficFactor(const QDate &d, const CarDrive &drive)
{
    return 1.0 + 0.05 * double((d.toJulianDay() * 7 + drive.start.hour() * 5) % 6);
}

QList<mapdata::Route> demoRoutes()
{
    try {
        return mapdata::routesFromJson(demoRoutesJson());
    } catch (const std::runtime_error &e) {
        throw AdminError(QStringLiteral("The built-in demo routes cannot be read: %1")
                             .arg(QString::fromStdString(e.what())));
    }
}

const mapdata::Route &routeOf(const QList<mapdata::Route> &routes, const CarDrive &drive)
{
    for (const mapdata::Route &r : routes)
        if (r.from == drive.from && r.to == drive.to)
            return r;
    throw AdminError(
        QStringLiteral("There is no demo route from %1 to %2.").arg(drive.from, drive.to));
}

QString utcText(const QDateTime &local)
{
    return LocalToUtc(local).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The unit's records of one drive along its route, as long as such a drive
// usually takes, inside the trip's planned times.
QJsonArray records(const QDate &d, const CarDrive &drive, const mapdata::Route &route)
{
    const QDateTime start = QDateTime(d, drive.start).addSecs(lateStartSeconds(d, drive));
    const QDateTime latest = QDateTime(d, drive.end).addSecs(-EarlyEndSeconds);
    const double seconds = mapdata::usualSeconds(route.points) * trafficFactor(d, drive);
    const QDateTime end = std::min(start.addSecs(std::llround(seconds)), latest);
    QJsonArray out;
    for (const mapdata::TripPoint &p : mapdata::driveRoute(route.points, start, end))
        out.append(QJsonArray{utcText(p.utc), std::round(p.pos.y() * 1e6) / 1e6,
                              std::round(p.pos.x() * 1e6) / 1e6, std::round(p.speed * 10) / 10});
    return out;
}

} // namespace

QJsonObject demoGpsData(const QDateTime &now)
{
    const QList<mapdata::Route> routes = demoRoutes();
    const QDate today = now.date();
    QJsonArray traces;
    int traceId = 103000;
    for (QDate d = runningSurveyWeek(today); d < today; d = d.addDays(1))
        for (const CarDrive &drive : midWeekCarDrives(d))
            traces.append(QJsonObject{
                {QStringLiteral("unit"), Unit},
                {QStringLiteral("traceid"), ++traceId},
                {QStringLiteral("records"), records(d, drive, routeOf(routes, drive))}});
    const QJsonObject account{{QStringLiteral("user"), QLatin1String(User)},
                              {QStringLiteral("password"), QLatin1String(Password)},
                              {QStringLiteral("units"), QJsonArray{Unit}}};
    return QJsonObject{{QStringLiteral("accounts"), QJsonArray{account}},
                       {QStringLiteral("traces"), traces}};
}

} // namespace vanto::admin
