/*
 * Computes the GPS traces of the demo car from fixed places and clock times. demoGpsData goes
 * through the days of the running survey week before today, drives picks the day's trips by
 * weekday or weekend, and records spreads each trip into timed points. Times stay local until
 * utcText writes them into a record.
 */
#include "DemoGpsData.h"

#include "SurveyWeek.h"
#include "util/TimeZoneInfo.h"

#include <QJsonArray>
#include <cmath>

namespace vanto::admin {

namespace {

// Must match the mid-week household's rows (MidWeekHousehold.cpp).
constexpr int Unit = 51003;
const char *const User = "okafor103";
const char *const Password = "demo-103";

struct Place
{
    double lat, lon;
};
constexpr Place Home{38.5342, -121.6712};
constexpr Place College{38.5382, -121.7617};
constexpr Place Grocery{38.5290, -121.6587};

struct Drive
{
    QTime start, end; // local, as the unit saw them: a little off the plan
    Place from, to;
};

// Qt numbers the days from Monday 1 to Sunday 7, so up to Friday means the two commuting drives,
// and the weekend gets the two grocery drives.
QList<Drive> drives(const QDate &d)
{
    if (d.dayOfWeek() <= Qt::Friday)
        return {{QTime(7, 47), QTime(8, 9), Home, College},
                {QTime(17, 2), QTime(17, 26), College, Home}};
    return {{QTime(9, 16), QTime(9, 29), Home, Grocery},
            {QTime(10, 31), QTime(10, 44), Grocery, Home}};
}

QString utcText(const QDateTime &local)
{
    return LocalToUtc(local).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A point every 15 seconds on the straight way, stopped at both ends.
QJsonArray records(const QDate &d, const Drive &drive)
{
    const QDateTime start(d, drive.start), end(d, drive.end);
    // 7:47 to 8:09 is 1320 seconds, so 88 steps and 89 points. A drive must last at least 15
    // seconds, because f divides by steps; its length should be a multiple of 15 seconds for the
    // last point to fall on the end time.
    const int steps = int(start.secsTo(end) / 15);
    // Flat-earth distance with kilometres per degree that suit this latitude. Home to College
    // gives about 7.9 km, which in 22 minutes is 21.5 km/h.
    const double km =
        std::hypot((drive.to.lat - drive.from.lat) * 111.0, (drive.to.lon - drive.from.lon) * 87.0);
    const double kmh = km / (start.secsTo(end) / 3600.0);
    QJsonArray out;
    for (int i = 0; i <= steps; ++i) {
        const double f = double(i) / steps;
        const double speed = (i == 0 || i == steps) ? 0 : std::round(kmh * 10) / 10;
        out.append(QJsonArray{utcText(start.addSecs(15 * i)),
                              drive.from.lat + f * (drive.to.lat - drive.from.lat),
                              drive.from.lon + f * (drive.to.lon - drive.from.lon), speed});
    }
    return out;
}

} // namespace

QJsonObject demoGpsData(const QDateTime &now)
{
    const QDate today = now.date();
    QJsonArray traces;
    int traceId = 103000;
    // Today is left out, so on the first day of the week the list of traces is empty.
    for (QDate d = runningSurveyWeek(today); d < today; d = d.addDays(1))
        for (const Drive &drive : drives(d))
            traces.append(QJsonObject{{QStringLiteral("unit"), Unit},
                                      {QStringLiteral("traceid"), ++traceId},
                                      {QStringLiteral("records"), records(d, drive)}});
    const QJsonObject account{{QStringLiteral("user"), QLatin1String(User)},
                              {QStringLiteral("password"), QLatin1String(Password)},
                              {QStringLiteral("units"), QJsonArray{Unit}}};
    return QJsonObject{{QStringLiteral("accounts"), QJsonArray{account}},
                       {QStringLiteral("traces"), traces}};
}

} // namespace vanto::admin
