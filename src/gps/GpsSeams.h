#pragma once

#include "GpsImport.h"

#include <QDateTime>
#include <functional>

class QWidget;

namespace vanto {

// What the Activity Information dialog takes from a recorded trip to fill a
// new travel event.
struct GpsTripPrefill
{
    qint32 ModeId = 4; // "Car": a household vehicle
    qint32 VehicleId = 0;
    QDateTime Start;         // local, on the five-minute grid at or before the recorded start
    QDateTime End;           // on the grid at or after the recorded end
    int DurationMinutes = 0; // from Start to End
    qint32 TraceId = 0;
};

GpsTripPrefill prefillFromTrip(const GpsTrip &trip);

// "Add This Trip": the daily calendar adds a travel event from the values.
using AddGpsTripCallback = std::function<void(const GpsTripPrefill &prefill)>;

// "Show This Trip": draws a loaded track on the map, modally, owned by
// parent, and runs whenDrawn (when set) once the track is on the screen,
// while the map stays open; returns whether it was drawn. Until the map
// windows install one, a message says the map is not available.
using ShowTripOnMapSeam = std::function<bool(const GpsTrip &trip, const TripTrack &track,
                                             QWidget *parent, std::function<void()> whenDrawn)>;
void setShowTripOnMap(ShowTripOnMapSeam seam);
bool ShowTripOnMap(const GpsTrip &trip, const TripTrack &track, QWidget *parent,
                   std::function<void()> whenDrawn = {});

} // namespace vanto
