#include "ShowGpsData.h"

#include "GpsClient.h"
#include "GpsDay.h"
#include "GpsText.h"
#include "WindowGpsStatus.h"
#include "database/DEVanto.h"
#include "frmDialogShowTrips.h"
#include "schedule/HouseholdContext.h"
#include "shell/ShellHooks.h"
#include "util/LogFile.h"
#include "util/Prompter.h"

#include <QUrl>

namespace vanto {

namespace {

// log.txt for one run of the handler; a line never holds the password.
class ExchangeLog
{
public:
    ExchangeLog() : m_log(GpsLogPath(), LogFile::Start::Anew) {}

    void write(QByteArray text)
    {
        if (!m_log.isOpen())
            return;
        const QString pw = GpsClient::instance().GpsPassword();
        if (!pw.isEmpty()) {
            for (const QByteArray &form :
                 {pw.toUtf8(), QUrl::toPercentEncoding(pw), pw.toUtf8().toPercentEncoding()})
                text.replace(form, QByteArrayLiteral("********"));
        }
        m_log.write(text);
    }
    void write(const QString &text) { write(text.toUtf8()); }

private:
    // Without a log the fetch still runs: the log is for the staff.
    LogFile m_log;
};

} // namespace

QString GpsLogPath()
{
    return LogPathBeside(DEVanto::instance().databasePath());
}

void ShowGpsData(const QDate &day, QWidget *parent, const AddGpsTripCallback &addTrip)
{
    ExchangeLog log;
    GpsClient &client = GpsClient::instance();
    ScopedGpsStatus status(parent);
    client.setExchangeLog([&log](const QByteArray &answer) { log.write(answer); });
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

    DEVanto &db = DEVanto::instance();
    Recordset &trips = db.command(QStringLiteral("sqlGPS_Trips"));
    const QString query = GpsTripsQuery(group, day);
    db.ReopenCommand(trips, query);
    log.write(query);
    trips.requery();
    if (trips.recordCount() == 0) {
        msgBox(gpsTr("No records were found."), MsgButtons::Ok, MsgIcon::Information,
               gpsTr("No records"));
        return;
    }
    frmDialogShowTrips dialog(trips, addTrip, parent);
    dialog.load();
    ShowModal(dialog);
}

} // namespace vanto
