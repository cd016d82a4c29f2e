/*
 * Writes map data for a study area as a GeoPackage through GDAL, and demo trips as JSON. Both
 * study area functions end in write, which differs between them only in the streets that fill
 * Strt_hal. For each of four layers, write calls makeLayer and then stores the features through
 * add inside one transaction. Failures are thrown as std::runtime_error, with GDAL's last message
 * where GDAL was the cause.
 */
#include "GpkgWriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <functional>
#include <gdal_priv.h>
#include <memory>
#include <ogrsf_frmts.h>
#include <stdexcept>

namespace vanto::mapdata {

namespace {

// GDALClose also flushes what is pending, so the file is complete only once the Dataset is gone;
// the unique_ptr closes it after an exception too.
struct DatasetCloser
{
    void operator()(GDALDataset *d) const { GDALClose(d); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

// Reads GDAL's last error, so call it right after the failing call, before another one replaces
// the message.
[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error(what + ": " + CPLGetLastErrorMsg());
}

OGRLineString lineOf(const QPolygonF &pts)
{
    OGRLineString l;
    for (const QPointF &p : pts)
        l.addPoint(p.x(), p.y());
    return l;
}

// A ring must end on its first point. closeRings appends that point when it is missing, so a
// square given as 4 points is stored as 5. addRing copies the ring, so the local one may go.
OGRPolygon polygonOf(const QPolygonF &pts)
{
    OGRLinearRing ring;
    for (const QPointF &p : pts)
        ring.addPoint(p.x(), p.y());
    ring.closeRings();
    OGRPolygon poly;
    poly.addRing(&ring);
    return poly;
}

struct Field
{
    const char *name;
    OGRFieldType type;
};

// The layer returned belongs to the dataset and is valid only while that is open.
OGRLayer *makeLayer(GDALDataset &ds, const char *name, OGRwkbGeometryType type,
                    std::initializer_list<Field> fields)
{
    OGRSpatialReference wgs84;
    wgs84.importFromEPSG(4326);
    // EPSG:4326 itself puts latitude first. This keeps x as longitude and y as latitude, the order
    // in which lineOf and polygonOf pass their points.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    char **options = CSLSetNameValue(nullptr, "SPATIAL_INDEX", "YES");
    OGRLayer *layer = ds.CreateLayer(name, &wgs84, type, options);
    // Freed before the check, so the option list is released whether or not the layer was made.
    CSLDestroy(options);
    if (!layer)
        fail(std::string("cannot make layer ") + name);
    for (const Field &f : fields) {
        OGRFieldDefn def(f.name, f.type);
        if (layer->CreateField(&def) != OGRERR_NONE)
            fail(std::string("cannot add field ") + f.name);
    }
    return layer;
}

// fill sets fields by name, so the names must match those given to makeLayer. SetGeometry copies,
// which lets callers pass a temporary shape.
void add(OGRLayer *layer, const OGRGeometry &geometry,
         const std::function<void(OGRFeature &)> &fill)
{
    OGRFeature f(layer->GetLayerDefn());
    fill(f);
    f.SetGeometry(&geometry);
    if (layer->CreateFeature(&f) != OGRERR_NONE)
        fail("cannot store a feature");
}

void write(const StudyArea &area, const QList<StreetFeature> &streets, const QString &file)
{
    GDALAllRegister();
    // An earlier file is removed first, because the driver creates a new one here; if a later step
    // fails, the old file is already gone.
    QFile::remove(file);
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName("GPKG");
    if (!driver)
        fail("GDAL has no GeoPackage driver");
    // Zero width, height and bands make a dataset without a raster, for vector layers only.
    Dataset ds(driver->Create(file.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr));
    if (!ds)
        fail("cannot create " + file.toStdString());

    // Each layer in one transaction: the dense layer has hundreds of
    // thousands of rows.
    auto inTransaction = [&](auto &&body) {
        if (ds->StartTransaction() != OGRERR_NONE)
            fail("cannot start a transaction");
        // When body throws, the commit below is skipped and the exception goes on to the caller.
        body();
        if (ds->CommitTransaction() != OGRERR_NONE)
            fail("cannot commit");
    };

    OGRLayer *back = makeLayer(*ds, "Hal_back", wkbPolygon,
                               {{"Color", OFTInteger}, {"Label", OFTInteger}, {"Name", OFTString}});
    inTransaction([&] {
        for (const AreaFeature &a : area.background)
            add(back, polygonOf(a.ring), [&](OGRFeature &f) {
                f.SetField("Color", a.color);
                f.SetField("Label", a.label);
                f.SetField("Name", a.name.toUtf8().constData());
            });
    });
    OGRLayer *major = makeLayer(*ds, "Major", wkbLineString,
                                {{"Break", OFTInteger},
                                 {"Zoom", OFTInteger},
                                 {"ZOOM_WIDE", OFTInteger},
                                 {"Name", OFTString}});
    inTransaction([&] {
        for (const RoadFeature &r : area.major)
            add(major, lineOf(r.line), [&](OGRFeature &f) {
                f.SetField("Break", r.breakClass);
                f.SetField("Zoom", r.zoom);
                f.SetField("ZOOM_WIDE", r.zoomWide);
                f.SetField("Name", r.name.toUtf8().constData());
            });
    });
    OGRLayer *strt = makeLayer(*ds, "Strt_hal", wkbLineString, {{"Name", OFTString}});
    inTransaction([&] {
        for (const StreetFeature &s : streets)
            add(strt, lineOf(s.line),
                [&](OGRFeature &f) { f.SetField("Name", s.name.toUtf8().constData()); });
    });
    OGRLayer *plaza = makeLayer(*ds, "plazas", wkbPolygon, {{"Name", OFTString}});
    inTransaction([&] {
        for (const PlazaFeature &p : area.plazas)
            add(plaza, polygonOf(p.ring),
                [&](OGRFeature &f) { f.SetField("Name", p.name.toUtf8().constData()); });
    });
}

} // namespace

void writeStudyArea(const StudyArea &area, const QString &file)
{
    write(area, area.streets, file);
}

void writeWithStreets(const StudyArea &area, const QList<StreetFeature> &streets,
                      const QString &file)
{
    write(area, streets, file);
}

void writeTripsJson(const QList<DemoTrip> &trips, const QString &file)
{
    QJsonArray traces;
    for (const DemoTrip &t : trips) {
        QJsonArray records;
        for (const TripPoint &p : t.points)
            records.append(QJsonArray{p.utc.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                      std::round(p.pos.y() * 1e6) / 1e6,
                                      std::round(p.pos.x() * 1e6) / 1e6,
                                      std::round(p.speed * 10) / 10});
        traces.append(QJsonObject{{QStringLiteral("unit"), t.unit},
                                  {QStringLiteral("traceid"), t.traceId},
                                  {QStringLiteral("from"), t.from},
                                  {QStringLiteral("to"), t.to},
                                  {QStringLiteral("records"), records}});
    }
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + file.toStdString());
    f.write(QJsonDocument(QJsonObject{{QStringLiteral("traces"), traces}}).toJson());
}

} // namespace vanto::mapdata
