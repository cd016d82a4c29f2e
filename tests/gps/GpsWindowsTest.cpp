/*
 * Runs the GPS windows and the day's fetch end to end against a local server process and a survey
 * database. ShowGpsData logs in, asks for the day's trips, imports them and opens the trips list;
 * ChangeEdcuInfo edits the login and the unit numbers. Dialogs do not wait for a user: the
 * fixture's modal runner hands each one to the test's driver, which clicks and reads its controls
 * before the call returns. A test must therefore set the driver before it calls the function that
 * opens the dialog. Outcomes are checked in the database, the recorded messages, the log file and
 * the server's list of requests.
 */
#include "GpsFixture.h"
#include "MarkedTranslation.h"

#include "../shell/ShellFixture.h"
#include "gps/GpsDay.h"
#include "gps/ShowGpsData.h"
#include "gps/TripColumns.h"
#include "gps/frmDialogShowTrips.h"
#include "gps/frmEDCU.h"
#include "util/Twips.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

using namespace vanto;

namespace {

// The order of the four values is the one gpsTrace expects for a record: time in UTC, latitude,
// longitude, speed.
QJsonArray rec(const char *utc, double lat, double lon, double speed)
{
    return QJsonArray{utc, lat, lon, speed};
}

// The daily calendar as the fetch sees it: a window with a status bar.
struct CalendarStandIn : QWidget
{
    // The code under test cannot know this local type, so it can reach the label and the bar only
    // through the widget tree and the object names set here.
    CalendarStandIn()
    {
        setObjectName("frmDialogFinalize");
        auto *bar = new QStatusBar(this);
        bar->setObjectName("StatusBar1");
        panel = new QLabel("Ready", bar);
        panel->setObjectName("Panel1");
        bar->addWidget(panel);
        progress = new QProgressBar(this);
        progress->setObjectName("ProgressBar1");
        // Starting at 0 makes a later maximum above 0 proof that the fetch set it.
        progress->setMaximum(0);
    }
    // Both pointers only observe; the widgets belong to their Qt parents and go away with the
    // window.
    QLabel *panel;
    QProgressBar *progress;
};

// A picture of a window, when VANTO_GPS_SHOTS names a folder.
void saveShot(QWidget &w, const char *name)
{
    const QString dir = qEnvironmentVariable("VANTO_GPS_SHOTS");
    if (!dir.isEmpty())
        w.grab().save(QDir(dir).filePath(QLatin1String(name)));
}

// Adds two vehicles with units and a login to the household. Each test starts its own server, so
// it can choose the data and the switches.
class GpsWindowsTest : public GpsFixture
{
protected:
    // The base has to run first, because it opens the survey and makes household 12 current before
    // rows are added. The ampersand in the password makes its plain and its percent-encoded form
    // differ, which the log check relies on.
    void SetUp() override
    {
        GpsFixture::SetUp();
        addVehicle(20, 12);
        addVehicle(21, 7);
        setCredentials("okafor103", "se&cret");
    }

    // Trace 501 comes before 502 but starts an hour later, so trip numbers and start order
    // disagree and sorting can be told from import order. Trace 504 starts at 08:00 local time on
    // the next day and must stay out.
    QJsonObject dayData() const
    {
        // Two trips of unit 12 and one of unit 7 on 13 November 2002 (UTC),
        // one of unit 12 the day after.
        return gpsData("okafor103", "se&cret", {12, 7},
                       QJsonArray{gpsTrace(12, 501,
                                           QJsonArray{rec("2002-11-13 17:00:00", 38.5, -121.7, 30),
                                                      rec("2002-11-13 17:25:00", 38.6, -121.8, 0)}),
                                  gpsTrace(12, 502,
                                           QJsonArray{rec("2002-11-13 16:00:00", 38.6, -121.8, 0),
                                                      rec("2002-11-13 16:20:00", 38.5, -121.7, 0)}),
                                  gpsTrace(7, 503,
                                           QJsonArray{rec("2002-11-13 20:00:00", 1, 2, 3),
                                                      rec("2002-11-13 20:30:00", 4, 5, 6)}),
                                  gpsTrace(12, 504,
                                           QJsonArray{rec("2002-11-14 16:00:00", 1, 2, 3),
                                                      rec("2002-11-14 16:30:00", 4, 5, 6)})});
    }

    // Opens the file anew on each call, so it sees what was logged up to that moment; a file that
    // cannot be opened gives an empty text.
    QString logText() const
    {
        QFile f(dir.filePath("log.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

} // namespace

// Follows one fetch from login to the prefill for a new trip, then fetches again in the same run
// to show that the login is kept and known traces are not stored twice.
TEST_F(GpsWindowsTest, ShowGpsDataFetchesImportsAndListsTheDaysTrips)
{
    GpsServerProcess server(dayData());
    useServer(server.address());
    CalendarStandIn calendar;
    QList<GpsTripPrefill> added;
    QStringList headings;
    QList<int> selectedRows;
    int selectedAfterClick = -1;
    // Runs inside ShowGpsData while the list is open, so it only gathers values; they are compared
    // after the call has returned.
    driver = [&](QDialog &d) {
        auto *grid = control<QTableView>(&d, "DataGrid1");
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            headings << grid->model()->headerData(c, Qt::Horizontal).toString();
        // Two numbers go in, the count of selected rows and the first one's index, so the expected
        // {1, 0} means that the first row alone is selected on opening.
        selectedRows << grid->selectionModel()->selectedRows().size()
                     << grid->selectionModel()->selectedRows().value(0).row();
        // A click on the third trip selects it, alone.
        const QRect cell = grid->visualRect(grid->model()->index(2, 1));
        // visualRect gives viewport coordinates, so the click has to go to the viewport and not to
        // the table itself.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        // Gives -1 unless exactly one row is selected, so the single check for 2 below also proves
        // that the old selection is gone.
        selectedAfterClick = grid->selectionModel()->selectedRows().size() == 1
                                 ? grid->selectionModel()->selectedRows()[0].row()
                                 : -1;
        control<QPushButton>(&d, "cmdAddTrip")->click();
        control<QPushButton>(&d, "cmdAddTrip")->click();
        saveShot(d, "gps-trips.png");
        control<QPushButton>(&d, "cmdQuit")->click();
    };
    ShowGpsData(QDate(2002, 11, 13), &calendar, [&added](const GpsTripPrefill &p) { added << p; });

    EXPECT_EQ(shownDialogs, QStringList({"frmDialogShowTrips"}));
    EXPECT_EQ(headings, TripColumns::headings());
    EXPECT_EQ(headings.last(), "Year");
    EXPECT_EQ(selectedRows, QList<int>({1, 0}));
    EXPECT_EQ(selectedAfterClick, 2);
    // Listed by vehicle, then start: the third row is unit 7's trip.
    EXPECT_EQ(rows("SELECT Vehicle_ID, Trip_ID, Trace_ID, Start_Time FROM GPS_Trips ORDER BY "
                   "Vehicle_ID, Start_Time"),
              QStringList({"20|2|502|2002-11-13 08:00:00", "20|1|501|2002-11-13 09:00:00",
                           "21|1|503|2002-11-13 12:00:00"}));
    ASSERT_EQ(added.size(), 2); // the same trip can be added again
    // Trace 503 ran from 20:00 to 20:30 UTC, which is 12:00 to 12:30 local time. Both ends lie on
    // the five-minute grid already, so the prefill keeps them.
    EXPECT_EQ(added[0].VehicleId, 21);
    EXPECT_EQ(added[0].ModeId, 4);
    EXPECT_EQ(added[0].Start, QDateTime(QDate(2002, 11, 13), QTime(12, 0)));
    EXPECT_EQ(added[0].End, QDateTime(QDate(2002, 11, 13), QTime(12, 30)));
    EXPECT_EQ(added[0].DurationMinutes, 30);
    EXPECT_EQ(calendar.panel->text(), "Ready");
    // The bar counted the last answer's kilobytes and is back at 0.
    EXPECT_GT(calendar.progress->maximum(), 0);
    EXPECT_EQ(calendar.progress->value(), 0);

    // Two requests are expected, the login and then the query for the trips.
    const QStringList paths = server.paths();
    ASSERT_EQ(paths.size(), 2);
    // The local day of 13 November runs from 08:00 UTC to 08:00 UTC of the next day; the query
    // leaves out one second at each end. The units are those of the household's two vehicles.
    EXPECT_EQ(paths[1], "/EDCUdata.pl?op=rawdata&utcstart=2002-11-13%2008:00:01&utcstop="
                        "2002-11-14%2007:59:59&edcunumbers=12,7&get_traceids=1");

    // The log holds the server's answers and the path of the data query, but the password may
    // appear neither as typed nor percent-encoded.
    const QString log = logText();
    EXPECT_TRUE(
        log.startsWith("<html>Welcome, okafor103.</html>\nLogin Succeed!\n" + paths[1] + "\n<?xml"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("FROM GPS_Trips, Vehicles"));
    EXPECT_FALSE(log.contains("se&cret"));
    EXPECT_FALSE(log.contains("se%26cret"));

    // A second fetch of the run does not log in again, and adds nothing.
    shownDialogs.clear();
    driver = [](QDialog &d) { d.reject(); };
    ShowGpsData(QDate(2002, 11, 13), &calendar, {});
    // Two requests from the first fetch and one data query from the second; another login would
    // make it four.
    EXPECT_EQ(server.paths().size(), 3);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GPS_Trips").toInt(), 3);
}

// A refused login does not end the function: it goes on to the stored trips and opens the list if
// there are any for the day, otherwise it gives a message and no dialog.
TEST_F(GpsWindowsTest, AFailedLoginStillListsStoredTripsOrSaysThereAreNone)
{
    GpsServerProcess server(dayData());
    useServer(server.address());
    setCredentials("okafor103", "wrong");
    CalendarStandIn calendar;
    ShowGpsData(QDate(2002, 11, 13), &calendar, {});
    EXPECT_TRUE(shownDialogs.isEmpty());
    EXPECT_EQ(prompts.shown().last().text, "No records were found.");
    EXPECT_EQ(prompts.shown().last().title, "No records");
    EXPECT_TRUE(logText().contains("Login Failed!\n"));
    // Only the login reached the server; trips are not asked for without one.
    EXPECT_EQ(server.paths().size(), 1);

    // The rows surround the day's limits. One second after midnight and one second before the next
    // are listed; midnight of the 14th and the trip of household 13 are not, which leaves two.
    exec("INSERT INTO GPS_Trips (Group_ID, Vehicle_ID, Trip_ID, Trace_ID, Start_Time) VALUES "
         "(12, 21, 1, 1, '2002-11-13 00:00:01'), (12, 21, 2, 2, '2002-11-13 23:59:59'), "
         "(12, 21, 3, 3, '2002-11-14 00:00:00'), (13, 21, 4, 4, '2002-11-13 10:00:00')");
    // Stays -1 if the dialog never opens, which tells that apart from an empty list.
    int listed = -1;
    driver = [&listed](QDialog &d) {
        listed = control<QTableView>(&d, "DataGrid1")->model()->rowCount();
    };
    ShowGpsData(QDate(2002, 11, 13), &calendar, {});
    EXPECT_EQ(listed, 2);
}

TEST_F(GpsWindowsTest, MalformedTripsAnswerIsToldAndStoresNothing)
{
    GpsServerProcess server(dayData(), {"--malformed"});
    useServer(server.address());
    CalendarStandIn calendar;
    ShowGpsData(QDate(2002, 11, 13), &calendar, {});
    // At least one more message follows the two about the unreadable answer; the test looks only
    // at those two and at the empty table.
    ASSERT_GE(prompts.shown().size(), 3);
    EXPECT_EQ(prompts.shown()[0].text, "Load XML Failed");
    EXPECT_TRUE(prompts.shown()[1].text.contains("\rLine 2\r"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GPS_Trips").toInt(), 0);
}

// An answer nested 100,000 elements deep before its unit number (the corpus
// input) is refused as unreadable; the fetch ends as for a broken answer and
// the trips stored before are still listed.
TEST_F(GpsWindowsTest, ADeeplyNestedAnswerIsRefusedAndTheProgramGoesOn)
{
    const QString deep = QStringLiteral(VANTO_GPS_CORPUS "/deep-before-edcu.xml");
    GpsServerProcess server(dayData(), {"--answer-file", deep});
    useServer(server.address());
    // With this trip stored the list has something to show, so exactly two messages are expected
    // and the list opens with one row.
    exec("INSERT INTO GPS_Trips (Group_ID, Vehicle_ID, Trip_ID, Trace_ID, Start_Time, End_Time) "
         "VALUES (12, 20, 1, 400, '2002-11-13 07:00:00', '2002-11-13 07:10:00')");
    CalendarStandIn calendar;
    int listed = -1;
    driver = [&](QDialog &d) {
        listed = control<QTableView>(&d, "DataGrid1")->model()->rowCount();
        d.reject();
    };
    ShowGpsData(QDate(2002, 11, 13), &calendar, {});
    ASSERT_EQ(prompts.shown().size(), 2) << messages().join(" | ").toStdString();
    EXPECT_EQ(prompts.shown()[0].text, "Load XML Failed");
    EXPECT_TRUE(
        prompts.shown()[1].text.startsWith("Elements are nested more than 256 deep.\rLine 2\r"))
        << prompts.shown()[1].text.left(120).toStdString();
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GPS_Trips").toInt(), 1);
}

// Goes through the client and the import directly instead of ShowGpsData, so the trips window can
// be held as a local object and clicked without a modal run.
TEST_F(GpsWindowsTest, ShowThisTripFetchesThePointsForTheMap)
{
    GpsServerProcess server(dayData());
    useServer(server.address());
    // The data query needs a logged-in client, so this comes first and the test stops if it fails.
    ASSERT_TRUE(GpsClient::instance().EnsureLoggedIn());
    ASSERT_EQ(ImportGpsTravel(GpsClient::instance().GpsServerGet(
                  "/EDCUdata.pl?op=rawdata&utcstart=2002-11-13%2008:00:01&utcstop=2002-11-14%2007:"
                  "59:59&edcunumbers=12&get_traceids=1")),
              2);
    // The window reads its rows from this shared command, so the command has to hold the
    // household's trips of the day before load is called.
    DEVanto::instance().ReopenCommand(DEVanto::instance().command("sqlGPS_Trips"),
                                      GpsTripsQuery(12, QDate(2002, 11, 13)));
    frmDialogShowTrips window(DEVanto::instance().command("sqlGPS_Trips"), {});
    window.load();

    // Without the map a message says so; the points are stored already.
    window.cmdShowTrip->click();
    EXPECT_EQ(messages(), QStringList({"The map is not available in this version of Vanto."}));
    // The first listed trip is trace 502, which starts earliest: vehicle 20, trip 2, joined to the
    // key 20002. Its two points were stored although no map could be shown.
    EXPECT_EQ(rows("SELECT Trip_ID, COUNT(*) FROM GPS_Tracking_Data GROUP BY Trip_ID"),
              QStringList({"20002|2"}));
    EXPECT_TRUE(server.paths().last().endsWith("traceids=502&get_gpsrecords=1"));

    // With a map, a track without movement is told once it is drawn, while
    // the map is still open.
    QList<qint32> drawn;
    // Stays -1 unless the map function below runs.
    qsizetype toldWhileOpen = -1;
    // Stands in for the map. It calls whenDrawn and counts the messages before it returns, so a
    // count of 1 proves that the message came from that callback and not after the map had closed.
    setShowTripOnMap([&](const GpsTrip &trip, const TripTrack &track, QWidget *,
                         std::function<void()> whenDrawn) {
        drawn << trip.TraceId << qint32(track.Points.size());
        if (whenDrawn)
            whenDrawn();
        toldWhileOpen = prompts.shown().size();
        return true;
    });
    prompts.clear();
    QTest::mouseClick(window.cmdShowTrip, Qt::LeftButton, {}, window.cmdShowTrip->rect().center());
    EXPECT_EQ(drawn, QList<qint32>({502, 2}));
    EXPECT_EQ(toldWhileOpen, 1);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.lastText().startsWith("The unit logged no movement.\r"));
    // Login, trips query and the points of trace 502 make three; the second showing added none.
    EXPECT_EQ(server.paths().size(), 3); // the stored points were used
}

TEST_F(GpsWindowsTest, TheTripsWindowShowsOnlyTranslatedTexts)
{
    // Has to exist before the window is built, so that the marking is in place while the window
    // sets its texts.
    MarkedTranslation marked;
    frmDialogShowTrips window(DEVanto::instance().command("sqlGPS_Trips"), {});
    EXPECT_EQ(MarkedTranslation::untranslatedTexts(&window), QStringList());
    TripColumns columns(DEVanto::instance().command("sqlGPS_Trips"));
    // The loop uses the column number as an index into headings, so a differing count must stop
    // the test here.
    ASSERT_EQ(columns.columnCount(), TripColumns::headings().size());
    for (int c = 0; c < columns.columnCount(); ++c) {
        const QString heading = columns.headerData(c, Qt::Horizontal).toString();
        // headings gives the source texts without the mark even now; only headerData translates
        // them.
        EXPECT_EQ(heading, MarkingTranslator::mark() + TripColumns::headings()[c]);
    }
}

// Goes through four ways out in turn: the question answered with No, a cancelled edit, an OK
// refused for a bad unit number, and an accepted OK.
TEST_F(GpsWindowsTest, EdcuInfoSavesOnOkAndNothingOnCancel)
{
    prompts.answer(MsgAnswer::No);
    ChangeEdcuInfo(nullptr);
    EXPECT_TRUE(shownDialogs.isEmpty());
    EXPECT_EQ(prompts.shown()[0].text, "Are you sure you want to view or change EDCU information?");
    EXPECT_EQ(prompts.shown()[0].title, "VANTO! Prompt");

    // Shared by the cancelled and the saved run, so both make the same kind of change. It also
    // checks that the password is masked and that column 3 of the grid is read-only.
    auto edit = [](QDialog &d, const QString &user, const QString &unit) {
        auto *grid = control<QTableView>(&d, "DataGridVehicles");
        EXPECT_EQ(control<QLineEdit>(&d, "txtTARNPassword")->echoMode(), QLineEdit::Password);
        const QString text = control<QPlainTextEdit>(&d, "Text1")->toPlainText();
        EXPECT_TRUE(text.startsWith("1. If you are sure this information is correct, please do "
                                    "not change it."));
        EXPECT_TRUE(text.endsWith("6. Clike the 'Cancel' button to cancel your change."));
        EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 3)) & Qt::ItemIsEditable);
        control<QLineEdit>(&d, "txtTARNUserID")->setText(user);
        // Row 1 is vehicle 21, the second one added. Writing through the model stands for typing
        // into the cell.
        grid->model()->setData(grid->model()->index(1, frmEDCU::EdcuColumn), unit);
    };
    driver = [&](QDialog &d) {
        edit(d, "changed", "70");
        saveShot(d, "edcu.png");
        control<QPushButton>(&d, "Command2")->click();
    };
    prompts.answer(MsgAnswer::Yes);
    ChangeEdcuInfo(nullptr);
    // The user name and the unit were both changed in the dialog, yet after Cancel the tables hold
    // the old values.
    EXPECT_EQ(rows("SELECT TARN_UserID, TARN_Password FROM Groups WHERE Group_ID = 12"),
              QStringList({"okafor103|se&cret"}));
    EXPECT_EQ(rows("SELECT EDCU_ID FROM Vehicles ORDER BY rowid"), QStringList({"12", "7"}));

    // A refused OK leaves the dialog open, so the same run can correct the unit and press OK
    // again. The click returns once it is handled, so the message can be read straight after it.
    driver = [&](QDialog &d) {
        edit(d, "okafor", "seven");
        control<QPushButton>(&d, "Command1")->click(); // refused: stays open
        EXPECT_EQ(prompts.lastText(), "The EDCU ID of vehicle 21 must be a whole number.");
        edit(d, "okafor", "70");
        control<QPushButton>(&d, "Command1")->click();
    };
    prompts.answer(MsgAnswer::Yes);
    ChangeEdcuInfo(nullptr);
    // Only the user name was edited; the password has to come through the save unchanged.
    EXPECT_EQ(rows("SELECT TARN_UserID, TARN_Password FROM Groups WHERE Group_ID = 12"),
              QStringList({"okafor|se&cret"}));
    EXPECT_EQ(rows("SELECT EDCU_ID FROM Vehicles ORDER BY rowid"), QStringList({"12", "70"}));
}

// "Add This Trip" fills a travel event that covers the recorded drive on the
// five-minute grid: start rounded down, end rounded up.
TEST(GpsTripPrefill, TheTripIsCoveredOnTheFiveMinuteGrid)
{
    const QDate day(2026, 12, 14);
    // In the first case 17:03:00 goes down to 17:00 and 17:17:45 up to 17:20, which gives 20
    // minutes. Seconds count too: a drive of two seconds across 17:05 takes the slots on both
    // sides and becomes 10 minutes, while one without length on the grid stays 0.
    struct Case
    {
        QTime start, end;
        QTime shownStart;
        int minutes;
    } cases[] = {
        {{17, 3, 0}, {17, 17, 45}, {17, 0}, 20},
        {{17, 2, 0}, {17, 17, 22}, {17, 0}, 20},
        {{17, 0, 0}, {17, 15, 0}, {17, 0}, 15}, // on the grid already
        {{17, 4, 59}, {17, 5, 1}, {17, 0}, 10},
        {{9, 59, 59}, {10, 0, 0}, {9, 55}, 5},
        {{8, 0, 0}, {8, 0, 0}, {8, 0}, 0},
        {{23, 57, 0}, {23, 59, 30}, {23, 55}, 5}, // ends at midnight
    };
    for (const Case &c : cases) {
        GpsTrip trip;
        trip.VehicleId = 7;
        trip.StartTime = QDateTime(day, c.start);
        // The end of the last case rounds up to midnight, which is on the next day; comparing full
        // date-times below keeps that end later than the drive.
        trip.EndTime = QDateTime(day, c.end);
        const GpsTripPrefill p = prefillFromTrip(trip);
        const std::string name = c.start.toString().toStdString();
        EXPECT_EQ(p.Start, QDateTime(day, c.shownStart)) << name;
        EXPECT_EQ(p.DurationMinutes, c.minutes) << name;
        // Together with the next check this holds the main rule: rounding may widen the drive but
        // never cut it.
        EXPECT_LE(p.Start, trip.StartTime) << name;
        EXPECT_GE(p.End, trip.EndTime) << name;
        EXPECT_EQ(p.VehicleId, 7);
    }
    // A trip without times must give an invalid start and 0 minutes, not a length worked out from
    // unset values.
    GpsTrip unknown;
    EXPECT_FALSE(prefillFromTrip(unknown).Start.isValid());
    EXPECT_EQ(prefillFromTrip(unknown).DurationMinutes, 0);
}

// The trips list resizes as the daily calendar does: every control keeps its
// share of the window, and the window never gets below half its design.
TEST_F(GpsWindowsTest, TheTripsWindowScalesItsControlsWithTheWindow)
{
    frmDialogShowTrips w(DEVanto::instance().command("sqlGPS_Trips"), {});
    w.load();
    w.show();
    // The first sizes are taken only once the window is really on screen; otherwise they might not
    // be the ones the scaling starts from.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QSize s0 = w.size();
    QMap<QString, QRect> before;
    const QStringList names = {"Text2", "DataGrid1", "cmdAddTrip", "cmdShowTrip", "cmdQuit"};
    for (const QString &n : names)
        before[n] = control<QWidget>(&w, n)->geometry();
    EXPECT_LT(before["cmdAddTrip"].right(), before["cmdShowTrip"].left());
    EXPECT_LT(before["DataGrid1"].bottom(), before["cmdQuit"].top());

    // Only the width doubles, so positions and widths across must double while heights stay the
    // same.
    w.resize(s0.width() * 2, s0.height());
    QCoreApplication::processEvents();
    ASSERT_EQ(w.size(), QSize(s0.width() * 2, s0.height()));
    for (const QString &n : names) {
        const QRect now = control<QWidget>(&w, n)->geometry();
        // Two pixels of tolerance allow for rounding when a share of the window is turned into
        // whole pixels.
        EXPECT_NEAR(now.x(), before[n].x() * 2, 2) << n.toStdString();
        EXPECT_NEAR(now.width(), before[n].width() * 2, 2) << n.toStdString();
        EXPECT_EQ(now.height(), before[n].height()) << n.toStdString() << ": heights stay";
    }
    // In Qt a rectangle's bottom is its top plus its height less one, so the last pixel row is
    // height() - 1.
    EXPECT_EQ(w.StatusBar1->geometry().bottom(), w.height() - 1) << "the status bar at the bottom";
    EXPECT_EQ(w.StatusBar1->width(), w.width());

    // Far below the allowed minimum, so the window itself must hold the size up.
    w.resize(60, 40);
    QCoreApplication::processEvents();
    const int dpi = w.logicalDpiY();
    // A twip is 1/1440 inch: at 96 dpi half the design width, 4155 twips, is 277 pixels. The 1
    // taken off allows for rounding.
    EXPECT_GE(w.width(), twipsToPixels(8310 / 2, dpi) - 1);
    EXPECT_GE(w.height(), twipsToPixels(6990 / 2 - 400, dpi) - 1);
}
