/*
 * Runs one byte string through the trips import and the points import, then through the points
 * import again in pieces, and aborts when the two point results disagree. It needs an installed
 * data-access object with an open connection. Trips and the points of trip 1001 stay behind for
 * the caller to delete.
 */
#include "GpsFuzzInput.h"

#include "database/DEVanto.h"
#include "gps/GpsImport.h"

#include <QByteArray>
#include <cstdlib>

namespace {

qint64 count(const char *sql)
{
    vanto::Statement st(vanto::DEVanto::instance().ConnectionVanto(), QString::fromLatin1(sql));
    return st.step() ? st.raw(0).toLongLong() : -1;
}

} // namespace

void gpsFuzzOneInput(const uint8_t *data, size_t size)
{
    // Wraps the caller's bytes without copying them.
    const QByteArray xml =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    vanto::ImportGpsTravel(xml);
    const qint64 whole = vanto::ImportTripPoints(1001, 1, xml);

    // The same answer arriving in pieces (their size taken from its first
    // byte) reads the same, under another key that is removed again.
    const size_t piece = size ? 1 + data[0] % 61 : 1;
    vanto::TripPointsImport streamed(1002, 1);
    // A first byte of 100 gives pieces of 1 + 39 = 40 bytes; qMin shortens the last one.
    for (size_t at = 0; at < size; at += piece)
        if (!streamed.feed(xml.constData() + at, qint64(qMin(piece, size - at))))
            break;
    const qint64 inPieces = streamed.finish();
    if (inPieces != whole ||
        count("SELECT COUNT(*) FROM (SELECT GPS_Time, Latitude, Longitude, Speed FROM "
              "GPS_Tracking_Data WHERE Trip_ID = 1001 EXCEPT SELECT GPS_Time, Latitude, "
              "Longitude, Speed FROM GPS_Tracking_Data WHERE Trip_ID = 1002)") != 0)
        std::abort();
    vanto::DEVanto::instance().ConnectionVanto().exec(
        QStringLiteral("DELETE FROM GPS_Tracking_Data WHERE Trip_ID = 1002"));
}
