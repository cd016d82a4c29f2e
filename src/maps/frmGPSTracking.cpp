/*
 * Shows a recorded trip on the main map, with its start and end times beside it. The constructor
 * fills the base window's side column, then drops the layouts and places the widgets from the
 * design table, which resizeEvent() scales with the window. ShowTrack() puts the trip into Map1's
 * tracking layer and keeps its callback; showing the window starts the wait that ends in
 * tellWhenDrawn(). ShowTrack() therefore belongs between loadMap() and showing the window.
 */
#include "frmGPSTracking.h"

#include "util/ShownTimes.h"

#include "MapCanvas.h"
#include "TrackingLayout.h"
#include "util/Twips.h"
#include "windowkit/WidgetNames.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

namespace vanto {

namespace {

// An invalid time leaves its box empty.
QString timeText(const QDateTime &t)
{
    return t.isValid() ? shownDateTime(t) : QString();
}

} // namespace

frmGPSTracking::frmGPSTracking(QWidget *parent)
    : MapWindow(tr("Map of Halden, Marisport, and Elmridge-GPS Tracking"), tr("Quit"), parent)
{
    setObjectName(QStringLiteral("frmGPSTracking"));
    Map1->setRightDragPans(true);

    LabelInstructions = named(new QLabel(tr("Instructions:")), "LabelInstructions");
    setBold(LabelInstructions);
    LabelSteps =
        named(new QLabel(tr("1.  To zoom in:  With [Zoom In] button "
                            "pushed in, click on approximate location on map.") +
                         QLatin1Char('\n') + tr("2. To zoom out: Click the [Zoom Out] button.") +
                         QLatin1Char('\n') +
                         tr("3. To pan the map: Right click and hold the button to move "
                            "the mouse on the map.") +
                         QLatin1Char('\n') +
                         tr("4. Click the [Full View] to see the full view of the map.") +
                         QLatin1Char('\n') +
                         tr("5. Click a point on the Navigation Map to move to the point "
                            "on the larger map quickly.")),
              "LabelSteps");
    LabelSteps->setWordWrap(true);

    LabelStartTime = named(new QLabel(tr("Start Time")), "LabelStartTime");
    LabelEndTime = named(new QLabel(tr("End Time")), "LabelEndTime");
    txtStartTime = named(new QLineEdit, "txtStartTime");
    txtEndTime = named(new QLineEdit, "txtEndTime");
    for (QLineEdit *e : {txtStartTime, txtEndTime})
        e->setReadOnly(true);
    auto *times = new QFormLayout;
    times->addRow(LabelStartTime, txtStartTime);
    times->addRow(LabelEndTime, txtEndTime);

    sideColumn()->addSpacing(8);
    sideColumn()->addLayout(times);
    sideColumn()->addSpacing(8);
    sideColumn()->addWidget(LabelInstructions);
    sideColumn()->addWidget(LabelSteps);
    sideColumn()->addStretch(1);

    // Placed by the proportional resizing rather than by layouts.
    delete layout();
    // Must keep the order of tracking::Control, because applyLayout() pairs the two lists by
    // index. Map2 is absent since the frame's own layout still places it. The side column went
    // with the deleted layout, so sideColumn() must not be used from here on.
    m_scaled = {Toolbar1,    CommandUp,         CommandLeft,    Map1,         CommandRight,
                CommandDown, FrameNavigation,   LabelStartTime, txtStartTime, LabelEndTime,
                txtEndTime,  LabelInstructions, LabelSteps};
    // setGeometry() does not go below a widget's minimum size, which would keep the controls from
    // shrinking with the window.
    for (QWidget *w : m_scaled)
        w->setMinimumSize(0, 0);
    Map2->setMinimumSize(0, 0);
    LabelSteps->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyLayout(tracking::designControls());
    m_elastic.start(*this, tracking::designWindowSize(), tracking::designControls());
}

void frmGPSTracking::resizeEvent(QResizeEvent *e)
{
    MapWindow::resizeEvent(e);
    // Without a result the controls stay where they are.
    if (const auto controls = m_elastic.resized(*this))
        applyLayout(*controls);
}

void frmGPSTracking::applyLayout(const QVector<ElasticControl> &controls)
{
    const int dpi = logicalDpiY();
    for (int i = 0; i < controls.size() && i < m_scaled.size(); ++i) {
        const ElasticControl &c = controls[i];
        // At 96 DPI a pixel is 15 twips, so the main map's design left of 750 twips lands at pixel
        // 50.
        m_scaled[i]->setGeometry(twipsToPixels(QRect(c.left, c.top, c.width, c.height), dpi));
        // The main map has no font size in the design table, so its font is left alone.
        if (c.fontSize && *c.fontSize > 0) {
            QFont f = m_scaled[i]->font();
            f.setPointSize(*c.fontSize);
            m_scaled[i]->setFont(f);
        }
    }
}

void frmGPSTracking::ShowTrack(const MapTrip &trip)
{
    TrackingLayer &layer = Map1->tracking();
    // Drops the marks and words of a trip shown before.
    layer.clear();
    for (const MapTrip::Point &p : trip.points)
        layer.marks.append({QPointF(p.longitude, p.latitude), QColor(255, 0, 0), 4, false});
    // With a single point, first and last are the same and both ends fall on it; the stored start
    // and end serve only a trip without points.
    if (!trip.points.isEmpty()) {
        ptOrigin = QPointF(trip.points.first().longitude, trip.points.first().latitude);
        ptDestination = QPointF(trip.points.last().longitude, trip.points.last().latitude);
    } else {
        ptOrigin = QPointF(trip.startLongitude, trip.startLatitude);
        ptDestination = QPointF(trip.endLongitude, trip.endLatitude);
    }
    // Added after the small dots, so the triangles at both ends are drawn over them.
    layer.marks.append(TrackingLayer::symbol(ptOrigin));
    layer.marks.append(TrackingLayer::symbol(ptDestination));
    layer.words.append(
        {trip.originWord.isEmpty() ? tr("Origin") : trip.originWord, ptOrigin, QColor(0, 0, 255)});
    layer.words.append({trip.destinationWord.isEmpty() ? tr("Destination") : trip.destinationWord,
                        ptDestination, QColor(0, 0, 255)});
    // Replaced on each call, so a trip without a callback also clears the one left from before.
    m_whenDrawn = trip.whenDrawn;
    txtStartTime->setText(timeText(trip.startTime));
    txtEndTime->setText(timeText(trip.endTime));
    // Shown from their first digit, should a box ever be narrower than its text.
    txtStartTime->setCursorPosition(0);
    txtEndTime->setCursorPosition(0);
    Map1->refreshTracking();
}

void frmGPSTracking::showEvent(QShowEvent *e)
{
    MapWindow::showEvent(e);
    // The zero timer waits for the event loop, so the show is finished before the first check.
    if (m_whenDrawn)
        QTimer::singleShot(0, this, &frmGPSTracking::tellWhenDrawn);
}

void frmGPSTracking::tellWhenDrawn()
{
    if (!m_whenDrawn || !isVisible())
        return;
    // Looks again every 20 ms until the window is really on the screen. If it is hidden meanwhile,
    // the check above ends the wait and keeps the callback for the next show.
    if (windowHandle() && !windowHandle()->isExposed()) {
        QTimer::singleShot(20, this, &frmGPSTracking::tellWhenDrawn);
        return;
    }
    // repaint() draws at once, where update() would only queue it, so the callback finds the trip
    // drawn.
    Map1->repaint();
    // Emptied before the call, so the callback runs once even if it leads to another show event.
    const std::function<void()> tell = std::exchange(m_whenDrawn, nullptr);
    tell();
}

// The point itself is not used; confirming it just closes the window as accepted, without passing
// through cancelled().
void frmGPSTracking::pointChosen(const QPointF &)
{
    accept();
}

// Called by MapWindow::reject() before the dialog closes.
void frmGPSTracking::cancelled()
{
    FullView();
}

} // namespace vanto
