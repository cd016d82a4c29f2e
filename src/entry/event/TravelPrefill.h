#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace vanto::entry {

// A trip recorded by the GPS unit that the Activity Information dialog turns
// into a travel: its mode, vehicle, start and duration.
struct TravelPrefill
{
    int ModeId = 4;           // the catalogue's "Car": a household vehicle
    QVariant VehicleId;       // Null counts as 0
    QDateTime Start;          // invalid when the trip has no start
    int DurationMinutes = -1; // negative when unknown
};

// Where the dialog learns of a trip to add. The daily calendar's trips list
// installs it; without it no dialog is prefilled.
struct GpsTripSource
{
    // The trip the next dialog is opened for, if one is waiting.
    std::function<std::optional<TravelPrefill>()> pendingTrip;
    // The dialog closed (saved or cancelled): the trip is no longer waiting.
    std::function<void()> clearPendingTrip;
};

GpsTripSource &gpsTripSource();

} // namespace vanto::entry
