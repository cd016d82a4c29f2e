#pragma once

#include "MapTrip.h"

#include <QString>

class QWidget;

namespace vanto {

class Connection;

// How the location dialog's map ended.
struct PickedOnMap
{
    // The member confirmed a point.
    bool Chosen = false;
    // The member left the map with its last button or the close box.
    bool Cancelled = false;
    explicit operator bool() const { return Chosen; }
};

// The location dialog's "Go To Map": shows the map with `caption` as the
// location's line ("Indicate the location of ..."), and gives back the
// confirmed point. Not chosen when the member aborted or the map could not
// be opened (then the member was told where the map belongs).
PickedOnMap PickLocationOnMap(const QString &caption, double &longitude, double &latitude,
                              QWidget *parent = nullptr);

// Stores a picked point in a location's row.
void StoreLocationPoint(Connection &db, qint64 locationId, double longitude, double latitude);

// The trips list's "Show This Trip": shows the trip on the tracking map,
// modally. False when the map could not be opened (the member was told).
bool ShowTripMap(const MapTrip &trip, QWidget *parent = nullptr);

} // namespace vanto
