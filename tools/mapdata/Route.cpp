/*
 * Turns a route of points and speeds into drive times and into timed GPS records, and converts
 * routes to and from JSON. headingChange alone decides what counts as a corner, for cornersOf,
 * cornerSeconds and driveRoute alike, so the estimates and the simulated drives stop at the same
 * places. The speed of a route's last point is not used, since no stretch leaves that point.
 */
#include "Route.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vanto::mapdata {

namespace {

// East-west degrees are shorter than north-south ones at this latitude.
constexpr double LonScale = 0.782;
constexpr double MetresPerDegree = 111320.0;
// A turn sharper than this is a corner where the car stops (a stop sign or a
// light) for StopSeconds.
constexpr double CornerDegrees = 50;
constexpr double StopSeconds = 15;
constexpr int RecordSeconds = 10;
// Traffic keeps a car a little under the roads' speeds.
constexpr double UsualPace = 0.85;

// The angle in degrees between the legs a-b and b-c: 0 for straight on, 180 for turning back, the
// same for left and right. Longitudes are scaled first, so this is the angle on the ground. If b
// equals a or c, atan2(0, 0) gives 0 and no corner is seen.
double headingChange(const QPointF &a, const QPointF &b, const QPointF &c)
{
    const QPointF u((b.x() - a.x()) * LonScale, b.y() - a.y());
    const QPointF v((c.x() - b.x()) * LonScale, c.y() - b.y());
    const double turn = std::atan2(u.x() * v.y() - u.y() * v.x(), QPointF::dotProduct(u, v));
    return std::abs(turn) * 180.0 / std::numbers::pi;
}

int cornersOf(const QList<RoutePoint> &route)
{
    int corners = 0;
    for (int i = 1; i + 1 < route.size(); ++i)
        corners += headingChange(route[i - 1].pos, route[i].pos, route[i + 1].pos) > CornerDegrees;
    return corners;
}

// One part of a drive: moving along a stretch, or standing at a corner.
struct Piece
{
    double seconds = 0;
    QPointF from, to;
    double kmh = 0; // 0 while standing
};

} // namespace

// Treats the ground as flat, which suits distances within the study area. 0.001 degrees of
// longitude is about 87 m, 0.001 degrees of latitude about 111 m.
double distanceMetres(const QPointF &a, const QPointF &b)
{
    return std::hypot((a.x() - b.x()) * LonScale, a.y() - b.y()) * MetresPerDegree;
}

double routeSeconds(const QList<RoutePoint> &route)
{
    double total = 0;
    for (int i = 0; i + 1 < route.size(); ++i)
        total += distanceMetres(route[i].pos, route[i + 1].pos) / (route[i].kmh / 3.6);
    return total;
}

double cornerSeconds(const QPointF &a, const QPointF &b, const QPointF &c)
{
    return headingChange(a, b, c) > CornerDegrees ? StopSeconds : 0;
}

// 850 s at the roads' speeds with two corners gives 850 / 0.85 + 2 * 15 = 1030 s.
double usualSeconds(const QList<RoutePoint> &route)
{
    return routeSeconds(route) / UsualPace + cornersOf(route) * StopSeconds;
}

QList<TripPoint> driveRoute(const QList<RoutePoint> &route, const QDateTime &start,
                            const QDateTime &end)
{
    const double window = start.secsTo(end);
    if (route.size() < 2 || window <= 0)
        throw std::runtime_error("a drive needs a route and time to drive it");
    const int corners = cornersOf(route);
    const double moving = routeSeconds(route);
    // Stop at the corners only when there is time for it.
    const double stop = window - corners * StopSeconds >= moving ? StopSeconds : 0;
    // Makes the pieces below add up to the window. With 600 s of moving and two corners, a window
    // of 700 s leaves 670 s and a pace of 0.896. A window of 620 s would leave only 590 s, so the
    // stops are dropped and the pace is 600 / 620 = 0.968. A window shorter than the moving time
    // gives a pace above 1.
    const double pace = moving / (window - corners * stop); // share of the roads' speeds

    QList<Piece> pieces;
    for (int i = 0; i + 1 < route.size(); ++i) {
        const QPointF a = route[i].pos, b = route[i + 1].pos;
        const double kmh = route[i].kmh * pace;
        pieces.append({distanceMetres(a, b) / (kmh / 3.6), a, b, kmh});
        // Has to find the same corners as cornersOf, or the pieces would not fill the window.
        if (stop > 0 && i + 2 < route.size() &&
            headingChange(a, b, route[i + 2].pos) > CornerDegrees)
            pieces.append({stop, b, b, 0});
    }

    QList<TripPoint> out;
    double pieceStart = 0;
    qsizetype k = 0;
    for (double t = 0;; t += RecordSeconds) {
        // The closing record falls on the window's end: 25 s give records at 0, 10, 20 and 25 s.
        const bool last = t >= window;
        if (last)
            t = window;
        while (k + 1 < pieces.size() && t > pieceStart + pieces[k].seconds) {
            pieceStart += pieces[k].seconds;
            ++k;
        }
        const Piece &p = pieces[k];
        // A stretch between two equal points takes 0 s, so its end is used instead of dividing by
        // zero.
        const double f = p.seconds > 0 ? std::clamp((t - pieceStart) / p.seconds, 0.0, 1.0) : 1.0;
        TripPoint r;
        r.utc = start.addSecs(qint64(t));
        r.pos = p.from + (p.to - p.from) * f;
        // A little unsteady, as a driver is; standing at both ends.
        if (t > 0 && !last && p.kmh > 0)
            r.speed = std::max(1.0, p.kmh + ((out.size() * 7) % 11 - 5) * 0.6);
        if (last)
            r.pos = route.last().pos;
        out.append(r);
        if (last)
            break;
    }
    return out;
}

// Gives the bare array; routesFromJson looks for it under the key "routes" of an object. Seven
// decimals keep positions to about a centimetre.
QJsonArray routesToJson(const QList<Route> &routes)
{
    QJsonArray out;
    for (const Route &r : routes) {
        QJsonArray points;
        for (const RoutePoint &p : r.points)
            points.append(QJsonArray{std::round(p.pos.x() * 1e7) / 1e7,
                                     std::round(p.pos.y() * 1e7) / 1e7, p.kmh});
        out.append(QJsonObject{{QStringLiteral("from"), r.from},
                               {QStringLiteral("to"), r.to},
                               {QStringLiteral("points"), points}});
    }
    return out;
}

QList<Route> routesFromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc["routes"].isArray())
        throw std::runtime_error("not a list of routes");
    QList<Route> out;
    for (const QJsonValue &v : doc["routes"].toArray()) {
        Route r;
        r.from = v["from"].toString();
        r.to = v["to"].toString();
        for (const QJsonValue &p : v["points"].toArray()) {
            const QJsonArray a = p.toArray();
            if (a.size() != 3)
                throw std::runtime_error("a route point is not [longitude, latitude, kmh]");
            r.points.append({QPointF(a[0].toDouble(), a[1].toDouble()), a[2].toDouble()});
        }
        if (r.from.isEmpty() || r.to.isEmpty() || r.points.size() < 2)
            throw std::runtime_error("a route lacks its places or points");
        // The last point is left out because no stretch leaves it. A speed that is not a number
        // reads as 0 and is refused here, before routeSeconds could divide by it.
        for (qsizetype i = 0; i + 1 < r.points.size(); ++i)
            if (!(r.points[i].kmh > 0))
                throw std::runtime_error("a route has a stretch without a speed");
        out.append(r);
    }
    return out;
}

} // namespace vanto::mapdata
