/*
 * Writes the store out as one CSV file per table and two GeoJSON files, reading rows household by
 * household so that no table has to be in memory whole. Every file goes through Output, which puts
 * it in place only on commit and turns a failed write into an AdminError. FeatureWriter adds the
 * frame and commas of a feature collection on top of that, and TrackWriter uses it to stream trip
 * lines point by point. The list of households is read once at the start, so all the files cover
 * the same ones.
 */
#include "Export.h"

#include "Csv.h"
#include "admin/SurveyFile.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSaveFile>

namespace vanto::admin {

namespace {

// A file written piece by piece and put in place whole at the end.
class Output
{
public:
    // QSaveFile collects the bytes in a temporary file. If an exception destroys this object
    // before commit(), they are dropped and a file already at the path stays as it was.
    explicit Output(const QString &path) : m_file(path), m_path(path)
    {
        if (!m_file.open(QIODevice::WriteOnly))
            fail();
    }
    void write(const QByteArray &bytes)
    {
        if (m_file.write(bytes) != bytes.size())
            fail();
    }
    void commit()
    {
        if (!m_file.commit())
            fail();
    }

private:
    [[noreturn]] void fail()
    {
        throw AdminError(QStringLiteral("Could not write %1.").arg(m_path));
    }
    QSaveFile m_file;
    QString m_path;
};

// A FeatureCollection written feature by feature.
class FeatureWriter
{
public:
    explicit FeatureWriter(const QString &path) : m_out(path)
    {
        m_out.write("{\n\"type\": \"FeatureCollection\",\n\"features\": [\n");
    }
    void add(const QJsonObject &feature)
    {
        begin();
        m_out.write(QJsonDocument(feature).toJson(QJsonDocument::Compact));
    }
    // A feature written in pieces with write(), as QJsonDocument would.
    void begin()
    {
        // The comma goes before each feature but the first, so nobody has to know which feature is
        // the last. Every feature must therefore start with begin(), directly or through add().
        if (m_count++ > 0)
            m_out.write(",\n");
    }
    void write(const QByteArray &piece) { m_out.write(piece); }
    void finish()
    {
        // Closes the array and commits. Without this call the file never appears at its path, so
        // it has to come after the last feature.
        m_out.write("\n]\n}\n");
        m_out.commit();
    }

private:
    Output m_out;
    int m_count = 0;
};

QJsonValue jsonValue(const QVariant &v, StoreKind kind)
{
    if (v.isNull())
        return QJsonValue::Null;
    switch (kind) {
    case StoreKind::Integer:
        // Values are converted by way of their text. Integers, reals and booleans become bare JSON
        // numbers and true or false; the other kinds stay strings, date-times with their "T".
        return QJsonValue(v.toString().toLongLong());
    case StoreKind::Real:
        return QJsonValue(v.toString().toDouble());
    case StoreKind::Boolean:
        return QJsonValue(v.toString() == QLatin1String("1"));
    default:
        return QJsonValue(exportValue(v, kind).toString());
    }
}

QJsonObject properties(const StoreTable &t, const StoreRow &r, const QStringList &names)
{
    QJsonObject p;
    for (const QString &n : names) {
        const int i = columnIndex(t, n);
        // The household number sits at index 0 of a row and is not among t.columns, so the two are
        // offset by one: row index 3 is described by t.columns[2].
        p.insert(n, jsonValue(r[i], i == 0 ? StoreKind::Integer : t.columns[i - 1].kind));
    }
    return p;
}

QJsonObject feature(const QJsonObject &geometry, const QJsonObject &props)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("Feature")},
                       {QStringLiteral("geometry"), geometry},
                       {QStringLiteral("properties"), props}};
}

QJsonArray position(const QVariant &lon, const QVariant &lat)
{
    // GeoJSON wants longitude first, then latitude.
    return QJsonArray{lon.toString().toDouble(), lat.toString().toDouble()};
}

void writeLocations(AnalysisStore &store, const QList<int> &households, const QString &path)
{
    const StoreTable &t = storeTable(QStringLiteral("Locations"));
    const int lat = columnIndex(t, QStringLiteral("Latitude"));
    const int lon = columnIndex(t, QStringLiteral("Longitude"));
    FeatureWriter out(path);
    for (int h : households)
        store.forEachRow(t, h, [&](const StoreRow &r) {
            // A place needs both coordinates to become a point. The return skips just this row;
            // the CSV file still lists it.
            if (r[lat].isNull() || r[lon].isNull())
                return;
            out.add(feature(
                QJsonObject{{QStringLiteral("type"), QStringLiteral("Point")},
                            {QStringLiteral("coordinates"), position(r[lon], r[lat])}},
                properties(t, r,
                           {HouseholdColumn, QStringLiteral("Location_ID"),
                            QStringLiteral("Location_Description"),
                            QStringLiteral("Shorthand_Loc_Desc"),
                            QStringLiteral("Location_Type_Id"), QStringLiteral("Location_Street"),
                            QStringLiteral("Location_City")})));
        });
    out.finish();
}

// One trip's line, written as its points come: a household's points are
// never all in memory, not even one trip's. The text is QJsonDocument's
// compact form of the feature (keys in order: geometry with coordinates and
// type, properties, type), so that the type, Point or LineString, follows the
// points.
class TrackWriter
{
public:
    TrackWriter(FeatureWriter &out, const StoreTable &trips) : m_out(out), m_trips(trips) {}
    void point(qint64 key, const QJsonArray &position)
    {
        // The trip in progress must be ended before m_key changes, since finish() looks up its
        // properties by m_key. Points have to arrive grouped by key: a key that came back later
        // would start a second feature for the same trip.
        if (key != m_key)
            finish();
        m_key = key;
        const QByteArray text = QJsonDocument(position).toJson(QJsonDocument::Compact);
        // The first point is only held, because its brackets depend on whether a second follows:
        // [5,50] alone is a Point's coordinates, while a line needs [[5,50],[6,51]]. The second
        // point writes both and opens the outer array; later ones are appended to it.
        if (m_points == 0) {
            m_first = text;
        } else if (m_points == 1) {
            m_out.begin();
            m_out.write("{\"geometry\":{\"coordinates\":[" + m_first + ',' + text);
        } else {
            m_out.write(',' + text);
        }
        ++m_points;
    }
    // Ends the trip being written; the next point begins another.
    void finish()
    {
        // Makes extra calls harmless: with no point since the last trip ended there is nothing to
        // close.
        if (m_points == 0)
            return;
        QJsonObject props{{HouseholdColumn, m_household}, {QStringLiteral("Track_Key"), m_key}};
        const auto trip = m_tripByKey.constFind(m_key);
        // A key without a row in the trips table still gets its feature, with just the household
        // and the track key as properties.
        if (trip != m_tripByKey.constEnd()) {
            const QJsonObject more =
                properties(m_trips, *trip,
                           {QStringLiteral("Vehicle_ID"), QStringLiteral("Trip_ID"),
                            QStringLiteral("Trace_ID"), QStringLiteral("Start_Time"),
                            QStringLiteral("End_Time")});
            for (auto m = more.begin(); m != more.end(); ++m)
                props.insert(m.key(), m.value());
        }
        if (m_points == 1) {
            m_out.begin();
            m_out.write("{\"geometry\":{\"coordinates\":" + m_first + ",\"type\":\"Point\"}");
        } else {
            m_out.write("],\"type\":\"LineString\"}");
        }
        m_out.write(",\"properties\":" + QJsonDocument(props).toJson(QJsonDocument::Compact) +
                    ",\"type\":\"Feature\"}");
        m_points = 0;
    }
    void startHousehold(int household, QHash<qint64, StoreRow> tripByKey)
    {
        // Ends the last trip while m_household and m_tripByKey still belong to it. It also keeps
        // trips apart when two households use the same track key, which point() alone would join
        // into one line.
        finish();
        m_household = household;
        m_tripByKey = std::move(tripByKey);
    }

private:
    FeatureWriter &m_out;
    const StoreTable &m_trips;
    QHash<qint64, StoreRow> m_tripByKey;
    int m_household = 0;
    qint64 m_key = 0;
    qint64 m_points = 0;
    QByteArray m_first; // held until a second point makes the trip a line
};

void writeTracks(AnalysisStore &store, const QList<int> &households, const QString &path)
{
    // A trip's points carry its track key: 1000 x vehicle + trip number.
    const StoreTable &trips = storeTable(QStringLiteral("GPS_Trips"));
    const StoreTable &t = storeTable(QStringLiteral("GPS_Tracking_Data"));
    const int lat = columnIndex(t, QStringLiteral("Latitude"));
    const int lon = columnIndex(t, QStringLiteral("Longitude"));
    // In this table Trip_ID holds the whole track key, unlike Trip_ID in the trips table.
    const int track = columnIndex(t, QStringLiteral("Trip_ID"));
    FeatureWriter out(path);
    TrackWriter tracks(out, trips);
    for (int h : households) {
        // The trips are read before the points because finish() needs them as soon as a trip's
        // last point has passed. Vehicle 2, trip 5 goes under key 2005; keys stay distinct as long
        // as trip numbers are below 1000.
        QHash<qint64, StoreRow> tripByKey;
        store.forEachRow(trips, h, [&](const StoreRow &r) {
            const qint64 key =
                r[columnIndex(trips, QStringLiteral("Vehicle_ID"))].toString().toLongLong() * 1000 +
                r[columnIndex(trips, QStringLiteral("Trip_ID"))].toString().toLongLong();
            tripByKey.insert(key, r);
        });
        tracks.startHousehold(h, std::move(tripByKey));
        // The points come by track key, then time: each trip's in the order
        // recorded.
        store.forEachRow(t, h, [&](const StoreRow &r) {
            if (r[lat].isNull() || r[lon].isNull())
                return;
            tracks.point(r[track].toString().toLongLong(), position(r[lon], r[lat]));
        });
    }
    // The last trip is still open here, as no further key or household comes to end it; it must be
    // closed before the collection is.
    tracks.finish();
    out.finish();
}

} // namespace

QVariant exportValue(const QVariant &value, StoreKind kind)
{
    // Index 10 is the character after a ten-character date: "2024-05-06 07:08:09" becomes
    // "2024-05-06T07:08:09". Nulls pass through, so they stay empty fields in the CSV and null in
    // JSON.
    if (kind == StoreKind::DateTime && !value.isNull())
        return value.toString().replace(10, 1, QLatin1Char('T'));
    return value;
}

QStringList exportStore(AnalysisStore &store, const QString &dir)
{
    if (!QDir().mkpath(dir))
        throw AdminError(QStringLiteral("Could not make the folder %1.").arg(dir));
    const QList<int> households = store.households();
    QStringList written;
    for (const StoreTable &t : storeTables()) {
        QStringList names{HouseholdColumn};
        for (const StoreColumn &c : t.columns)
            names.append(c.name);
        const QString path = QDir(dir).filePath(t.name + QStringLiteral(".csv"));
        Output out(path);
        out.write(csvLine(names).toUtf8());
        // Written in pieces of about a megabyte as the rows come.
        QString text;
        QList<QVariant> fields;
        for (int h : households) {
            store.forEachRow(t, h, [&](const StoreRow &r) {
                fields = {r[0]};
                for (qsizetype i = 0; i < t.columns.size(); ++i)
                    fields.append(exportValue(r[i + 1], t.columns[i].kind));
                text += csvLine(fields);
                // The limit is 524288 characters, about a megabyte as the two-byte units of a
                // QString. What is left after the last household is written below; a table without
                // rows gets just its header line.
                if (text.size() > (1 << 19)) {
                    out.write(text.toUtf8());
                    text.clear();
                }
            });
        }
        out.write(text.toUtf8());
        // Each table is committed on its own, so if a later one fails, the files finished before
        // it stay in the folder.
        out.commit();
        written.append(path);
    }
    const QString locations = QDir(dir).filePath(QStringLiteral("Locations.geojson"));
    writeLocations(store, households, locations);
    const QString tracks = QDir(dir).filePath(QStringLiteral("GPS_Tracks.geojson"));
    writeTracks(store, households, tracks);
    return written << locations << tracks;
}

} // namespace vanto::admin
