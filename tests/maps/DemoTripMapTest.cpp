#include "../entry/EntryFixture.h"
#include "DemoGpsHousehold.h"
#include "GpsFixture.h"
#include "MapLines.h"
#include "ProgramParts.h"
#include "admin/DemoFolder.h"
#include "app/MapWiring.h"
#include "entry/EntrySeams.h"
#include "gps/GpsClient.h"
#include "gps/GpsSeams.h"
#include "gps/ShowGpsData.h"
#include "gps/frmDialogShowTrips.h"
#include "maps/MapCanvas.h"
#include "maps/frmGPSTracking.h"
#include "util/Clock.h"
#include "util/ScriptedPrompter.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace vanto;
using namespace vanto::maplines;

// What a member of the demo's mid-week household sees: a day's drives
// fetched from the demo's GPS data server, and "Show This Trip" draws the
// first along the roads: from home to the college, or to the grocery.
TEST(DemoTripMap, ShowThisTripDrawsTheDriveAlongTheRoads)
{
    ProgramParts parts;
    FreshGpsClient gpsClient;
    ScriptedPrompter &prompts = parts.prompts;
    QTemporaryDir dir;
    // A Monday: the running week began a week ago.
    Clock::set(QDateTime(QDate(2027, 1, 18), QTime(8, 30)));
    DemoGpsHousehold demo(dir.path());
    installMapWindows();

    QString why;
    const auto map = MapData::open(
        QDir(QString::fromLocal8Bit(qgetenv("VANTO_DATA_DIR"))).filePath(QStringLiteral("map")),
        &why);
    ASSERT_TRUE(map) << why.toStdString();
    const QList<NamedLine> roads =
        readLines(*map, MapData::Streets) + readLines(*map, MapData::Major);

    int trips = -1;
    qsizetype marks = -1;
    double offRoad = -1;
    QString start;
    QString shot; // the picture's name, when one is wanted
    QPointF shotCentre;
    setModalRunner([&](QDialog &d) {
        if (auto *list = qobject_cast<frmDialogShowTrips *>(&d)) {
            trips = list->findChild<QTableView *>("DataGrid1")->model()->rowCount();
            list->cmdShowTrip->click(); // the first trip: the morning drive
            return 0;
        }
        auto *tracking = qobject_cast<frmGPSTracking *>(&d);
        EXPECT_TRUE(tracking) << d.metaObject()->className();
        if (!tracking)
            return 0;
        const TrackingLayer &layer = tracking->Map1->tracking();
        marks = layer.marks.size();
        offRoad = 0;
        for (const auto &m : layer.marks)
            offRoad = std::max(offRoad, distanceToLines(m.pos, roads));
        start = tracking->txtStartTime->text();
        const QString shots = QString::fromLocal8Bit(qgetenv("VANTO_SHOTS_DIR"));
        if (!shots.isEmpty() && !shot.isEmpty()) {
            tracking->resize(1000, 720);
            tracking->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(tracking));
            // Close enough to see the streets the drive takes.
            tracking->Map1->view().setExtent(MapExtent::around(shotCentre, 0.019, 1e-4));
            tracking->Map1->refresh();
            QCoreApplication::processEvents();
            tracking->grab().save(QDir(shots).filePath(shot));
        }
        tracking->ActionCancel->trigger();
        return 0;
    });

    ShowGpsData(QDate(2027, 1, 12), nullptr, {}); // Tuesday: to the college
    EXPECT_EQ(trips, 2);
    EXPECT_GT(marks, 50) << "the drive's points and its two ends";
    EXPECT_LT(offRoad, 3.0) << "metres from the nearest road";
    EXPECT_EQ(start, "1/12/2027 7:47:00 AM");

    // Saturday: across Marisport to the grocery, at street level for the
    // README's picture.
    shot = QStringLiteral("gps-tracking.png");
    shotCentre = QPointF(-121.6625, 38.5318);
    marks = -1;
    ShowGpsData(QDate(2027, 1, 16), nullptr, {});
    EXPECT_EQ(trips, 2);
    EXPECT_GT(marks, 15);
    EXPECT_LT(offRoad, 3.0) << "metres from the nearest road";
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    DEVanto::setInstance(nullptr);
}
