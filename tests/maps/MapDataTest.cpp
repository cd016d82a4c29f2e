/*
 * Checks the map data the program ships and the code that opens and draws it. The fixture opens
 * the map afresh for each of its tests, which compare it with the catalogue's places, with
 * recorded trips, with the fields and indexes its layers need, and with the number of features a
 * drawing reads. The tests at the end need no shipped map: one opens bad folders, the other takes
 * street names out of addresses.
 */
#include "maps/gdal/MapData.h"
#include "MapLines.h"
#include "mapdata/StudyArea.h"
#include "maps/MapView.h"
#include "maps/gdal/MapPainter.h"

#include "database/Sqlite.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

using namespace vanto;
using namespace vanto::maplines;

namespace {

QString dataDir()
{
    return QString::fromLocal8Bit(qgetenv("VANTO_DATA_DIR"));
}

class ShippedMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString why;
        map = MapData::open(QDir(dataDir()).filePath(QStringLiteral("map")), &why);
        ASSERT_TRUE(map) << why.toStdString();
    }
    std::unique_ptr<MapData> map;
};

TEST_F(ShippedMapTest, EveryCataloguePlaceLiesOnItsNamedStreet)
{
    const QDir data(dataDir());
    const QList<mapdata::Place> places =
        mapdata::readCataloguePlaces(data.filePath(QStringLiteral("schema.sql")),
                                     data.filePath(QStringLiteral("catalogue.sql")));
    // Guards the loop below, which would pass without a word on an empty or badly parsed
    // catalogue.
    ASSERT_GE(places.size(), 35) << "the catalogue's places with coordinates";
    const QList<NamedLine> streets = readLines(*map, MapData::Streets);
    for (const mapdata::Place &p : places) {
        // Starts far above the limit, so a place whose street name matches no line fails instead
        // of being skipped. Several lines may share a name, and the nearest of them counts.
        double best = 1e12;
        for (const NamedLine &s : streets)
            if (s.name == p.street)
                best = std::min(best, distanceToLine(p.pos, s.line));
        EXPECT_LT(best, 1.0) << p.name.toStdString() << " on " << p.street.toStdString();
    }
}

TEST_F(ShippedMapTest, TheDemoTripsRunAlongTheRoads)
{
    QFile f(QDir(dataDir()).filePath(QStringLiteral("map/demo_trips.json")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonArray traces = QJsonDocument::fromJson(f.readAll())["traces"].toArray();
    ASSERT_EQ(traces.size(), 3);
    QList<NamedLine> roads = readLines(*map, MapData::Streets) + readLines(*map, MapData::Major);
    for (const QJsonValue &t : traces) {
        const QJsonArray records = t["records"].toArray();
        EXPECT_GT(records.size(), 10);
        for (const QJsonValue &r : records) {
            // Records hold the latitude before the longitude, while a point takes the longitude as
            // x.
            const QPointF p(r[2].toDouble(), r[1].toDouble());
            double best = 1e12;
            for (const NamedLine &road : roads)
                best = std::min(best, distanceToLine(p, road.line));
            ASSERT_LT(best, 1.0) << "trace " << t["traceid"].toInt() << " at "
                                 << r[0].toString().toStdString();
        }
    }
}

TEST_F(ShippedMapTest, LayersCarryTheirFieldsAndASpatialIndex)
{
    const struct
    {
        const char *layer;
        QStringList fields;
    } cases[] = {
        {MapData::Background, {"Color", "Label", "Name"}},
        {MapData::Major, {"Break", "Zoom", MapData::WideZoomField, "Name"}},
        {MapData::Streets, {"Name"}},
        {MapData::Plazas, {"Name"}},
    };
    for (const auto &c : cases) {
        // GetFieldIndex gives -1 for a field the layer lacks, so 0 or more means it is there.
        OGRFeatureDefn *def = map->layer(c.layer)->GetLayerDefn();
        for (const QString &field : c.fields)
            EXPECT_GE(def->GetFieldIndex(field.toUtf8().constData()), 0)
                << c.layer << "." << field.toStdString();
    }
    // A GeoPackage is an SQLite database, so its own tables can be read with the program's
    // database code, past OGR.
    Connection db;
    db.open(QDir(dataDir()).filePath(QStringLiteral("map/study_area.gpkg")),
            Connection::Mode::ReadOnly);
    Statement st(db, QStringLiteral("SELECT COUNT(*) FROM gpkg_extensions "
                                    "WHERE extension_name = 'gpkg_rtree_index'"));
    ASSERT_TRUE(st.step());
    // The extension table has one row for each indexed geometry column, so four rows match the
    // four layers listed above.
    EXPECT_EQ(st.raw(0).toInt(), 4);
}

TEST_F(ShippedMapTest, ADrawingReadsOnlyTheFeaturesInView)
{
    MapView view;
    view.setDataExtent(map->extent());
    view.setViewport(QSize(600, 450));
    QImage image(view.viewport(), QImage::Format_RGB32);
    // The painter lives for one call and is finished when the lambda returns, which frees the
    // image for the next drawing.
    auto draw = [&] {
        QPainter p(&image);
        return MapPainter::drawLayers(p, view, *map);
    };
    const qint64 streets = map->layer(MapData::Streets)->GetFeatureCount();
    const qint64 all = map->layer(MapData::Background)->GetFeatureCount() +
                       map->layer(MapData::Major)->GetFeatureCount();
    // An exact count: one street or plaza drawn at the full extent would already break it.
    EXPECT_EQ(draw().features, all) << "the full view leaves out streets and plazas";

    view.setExtent(MapExtent::around(QPointF(-121.7405, 38.5449), 0.006, 1e-6));
    const MapPainter::Stats close = draw();
    EXPECT_GT(close.features, 5);
    // The features of all drawn layers together must stay below half the streets alone, which
    // cannot hold if the streets layer is read whole.
    EXPECT_LT(close.features, streets / 2) << "a street-level view reads a corner of the map";
    EXPECT_GT(close.labels, 5) << "street names show at street level";
}

TEST(MapDataOpenTest, MissingOrForeignDataIsRefusedWithItsReason)
{
    QTemporaryDir dir;
    QString why;
    // The folder is still empty here, so the reason must name the file that was looked for. The
    // second attempt finds a file of that name with foreign content and must give a different
    // reason.
    EXPECT_FALSE(MapData::open(dir.path(), &why));
    EXPECT_TRUE(why.contains(QLatin1String("study_area.gpkg"))) << why.toStdString();

    QFile junk(QDir(dir.path()).filePath(QStringLiteral("study_area.gpkg")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a map");
    // Closing writes the buffered text to disk, so that the next open meets the junk and not an
    // empty file.
    junk.close();
    EXPECT_FALSE(MapData::open(dir.path(), &why));
    EXPECT_TRUE(why.contains(QLatin1String("cannot be read"))) << why.toStdString();
}

TEST(StreetOfAddressTest, HouseNumbersAndPlaceNamesAreDropped)
{
    // The cases cover a number in front, a place name before a comma, and an address with neither,
    // which stays as it is. "4th Street" shows that a leading digit alone is no house number.
    const struct
    {
        const char *address;
        const char *street;
    } cases[] = {{"315 Main Street", "Main Street"},
                 {"Central Park, 4th Street", "4th Street"},
                 {"1 University Circle", "University Circle"},
                 {"Harbor Way", "Harbor Way"}};
    for (const auto &c : cases)
        EXPECT_EQ(mapdata::streetOfAddress(QString::fromLatin1(c.address)),
                  QLatin1String(c.street));
}

} // namespace
