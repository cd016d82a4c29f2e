/*
 * Follows recorded GPS trips from a local data server through the finalize window into the
 * database, using the program's own wiring and dialogs. Clicking Show Trips logs in, fetches and
 * stores the trips and opens the trip list; adding a trip there leads to the travel dialog, whose
 * OK writes it to the final schedule. The fixture's modal runner calls onTrips or onEvent in place
 * of a user, so a test sets those handlers first, clicks, and then checks what they recorded.
 * Other tests cover a stopped server and the EDCU dialog.
 */
#include "Controls.h"
#include "GpsFixture.h"
#include "GpsServerProcess.h"
#include "ProgramParts.h"
#include "QtPrinters.h"

#include "admin/DemoFolder.h"
#include "app/ProgramWiring.h"
#include "database/DEVanto.h"
#include "database/Sqlite.h"
#include "entry/event/ShowEventDialog.h"
#include "entry/event/frmDialogEvent.h"
#include "finalize/frmDialogFinalize.h"
#include "gps/GpsClient.h"
#include "gps/ShowGpsData.h"
#include "gps/frmDialogShowTrips.h"
#include "gps/frmEDCU.h"
#include "schedule/DecisionQuestions.h"
#include "schedule/HouseholdContext.h"
#include "util/Clock.h"
#include "weekly/CalendarHooks.h"
#include "windowkit/ModalRunner.h"

#include <DailyView.h>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QuivaEvent.h>
#include <memory>
#include <optional>

using namespace vanto;

namespace {

// A combo that is not found gives an empty text, so the comparison in the test fails with a
// readable difference instead of a crash.
QString shown(const QObject *dlg, const char *combo)
{
    const QComboBox *c = findControl<QComboBox>(dlg, combo);
    return c ? c->currentText() : QString();
}

// Stands in for the dialogs that ask decision questions: it notes the three numbers of each one
// and answers true, so a flow goes on without a user.
struct RecordingQuestions : DecisionQuestions
{
    QStringList asked;
    bool AskDecisionQuestion(int q, int e, int s) override
    {
        asked << QString("%1:%2:%3").arg(q).arg(e).arg(s);
        return true;
    }
};

// The demo's mid-week household 103 on Wednesday 16 May 2029 at 20:00, its
// member Daniel finalizing yesterday (Tuesday) with the program's wiring,
// the real Activity Information dialog and the demo's GPS data server.
class GpsTripFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Wednesday of the demo week, which makes Tuesday, day 2, the day before.
        Clock::set(QDateTime(QDate(2029, 5, 16), QTime(20, 0)));
        const admin::DemoFolder demo = admin::makeDemoFolder(dir.path());
        QFile data(demo.gpsDataPath);
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        // Started on the demo's own trip data, before its address is put into the client's
        // settings below.
        server.emplace(QJsonDocument::fromJson(data.readAll()).object());

        db = std::make_unique<DEVanto>(demo.databasePath);
        DEVanto::setInstance(db.get());
        db->openConnection();
        HouseholdContext &h = household();
        h.CurrentGroupId = 103;
        h.CurrentPersonId = 1;
        h.CurrentPersonName = "Daniel Okafor";
        h.WeekBeginDate = QDate(2029, 5, 14);
        db->LoadGroupData(103, 1);

        GpsSettings s;
        s.address = server->address();
        s.timeoutMs = 3000;
        GpsClient::instance().setSettings(s);

        setEventDialog(&eventDialog);
        setDecisionQuestions(&questions);
        // Runs in place of a modal dialog's own loop. The handler acts on the dialog directly, and
        // its click on OK or Cancel sets the result returned here. With no handler set the dialog
        // comes straight back with result 0, QDialog's initial value.
        setModalRunner([this](QDialog &d) {
            // The class name includes its namespaces, as in "vanto::entry::frmDialogEvent", and
            // the order shows which dialog opened first.
            opened << d.metaObject()->className();
            if (auto *trips = qobject_cast<frmDialogShowTrips *>(&d)) {
                // Calling an empty std::function throws, so a test may leave out the handler it
                // doesn't need.
                if (onTrips)
                    onTrips(*trips);
            } else if (auto *event = qobject_cast<entry::frmDialogEvent *>(&d)) {
                if (onEvent)
                    onEvent(*event);
            }
            return d.result();
        });

        window = std::make_unique<frmDialogFinalize>();
        // Set before Load, which fills the window for this day.
        window->CurDay = 2;
        window->Load();
        window->show();
    }

    // The window goes first, since it works on the database. Handlers may hold references to
    // locals of a finished test, so nothing here may open a dialog.
    void TearDown() override
    {
        window.reset();
        db.reset();
    }

    // Gives the first column of the first row, or an invalid QVariant when the query has no row.
    QVariant scalar(const QString &sql)
    {
        Statement st(db->ConnectionVanto(), sql);
        return st.step() ? st.raw(0) : QVariant();
    }

    // One line for all stored trips, ordered by vehicle and start, so that two states can be
    // compared as text. One trip reads "10301/1 2029-05-15 07:49:00-2029-05-15 08:03:08 #103003".
    QString gpsTrips()
    {
        return scalar("SELECT group_concat(x, ', ') FROM (SELECT Vehicle_ID || '/' || Trip_ID || "
                      "' ' || Start_Time || '-' || End_Time || ' #' || Trace_ID AS x FROM "
                      "GPS_Trips WHERE Group_ID = 103 ORDER BY Vehicle_ID, Start_Time)")
            .toString();
    }

    // The trips the list shows, start - end.
    static QStringList listed(frmDialogShowTrips &w)
    {
        QStringList out;
        const QAbstractItemModel *m = w.DataGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 3).data().toString() + " - " + m->index(r, 4).data().toString();
        return out;
    }

    QStringList messages() const { return prompts.shownTexts(); }

    // First, so it is taken before anything is set and put back last.
    ProgramParts parts;
    // Refers into parts and must therefore be declared after it.
    ScriptedPrompter &prompts = parts.prompts;
    GpsParts gps;
    ProgramWiring wiring;
    // Declared before the server and the database, so the folder is removed only after both are
    // gone.
    QTemporaryDir dir;
    // Optional, so that a test can stop the server with reset() while the rest goes on.
    std::optional<GpsServerProcess> server;
    std::unique_ptr<DEVanto> db;
    entry::ActivityInformationDialog eventDialog;
    RecordingQuestions questions;
    std::unique_ptr<frmDialogFinalize> window;
    QStringList opened;
    std::function<void(frmDialogShowTrips &)> onTrips;
    std::function<void(entry::frmDialogEvent &)> onEvent;
};

TEST_F(GpsTripFlowTest, YesterdaysRecordedTripBecomesAFinalTravel)
{
    // Taken before the trip is added, to show later that the view gained exactly one event.
    const int finalBefore = window->DailyViewFinal->Count();
    QStringList trips, seen;
    QString statusAfterFetch;
    onTrips = [&](frmDialogShowTrips &w) {
        trips = listed(w);
        // Read while the trip list is open, that is, once the fetch is over.
        statusAfterFetch = findControl<QLabel>(window->StatusBar1, "Panel1")->text();
        // The drive home.
        w.DataGrid1->setCurrentIndex(w.DataGrid1->model()->index(1, 0));
        w.cmdAddTrip->click();
        w.cmdQuit->click();
    };
    onEvent = [&](entry::frmDialogEvent &d) {
        seen << d.windowTitle() << (window->lAddGPSTrip ? "waiting" : "not waiting")
             << shown(&d, "DataComboTravelMode") << shown(&d, "ComboVehicle")
             << shown(&d, "ComboDay")
             << shown(&d, "ComboTravelHr") + ":" + shown(&d, "ComboTravelMin") +
                    (d.OptionTravelPM->isChecked() ? " PM" : " AM")
             << shown(&d, "ComboTravelDurationHr") + "h" + shown(&d, "ComboTravelDurationMin");
        // The recorded trip gives times and vehicle; the two places are entered here, and the
        // query below finds the new row by its origin.
        findControl<QLineEdit>(&d, "txtOrigin")->setText("College");
        findControl<QLineEdit>(&d, "txtDestination")->setText("Home");
        d.OKButton->click();
    };

    // Both dialogs run inside this click, so the handlers' results are complete when it returns.
    window->cmdShowTrips->click();

    // The drives along the map's roads, inside the planned trips.
    EXPECT_EQ(trips, QStringList({"5/15/2029 7:49:00 AM - 5/15/2029 8:03:08 AM",
                                  "5/15/2029 5:02:00 PM - 5/15/2029 5:17:22 PM"}));
    EXPECT_EQ(statusAfterFetch, "Ready");
    // 5:02:00 to 5:17:22 PM on the grid: 5:00 PM for 20 minutes.
    EXPECT_EQ(seen, QStringList({"Travel Information", "waiting", "Car", "Ford-Focus", "Tuesday",
                                 "5:00 PM", "-h20"}));
    EXPECT_FALSE(window->lAddGPSTrip) << "cleared when the dialog closed";
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(opened, QStringList({"vanto::frmDialogShowTrips", "vanto::entry::frmDialogEvent"}));

    // Status F and day 2 are joined without a space and read "F2". Start and duration are the
    // rounded values the dialog showed, not the recorded ones.
    EXPECT_EQ(scalar("SELECT Event_Type || ' ' || Activity_Status || Day || ' ' || Mode_Id || ' ' "
                     "|| Vehicle_ID || ' ' || Start || ' ' || Duration || ' ' || Origin || '-' "
                     "|| Destination FROM Schedule WHERE Group_ID = 103 AND Current = 1 AND "
                     "Origin = 'College'"),
              QVariant("T F2 4 10301 17:00:00 20 College-Home"));
    EXPECT_EQ(window->DailyViewFinal->Count(), finalBefore + 1) << "the final schedule reloaded";
    // The trip table keeps the recorded times to the second, although the schedule got 17:00 and
    // 20 minutes for the second trip.
    EXPECT_EQ(gpsTrips(), "10301/1 2029-05-15 07:49:00-2029-05-15 08:03:08 #103003, "
                          "10301/2 2029-05-15 17:02:00-2029-05-15 17:17:22 #103004");

    // The exchange is logged beside the survey file, without the password.
    QFile log(GpsLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    // The data request follows directly on the login. Its date has no leading zeros, and %20 is
    // the encoded space before the time.
    EXPECT_TRUE(logged.contains("Login Succeed!\n/EDCUdata.pl?op=rawdata&utcstart=2029-5-15%20"))
        << logged.left(200).toStdString();
    EXPECT_FALSE(logged.contains("demo-103"));

    // The same day again: no second login; the trips are not stored twice.
    onTrips = [](frmDialogShowTrips &w) { w.cmdQuit->click(); };
    // The menu item takes the same path as the button. The new handler only closes the list, so no
    // second travel is added.
    window->mnuShowGPSData->trigger();
    EXPECT_EQ(server->paths().filter("op=userlogin").size(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GPS_Trips"), QVariant(2));

    // File / Exit of the weekly calendar logs out of the run's login.
    ASSERT_TRUE(bool(weekly::calendarHooks().gpsLogout));
    weekly::calendarHooks().gpsLogout();
    EXPECT_EQ(server->paths().last(), "/users.pl?op=userclose");
}

// "Add This Trip" after the member last clicked another view: trips only go
// into the final schedule, so it makes the final view current and opens the
// trip there. The trip does not wait for the next "Add Travel".
TEST_F(GpsTripFlowTest, AddThisTripWorksWhicheverViewWasClickedLast)
{
    // Both views that trips cannot go into are tried in turn; the travel dialog is cancelled in
    // each pass, so the second starts from the same schedule.
    for (DailyView *clicked : {window->DailyViewToday, window->DailyViewAnyDay}) {
        SCOPED_TRACE(clicked->objectName().toStdString());
        // The member clicks the first event of the view.
        QuivaEvent *block = nullptr;
        // findChildren promises no order from top to bottom, so the visible block with the
        // smallest y is taken as the first event.
        for (QuivaEvent *b : clicked->findChildren<QuivaEvent *>())
            if (b->isVisible() && (!block || b->y() < block->y()))
                block = b;
        ASSERT_NE(block, nullptr);
        QTest::mouseClick(block, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_EQ(window->CurrentDayView(), clicked);

        QStringList seen;
        onTrips = [](frmDialogShowTrips &w) {
            // A full mouse press and release at the button's centre, which passes through the
            // widget's event handling as a user's click does.
            QTest::mouseClick(w.cmdAddTrip, Qt::LeftButton, {}, w.cmdAddTrip->rect().center());
            QTest::mouseClick(w.cmdQuit, Qt::LeftButton, {}, w.cmdQuit->rect().center());
        };
        onEvent = [&](entry::frmDialogEvent &d) {
            seen << (window->lAddGPSTrip ? "waiting" : "not waiting")
                 << shown(&d, "DataComboTravelMode") << shown(&d, "ComboDay");
            QTest::mouseClick(d.CancelButton, Qt::LeftButton, {}, d.CancelButton->rect().center());
        };
        prompts.clear();
        QTest::mouseClick(window->cmdShowTrips, Qt::LeftButton, {},
                          window->cmdShowTrips->rect().center());
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(seen, QStringList({"waiting", "Car", "Tuesday"}));
        EXPECT_EQ(window->CurrentDayView(), window->DailyViewFinal);
        // Cancelling has to clear the waiting trip just as OK does; otherwise the next new travel
        // would be filled from it.
        EXPECT_FALSE(window->lAddGPSTrip);
    }

    QString mode;
    // Replaces the handler of the loop, which refers to a list that no longer exists.
    onEvent = [&](entry::frmDialogEvent &d) {
        mode = shown(&d, "DataComboTravelMode");
        d.CancelButton->click();
    };
    window->MenuAddTravel->trigger();
    EXPECT_EQ(mode, "Car (driver)") << "a plain new travel, not the trip";
}

// The server stops: the stored trips are still listed and kept, with the
// messages of a failed fetch and, in a new run, of a failed login.
TEST_F(GpsTripFlowTest, WithTheServerStoppedTheStoredTripsStay)
{
    // Gains one entry each time the trip list opens, so it also shows that the list still opens
    // after a failure.
    QList<QStringList> lists;
    onTrips = [&](frmDialogShowTrips &w) {
        lists << listed(w);
        w.cmdQuit->click();
    };
    window->cmdShowTrips->click();
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM GPS_Trips"), QVariant(2));
    const QString stored = gpsTrips();

    server.reset();
    prompts.clear();
    window->cmdShowTrips->click(); // logged in already: the fetch fails
    // value(0) gives an empty string when no message was shown, so the check fails without reading
    // past the end.
    EXPECT_EQ(messages().value(0), "Load XML Failed");
    EXPECT_EQ(gpsTrips(), stored);

    // Forgets the login, so the next click has to log in again and fails at that earlier step,
    // with a different message.
    GpsClient::instance().reset(); // the next run of the program
    prompts.clear();
    window->cmdShowTrips->click();
    EXPECT_EQ(messages(), QStringList({"Login to server unsuccessful.\r\nYou may not have an "
                                       "active Internet connection.\r\nOr the server may have a "
                                       "problem."}));
    EXPECT_EQ(gpsTrips(), stored);
    // Three clicks must have opened three lists, and the entries below are read by index.
    ASSERT_EQ(lists.size(), 3);
    EXPECT_EQ(lists[1], lists[0]);
    EXPECT_EQ(lists[2], lists[0]);
    EXPECT_TRUE(findControl<QLabel>(window->StatusBar1, "Panel1")
                    ->text()
                    .startsWith("InternetConnect call failed; Error code: "));

    // No login succeeded in this run: nothing to log out of, nothing sent.
    weekly::calendarHooks().gpsLogout();
}

// "Change EDCU Info": one question, then the unit dialog.
TEST_F(GpsTripFlowTest, ChangeEdcuInfoAsksOnceThenShowsTheUnits)
{
    // Queued before the menu item is triggered, since the question is asked during that call.
    prompts.answer(MsgAnswer::Yes);
    window->mnuChangeEDCUInfo->trigger();
    EXPECT_EQ(messages(),
              QStringList({"Are you sure you want to view or change EDCU information?"}));
    // No handler exists for this dialog, so the runner only notes its name and returns.
    EXPECT_EQ(opened, QStringList({"vanto::frmEDCU"}));
}

} // namespace
