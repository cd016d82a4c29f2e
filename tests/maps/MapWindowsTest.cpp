/*
 * Exercises the two map windows, one that picks a location and one that draws a trip, by clicking
 * their maps and triggering their actions. Dialogs opened modally come to run() in the fixture,
 * which shows a map window and hands it to the test's script, or answers the question box with Yes
 * or No and records what was on the screen. Tests of PickLocationOnMap and ShowTripMap check
 * counters and copied values once the call has returned; the others build a window themselves and
 * call loadMap() before using it.
 */
#include "SurveyFixture.h"

#include "maps/MapCanvas.h"
#include "maps/MapSeams.h"
#include "maps/TrackingLayout.h"
#include "maps/frmGPSTracking.h"
#include "maps/frmImage.h"
#include "questions/RightPlaceAnswer.h"
#include "questions/frmRightPlaceResponse.h"
#include "util/Twips.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/HelpWindow.h"
#include "windowkit/ModalRunner.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <functional>

using namespace vanto;

namespace {

// Halden Public Library, on Main Street.
const QPointF Library(-121.7405, 38.5449);

// A view `width` degrees wide around `centre` (its height follows the map's
// shape).
MapExtent viewOf(const QPointF &centre, double width)
{
    // The height is passed as a thousandth of the width, 0.00002 for a width of 0.02, so that the
    // width decides the extent once it is fitted to the map's shape. Tests rely on this when they
    // compare the extent's width with the one asked for.
    return MapExtent::around(centre, width, width * 1e-3);
}

// Turns the map point into a pixel with the view as it is now, so the extent must be set before
// the call. Rounding to a whole pixel shifts the point slightly, which is why tests that click
// compare with a tolerance and tests that need the exact point call ClickMap instead.
void clickAt(MapCanvas *map, const QPointF &mapPoint, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mouseClick(map, b, {}, map->view().toScreen(mapPoint).toPoint());
}

// Puts an environment variable back when the test ends.
class EnvGuard
{
public:
    // The old value is read in the initialiser list, before the body overwrites it. Only the
    // pointer to the name is kept, so the name must outlive the guard, as a string literal does.
    EnvGuard(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvGuard() { qputenv(m_name, m_old); }

private:
    const char *m_name;
    QByteArray m_old;
};

// The map's own program-wide parts (whether the member cancelled it, and the
// "Right Location?" answer it reads), false while a test runs and put back
// when it ends. The parts every test shares are the fixture's ProgramParts.
class MapParts
{
public:
    // Saves both values before clearing them, so a test starts from false whatever ran earlier and
    // cannot pass on a leftover MapCancelled.
    MapParts() : m_cancelled(MapCancelled), m_rightPlace(RightPlaceAnswer)
    {
        MapCancelled = false;
        RightPlaceAnswer = false;
    }
    ~MapParts()
    {
        MapCancelled = m_cancelled;
        RightPlaceAnswer = m_rightPlace;
    }
    // A copy would write the saved values back a second time when it is destroyed, perhaps in the
    // middle of a test.
    MapParts(const MapParts &) = delete;
    MapParts &operator=(const MapParts &) = delete;

private:
    bool m_cancelled;
    bool m_rightPlace;
};

class MapWindowsTest : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        // Set after the base SetUp, so that nothing done there can replace this runner.
        setModalRunner([this](QDialog &d) { return run(d); });
    }

    // Being a member, it is built before SetUp and destroyed after TearDown, so it covers both.
    MapParts mapParts;

    // Takes the place of the modal loop: it acts on the dialog at once and returns its result.
    // During a pick it is entered twice, since the script's click on the map opens the question
    // while the outer call for the map window is still running.
    int run(QDialog &d)
    {
        if (auto *q = qobject_cast<frmRightPlaceResponse *>(&d)) {
            ++questions;
            auto *m = qobject_cast<MapWindow *>(q->parentWidget());
            // -1 tells a question without a map window as its parent from a map that has no marks,
            // which gives 0.
            marksWhenAsked = m ? int(m->Map1->tracking().marks.size()) : -1;
            if (m && !m->Map1->tracking().marks.isEmpty()) {
                // Where the member sees the question and the triangle.
                q->show();
                // Until the window is exposed its frame and position may not be final, and the
                // rectangle read next could be wrong.
                EXPECT_TRUE(QTest::qWaitForWindowExposed(q));
                boxWhenAsked = q->frameGeometry();
                // The newest mark is the one being asked about. Its map position goes to canvas
                // pixels and then to screen pixels, the same coordinates as frameGeometry(), so
                // the two can be compared.
                markWhenAsked = m->Map1->mapToGlobal(
                    m->Map1->view().toScreen(m->Map1->tracking().marks.last().pos).toPoint());
            }
            // The button is pressed with the mouse only when the box was shown above. Otherwise
            // click() runs the button's handler without needing a window on the screen.
            QPushButton *answer = answerYes ? q->RPRYesButton : q->RPRNoButton;
            if (q->isVisible())
                QTest::mouseClick(answer, Qt::LeftButton, {}, answer->rect().center());
            else
                answer->click();
            return d.result();
        }
        auto *m = qobject_cast<MapWindow *>(&d);
        if (!m) {
            ADD_FAILURE() << "unexpected dialog " << d.objectName().toStdString();
            // Returning Rejected lets the caller carry on, so an unforeseen dialog fails the test
            // instead of leaving it waiting.
            return QDialog::Rejected;
        }
        ++maps;
        m->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m));
        // An empty script is skipped, since calling an empty std::function throws.
        if (script)
            script(*m);
        const int r = m->result();
        m->hide();
        return r;
    }

    // Zooms in on `at` until street names show.
    static void zoomToStreets(MapWindow &m, const QPointF &at)
    {
        // Relies on the window being in zoom-in mode, where a click zooms. Six clicks are the
        // limit, so a map that never allows Indicate ends the loop instead of running for ever.
        for (int i = 0; i < 6 && !m.Map1->view().indicateAllowed(); ++i)
            clickAt(m.Map1, at);
    }

    std::function<void(MapWindow &)> script;
    bool answerYes = true;
    int questions = 0;
    int maps = 0;
    int marksWhenAsked = -1;
    QRect boxWhenAsked;
    QPoint markWhenAsked;
};

// Follows the whole way from the prompt to the database: zoom, Indicate, click, Yes, then storing
// the point. The script runs inside PickLocationOnMap, so what it copies out is checked after that
// call returns.
TEST_F(MapWindowsTest, MemberZoomsToAStreetIndicatesConfirmsAndTheRowHoldsThePoint)
{
    exec("INSERT INTO Locations (Location_ID, Location_Description, Location_Owner_Group) "
         "VALUES (1200001, 'Book club', 12)");
    double lon = 0, lat = 0;
    QString caption;
    script = [&](MapWindow &m) {
        // The caption label is reached through frmImage, hence the cast; it holds only because
        // PickLocationOnMap opens that kind of window.
        caption = static_cast<frmImage &>(m).LabelLocation->text();
        EXPECT_EQ(m.mode(), MapWindow::Mode::ZoomIn);
        zoomToStreets(m, Library);
        EXPECT_TRUE(m.Map1->view().indicateAllowed());
        EXPECT_TRUE(m.Map1->view().labelRules().streetSize > 0) << "street names show";
        m.ActionIndicate->trigger();
        EXPECT_EQ(m.Map1->cursor().shape(), Qt::BitmapCursor) << "the pencil";
        clickAt(m.Map1, Library);
    };
    ASSERT_TRUE(PickLocationOnMap("Indicate the location of Book club", lon, lat));
    EXPECT_EQ(caption, "Indicate the location of Book club");
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(marksWhenAsked, 1) << "the point is marked while the question is asked";
    // The box is beside the triangle it asks about, not over it.
    const int c = frmRightPlaceResponse::MarkClearance;
    // The square has the mark at its centre and sides of twice the clearance, so a box that
    // overlaps it has come too close.
    EXPECT_FALSE(boxWhenAsked.intersects(QRect(markWhenAsked - QPoint(c, c), QSize(2 * c, 2 * c))))
        << "box at " << boxWhenAsked.x() << "," << boxWhenAsked.y() << " size "
        << boxWhenAsked.width() << "x" << boxWhenAsked.height() << ", mark at " << markWhenAsked.x()
        << "," << markWhenAsked.y();
    // An empty rectangle intersects nothing, so without this the check above would pass even if
    // the box had never been measured.
    EXPECT_FALSE(boxWhenAsked.isEmpty());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_FALSE(MapCancelled);
    // Within a pixel of the library at street level.
    EXPECT_NEAR(lon, Library.x(), 0.0001);
    EXPECT_NEAR(lat, Library.y(), 0.0001);

    // PickLocationOnMap is given no row and only hands back coordinates; writing them is a
    // separate step that the test takes itself.
    StoreLocationPoint(db->ConnectionVanto(), 1200001, lon, lat);
    EXPECT_DOUBLE_EQ(
        scalar("SELECT Longitude FROM Locations WHERE Location_ID = 1200001").toDouble(), lon);
    EXPECT_DOUBLE_EQ(
        scalar("SELECT Latitude FROM Locations WHERE Location_ID = 1200001").toDouble(), lat);
    // Looks at the rows with an ID below 200 and expects them to have no longitude, so an update
    // that reached them too would show up here.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Locations WHERE Longitude IS NOT NULL AND "
                     "Location_ID <> 1200001 AND Location_ID < 200")
                  .toInt(),
              0)
        << "no other row changed";
}

TEST_F(MapWindowsTest, IndicateAtThreeHundredthsAsksToZoomInAtTwoItIsAccepted)
{
    const struct
    {
        double width;
        bool asked;
    } cases[] = {{0.03, false}, {0.02, true}};
    for (const auto &c : cases) {
        frmImage m;
        ASSERT_TRUE(m.loadMap());
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        m.Map1->view().setExtent(viewOf(Library, c.width));
        m.Map1->refresh();
        // The outcome is judged by the width, so it is first confirmed that fitting the extent to
        // the canvas has not changed it.
        ASSERT_NEAR(m.Map1->view().extent().width(), c.width, 1e-12);
        questions = 0;
        prompts.clear();
        m.ActionIndicate->trigger();
        // Called directly with the map point, so no pixel rounding comes in and the result can be
        // compared exactly below.
        m.ClickMap(Library);
        EXPECT_EQ(questions, c.asked ? 1 : 0) << "width " << c.width;
        if (!c.asked) {
            EXPECT_EQ(prompts.lastText(), "Please zoom in closer until you can see the name of the "
                                          "streets then try INDICATE again");
            // A refused Indicate leaves the member in zoom-in mode, so the next click brings the
            // map closer, as the message asks.
            EXPECT_EQ(m.mode(), MapWindow::Mode::ZoomIn);
            EXPECT_TRUE(m.ActionZoomIn->isChecked());
            EXPECT_TRUE(m.isVisible());
        } else {
            EXPECT_TRUE(prompts.shown().isEmpty());
            EXPECT_EQ(m.result(), QDialog::Accepted);
            EXPECT_DOUBLE_EQ(m.Longitude, Library.x());
            EXPECT_DOUBLE_EQ(m.Latitude, Library.y());
        }
        EXPECT_FALSE(m.ActionIndicate->isChecked()) << "a click releases Indicate";
    }
}

// No must undo the whole attempt: the mark goes, the coordinates stay 0, and the mode falls back
// to ZoomIn so that Indicate has to be chosen again.
TEST_F(MapWindowsTest, NoRemovesTheMarkAndReturnsToZoomingIn)
{
    answerYes = false;
    frmImage m;
    ASSERT_TRUE(m.loadMap());
    m.Map1->view().setExtent(viewOf(Library, 0.01));
    m.ActionIndicate->trigger();
    m.ClickMap(Library);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(marksWhenAsked, 1);
    EXPECT_TRUE(m.Map1->tracking().marks.isEmpty());
    EXPECT_EQ(prompts.lastText(),
              "Please find the right location then click the INDICATE button again.");
    EXPECT_EQ(m.mode(), MapWindow::Mode::ZoomIn);
    EXPECT_EQ(m.Longitude, 0);
    EXPECT_EQ(m.Latitude, 0);

    // With no tool chosen a click must only give a hint; ClickMap decides what to do by the mode.
    m.setMode(MapWindow::Mode::None);
    m.ClickMap(Library);
    EXPECT_EQ(prompts.lastText(), "Please click the INDICATE button first.");
}

// After loading, the view is the full extent, so the four pans are already at their limits. Each
// refusal must give one message and leave the extent exactly as it was.
TEST_F(MapWindowsTest, ZoomAndPanLimitsSayWhyAndKeepTheView)
{
    frmImage m;
    ASSERT_TRUE(m.loadMap());
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    const MapExtent full = m.Map1->view().fullExtent();
    const struct
    {
        QPushButton *button;
        const char *title;
        const char *text;
    } pans[] = {
        {m.CommandUp, "Cannot Move Up", "The top boundry of map is reached."},
        {m.CommandDown, "Cannot Move Down", "The bottom boundry of map is reached"},
        {m.CommandLeft, "Cannot Move Left", "The left boundry of map is reached"},
        {m.CommandRight, "Cannot Move Right", "The right boundry of map is reached"},
    };
    for (const auto &p : pans) {
        prompts.clear();
        p.button->click();
        // ASSERT because the next lines read shown()[0], which needs an entry.
        ASSERT_EQ(prompts.shown().size(), 1) << p.title;
        EXPECT_EQ(prompts.shown()[0].title, p.title);
        EXPECT_EQ(prompts.shown()[0].text, p.text);
        EXPECT_EQ(prompts.shown()[0].icon, MsgIcon::Information);
        EXPECT_EQ(m.Map1->view().extent(), full);
    }

    prompts.clear();
    m.ActionZoomOut->trigger();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Maximum Zoom");
    EXPECT_EQ(prompts.shown()[0].text, "Cannot zoom out any further");

    // At a width of 0.002 the map is already as close as it goes, so the click is refused. The
    // extent is read back after setExtent because its height may have been fitted to the map.
    m.Map1->view().setExtent(viewOf(Library, 0.002));
    const MapExtent tiny = m.Map1->view().extent();
    prompts.clear();
    clickAt(m.Map1, Library);
    EXPECT_EQ(prompts.lastText(), "Cannot zoom in any further");
    EXPECT_EQ(m.Map1->view().extent(), tiny);

    // Panning at street level moves by a third; the navigation map follows.
    prompts.clear();
    m.CommandRight->click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    // The left edge moves by 0.002 / 3, about 0.00067 degrees, so two thirds of the former view
    // stay visible.
    EXPECT_NEAR(m.Map1->view().extent().left, tiny.left + tiny.width() / 3, 1e-12);
    m.ActionFullView->trigger();
    EXPECT_EQ(m.Map1->view().extent(), full);
}

// The F1 lookup and the Help action are checked separately, since they reach topic 860 by
// different calls.
TEST_F(MapWindowsTest, HelpOpensTheMapTopic)
{
    frmImage m;
    ASSERT_TRUE(m.loadMap());
    EXPECT_EQ(helpTopicFor(&m), 860) << "F1 opens the same topic";
    m.ActionHelp->trigger();
    ASSERT_NE(CurrentHelpWindow(), nullptr);
    EXPECT_TRUE(CurrentHelpWindow()->isVisible());
    EXPECT_TRUE(CurrentHelpWindow()->currentPage().toString().endsWith("/860.html"))
        << CurrentHelpWindow()->currentPage().toString().toStdString();
}

// A click on Map2 moves the centre of Map1 there without changing its zoom. The centre may be off
// by 0.001 because the click is rounded to a pixel of Map2; the width depends on no pixel and must
// stay the same.
TEST_F(MapWindowsTest, NavigationMapClickCentresTheMainMap)
{
    frmImage m;
    ASSERT_TRUE(m.loadMap());
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    m.Map1->view().setExtent(viewOf(QPointF(-121.70, 38.57), 0.01));
    const QPointF elmridge(-121.72, 38.60);
    clickAt(m.Map2, elmridge);
    EXPECT_NEAR(m.Map1->view().extent().centre().x(), elmridge.x(), 0.001);
    EXPECT_NEAR(m.Map1->view().extent().centre().y(), elmridge.y(), 0.001);
    EXPECT_NEAR(m.Map1->view().extent().width(), 0.01, 1e-9) << "the zoom stays";
}

TEST_F(MapWindowsTest, CancelLeavesTheRowAsItWas)
{
    exec("INSERT INTO Locations (Location_ID, Location_Description, Longitude, Latitude) "
         "VALUES (1200002, 'Dentist', -121.7, 38.55)");
    // Start values other than 0, so that a cancelled pick which overwrote them would be noticed.
    double lon = 1, lat = 2;
    script = [](MapWindow &m) { m.ActionCancel->trigger(); };
    EXPECT_FALSE(PickLocationOnMap("Indicate the location of Dentist", lon, lat));
    EXPECT_TRUE(MapCancelled);
    EXPECT_EQ(lon, 1);
    EXPECT_EQ(lat, 2);
    EXPECT_DOUBLE_EQ(
        scalar("SELECT Longitude FROM Locations WHERE Location_ID = 1200002").toDouble(), -121.7);
}

TEST_F(MapWindowsTest, MissingMapDataNamesTheFolderAndNothingOpens)
{
    QTemporaryDir empty;
    // Declared after the folder, so it is destroyed first and the variable is restored before the
    // folder is removed.
    EnvGuard env("VANTO_DATA_DIR", empty.path().toLocal8Bit());
    double lon = 0, lat = 0;
    EXPECT_FALSE(PickLocationOnMap("Indicate the location of Dentist", lon, lat));
    EXPECT_EQ(maps, 0) << "the map window is not shown";
    ASSERT_EQ(prompts.shown().size(), 1);
    const auto &shown = prompts.shown()[0];
    EXPECT_EQ(shown.title, "Map of Halden, Marisport, and Elmridge");
    EXPECT_EQ(shown.icon, MsgIcon::Warning);
    EXPECT_TRUE(shown.text.contains(QDir::toNativeSeparators(QDir(empty.path()).filePath("map"))))
        << shown.text.toStdString();

    // The trip map must fail in the same way, with one message and no window, so the earlier
    // message is cleared first.
    prompts.clear();
    EXPECT_FALSE(ShowTripMap(MapTrip{}));
    EXPECT_EQ(maps, 0);
    EXPECT_EQ(prompts.shown().size(), 1);
}

// Reads one recorded trace from the map data folder, so VANTO_DATA_DIR must point at real data.
// Start and end time come from the first and last record, so the trace must not be empty and its
// records must be in time order.
MapTrip demoTrip(int index)
{
    QFile f(
        QDir(QString::fromLocal8Bit(qgetenv("VANTO_DATA_DIR"))).filePath("map/demo_trips.json"));
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonArray traces = QJsonDocument::fromJson(f.readAll())["traces"].toArray();
    const QJsonArray records = traces[index].toObject()["records"].toArray();
    MapTrip t;
    for (const QJsonValue &r : records)
        t.points.append({QDateTime::fromString(r[0].toString(), "yyyy-MM-dd HH:mm:ss"),
                         r[2].toDouble(), r[1].toDouble()});
    t.startTime = t.points.first().time;
    t.endTime = t.points.last().time;
    return t;
}

// A trip of n points gives n + 2 marks, the extra two being for its ends.
TEST_F(MapWindowsTest, TrackingMapShowsTheTripWithOriginAndDestination)
{
    const MapTrip trip = demoTrip(0);
    frmGPSTracking m;
    ASSERT_TRUE(m.loadMap());
    m.ShowTrack(trip);
    // A reference to the canvas's own layer, so after the second ShowTrack it shows the new trip
    // without being fetched again.
    const TrackingLayer &layer = m.Map1->tracking();
    ASSERT_EQ(layer.marks.size(), trip.points.size() + 2);
    EXPECT_EQ(layer.marks.first().size, 4);
    EXPECT_EQ(layer.marks.last().size, 12);
    EXPECT_EQ(m.ptOrigin, QPointF(trip.points.first().longitude, trip.points.first().latitude));
    EXPECT_EQ(m.ptDestination, QPointF(trip.points.last().longitude, trip.points.last().latitude));
    ASSERT_EQ(layer.words.size(), 2);
    EXPECT_EQ(layer.words[0].text, "Origin");
    EXPECT_EQ(layer.words[1].text, "Destination");
    EXPECT_EQ(layer.words[1].color, QColor(0, 0, 255));
    EXPECT_EQ(m.txtStartTime->text(), "12/14/2026 3:45:00 PM");
    EXPECT_TRUE(m.txtStartTime->isReadOnly());

    // A second trip replaces the first.
    MapTrip none;
    // With no points to take the ends from, these four values decide the origin and destination.
    // The start time is left unset, and its box must then be empty.
    none.startLongitude = -121.66;
    none.startLatitude = 38.53;
    none.endLongitude = -121.75;
    none.endLatitude = 38.55;
    m.ShowTrack(none);
    EXPECT_EQ(layer.marks.size(), 2) << "a trip without points shows only its two ends";
    EXPECT_EQ(m.ptOrigin, QPointF(-121.66, 38.53));
    EXPECT_EQ(m.ptDestination, QPointF(-121.75, 38.55));
    EXPECT_EQ(layer.words.size(), 2);
    EXPECT_EQ(m.txtStartTime->text(), "");
}

// The Start Time and End Time boxes show the whole date and time, its first
// digit too, at the window's first size and as it grows and shrinks.
TEST_F(MapWindowsTest, TheTimeBoxesShowTheWholeDateAndTime)
{
    frmGPSTracking m;
    ASSERT_TRUE(m.loadMap());
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    MapTrip trip;
    // Both times have a two-digit hour, day and month once written in 12-hour form (23:58:59
    // becomes 11:58:59 PM), so the texts are among the longest the boxes have to hold.
    trip.startTime = QDateTime(QDate(2026, 12, 14), QTime(12, 17, 45));
    trip.endTime = QDateTime(QDate(2026, 12, 14), QTime(23, 58, 59));
    m.ShowTrack(trip);
    const QSize first = m.size();
    for (const QSize size : {first, first * 1.5, first * 0.6}) {
        m.resize(size);
        // The resize has to reach the window and its controls before the boxes are measured.
        QCoreApplication::processEvents();
        for (QLineEdit *box : {m.txtStartTime, m.txtEndTime}) {
            QStyleOptionFrame option;
            option.initFrom(box);
            // initFrom fills in only the general widget state. The frame width must be set by
            // hand, or the style would not take the frame off the contents rectangle and the room
            // would seem too large.
            option.lineWidth =
                box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
            const QRect contents =
                box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
            // The line edit keeps 2 pixels free on each side of its text.
            const int room = contents.width() - 4;
            const int needed = box->fontMetrics().horizontalAdvance(box->text());
            EXPECT_LE(needed, room)
                << box->objectName().toStdString() << " \"" << box->text().toStdString() << "\" at "
                << size.width() << "x" << size.height();
        }
    }
    EXPECT_EQ(m.txtStartTime->text(), "12/14/2026 12:17:45 PM");
    EXPECT_EQ(m.txtEndTime->text(), "12/14/2026 11:58:59 PM");
}

TEST_F(MapWindowsTest, ShowThisTripOpensTheTrackingMapWithTheTrip)
{
    MapTrip trip = demoTrip(2);
    // What the trips list tells once the track is drawn (a unit that logged
    // no movement): the map is on the screen with the track then.
    int told = 0, toldWhileOpen = -1;
    bool drawnWhenTold = false;
    // Searches the top-level windows because ShowTripMap gives the test no pointer to the one it
    // opens. drawnWhenTold becomes true only if that window is visible and has marks at the moment
    // of the call.
    trip.whenDrawn = [&] {
        ++told;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<frmGPSTracking *>(w))
                drawnWhenTold = t->isVisible() && !t->Map1->tracking().marks.isEmpty();
    };
    qsizetype marks = -1;
    QString caption, end;
    script = [&](MapWindow &m) {
        auto &t = static_cast<frmGPSTracking &>(m);
        // Lets events run for up to two seconds, since the call may come from an event handled
        // after the window is shown.
        EXPECT_TRUE(QTest::qWaitFor([&] { return told > 0; }, 2000));
        toldWhileOpen = told;
        // Copied out while the window is open, because the checks run after ShowTripMap has
        // returned.
        caption = t.windowTitle();
        marks = t.Map1->tracking().marks.size();
        end = t.txtEndTime->text();
        t.ActionCancel->trigger();
    };
    EXPECT_TRUE(ShowTripMap(trip));
    EXPECT_EQ(maps, 1);
    // Told once while open and once in total, so closing the window must not report again.
    EXPECT_EQ(toldWhileOpen, 1);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(drawnWhenTold);
    EXPECT_EQ(caption, "Map of Halden, Marisport, and Elmridge-GPS Tracking");
    EXPECT_EQ(marks, trip.points.size() + 2);
    EXPECT_EQ(end, trip.endTime.toString("M/d/yyyy h:mm:ss AP"));
}

TEST_F(MapWindowsTest, TrackingMapPansWithTheRightButtonAndQuitReturnsToTheFullView)
{
    frmGPSTracking m;
    ASSERT_TRUE(m.loadMap());
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    m.Map1->view().setExtent(viewOf(Library, 0.01));
    const MapExtent before = m.Map1->view().extent();
    const QPoint from(200, 200), to(260, 200);
    QTest::mousePress(m.Map1, Qt::RightButton, {}, from);
    // The event is built by hand so that it states the right button as held. A move changes no
    // button, hence Qt::NoButton first and Qt::RightButton as the buttons that are down.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), m.Map1->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::RightButton, {});
    QCoreApplication::sendEvent(m.Map1, &move);
    QTest::mouseRelease(m.Map1, Qt::RightButton, {}, to);
    // The ground follows the pointer 60 pixels to the right, so the centre of the view moves to a
    // smaller longitude.
    EXPECT_LT(m.Map1->view().extent().centre().x(), before.centre().x())
        << "dragged right shows more west";
    EXPECT_NEAR(m.Map1->view().extent().width(), before.width(), 1e-12);
    EXPECT_TRUE(prompts.shown().isEmpty()) << "a right press is not a click";

    m.ActionCancel->trigger();
    EXPECT_TRUE(MapCancelled);
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(m.Map1->view().extent(), m.Map1->view().fullExtent());
}

TEST_F(MapWindowsTest, TrackingMapScalesItsControlsWithTheWindow)
{
    frmGPSTracking m;
    ASSERT_TRUE(m.loadMap());
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    const QSize s0 = m.size();
    const QRect map0 = m.Map1->geometry();
    const QRect nav0 = m.FrameNavigation->geometry();
    // Only the width doubles, so horizontal scaling can be told from vertical: x and width must
    // double while the height stays.
    m.resize(s0.width() * 2, s0.height());
    QCoreApplication::processEvents();
    ASSERT_EQ(m.size(), QSize(s0.width() * 2, s0.height()));
    EXPECT_NEAR(m.Map1->width(), map0.width() * 2, 2);
    EXPECT_NEAR(m.Map1->x(), map0.x() * 2, 2);
    EXPECT_EQ(m.Map1->height(), map0.height()) << "a wider window keeps the heights";
    EXPECT_NEAR(m.FrameNavigation->x(), nav0.x() * 2, 2);
    EXPECT_EQ(m.Map1->view().viewport(), m.Map1->size()) << "the map draws for its new size";

    // Never below half the design size (outer size, 400 twips of it frame).
    m.resize(100, 80);
    QCoreApplication::processEvents();
    // The design size is in twips, 1440 to the inch, and includes the window frame.
    const QSize half = tracking::designWindowSize() / 2;
    const int dpi = m.logicalDpiY();
    EXPECT_GE(m.width(), twipsToPixels(half.width(), dpi) - 1);
    // m.height() leaves out the frame, so 400 twips come off first, about 27 pixels at 96 dpi. The
    // next check is the upper bound, which fails if the frame is not taken off.
    EXPECT_GE(m.height(), twipsToPixels(half.height() - 400, dpi) - 1);
    EXPECT_LT(m.height(), twipsToPixels(half.height(), dpi));
}

// Pictures of both windows at several zoom levels, when asked for.
TEST_F(MapWindowsTest, Pictures)
{
    // Without VANTO_SHOTS_DIR the test is skipped, so ordinary runs write no files.
    const QString out = QString::fromLocal8Bit(qgetenv("VANTO_SHOTS_DIR"));
    if (out.isEmpty())
        GTEST_SKIP() << "set VANTO_SHOTS_DIR to save the pictures";
    frmImage image;
    ASSERT_TRUE(image.loadMap());
    image.LabelLocation->setText("Indicate the location of Book club");
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    const struct
    {
        // 0 is not a width here but calls for FullView().
        double width;
        const char *name;
    } zooms[] = {
        {0, "full"}, {0.09, "town"}, {0.035, "plazas"}, {0.015, "streets"}, {0.006, "close"}};
    for (const auto &z : zooms) {
        if (z.width > 0)
            image.Map1->view().setExtent(viewOf(QPointF(-121.742, 38.546), z.width));
        else
            image.FullView();
        // The map is drawn for its new extent before grab() takes the picture.
        image.Map1->refresh();
        QCoreApplication::processEvents();
        image.grab().save(QDir(out).filePath(QStringLiteral("frmImage-%1.png").arg(z.name)));
    }
    // Added straight to the layer, so the picture shows a mark without the question being asked.
    image.Map1->tracking().marks.append(TrackingLayer::symbol(Library));
    image.Map1->update();
    image.grab().save(QDir(out).filePath("frmImage-indicated.png"));

    frmGPSTracking tracking;
    ASSERT_TRUE(tracking.loadMap());
    tracking.ShowTrack(demoTrip(0));
    tracking.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tracking));
    tracking.grab().save(QDir(out).filePath("frmGPSTracking-full.png"));
    tracking.Map1->view().setExtent(viewOf(QPointF(-121.70, 38.54), 0.06));
    tracking.Map1->refresh();
    tracking.grab().save(QDir(out).filePath("frmGPSTracking-zoomed.png"));
    tracking.Map1->view().setExtent(viewOf(QPointF(-121.7530, 38.5506), 0.012));
    tracking.Map1->refresh();
    tracking.grab().save(QDir(out).filePath("frmGPSTracking-street.png"));
    tracking.resize(760, 520);
    QCoreApplication::processEvents();
    tracking.grab().save(QDir(out).filePath("frmGPSTracking-small.png"));
}

} // namespace
