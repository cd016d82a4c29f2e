/*
 * Runs one day's trip fetch from login to the trips window. With a login, the answer is imported
 * first and the stored trips are queried afterwards, so the list shows what the import stored. The
 * log, the status display and the client's log callback last until the function returns, including
 * while the window is open.
 */
#include "ShowGpsData.h"

#include "GpsClient.h"
#include "GpsDay.h"
#include "GpsText.h"
#include "WindowGpsStatus.h"
#include "database/DEVanto.h"
#include "frmDialogShowTrips.h"
#include "schedule/HouseholdContext.h"
#include "util/LogFile.h"
#include "util/Prompter.h"
#include "windowkit/ModalRunner.h"

namespace vanto {

QString GpsLogPath()
{
    return LogFile::besideSurvey(DEVanto::instance().databasePath());
}

void ShowGpsData(const QDate &day, QWidget *parent, const AddGpsTripCallback &addTrip)
{
    // A new log for each fetch; a line never holds the password.
    LogFile log(GpsLogPath(), LogFile::Mode::Fresh);
    log.setSecrets([] { return QStringList{GpsClient::instance().GpsPassword()}; });
    GpsClient &client = GpsClient::instance();
    ScopedGpsStatus status(parent);
    client.setExchangeLog([&log](const QByteArray &answer) { log.write(answer); });
    // The client outlives this call, and its callback holds a reference to the local log. Declared
    // after log, this guard is destroyed before it, so the callback is removed while the log still
    // exists, on an early return too.
    struct LogOff
    {
        GpsClient &c;
        ~LogOff() { c.setExchangeLog({}); }
    } logOff{client};

    const qint16 group = household().CurrentGroupId;
    if (client.EnsureLoggedIn()) {
        log.write(QStringLiteral("Login Succeed!"));
        const QString path = GpsTripsPath(day, GpsUnitList(group));
        log.write(path);
        const QByteArray answer = client.GpsServerGet(path);
        log.write(answer);
        ImportGpsTravel(answer);
    } else {
        log.write(QStringLiteral("Login Failed!"));
    }

    // Reached after a failed login as well: trips stored earlier are still listed.
    DEVanto &db = DEVanto::instance();
    Recordset &trips = db.command(QStringLiteral("sqlGPS_Trips"));
    const QString query = GpsTripsQuery(group, day);
    db.ReopenCommand(trips, query);
    log.write(query);
    trips.requery();
    if (trips.recordCount() == 0) {
        msgBox(GpsText::tr("No records were found."), MsgButtons::Ok, MsgIcon::Information,
               GpsText::tr("No records"));
        return;
    }
    frmDialogShowTrips dialog(trips, addTrip, parent);
    dialog.load();
    ShowModal(dialog);
}

} // namespace vanto
