#include "ProgramWiring.h"

#include "finalize/frmDialogFinalize.h"
#include "gps/GpsClient.h"
#include "gps/ShowGpsData.h"
#include "gps/frmEDCU.h"
#include "weekly/CalendarHooks.h"
#include "windowkit/ModalRunner.h"

#include <DailyView.h>
#include <QPointer>
#include <optional>

namespace vanto {

namespace {

// The trip "Add This Trip" hands to the next Activity Information dialog,
// and the daily calendar whose lAddGPSTrip says it is wanted.
struct WaitingTrip
{
    std::optional<entry::TravelPrefill> trip;
    QPointer<frmDialogFinalize> window;
};

WaitingTrip &waiting()
{
    static WaitingTrip w;
    return w;
}

void clearWaitingTrip()
{
    WaitingTrip &w = waiting();
    if (w.window)
        w.window->setProperty("lAddGPSTrip", false);
    w.trip.reset();
    w.window.clear();
}

std::optional<entry::TravelPrefill> waitingTrip()
{
    const WaitingTrip &w = waiting();
    if (!w.trip || !w.window || !w.window->property("lAddGPSTrip").toBool())
        return std::nullopt;
    return w.trip;
}

entry::TravelPrefill toEventPrefill(const GpsTripPrefill &trip)
{
    entry::TravelPrefill p; // mode "Car": the household's own vehicle
    p.VehicleId = trip.VehicleId;
    p.Start = trip.Start;
    // Start and end are on the dialog's grid already, covering the drive.
    if (trip.Start.isValid() && trip.End.isValid())
        p.DurationMinutes = trip.DurationMinutes;
    return p;
}

// "Add This Trip": the daily calendar's own "Add Travel", with the trip
// waiting for the dialog it opens. Trips only go into the final schedule, so
// the final view becomes the current one first: the member cannot click it
// while the modal trips list is open. Whatever the dialog did (saved or
// cancelled) the trip waits no longer, so a later "Add Travel" is not filled
// from it.
void addTrip(frmDialogFinalize &window, const GpsTripPrefill &trip)
{
    WaitingTrip &w = waiting();
    w.trip = toEventPrefill(trip);
    w.window = &window;
    window.setProperty("lAddGPSTrip", true);
    if (window.CurrentDayView() != window.DailyViewFinal)
        window.MarkCurrentView(window.DailyViewFinal);
    window.MenuAddTravel->trigger();
    clearWaitingTrip();
}

void showGpsData(frmDialogFinalize &window)
{
    QPointer<frmDialogFinalize> owner(&window);
    vanto::ShowGpsData(window.DailyViewFinal->ActivityDate(), &window,
                       [owner](const GpsTripPrefill &trip) {
                           if (owner)
                               addTrip(*owner, trip);
                       });
}

// The daily calendar has asked its question already.
void showEdcuInfo(QWidget *owner)
{
    frmEDCU dialog(owner);
    dialog.load();
    ShowModal(dialog);
}

} // namespace

ProgramWiring::ProgramWiring()
    : m_finalize(finalize::finalizeHooks()), m_tripSource(entry::gpsTripSource()),
      m_gpsLogout(weekly::calendarHooks().gpsLogout)
{
    finalize::finalizeHooks().showGpsData = showGpsData;
    finalize::finalizeHooks().showEdcuInfo = showEdcuInfo;
    entry::gpsTripSource().pendingTrip = waitingTrip;
    entry::gpsTripSource().clearPendingTrip = clearWaitingTrip;
    weekly::calendarHooks().gpsLogout = [] { GpsClient::instance().LogoutAtExit(); };
}

ProgramWiring::~ProgramWiring()
{
    clearWaitingTrip();
    finalize::finalizeHooks() = m_finalize;
    entry::gpsTripSource() = m_tripSource;
    weekly::calendarHooks().gpsLogout = m_gpsLogout;
}

} // namespace vanto
