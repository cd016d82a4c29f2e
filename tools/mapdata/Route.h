#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QPointF>
#include <QString>

// A route along the map's roads and a car driving it. Plain Qt Core, so the
// survey staff's tool can time the demo's drives without the map library.
namespace vanto::mapdata {

struct RoutePoint
{
    QPointF pos;    // longitude, latitude
    double kmh = 0; // how fast a car goes on the stretch that leaves this point
};

// A route between two named places of the demo.
struct Route
{
    QString from;
    QString to;
    QList<RoutePoint> points;
};

struct TripPoint
{
    QDateTime utc;
    QPointF pos;
    double speed = 0; // km/h
};

// Metres between two points of the study area (longitude, latitude).
double distanceMetres(const QPointF &a, const QPointF &b);

// How long a car takes along the route at the roads' speeds, without stops.
double routeSeconds(const QList<RoutePoint> &route);

// The stop a car makes at b coming from a and going on to c: a short one
// where it turns a corner, none where it goes on straight.
double cornerSeconds(const QPointF &a, const QPointF &b, const QPointF &c);

// How long a drive along the route usually takes: a little under the roads'
// speeds, with a short stop at each corner.
double usualSeconds(const QList<RoutePoint> &route);

// A GPS record every ten seconds (and one at the end) of a car that leaves
// the route's first point at `start` and parks at its last at `end`: it
// stops briefly at each turn, and drives each stretch at its road's speed
// scaled so the drive takes the time given. Standing at both ends.
QList<TripPoint> driveRoute(const QList<RoutePoint> &route, const QDateTime &start,
                            const QDateTime &end);

// Routes as the map tool writes them: {"routes": [{"from", "to",
// "points": [[longitude, latitude, kmh], ...]}]}.
QJsonArray routesToJson(const QList<Route> &routes);
// Throws std::runtime_error for a document that is not such a list.
QList<Route> routesFromJson(const QByteArray &json);

} // namespace vanto::mapdata
