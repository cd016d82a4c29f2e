/*
 * Runs the two map windows modally on behalf of callers that deal in plain values, and writes a
 * picked point into its location's row. Both openers load the map first and leave before
 * ShowModal() when that fails.
 */
#include "MapSeams.h"

#include "database/Sqlite.h"
#include "frmGPSTracking.h"
#include "frmImage.h"
#include "windowkit/ModalRunner.h"

#include <QLabel>

namespace vanto {

bool PickLocationOnMap(const QString &caption, double &longitude, double &latitude, QWidget *parent)
{
    frmImage map(parent);
    map.LabelLocation->setText(caption);
    MapCancelled = false;
    if (!map.loadMap())
        return false;
    ShowModal(map);
    if (MapCancelled || map.result() != QDialog::Accepted)
        return false;
    // The caller's coordinates are written only on this path, so an aborted pick leaves them as
    // they were.
    longitude = map.Longitude;
    latitude = map.Latitude;
    return true;
}

void StoreLocationPoint(Connection &db, qint64 locationId, double longitude, double latitude)
{
    Statement st(db, QStringLiteral("UPDATE Locations SET Longitude = ?, Latitude = ? "
                                    "WHERE Location_ID = ?"));
    st.bind(1, longitude).bind(2, latitude).bind(3, locationId);
    st.run();
}

bool ShowTripMap(const MapTrip &trip, QWidget *parent)
{
    frmGPSTracking map(parent);
    if (!map.loadMap())
        return false;
    map.ShowTrack(trip);
    ShowModal(map);
    return true;
}

} // namespace vanto
