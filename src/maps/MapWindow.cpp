/*
 * Builds the window common to the map dialogs and turns toolbar, pan button and mouse input into
 * changes of Map1's view. Each command changes the view first and then calls redraw(); once Map1
 * has drawn its layers, its signal passes the shown extent to Map2 as the outline. A click on the
 * main map is handled by the current mode, which setMode() keeps in step with the checked buttons
 * and the cursor. loadMap() has to succeed before there is a map to show. A confirmed point goes
 * to the derived class through pointChosen().
 */
#include "MapWindow.h"

#include "MapCanvas.h"
#include "MapCursors.h"
#include "MapPlugin.h"
#include "MapReader.h"

#include "questions/frmRightPlaceResponse.h"
#include "util/Prompter.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/ModalRunner.h"
#include "windowkit/ScreenFit.h"
#include "windowkit/WidgetNames.h"

#include <QActionGroup>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vanto {

namespace {
constexpr int MapHelpTopic = 860;
} // namespace

MapWindow::MapWindow(const QString &caption, const QString &lastButton, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setModal(true);
    setHelpTopic(this, MapHelpTopic);

    Toolbar1 = named(new QToolBar, "Toolbar1");
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Names both the action and the button the toolbar makes for it, such as ActionHelp and
    // ActionHelpButton, so either can be found by object name.
    auto addButton = [this](const QString &text, const char *name) {
        QAction *a = Toolbar1->addAction(text);
        a->setObjectName(QLatin1String(name));
        Toolbar1->widgetForAction(a)->setObjectName(QLatin1String(name) + QLatin1String("Button"));
        return a;
    };
    ActionFullView = addButton(tr("Full View"), "ActionFullView");
    Toolbar1->addSeparator();
    ActionZoomOut = addButton(tr("Zoom Out"), "ActionZoomOut");
    ActionZoomIn = addButton(tr("Zoom In"), "ActionZoomIn");
    ActionIndicate = addButton(tr("Indicate"), "ActionIndicate");
    Toolbar1->addSeparator();
    ActionHelp = addButton(tr("Help"), "ActionHelp");
    Toolbar1->addSeparator();
    ActionCancel = addButton(lastButton, "ActionCancel");
    ActionZoomIn->setCheckable(true);
    ActionIndicate->setCheckable(true);

    connect(ActionFullView, &QAction::triggered, this, &MapWindow::FullView);
    connect(ActionZoomOut, &QAction::triggered, this, &MapWindow::ZoomOut);
    // Clicking a checked button unchecks it before this runs; setMode() checks it again, so a
    // second click does not leave the mode without its pressed button.
    connect(ActionZoomIn, &QAction::triggered, this, [this] { setMode(Mode::ZoomIn); });
    connect(ActionIndicate, &QAction::triggered, this, [this] { setMode(Mode::Indicate); });
    connect(ActionHelp, &QAction::triggered, this, [] { ShowHelpTopic(MapHelpTopic); });
    connect(ActionCancel, &QAction::triggered, this, &MapWindow::reject);

    Map1 = named(new MapCanvas(MapCanvas::Role::Main), "Map1");
    Map2 = named(new MapCanvas(MapCanvas::Role::Navigation), "Map2");
    Map2->setMinimumSize(220, 170);
    Map2->setCursor(Qt::PointingHandCursor);

    CommandUp = named(new QPushButton(tr("Move Up")), "CommandUp");
    CommandDown = named(new QPushButton(tr("Move Down")), "CommandDown");
    CommandLeft = named(new QPushButton(tr("Move\nLeft")), "CommandLeft");
    CommandRight = named(new QPushButton(tr("Move\nRight")), "CommandRight");
    // In a dialog a push button is an auto-default one, and Enter could then move the map.
    for (QPushButton *b : {CommandUp, CommandDown, CommandLeft, CommandRight})
        b->setAutoDefault(false);
    CommandLeft->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    CommandRight->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(CommandUp, &QPushButton::clicked, this, [this] { Pan(MapView::Pan::Up); });
    connect(CommandDown, &QPushButton::clicked, this, [this] { Pan(MapView::Pan::Down); });
    connect(CommandLeft, &QPushButton::clicked, this, [this] { Pan(MapView::Pan::Left); });
    connect(CommandRight, &QPushButton::clicked, this, [this] { Pan(MapView::Pan::Right); });

    connect(Map1, &MapCanvas::MouseDown, this, [this](QPointF at, Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            ClickMap(at);
    });
    // The outline follows the main map from here, so the commands need not update Map2 themselves.
    connect(Map1, &MapCanvas::AfterLayerDraw, this,
            [this] { Map2->setOutlined(Map1->view().extent()); });
    connect(Map2, &MapCanvas::MouseDown, this, [this](QPointF at, Qt::MouseButton b) {
        if (b != Qt::LeftButton)
            return;
        // Keeps the size of the view, so a jump on the navigation map does not change the zoom.
        Map1->view().centreAt(at);
        redraw();
    });

    auto *mapGrid = new QGridLayout;
    mapGrid->setSpacing(2);
    mapGrid->addWidget(CommandUp, 0, 1);
    mapGrid->addWidget(CommandLeft, 1, 0);
    mapGrid->addWidget(Map1, 1, 1);
    mapGrid->addWidget(CommandRight, 1, 2);
    mapGrid->addWidget(CommandDown, 2, 1);
    // Only the middle row and column stretch: extra room goes to the map and the pan buttons stay
    // slim.
    mapGrid->setRowStretch(1, 1);
    mapGrid->setColumnStretch(1, 1);

    FrameNavigation = named(new QGroupBox(tr("Navigation Map")), "FrameNavigation");
    auto *navLayout = new QVBoxLayout(FrameNavigation);
    navLayout->setContentsMargins(4, 4, 4, 4);
    navLayout->addWidget(Map2);

    m_side = new QVBoxLayout;
    m_side->addWidget(FrameNavigation, 2);

    auto *body = new QHBoxLayout;
    body->addLayout(mapGrid, 3);
    body->addLayout(m_side, 1);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 0, 6, 6);
    outer->addWidget(Toolbar1);
    outer->addLayout(body, 1);
    resize(1000, 700);
    keepOnScreen(this);
    // Comes after the actions and Map1 are made, because it uses them.
    setMode(Mode::ZoomIn);
}

MapWindow::~MapWindow() = default;

bool MapWindow::loadMap(const QString &folder)
{
    QString why;
    const MapReader *reader = mapReader(&why);
    if (!reader) {
        msgBox(tr("The map cannot be shown: %1.").arg(why), MsgButtons::Ok, MsgIcon::Warning,
               windowTitle());
        return false;
    }
    const QString where = folder.isEmpty() ? defaultMapFolder() : folder;
    m_data = reader->open(where, &why);
    if (!m_data) {
        msgBox(tr("The map cannot be shown: %1.\r\nThe map files belong in the folder %2.")
                   .arg(why, QDir::toNativeSeparators(where)),
               MsgButtons::Ok, MsgIcon::Warning, windowTitle());
        return false;
    }
    // m_data keeps ownership; both canvases get a plain pointer to the same opened map.
    Map1->setData(m_data.get());
    Map2->setData(m_data.get());
    Map1->view().fullView();
    redraw();
    return true;
}

void MapWindow::setMode(Mode m)
{
    // setChecked() does not emit triggered(), so the connections that call setMode() are not set
    // off again from here.
    m_mode = m;
    ActionZoomIn->setChecked(m == Mode::ZoomIn);
    ActionIndicate->setChecked(m == Mode::Indicate);
    Map1->setMapCursor(m == Mode::ZoomIn     ? zoomCursor()
                       : m == Mode::Indicate ? pencilCursor()
                                             : QCursor(Qt::ArrowCursor));
}

void MapWindow::redraw()
{
    Map1->refresh();
}

void MapWindow::FullView()
{
    Map1->view().fullView();
    redraw();
}

void MapWindow::ZoomOut()
{
    // A false answer still means the view was set to the full extent, so the redraw is needed
    // either way and comes before the message.
    const bool zoomed = Map1->view().zoomOut();
    redraw();
    if (!zoomed)
        msgBox(tr("Cannot zoom out any further"), MsgButtons::Ok, MsgIcon::Information,
               tr("Maximum Zoom"));
}

// A refused move leaves the view unchanged, so that path shows the message for its side and does
// not redraw.
void MapWindow::Pan(MapView::Pan direction)
{
    if (Map1->view().pan(direction)) {
        redraw();
        // The pencil stays the cursor when Indicate was chosen last.
        setMode(m_mode);
        return;
    }
    switch (direction) {
    case MapView::Pan::Up:
        msgBox(tr("The top boundry of map is reached."), MsgButtons::Ok, MsgIcon::Information,
               tr("Cannot Move Up"));
        break;
    case MapView::Pan::Down:
        msgBox(tr("The bottom boundry of map is reached"), MsgButtons::Ok, MsgIcon::Information,
               tr("Cannot Move Down"));
        break;
    case MapView::Pan::Left:
        msgBox(tr("The left boundry of map is reached"), MsgButtons::Ok, MsgIcon::Information,
               tr("Cannot Move Left"));
        break;
    case MapView::Pan::Right:
        msgBox(tr("The right boundry of map is reached"), MsgButtons::Ok, MsgIcon::Information,
               tr("Cannot Move Right"));
        break;
    }
}

void MapWindow::ClickMap(const QPointF &mapPoint)
{
    switch (m_mode) {
    case Mode::ZoomIn:
        if (Map1->view().zoomIn(mapPoint))
            redraw();
        else
            msgBox(tr("Cannot zoom in any further"), MsgButtons::Ok, MsgIcon::Information,
                   tr("Maximum Zoom"));
        break;
    case Mode::Indicate:
        // Sets the next mode itself: ZoomIn after a refusal or a No, so the next click zooms, and
        // None after a Yes.
        indicate(mapPoint);
        break;
    case Mode::None:
        msgBox(tr("Please click the INDICATE button first."));
        break;
    }
    // A click always releases Indicate.
    if (m_mode == Mode::Indicate)
        setMode(Mode::None);
}

void MapWindow::indicate(const QPointF &mapPoint)
{
    // Checked before a mark is added, so a refusal has nothing to take back. The view may be at
    // most 0.02 degrees wide, the widest band in which labelRulesFor() names streets.
    if (!Map1->view().indicateAllowed()) {
        msgBox(tr("Please zoom in closer until you can see the name of the streets then try "
                  "INDICATE again"));
        setMode(Mode::ZoomIn);
        return;
    }
    // The mark is added before the question, so the member sees which point is meant. It stays
    // after a Yes.
    Map1->tracking().marks.append(TrackingLayer::symbol(mapPoint));
    Map1->refreshTracking();
    // A window closed without an answer is no Yes.
    frmRightPlaceResponse question(this);
    // toScreen() counts pixels from the canvas's corner, and mapToGlobal() turns them into a place
    // on the screen.
    question.placeBeside(Map1->mapToGlobal(Map1->view().toScreen(mapPoint).toPoint()));
    ShowModal(question);
    if (question.RightPlace()) {
        // Set before pointChosen(), where the derived class may close the window.
        setMode(Mode::None);
        pointChosen(mapPoint);
        return;
    }
    // Takes back the mark appended above, which relies on nothing else being appended while the
    // question is open.
    Map1->tracking().marks.removeLast();
    Map1->refreshTracking();
    msgBox(tr("Please find the right location then click the INDICATE button again."));
    setMode(Mode::ZoomIn);
}

// The toolbar's last button, the close box and Escape all end here, while accept() does not, so a
// confirmed point leaves m_cancelled false.
void MapWindow::reject()
{
    // The flag and the hook come before QDialog::reject(), so cancelled() runs while the dialog is
    // still open and the caller finds the flag set afterwards. Nothing resets it, so a window
    // shown again would still report Cancelled().
    m_cancelled = true;
    cancelled();
    QDialog::reject();
}

} // namespace vanto
