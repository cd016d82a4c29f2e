/*
 * Makes the demo folder at a fixed moment, reads its GPS traces back as drives, and holds them
 * against two sources: the line geometry of the map and the schedule rows in the demo's database.
 * The fixture's SetUp does the reading and leaves drives, roads and an open connection behind; the
 * tests only query these. One test looks at the points alone, their distance from a road and their
 * pace, while the other groups the drives by date and pairs them with trips or planned activities.
 * The whole suite runs once for each moment listed at the end.
 */
#include "MapLines.h"
#include "ProgramParts.h"
#include "admin/DemoFolder.h"
#include "admin/SurveyWeek.h"
#include "database/Sqlite.h"
#include "util/Clock.h"
#include "util/TimeZoneInfo.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <optional>

using namespace vanto;
using namespace vanto::maplines;

namespace {

// A recorded point may lie this far from the drawn line of its road.
constexpr double RoadMetres = 3.0;
// Faster than this between two records is a jump, not a drive.
constexpr double TopKmh = 110.0;

// One GPS fix. The x of pos is the longitude and its y the latitude, the order metres() and the
// map lines expect; speed is in km/h, since it is held against TopKmh.
struct Record
{
    QDateTime local;
    QPointF pos;
    double speed = 0;
};

// One trace of the GPS file, its records in file order. start() and end() read the first and last
// record, so a drive must not be empty; SetUp insists on two records before it keeps one.
struct Drive
{
    int traceId = 0;
    QList<Record> records;
    QDateTime start() const { return records.first().local; }
    QDateTime end() const { return records.last().local; }
};

// A trip event of the day, as the household's rows hold it.
struct TripEvent
{
    QTime start;
    // Derived from the start and the duration, as the query reads no end time. QTime wraps at
    // midnight, so comparisons with it hold for trips that end on the day they begin.
    QTime end;
    QString origin, destination;
    bool finalized = false;
};

QString describe(const Drive &d)
{
    return QStringLiteral("trace %1 %2 - %3")
        .arg(d.traceId)
        .arg(d.start().toString(Qt::ISODate), d.end().time().toString());
}

} // namespace

// The demo as made on a given day: the mid-week household's car drives, as
// the GPS data server will hand them out, against the map the program draws
// them on and the days the household recorded.
class DemoDrives : public ::testing::TestWithParam<QDateTime>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The clock is set before the folder is made, so that the demo's dates are counted from
        // the test's moment and agree with today().
        Clock::set(GetParam());
        folder = admin::makeDemoFolder(dir.filePath(QStringLiteral("demo")));
        db.open(folder.databasePath, Connection::Mode::ReadOnly);

        QFile f(folder.gpsDataPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QJsonValue &t : QJsonDocument::fromJson(f.readAll())["traces"].toArray()) {
            // A failed ASSERT leaves SetUp at once, and GoogleTest then skips the test body, so
            // the tests can rely on complete drives and roads.
            ASSERT_EQ(t["unit"].toInt(), 51003);
            Drive d;
            d.traceId = t["traceid"].toInt();
            for (const QJsonValue &r : t["records"].toArray()) {
                QDateTime utc = QDateTime::fromString(r[0].toString(), "yyyy-MM-dd HH:mm:ss");
                // The parsed text carries no zone and is taken as the machine's local time.
                // Setting the zone keeps the figures and changes their meaning: 15:47:00 stays
                // 15:47:00, now in UTC. Without this the conversion below would depend on where
                // the test runs.
                utc.setTimeZone(QTimeZone::utc());
                ASSERT_TRUE(utc.isValid()) << r[0].toString().toStdString();
                // A record is an array of time, latitude, longitude and speed, hence index 2 for x
                // and index 1 for y.
                d.records.append(
                    {UtcToLocal(utc), QPointF(r[2].toDouble(), r[1].toDouble()), r[3].toDouble()});
            }
            ASSERT_GE(d.records.size(), 2) << d.traceId;
            drives.append(d);
        }

        QString why;
        map = MapData::open(
            QDir(QString::fromLocal8Bit(qgetenv("VANTO_DATA_DIR"))).filePath(QStringLiteral("map")),
            &why);
        ASSERT_TRUE(map) << why.toStdString();
        // A drive may use both layers, so they are joined into one list and a point counts as on
        // the road when a line of either is near.
        roads = readLines(*map, MapData::Streets) + readLines(*map, MapData::Major);
    }

    QDate today() const { return GetParam().date(); }

    // Daniel's trips with the household's car on a day, with the current
    // version of each event.
    QList<TripEvent> carTrips(const QDate &d)
    {
        // Day counts from 1 within the week, so Day 1 is Week_Beg_Date itself and Day 3 adds two
        // days. The order by start matters: the caller pairs the n-th trip with the n-th drive of
        // the day.
        Statement st(db, QStringLiteral("SELECT Start, Duration, Origin, Destination, "
                                        "Activity_Status FROM Schedule WHERE Group_ID = 103 AND "
                                        "Person_ID = 1 AND Current = 1 AND Event_Type = 'T' AND "
                                        "Vehicle_ID = 10301 AND Day < 8 AND "
                                        "date(Week_Beg_Date, '+' || (Day - 1) || ' days') = ? "
                                        "ORDER BY Start"));
        st.bind(1, d);
        QList<TripEvent> out;
        while (st.step()) {
            const QTime start = st.value(0).toTime();
            // The duration is in minutes: 07:45 with 30 gives an end of 08:15. A trip counts as
            // finalized when its status is exactly "F".
            out.append({start, start.addSecs(60 * st.value(1).toInt()), st.value(2).toString(),
                        st.value(3).toString(), st.value(4).toString() == "F"});
        }
        return out;
    }

    // Daniel's activities with known times on a day: [start, end).
    QList<std::pair<QTime, QTime>> timedActivities(const QDate &d)
    {
        // End is a keyword of SQL and needs its quotes. The rows come unordered, which is enough
        // because the caller tests the intervals one by one.
        Statement st(db, QStringLiteral("SELECT Start, \"End\" FROM Schedule WHERE Group_ID = 103 "
                                        "AND Person_ID = 1 AND Current = 1 AND Event_Type = 'A' "
                                        "AND Know_Act_Time = 1 AND Day < 8 AND "
                                        "date(Week_Beg_Date, '+' || (Day - 1) || ' days') = ?"));
        st.bind(1, d);
        QList<std::pair<QTime, QTime>> out;
        while (st.step())
            out.append({st.value(0).toTime(), st.value(1).toTime()});
        return out;
    }

    // Where a named place of the catalogue is, when the catalogue knows it.
    std::optional<QPointF> placePos(const QString &name)
    {
        // A place stored without a longitude gives no row, so it is treated just like a name the
        // catalogue lacks.
        Statement st(db, QStringLiteral("SELECT Longitude, Latitude FROM Locations WHERE "
                                        "Location_Description = ? AND Longitude IS NOT NULL"));
        st.bind(1, name);
        if (!st.step())
            return std::nullopt;
        return QPointF(st.value(0).toDouble(), st.value(1).toDouble());
    }

    ProgramParts parts;
    // Members are destroyed in reverse order, so db, declared further down, closes its file before
    // this directory is deleted.
    QTemporaryDir dir;
    admin::DemoFolder folder;
    Connection db;
    QList<Drive> drives;
    std::unique_ptr<MapData> map;
    QList<NamedLine> roads;
};

TEST_P(DemoDrives, EveryPointLiesOnARoadAndTheCarNeverJumps)
{
    // With no drives the loop would pass without checking anything.
    ASSERT_FALSE(drives.isEmpty());
    for (const Drive &d : drives) {
        SCOPED_TRACE(describe(d).toStdString());
        EXPECT_GT(d.records.size(), 15) << "a drive is recorded every few seconds";
        EXPECT_EQ(d.records.first().speed, 0) << "the car stands when the unit starts";
        EXPECT_EQ(d.records.last().speed, 0) << "the car stands when it is parked";
        for (int i = 0; i < d.records.size(); ++i) {
            const Record &r = d.records[i];
            // An empty list of roads gives 1e12 here, so a map without lines fails at the first
            // record.
            const double off = distanceToLines(r.pos, roads);
            ASSERT_LT(off, RoadMetres) << "record " << i << " at " << r.pos.x() << ", " << r.pos.y()
                                       << " is " << off << " m off the roads";
            if (i == 0)
                continue;
            const Record &before = d.records[i - 1];
            const qint64 secs = before.local.secsTo(r.local);
            // Fatal on purpose: the seconds are the divisor of the pace two lines down, and
            // records must move strictly forward in time.
            ASSERT_GT(secs, 0) << "record " << i;
            EXPECT_LE(secs, 15) << "record " << i;
            // Metres per second times 3.6 gives km/h. 150 m in 5 s is 108 km/h and passes; 155 m
            // in 5 s is 111.6 and fails. This pace comes from the positions, so it checks them
            // independently of the recorded speed.
            EXPECT_LE(metres(before.pos, r.pos) / secs * 3.6, TopKmh) << "record " << i;
            EXPECT_LE(r.speed, TopKmh) << "record " << i;
        }
    }
}

TEST_P(DemoDrives, EachDriveFitsATripOfItsDay)
{
    const QDate week = admin::runningSurveyWeek(today());
    const QDate yesterday = today().addDays(-1);
    // QMap keeps its keys sorted, so the first and last key are the earliest and latest day with a
    // drive. Within a day the drives keep their order in the file.
    QMap<QDate, QList<Drive>> byDay;
    for (const Drive &d : drives) {
        EXPECT_EQ(d.start().date(), d.end().date()) << describe(d).toStdString();
        byDay[d.start().date()].append(d);
    }
    EXPECT_EQ(byDay.firstKey(), week) << "the unit records from the first day of the week";
    EXPECT_EQ(byDay.lastKey(), yesterday) << "and nothing yet today";

    // Today is left out, as it has no drives yet. On Tuesday 12 January the loop visits Monday 11
    // January alone.
    for (QDate day = week; day < today(); day = day.addDays(1)) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        const QList<Drive> ofDay = byDay.value(day);
        const QList<TripEvent> trips = carTrips(day);
        ASSERT_FALSE(ofDay.isEmpty());
        if (trips.isEmpty()) {
            // A weekend day still as planned: the plans hold where Daniel
            // goes, not how; each drive takes him there or back, keeping
            // clear of what he does there.
            ASSERT_EQ(day, yesterday) << "only yesterday may be without recorded trips";
            const auto timed = timedActivities(day);
            ASSERT_FALSE(timed.isEmpty());
            for (const Drive &d : ofDay) {
                SCOPED_TRACE(describe(d).toStdString());
                const QTime s = d.start().time(), e = d.end().time();
                bool beside = false;
                for (const auto &[begin, end] : timed) {
                    // Touching is allowed: a drive may end at the very minute an activity begins,
                    // or start when it ends.
                    EXPECT_TRUE(e <= begin || s >= end) << "the drive runs into an activity";
                    // One activity within 15 minutes is enough. For an activity from 10:00 to
                    // 11:00, a drive ending at 09:50 or starting at 11:10 counts, but one ending
                    // at 09:40 does not.
                    beside |= (e <= begin && e.secsTo(begin) <= 15 * 60) ||
                              (s >= end && end.secsTo(s) <= 15 * 60);
                }
                EXPECT_TRUE(beside) << "the drive is next to an activity away from home";
            }
            continue;
        }
        // Yesterday's trips may be recorded but are not finalized yet; on earlier days they are.
        // The day's first trip stands for the rest.
        EXPECT_EQ(trips.first().finalized, day < yesterday);
        // Must stop the test on a mismatch, because the loop below uses the index of a trip to
        // pick its drive.
        ASSERT_EQ(ofDay.size(), trips.size()) << "one drive for each trip by car";
        for (int i = 0; i < trips.size(); ++i) {
            const TripEvent &t = trips[i];
            const Drive &d = ofDay[i];
            SCOPED_TRACE(describe(d).toStdString());
            const std::string planned =
                (t.start.toString() + " - " + t.end.toString()).toStdString();
            EXPECT_GE(d.start().time(), t.start) << "the drive starts before its trip " << planned;
            EXPECT_LE(d.end().time(), t.end) << "the drive ends after its trip " << planned;
            // The drive's first point belongs to the trip's origin and its last to the
            // destination. A name without coordinates in the catalogue is passed over.
            for (const auto &[name, at] : {std::pair{t.origin, d.records.first().pos},
                                           std::pair{t.destination, d.records.last().pos}}) {
                if (const auto place = placePos(name)) {
                    EXPECT_LT(metres(*place, at), RoadMetres) << name.toStdString();
                }
            }
        }
        // The car comes home where it left.
        EXPECT_LT(metres(ofDay.first().records.first().pos, ofDay.last().records.last().pos), 1.0);
    }
}

// A Tuesday (only yesterday, still planned), a workday later in the week, a
// Monday (yesterday a planned Sunday, Saturday recorded) and a Sunday
// (yesterday a planned Saturday).
INSTANTIATE_TEST_SUITE_P(Weekdays, DemoDrives,
                         ::testing::Values(QDateTime(QDate(2027, 1, 12), QTime(0, 5)),
                                           QDateTime(QDate(2027, 1, 13), QTime(14, 0)),
                                           QDateTime(QDate(2027, 1, 11), QTime(8, 30)),
                                           QDateTime(QDate(2027, 1, 17), QTime(21, 0))),
                         [](const ::testing::TestParamInfo<QDateTime> &info) {
                             // The weekday becomes part of the test's name, which must be unique,
                             // so two dates on the same weekday would clash. The C locale keeps
                             // the names in English on any machine.
                             return QLocale::c().toString(info.param.date(), "ddd").toStdString();
                         });
