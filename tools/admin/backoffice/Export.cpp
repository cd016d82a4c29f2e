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

void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw AdminError(QStringLiteral("Could not write %1.").arg(path));
}

QJsonValue jsonValue(const QVariant &v, StoreKind kind)
{
    if (v.isNull())
        return QJsonValue::Null;
    switch (kind) {
    case StoreKind::Integer:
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

QByteArray collection(const QJsonArray &features)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("FeatureCollection")},
                                     {QStringLiteral("features"), features}})
        .toJson(QJsonDocument::Indented);
}

QJsonArray position(const QVariant &lon, const QVariant &lat)
{
    return QJsonArray{lon.toString().toDouble(), lat.toString().toDouble()};
}

QByteArray locationsGeoJson(AnalysisStore &store)
{
    const StoreTable &t = storeTable(QStringLiteral("Locations"));
    const int lat = columnIndex(t, QStringLiteral("Latitude"));
    const int lon = columnIndex(t, QStringLiteral("Longitude"));
    QJsonArray features;
    for (const StoreRow &r : store.readTable(t)) {
        if (r[lat].isNull() || r[lon].isNull())
            continue;
        features.append(feature(
            QJsonObject{{QStringLiteral("type"), QStringLiteral("Point")},
                        {QStringLiteral("coordinates"), position(r[lon], r[lat])}},
            properties(t, r,
                       {HouseholdColumn, QStringLiteral("Location_ID"),
                        QStringLiteral("Location_Description"),
                        QStringLiteral("Shorthand_Loc_Desc"), QStringLiteral("Location_Type_Id"),
                        QStringLiteral("Location_Street"), QStringLiteral("Location_City")})));
    }
    return collection(features);
}

QByteArray tracksGeoJson(AnalysisStore &store)
{
    // A trip's points carry its track key: 1000 x vehicle + trip number.
    const StoreTable &trips = storeTable(QStringLiteral("GPS_Trips"));
    QHash<QPair<qint64, qint64>, StoreRow> tripByKey;
    for (const StoreRow &r : store.readTable(trips)) {
        const qint64 key =
            r[columnIndex(trips, QStringLiteral("Vehicle_ID"))].toString().toLongLong() * 1000 +
            r[columnIndex(trips, QStringLiteral("Trip_ID"))].toString().toLongLong();
        tripByKey.insert({r[0].toString().toLongLong(), key}, r);
    }
    const StoreTable &t = storeTable(QStringLiteral("GPS_Tracking_Data"));
    const int time = columnIndex(t, QStringLiteral("GPS_Time"));
    const int lat = columnIndex(t, QStringLiteral("Latitude"));
    const int lon = columnIndex(t, QStringLiteral("Longitude"));
    QList<StoreRow> points = store.readTable(t);
    // Household, track key, then time: the points of each trip in the order recorded.
    QMap<QPair<qint64, qint64>, QMap<QString, QJsonArray>> tracks;
    for (const StoreRow &r : points) {
        if (r[lat].isNull() || r[lon].isNull())
            continue;
        QJsonArray &sameTime =
            tracks[{r[0].toString().toLongLong(),
                    r[columnIndex(t, QStringLiteral("Trip_ID"))].toString().toLongLong()}]
                  [r[time].toString()];
        sameTime.append(position(r[lon], r[lat]));
    }
    QJsonArray features;
    for (auto it = tracks.begin(); it != tracks.end(); ++it) {
        QJsonArray line;
        for (const QJsonArray &same : it.value())
            for (const QJsonValue &p : same)
                line.append(p);
        QJsonObject props{{HouseholdColumn, it.key().first},
                          {QStringLiteral("Track_Key"), it.key().second}};
        const auto trip = tripByKey.constFind(it.key());
        if (trip != tripByKey.constEnd()) {
            const QJsonObject more =
                properties(trips, *trip,
                           {QStringLiteral("Vehicle_ID"), QStringLiteral("Trip_ID"),
                            QStringLiteral("Trace_ID"), QStringLiteral("Start_Time"),
                            QStringLiteral("End_Time")});
            for (auto m = more.begin(); m != more.end(); ++m)
                props.insert(m.key(), m.value());
        }
        const QJsonObject geometry =
            line.size() == 1 ? QJsonObject{{QStringLiteral("type"), QStringLiteral("Point")},
                                           {QStringLiteral("coordinates"), line.first()}}
                             : QJsonObject{{QStringLiteral("type"), QStringLiteral("LineString")},
                                           {QStringLiteral("coordinates"), line}};
        features.append(feature(geometry, props));
    }
    return collection(features);
}

} // namespace

QVariant exportValue(const QVariant &value, StoreKind kind)
{
    if (kind == StoreKind::DateTime && !value.isNull())
        return value.toString().replace(10, 1, QLatin1Char('T'));
    return value;
}

QStringList exportStore(AnalysisStore &store, const QString &dir)
{
    if (!QDir().mkpath(dir))
        throw AdminError(QStringLiteral("Could not make the folder %1.").arg(dir));
    QStringList written;
    for (const StoreTable &t : storeTables()) {
        QStringList names{HouseholdColumn};
        for (const StoreColumn &c : t.columns)
            names.append(c.name);
        QString text = csvLine(names);
        for (const StoreRow &r : store.readTable(t)) {
            QList<QVariant> fields{r[0]};
            for (qsizetype i = 0; i < t.columns.size(); ++i)
                fields.append(exportValue(r[i + 1], t.columns[i].kind));
            text += csvLine(fields);
        }
        const QString path = QDir(dir).filePath(t.name + QStringLiteral(".csv"));
        writeFile(path, text.toUtf8());
        written.append(path);
    }
    const QString locations = QDir(dir).filePath(QStringLiteral("Locations.geojson"));
    writeFile(locations, locationsGeoJson(store));
    const QString tracks = QDir(dir).filePath(QStringLiteral("GPS_Tracks.geojson"));
    writeFile(tracks, tracksGeoJson(store));
    return written << locations << tracks;
}

} // namespace vanto::admin
