#include "GpsSeams.h"

#include "GpsText.h"
#include "util/Prompter.h"

namespace vanto {

namespace {

ShowTripOnMapSeam &showSeam()
{
    static ShowTripOnMapSeam seam;
    return seam;
}

} // namespace

GpsTripPrefill prefillFromTrip(const GpsTrip &trip)
{
    GpsTripPrefill p;
    p.VehicleId = trip.VehicleId;
    p.Start = trip.StartTime;
    p.End = trip.EndTime;
    p.TraceId = trip.TraceId;
    if (trip.StartTime.isValid() && trip.EndTime.isValid())
        p.DurationMinutes = int(qMax<qint64>(0, (trip.StartTime.secsTo(trip.EndTime) + 30) / 60));
    return p;
}

void setShowTripOnMap(ShowTripOnMapSeam seam)
{
    showSeam() = std::move(seam);
}

bool ShowTripOnMap(const GpsTrip &trip, const TripTrack &track, QWidget *parent)
{
    if (showSeam())
        return showSeam()(trip, track, parent);
    msgBox(gpsTr("The map is not available in this version of Vanto."), MsgButtons::Ok,
           MsgIcon::Information);
    return false;
}

} // namespace vanto
