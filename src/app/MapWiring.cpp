/*
 * Installs the two callbacks behind the map windows: one returns a picked location, the other
 * copies a recorded track into a MapTrip and shows it.
 */
#include "MapWiring.h"

#include "entry/EntrySeams.h"
#include "gps/GpsImport.h"
#include "gps/GpsSeams.h"
#include "maps/MapSeams.h"
#include "maps/MapTrip.h"

#include <QApplication>

namespace vanto {

void installMapWindows()
{
    setMapPicker([](const QString &caption) {
        MapPick pick;
        // The callback gets no parent, so the active modal dialog, if any, is passed; no choice
        // means Aborted.
        pick.Aborted = !PickLocationOnMap(caption, pick.Longitude, pick.Latitude,
                                          QApplication::activeModalWidget())
                            .Chosen;
        return pick;
    });
    // The GpsTrip is ignored: points, times and both ends come from the track.
    setShowTripOnMap([](const GpsTrip &, const TripTrack &track, QWidget *parent,
                        std::function<void()> whenDrawn) {
        MapTrip trip;
        trip.whenDrawn = std::move(whenDrawn);
        for (const TrackPoint &p : track.Points)
            trip.points.append({p.Time, p.Lon, p.Lat});
        trip.startTime = track.StartTime;
        trip.endTime = track.EndTime;
        trip.startLongitude = track.OriginLon;
        trip.startLatitude = track.OriginLat;
        trip.endLongitude = track.DestinationLon;
        trip.endLatitude = track.DestinationLat;
        return ShowTripMap(trip, parent);
    });
}

} // namespace vanto
