/*
 * Builds the dialog of recorded trips, keeps the selected grid row and the Recordset's bookmark on
 * the same trip, and hands that trip to one of two actions. addTrip gives a prefill made from it
 * to the callback, while showTrip fetches its track through GpsClient and passes it on to the map.
 * load has to follow the constructor, because it creates the TripColumns model that selectRow
 * works on. Placement comes from ElasticWindow, whose list of controls is matched to m_scaled by
 * position.
 */
#include "frmDialogShowTrips.h"

#include "GpsClient.h"
#include "TripColumns.h"
#include "TripsLayout.h"
#include "WindowGpsStatus.h"
#include "database/Recordset.h"
#include "util/Prompter.h"
#include "util/Twips.h"
#include "windowkit/ScreenFit.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>

namespace vanto {

frmDialogShowTrips::frmDialogShowTrips(Recordset &trips, AddGpsTripCallback addTrip,
                                       QWidget *parent)
    : QDialog(parent), m_trips(trips), m_addTrip(std::move(addTrip))
{
    setObjectName(QStringLiteral("frmDialogShowTrips"));
    setWindowTitle(tr("GPS Recorded Trips"));
    keepOnScreen(this);

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *caption = new QLabel(tr("Recorded Trips"), this);
    caption->setObjectName(QStringLiteral("DataGrid1Caption"));
    caption->setAlignment(Qt::AlignCenter);
    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->verticalHeader()->setDefaultSectionSize(DataGrid1->fontMetrics().height() + 6);

    cmdAddTrip = new QPushButton(tr("&Add This Trip"), this);
    cmdAddTrip->setObjectName(QStringLiteral("cmdAddTrip"));
    cmdShowTrip = new QPushButton(tr("&Show This Trip"), this);
    cmdShowTrip->setObjectName(QStringLiteral("cmdShowTrip"));
    cmdQuit = new QPushButton(tr("&Quit"), this);
    cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them.
    for (QPushButton *b : {cmdAddTrip, cmdShowTrip, cmdQuit})
        b->setAutoDefault(false);

    StatusBar1 = new QStatusBar(this);
    // WindowGpsStatus searches for "StatusBar1" and then "Panel1" by these names, so a renamed
    // widget would no longer show the messages of a fetch.
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    auto *panel1 = new QLabel(tr("Ready"), StatusBar1);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto *panel2 = new QLabel(tr("Connection Status"), StatusBar1);
    panel2->setObjectName(QStringLiteral("Panel2"));
    StatusBar1->addWidget(panel1, 1);
    StatusBar1->addWidget(panel2, 1);

    connect(cmdAddTrip, &QPushButton::clicked, this, &frmDialogShowTrips::addTrip);
    connect(cmdShowTrip, &QPushButton::clicked, this, &frmDialogShowTrips::showTrip);
    connect(cmdQuit, &QPushButton::clicked, this, &QDialog::accept);

    // Placed by the proportional resizing, as the daily calendar's controls:
    // every control keeps its share of the window as the window is resized.
    m_scaled = {Text2, caption, DataGrid1, cmdAddTrip, cmdShowTrip, cmdQuit};
    // applyLayout pairs designControls() with m_scaled by index, so both lists need the same
    // order; a swapped entry would give one control the place and font of another.
    applyLayout(trips::designControls());
    m_elastic.start(*this, trips::designWindowSize(), trips::designControls());
}

void frmDialogShowTrips::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    // Without a new layout from m_elastic the controls stay where they are.
    if (const auto controls = m_elastic.resized(*this))
        applyLayout(*controls);
    // The status bar keeps its own height along the bottom, as a status bar
    // does.
    const int bar = StatusBar1->sizeHint().height();
    // The bar is not in m_scaled and is placed by hand: in a window 500 pixels high, a bar of 22
    // starts at 478.
    StatusBar1->setGeometry(0, height() - bar, width(), bar);
}

void frmDialogShowTrips::applyLayout(const QVector<ElasticControl> &controls)
{
    const int dpi = logicalDpiY();
    // The loop ends with the shorter list, so an extra entry on either side is ignored.
    for (int i = 0; i < controls.size() && i < m_scaled.size(); ++i) {
        const ElasticControl &c = controls[i];
        // Design sizes are in twips, 1440 to the inch, so at 96 dpi a width of 1500 twips becomes
        // 100 pixels. The vertical dpi serves both directions.
        m_scaled[i]->setGeometry(twipsToPixels(QRect(c.left, c.top, c.width, c.height), dpi));
        // Comparing first avoids setting the same font, and refitting the columns, on every step
        // of a resize. A missing or zero size keeps the current font.
        if (c.fontSize && *c.fontSize > 0 && m_scaled[i]->font().pointSize() != *c.fontSize) {
            QFont f = m_scaled[i]->font();
            f.setPointSize(*c.fontSize);
            m_scaled[i]->setFont(f);
            // The columns fit their contents in the grid's new font.
            if (m_scaled[i] == DataGrid1 && DataGrid1->model())
                DataGrid1->resizeColumnsToContents();
        }
    }
}

QString frmDialogShowTrips::instructions()
{
    const QString nl = QStringLiteral("\r\n");
    // The literals are also the translation keys, so a changed word or even a changed trailing
    // space loses its translation.
    return tr("The data in the following table are the known trips associated with your ") +
           tr("household vehicles.") + nl +
           tr("1. Click 'Add This Trip' to add the selected trip to the Final Schedule.") + nl +
           tr("2. Click 'Show This Trip' to show the GPS tracking path on the map for the "
              "selected trip.") +
           nl +
           tr("3. The GPS recorded time may not be correct. The start time and end time can be "
              "wrong or have errors. ") +
           nl + tr("   You can change the time in the Travel Information form.") + nl +
           tr("4. While we believe that the GPS tracking data may help you to remember what you "
              "have done today,") +
           nl + tr("   you are not obligated to use this feature.") + nl +
           tr("5. Click 'Quit' to close this form.");
}

void frmDialogShowTrips::load()
{
    m_columns = new TripColumns(m_trips, this);
    DataGrid1->setModel(m_columns);
    DataGrid1->resizeColumnsToContents();
    // setModel gives the view a new selection model, so this connection can only be made after it.
    connect(DataGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                // The current index can become invalid, for instance on a model reset, and its row
                // would then be -1.
                if (current.isValid())
                    selectRow(current.row());
            });
    Text2->setPlainText(instructions());
    // An empty result set has no row 0 to bookmark, so nothing is selected.
    if (m_trips.recordCount() > 0)
        selectRow(0);
}

// Runs from load and from each change of the current cell. Its own setCurrentIndex can emit
// currentChanged and so call it once more, but by then the target is already current, no further
// signal follows and the recursion ends.
void frmDialogShowTrips::selectRow(int row)
{
    // Exactly one highlighted row, and it is the result set's current row
    // that the other windows read the trip from.
    m_trips.setBookmark(row);
    QItemSelectionModel *sel = DataGrid1->selectionModel();
    const QModelIndex current = sel->currentIndex();
    // Keeps the column the user is in: a click on row 3, column 2 gives the target (3, 2), not (3,
    // 0).
    const QModelIndex target = m_columns->index(row, current.isValid() ? current.column() : 0);
    sel->clearSelection();
    sel->setCurrentIndex(target, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void frmDialogShowTrips::addTrip()
{
    // Past either end there is no current record to read a trip from.
    if (m_trips.isEOF() || m_trips.isBOF())
        return;
    if (m_addTrip)
        m_addTrip(prefillFromTrip(tripFromRecord(m_trips)));
}

void frmDialogShowTrips::showTrip()
{
    if (m_trips.isEOF() || m_trips.isBOF())
        return;
    const GpsTrip trip = tripFromRecord(m_trips);
    TripTrack track;
    {
        // The inner block ends this status right after the fetch, so the previous one is back
        // before the map is shown.
        ScopedGpsStatus status(this);
        track =
            LoadTripTrack(trip, GpsStreamFetch([](const QString &path, const GpsBodySink &sink) {
                              // Only the sent flag goes back to LoadTripTrack; the body of the
                              // answer reaches it through the sink.
                              return GpsClient::instance().request(path, sink).sent;
                          }));
    }
    // Told over the drawn track, while the member can still look at it.
    std::function<void()> whenDrawn;
    // For a track with movement whenDrawn stays empty.
    if (track.NoMovement)
        whenDrawn = ShowNoMovementMessage;
    ShowTripOnMap(trip, track, this, std::move(whenDrawn));
}

} // namespace vanto
