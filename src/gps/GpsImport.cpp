/*
 * Turns two kinds of XML answer into rows of GPS_Trips and GPS_Tracking_Data and builds the track
 * that is drawn for a trip. The trips answer is loaded whole as a tree and gives one row per new
 * trace, with its first and last record as start and end. The points answer is streamed: feed()
 * passes bytes to a PointsReader, which calls back with batches that are inserted under the trip's
 * key, and finish() commits or rolls back. LoadTripTrack runs that import when a trip has no
 * stored points and then reads the table again.
 */
#include "GpsImport.h"

#include "GpsPointsReader.h"
#include "GpsText.h"
#include "GpsXml.h"
#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "database/SqlValue.h"
#include "schedule/HouseholdContext.h"
#include "util/Prompter.h"
#include "util/TimeZoneInfo.h"

#include <optional>
#include <sqlite3.h>
#include <stdexcept>

namespace vanto {

namespace {

using namespace gpsxml;

// A value of the answer that cannot be stored; ends the import.
struct ImportProblem
{
    QString what;
};

// A prepared statement on the raw API, for the one insert run per point.
class RawInsert
{
public:
    RawInsert(sqlite3 *db, const char *sql) : m_db(db)
    {
        // When preparing fails the constructor throws and the destructor does not run; nothing
        // leaks, because SQLite leaves the statement pointer null on an error.
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            throw SqliteError(sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~RawInsert() { sqlite3_finalize(m_stmt); }
    RawInsert(const RawInsert &) = delete;
    RawInsert &operator=(const RawInsert &) = delete;

    sqlite3_stmt *get() const { return m_stmt; }
    void run()
    {
        // An INSERT that succeeds steps to SQLITE_DONE, not SQLITE_OK. The code is kept and the
        // statement reset before the check, so that it can be bound again even after a failed row.
        const int rc = sqlite3_step(m_stmt);
        sqlite3_reset(m_stmt);
        if (rc != SQLITE_DONE)
            throw SqliteError(rc, QString::fromUtf8(sqlite3_errmsg(m_db)));
    }

private:
    // Borrowed for the error texts; the connection must outlive this object.
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

// Refuses a number that does not fit 32 bits. The exception leaves the element loop of
// ImportGpsTravel, so no later trace is read; the message quotes at most 40 characters of the
// text.
qint32 wholeNumber(const std::string &text, const char *what)
{
    const auto v = toInt32(leadingNumber(text));
    if (!v)
        throw ImportProblem{GpsText::tr("The %1 \"%2\" is too large.")
                                .arg(GpsText::tr(what), QString::fromStdString(text).left(40))};
    return *v;
}

struct Point
{
    // 19 characters of date and time and the closing zero.
    char utc[20];
    double lat, lon, speed;
};

// An unreadable time ends the import. It is converted, and quoted if bad, before the other values
// are read, because the calls share scratch.
Point readPoint(const pugi::xml_node &record, qint32 traceId)
{
    Point p;
    std::string scratch;
    const char *utc = firstDescendantValue(record, "GPS:UTC", scratch);
    if (!storedUtc(utc, p.utc))
        throw ImportProblem{GpsText::tr("The time \"%1\" of trace %2 cannot be read.")
                                .arg(QString::fromUtf8(utc).left(40))
                                .arg(traceId)};
    p.lat = leadingNumber(firstDescendantValue(record, "GPS:Lat", scratch));
    p.lon = leadingNumber(firstDescendantValue(record, "GPS:Lon", scratch));
    p.speed = leadingNumber(firstDescendantValue(record, "GPS:Speed", scratch));
    return p;
}

// GPS_Trips keeps local times while GPS_Tracking_Data keeps UTC, so the text is parsed, converted
// and written back. The time part begins at index 11, after ten characters of date and one
// separator.
QString localTime(const char *utc)
{
    const QString s = QString::fromLatin1(utc);
    const QDateTime t(parseStoredDate(s), parseStoredTime(QStringView(s).mid(11)));
    return storedDateTime(UtcToLocal(t));
}

void reportProblem(const QString &what)
{
    msgBox(what + QLatin1Char('\r') + GpsText::tr("Please contact us about this error. Thanks."),
           MsgButtons::Ok, MsgIcon::Warning);
}

// Loads the answer as a tree; on failure it shows failTitle, then the reason in a second box. The
// depth limit is the one PointsReader applies to the points answer; here it is checked once the
// tree is built and before it is used.
bool parse(pugi::xml_document &doc, const QByteArray &xml, const char *failTitle)
{
    const pugi::xml_parse_result r = doc.load_buffer(xml.constData(), size_t(xml.size()));
    if (!r) {
        msgBox(GpsText::tr(failTitle));
        msgBox(parseErrorText(r, xml), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    if (const pugi::xml_node deep = tooDeepElement(doc, MaxAnswerDepth)) {
        msgBox(GpsText::tr(failTitle));
        msgBox(tooDeepText(deep, xml), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    return true;
}

} // namespace

// The columns are looked up by name, so the result set must carry all twelve; the GPS_Trips.* of
// GpsTripsQuery provides them.
GpsTrip tripFromRecord(const Recordset &rs)
{
    GpsTrip t;
    t.GroupId = NullToInt(rs.value(QStringLiteral("Group_ID")));
    t.VehicleId = NullToLong(rs.value(QStringLiteral("Vehicle_ID")));
    t.TripId = NullToLong(rs.value(QStringLiteral("Trip_ID")));
    t.TraceId = NullToLong(rs.value(QStringLiteral("Trace_ID")));
    t.StartTime = NullToDate(rs.value(QStringLiteral("Start_Time")));
    t.EndTime = NullToDate(rs.value(QStringLiteral("End_Time")));
    auto d = [&rs](const char *c) { return rs.value(QLatin1String(c)).toDouble(); };
    t.StartLat = d("Start_Lat");
    t.StartLon = d("Start_Lon");
    t.StartSpeed = d("Start_Speed");
    t.EndLat = d("End_Lat");
    t.EndLon = d("End_Lon");
    t.EndSpeed = d("End_Speed");
    return t;
}

// The two kinds of failure end differently: a value that cannot be stored commits the trips added
// before it and returns their number, while a database error skips the commit and returns -1.
int ImportGpsTravel(const QByteArray &xmlText)
{
    pugi::xml_document doc;
    if (!parse(doc, xmlText, QT_TRANSLATE_NOOP("Gps", "Load XML Failed")))
        return -1;
    Connection &conn = DEVanto::instance().ConnectionVanto();
    const qint16 group = household().CurrentGroupId;
    int added = 0;
    try {
        // Declared before the statements, so that these are destroyed first when an exception
        // leaves the block.
        Transaction tx(conn);
        Statement vehicle(conn, QStringLiteral("SELECT Vehicle_ID FROM Vehicles WHERE "
                                               "Group_ID = ? AND EDCU_ID = ? ORDER BY rowid"));
        Statement stored(conn, QStringLiteral("SELECT 1 FROM GPS_Trips WHERE Trace_ID = ?"));
        Statement nextTrip(conn, QStringLiteral("SELECT COALESCE(MAX(Trip_ID), 0) + 1 FROM "
                                                "GPS_Trips WHERE Group_ID = ? AND Vehicle_ID = ?"));
        Statement insert(
            conn, QStringLiteral("INSERT INTO GPS_Trips (Group_ID, Vehicle_ID, Trip_ID, Trace_ID, "
                                 "Start_Time, End_Time, Start_Lon, Start_Lat, Start_Speed, "
                                 "End_Lon, End_Lat, End_Speed) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        try {
            forEachElement(doc, "GPS:Travel", [&](const pugi::xml_node &travel) {
                const qint32 unit =
                    wholeNumber(firstDescendantText(travel, "GPS:EDCU"), "unit number");
                // SQLite refuses to bind to a statement that has been stepped and not reset, so
                // each reuse starts with reset().
                vehicle.reset();
                vehicle.bind(1, group).bind(2, unit);
                // Leaves the callback for this GPS:Travel only. When several vehicles share the
                // unit number, the one with the lowest rowid gets the trips.
                if (!vehicle.step()) {
                    msgBox(GpsText::tr("No such EDCU_ID!"), MsgButtons::Ok, MsgIcon::Warning);
                    return;
                }
                const qint32 vehicleId = NullToLong(vehicle.raw(0));
                for (pugi::xml_node trace : travel.children("GPS:Trace")) {
                    const qint32 traceId =
                        wholeNumber(elementText(trace.child("GPS:Traceid")), "trace number");
                    stored.reset();
                    stored.bind(1, traceId);
                    // The test goes by Trace_ID alone, whatever the group. It also finds rows
                    // inserted earlier in this transaction, so a trace repeated in the answer is
                    // added once.
                    if (stored.step())
                        continue;
                    pugi::xml_node first = trace.child("GPS:Record");
                    pugi::xml_node last = trace.last_child();
                    // The last child can be white space or another element, so the search walks
                    // back to the nearest GPS:Record.
                    while (last && !(last.type() == pugi::node_element &&
                                     std::strcmp(last.name(), "GPS:Record") == 0))
                        last = last.previous_sibling();
                    // A trip needs two different records: with one record, first and last are the
                    // same node and the trace is skipped, but the import goes on.
                    if (!first || first == last) {
                        msgBox(GpsText::tr("Get Error to Parse Travel XML!") + QLatin1Char('\r') +
                                   GpsText::tr("No start point or end point!"),
                               MsgButtons::Ok, MsgIcon::Warning);
                        continue;
                    }
                    const Point a = readPoint(first, traceId);
                    const Point b = readPoint(last, traceId);
                    // Trip numbers count per vehicle within the group: 1 when it has none, 6 after
                    // trips 1, 2 and 5. The query runs again for each trace because the previous
                    // insert raised the maximum.
                    nextTrip.reset();
                    nextTrip.bind(1, group).bind(2, vehicleId);
                    nextTrip.step();
                    const qint32 tripId = NullToLong(nextTrip.raw(0), 1);
                    insert.reset();
                    insert.bind(1, group)
                        .bind(2, vehicleId)
                        .bind(3, tripId)
                        .bind(4, traceId)
                        .bind(5, localTime(a.utc))
                        .bind(6, localTime(b.utc))
                        .bind(7, a.lon)
                        .bind(8, a.lat)
                        .bind(9, a.speed)
                        .bind(10, b.lon)
                        .bind(11, b.lat)
                        .bind(12, b.speed);
                    insert.run();
                    ++added;
                }
            });
        } catch (const ImportProblem &p) {
            // The trips read before the problem are sound: they stay.
            tx.commit();
            reportProblem(
                GpsText::tr("The GPS data could not be imported completely: %1").arg(p.what));
            return added;
        }
        tx.commit();
    } catch (const SqliteError &e) {
        reportProblem(GpsText::tr("The GPS trips could not be stored: %1").arg(e.message()));
        return -1;
    }
    return added;
}

// The state of one streamed import. Members are destroyed in reverse order: the reader, whose
// callback holds this, goes first, then the statement, then the transaction. start() and drop()
// keep the same order between statement and transaction.
struct TripPointsImport::Impl
{
    qint64 key;
    qint32 traceId;
    std::optional<Transaction> tx;
    std::optional<RawInsert> insert;
    qint64 added = 0;
    std::unique_ptr<PointsReader> reader;

    Impl(qint64 k, qint32 id) : key(k), traceId(id) { start(); }

    void start()
    {
        insert.reset();
        tx.reset(); // rolls back what an earlier start stored
        added = 0;
        // A fresh reader forgets the parser state and error of the earlier bytes. The callback may
        // hold this because Impl stays at one address behind the unique_ptr.
        reader = std::make_unique<PointsReader>(
            traceId, [this](const GpsPoint *points, size_t n) { store(points, n); });
    }

    // The transaction opens with the first batch: an answer without points of
    // the trace, or a broken one, never opens it.
    void store(const GpsPoint *points, size_t n)
    {
        if (!tx) {
            Connection &conn = DEVanto::instance().ConnectionVanto();
            tx.emplace(conn);
            insert.emplace(conn.handle(), "INSERT INTO GPS_Tracking_Data (GPS_Time, Trip_ID, "
                                          "Latitude, Longitude, Speed) VALUES (?, ?, ?, ?, ?)");
        }
        sqlite3_stmt *st = insert->get();
        for (const GpsPoint *p = points; p != points + n; ++p) {
            // SQLITE_STATIC makes SQLite use the caller's bytes without a copy. That holds because
            // run() steps while the batch is still alive, and the next pass binds all five values
            // again before stepping.
            sqlite3_bind_text(st, 1, p->utc, 19, SQLITE_STATIC);
            sqlite3_bind_int64(st, 2, key);
            sqlite3_bind_double(st, 3, p->lat);
            sqlite3_bind_double(st, 4, p->lon);
            sqlite3_bind_double(st, 5, p->speed);
            insert->run();
            ++added;
        }
    }

    void drop()
    {
        insert.reset();
        tx.reset();
    }
};

TripPointsImport::TripPointsImport(qint64 key, qint32 traceId)
    : d(std::make_unique<Impl>(key, traceId))
{
}

// An import destroyed before finish() leaves none of its points in the table.
TripPointsImport::~TripPointsImport()
{
    d->drop();
}

bool TripPointsImport::feed(const char *data, qint64 size)
{
    // An empty block is no error; the test also keeps a negative size from becoming a huge size_t.
    return size <= 0 || d->reader->feed(data, size_t(size));
}

void TripPointsImport::restart()
{
    d->start();
}

// Failures of three kinds meet here: an unreadable answer, a bad time in the wanted trace, and a
// database error. The last may have happened during feed(); the reader held it back and throws it
// from its own finish(). In each case the transaction is dropped before a box opens, so it does
// not stay open while the user reads.
qint64 TripPointsImport::finish()
{
    try {
        if (!d->reader->finish()) {
            d->drop();
            msgBox(GpsText::tr("Load Failed"));
            msgBox(d->reader->errorText(), MsgButtons::Ok, MsgIcon::Warning);
            return -1;
        }
        if (const QString problem = d->reader->problem(); !problem.isEmpty()) {
            d->drop();
            reportProblem(
                GpsText::tr("The GPS tracking data could not be imported: %1").arg(problem));
            return -1;
        }
        // Without a point of the trace there is no transaction and nothing to commit: the result
        // is 0, not an error.
        if (d->tx) {
            d->insert.reset();
            d->tx->commit();
        }
    } catch (const SqliteError &e) {
        d->drop();
        reportProblem(
            GpsText::tr("The GPS tracking data could not be stored: %1").arg(e.message()));
        return -1;
    }
    return d->added;
}

// The result of feed() can be ignored, since the reader remembers a failure and finish() reports
// it.
qint64 ImportTripPoints(qint64 key, qint32 traceId, const QByteArray &xmlText)
{
    TripPointsImport import(key, traceId);
    import.feed(xmlText.constData(), xmlText.size());
    return import.finish();
}

namespace {

// Rowid order gives back the order of insertion, which LoadTripTrack relies on when it takes the
// first point as origin and the last as destination.
QVector<TrackPoint> storedPoints(qint64 key)
{
    QVector<TrackPoint> points;
    Statement st(DEVanto::instance().ConnectionVanto(),
                 QStringLiteral("SELECT GPS_Time, Latitude, Longitude, Speed FROM "
                                "GPS_Tracking_Data WHERE Trip_ID = ? ORDER BY rowid"));
    st.bind(1, key);
    while (st.step()) {
        const QString t = st.raw(0).toString();
        points.append({QDateTime(parseStoredDate(t), parseStoredTime(QStringView(t).mid(11))),
                       st.raw(1).toDouble(), st.raw(2).toDouble(), st.raw(3).toDouble()});
    }
    return points;
}

QString pointsPath(qint32 traceId)
{
    return QStringLiteral("/EDCUdata.pl?op=rawdata&traceids=%1&get_gpsrecords=1").arg(traceId);
}

} // namespace

// Wraps a fetch that returns the whole body as one that hands it over in a single block, counted
// as an answer even when empty. An empty fetch stays empty, so that the other overload does not
// call it.
TripTrack LoadTripTrack(const GpsTrip &trip, const GpsFetch &fetch)
{
    GpsStreamFetch whole;
    if (fetch)
        whole = [&fetch](const QString &path, const GpsBodySink &sink) {
            const QByteArray body = fetch(path);
            sink(body.constData(), body.size());
            return true;
        };
    return LoadTripTrack(trip, whole);
}

TripTrack LoadTripTrack(const GpsTrip &trip, const GpsStreamFetch &fetch)
{
    TripTrack track;
    track.StartTime = trip.StartTime;
    track.EndTime = trip.EndTime;
    // Vehicle 12 and trip 7 give key 12007.
    const qint64 key = trackKey(trip.VehicleId, trip.TripId);
    track.Points = storedPoints(key);
    if (track.Points.isEmpty() && fetch) {
        TripPointsImport import(key, trip.TraceId);
        // After a failed request the bytes that did arrive are discarded. finish() then meets an
        // empty document, shows its boxes and stores nothing.
        if (!fetch(pointsPath(trip.TraceId),
                   [&import](const char *data, qint64 size) { return import.feed(data, size); }))
            import.restart(); // no answer: read as the empty one
        import.finish();
        // Read back from the table whatever finish() returned; after a failed import this is empty
        // and leads to the fallback below.
        track.Points = storedPoints(key);
    }
    if (track.Points.isEmpty()) {
        msgBox(
            GpsText::tr("GPS Tracking data were not found or can not connect to the Server now.") +
                QLatin1Char('\r') + GpsText::tr("Please report this error."),
            MsgButtons::Ok, MsgIcon::Warning);
        msgBox(GpsText::tr("Can only show the Origin and Destination."), MsgButtons::Ok,
               MsgIcon::Information);
        // The end points come from the trip's own row, and Points stays empty to tell the map that
        // there is no path.
        track.OriginLon = trip.StartLon;
        track.OriginLat = trip.StartLat;
        track.DestinationLon = trip.EndLon;
        track.DestinationLat = trip.EndLat;
        return track;
    }
    track.OriginLon = track.Points.first().Lon;
    track.OriginLat = track.Points.first().Lat;
    track.DestinationLon = track.Points.last().Lon;
    track.DestinationLat = track.Points.last().Lat;
    // all_of is true for an empty list, so this must stay behind the return for a track without
    // points.
    track.NoMovement = std::all_of(track.Points.cbegin(), track.Points.cend(),
                                   [](const TrackPoint &p) { return p.Speed == 0; });
    return track;
}

void ShowNoMovementMessage()
{
    msgBox(GpsText::tr("The unit logged no movement.") + QLatin1Char('\r') +
               GpsText::tr("it might be that your cigarette lighter is always powered up") +
               QLatin1Char('\r') +
               GpsText::tr("even when the car is turned off, so you might want to manually") +
               QLatin1Char('\r') +
               GpsText::tr("unplug your unit when you arrive at a destination."),
           MsgButtons::Ok, MsgIcon::Information);
}

} // namespace vanto
