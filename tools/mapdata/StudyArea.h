#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>

// The study area's map as plain shapes (longitude x, latitude y, degrees),
// built from the catalogue's places so that every place lies on its street.
namespace vanto::mapdata {

// A place of the catalogue as the map needs it.
struct Place
{
    int id = 0;
    QString name;
    QString street; // without the house number
    QString city;
    QString cross1;
    QString cross2;
    QPointF pos; // longitude, latitude
};

struct AreaFeature // "Hal_back"
{
    QString name;
    int color = 4; // 1 farmland, 2 campus/industry, 3 water, 4 town
    int label = 1; // the smallest zoom band that names it
    QPolygonF ring;
};

struct RoadFeature // "Major"
{
    QString name;
    int breakClass = 2; // 1 freeway, 2 highway
    int zoom = 1;       // label level for the narrower bands
    int zoomWide = 1;   // label level for the widest band
    QPolygonF line;
};

struct StreetFeature // "Strt_hal"
{
    QString name;
    QString city;
    QPolygonF line;
};

struct PlazaFeature // "plazas"
{
    QString name;
    QPolygonF ring;
};

struct TripPoint
{
    QDateTime utc;
    QPointF pos;
    double speed = 0; // km/h
};

// A demo trip driven along the roads, in the GPS data server's terms.
struct DemoTrip
{
    int unit = 0;
    int traceId = 0;
    QString from;
    QString to;
    QList<TripPoint> points;
};

struct StudyArea
{
    QList<AreaFeature> background;
    QList<RoadFeature> major;
    QList<StreetFeature> streets;
    QList<PlazaFeature> plazas;
    QList<DemoTrip> trips;
};

// The street part of an address: "315 Main Street" -> "Main Street",
// "Central Park, 4th Street" -> "4th Street".
QString streetOfAddress(const QString &address);

// Reads the places with coordinates from the schema and catalogue files
// (loaded into a database in memory). Throws std::runtime_error.
QList<Place> readCataloguePlaces(const QString &schemaFile, const QString &catalogueFile);

StudyArea buildStudyArea(const QList<Place> &places);

// A dense street grid of about `segments` one-block features over `bounds`,
// for measuring how drawing cost follows the view.
QList<StreetFeature> buildDenseStreets(const QRectF &bounds, int segments);

// The study area's outer frame (longitude, latitude).
QRectF studyAreaBounds();

} // namespace vanto::mapdata
