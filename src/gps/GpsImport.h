#pragma once

#include "GpsBodySink.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

namespace vanto {

class Recordset;

// One row of GPS_Trips as the trips list and the map need it.
struct GpsTrip
{
    qint16 GroupId = 0;
    qint32 VehicleId = 0;
    qint32 TripId = 0;
    qint32 TraceId = 0;
    QDateTime StartTime; // local time
    QDateTime EndTime;
    double StartLat = 0, StartLon = 0, StartSpeed = 0;
    double EndLat = 0, EndLon = 0, EndSpeed = 0;
};

// The trip at the current row of a result set over GPS_Trips.
GpsTrip tripFromRecord(const Recordset &rs);

// The key of a trip's points in GPS_Tracking_Data.
inline qint64 trackKey(qint32 vehicleId, qint32 tripId)
{
    return 1000 * qint64(vehicleId) + tripId;
}

// Adds the new traces of a trips answer to GPS_Trips for the current
// household, in one transaction. Returns the number of trips added, -1 when
// the answer could not be read (every problem is told in a message box).
int ImportGpsTravel(const QByteArray &xmlText);

// Adds the points of trace traceId in a points answer to GPS_Tracking_Data
// under trackKey, in one transaction. Returns the number of points added, -1
// when the answer could not be read.
qint64 ImportTripPoints(qint64 trackKey, qint32 traceId, const QByteArray &xmlText);

// The same import taking the answer as it arrives, so that it is never held
// whole: the points are stored in batches in one transaction, kept only when
// the whole answer has been read.
class TripPointsImport
{
public:
    TripPointsImport(qint64 trackKey, qint32 traceId);
    ~TripPointsImport();
    TripPointsImport(const TripPointsImport &) = delete;
    TripPointsImport &operator=(const TripPointsImport &) = delete;

    // The next bytes; false: the answer is unreadable, nothing more wanted.
    bool feed(const char *data, qint64 size);
    // What arrived was not the answer (the request failed): start again as
    // with no bytes at all.
    void restart();
    // The answer is complete: the boxes and the result of ImportTripPoints.
    qint64 finish();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

struct TrackPoint
{
    QDateTime Time; // UTC
    double Lat = 0, Lon = 0, Speed = 0;
};

// What the map draws for a trip.
struct TripTrack
{
    QVector<TrackPoint> Points; // empty: only origin and destination are known
    double OriginLon = 0, OriginLat = 0;
    double DestinationLon = 0, DestinationLat = 0;
    QDateTime StartTime, EndTime; // local, for the map's time boxes
    bool NoMovement = false;      // every point's speed is 0: say so after drawing
};

// Sends a request path to the GPS data server and returns the answer's body.
using GpsFetch = std::function<QByteArray(const QString &path)>;
// The same handing the body to sink as it arrives; false when no answer came.
using GpsStreamFetch = std::function<bool(const QString &path, const GpsBodySink &sink)>;

// The trip's stored points, fetched through fetch and stored first when
// there are none; with none after that, the two messages and the origin and
// destination only.
TripTrack LoadTripTrack(const GpsTrip &trip, const GpsFetch &fetch);
TripTrack LoadTripTrack(const GpsTrip &trip, const GpsStreamFetch &fetch);

// The message shown after drawing a track that never moved.
void ShowNoMovementMessage();

} // namespace vanto
