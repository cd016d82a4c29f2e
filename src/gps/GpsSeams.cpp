#include "GpsSeams.h"

#include "GpsText.h"
#include "util/Prompter.h"
#include "util/Seam.h"

namespace vanto {

namespace {

Seam<ShowTripOnMapSeam> &showSeam()
{
    static Seam<ShowTripOnMapSeam> seam;
    return seam;
}

} // namespace

namespace {

constexpr int GridSeconds = 5 * 60;

// The time on the five-minute grid at or before t.
QDateTime gridBefore(const QDateTime &t)
{
    const int ms = t.time().msecsSinceStartOfDay();
    return t.addMSecs(-qint64(ms % (GridSeconds * 1000)));
}

// The time on the five-minute grid at or after t.
QDateTime gridAfter(const QDateTime &t)
{
    const int rest = t.time().msecsSinceStartOfDay() % (GridSeconds * 1000);
    return rest == 0 ? t : t.addMSecs(qint64(GridSeconds * 1000 - rest));
}

} // namespace

GpsTripPrefill prefillFromTrip(const GpsTrip &trip)
{
    GpsTripPrefill p;
    p.VehicleId = trip.VehicleId;
    p.TraceId = trip.TraceId;
    // The travel event covers the whole recorded drive on the dialog's
    // five-minute grid: its start rounded down, its end rounded up.
    p.Start = trip.StartTime.isValid() ? gridBefore(trip.StartTime) : trip.StartTime;
    p.End = trip.EndTime.isValid() ? gridAfter(trip.EndTime) : trip.EndTime;
    if (p.Start.isValid() && p.End.isValid())
        p.DurationMinutes = int(qMax<qint64>(0, p.Start.secsTo(p.End) / 60));
    return p;
}

void setShowTripOnMap(ShowTripOnMapSeam seam)
{
    showSeam().install(std::move(seam));
}

bool ShowTripOnMap(const GpsTrip &trip, const TripTrack &track, QWidget *parent,
                   std::function<void()> whenDrawn)
{
    if (const auto &show = showSeam().get())
        return show(trip, track, parent, std::move(whenDrawn));
    msgBox(GpsText::tr("The map is not available in this version of Vanto."), MsgButtons::Ok,
           MsgIcon::Information);
    return false;
}

} // namespace vanto
