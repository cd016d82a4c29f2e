/*
 * Runs the daily calendar, where the member moves planned events into the final schedule and then
 * closes the day. The constructor builds the widgets, and Load() fills the three views for CurDay
 * and starts the proportional resizing. Clicks in a view set m_current, which the Edit menu's
 * commands act on. Events are changed through the event dialog, the moves of FinalMoves.h or a
 * cancellation. Both closing buttons and the close box end in closeWith(), which asks
 * FinalizeChecks for a status, stores it and ends the dialog.
 */
#include "frmDialogFinalize.h"

#include "FinalMoves.h"
#include "FinalizeChecks.h"
#include "FinalizeLayout.h"
#include "FinalizePictures.h"
#include "FinalizeSeams.h"

#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "schedule/views/DayViewLoading.h"
#include "schedule/views/EventDialog.h"
#include "util/Prompter.h"
#include "util/Twips.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/HelpPlacement.h"
#include "windowkit/ModalRunner.h"

#include <DailyView.h>
#include <QCloseEvent>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vanto {

namespace {

constexpr quint32 ButtonFace = 0x8000000F;
constexpr quint32 InfoBackground = 0x80000018;
constexpr int HelpDailyCalendar = 1720;
// &H00808000&: the window's teal.
const QColor WindowColour(0x00, 0x80, 0x80);
// &H80000001&, the desktop colour of the classic system scheme.
const QColor DesktopColour(0x3A, 0x6E, 0xA5);

QStringList instructionLines()
{
    return {
        frmDialogFinalize::tr("Scroll down if you need instructions."),
        frmDialogFinalize::tr("Or, see the user manual for Monday's instructions."),
        frmDialogFinalize::tr("1. Click on each activity in your Tentative Schedule."),
        frmDialogFinalize::tr(
            "2. If this activity is canceled or postponed to next week, use Cancel Event."),
        frmDialogFinalize::tr(
            "If it is postponed to another day in this week, use Edit Event and change the day."),
        frmDialogFinalize::tr("If it did occur during the day, use Edit Event and fill in all "
                              "details according what actually happened."),
        frmDialogFinalize::tr("3. After you fill in the details, click on it again then press the "
                              "left-arrow button to move it into the Final Schedule."),
        frmDialogFinalize::tr("4. If an activity in this column actually occurred during the day, "
                              "click on it. Use Edit Event and fill in all details (Leave the day "
                              "as [Any Day] !!!)."),
        frmDialogFinalize::tr("After editing, click on the activity again and press the "
                              "right-arrow button to move the activity into the Final Schedule."),
        frmDialogFinalize::tr("5. Click anywhere within a gray area in the Final Schedule and use "
                              "Add Activity and Add Travel to fill in all the gaps."),
        frmDialogFinalize::tr("You should enter everything (including eat, sleep, wash, and "
                              "traveling) that actually occurred in the day."),
        frmDialogFinalize::tr("There should not be any conflict in the schedule. If you did two "
                              "activities at a time, enter the one you think is more important."),
        frmDialogFinalize::tr("6. After you finish your Final Schedule, exit the Daily Calendar "
                              "with either one of the two buttons below."),
    };
}

// The name must match the label's entry in designControls(), because the scaling finds the widget
// by it.
QLabel *viewLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::HighlightedText)); // &H8000000E&
    l->setPalette(p);
    return l;
}

} // namespace

// The order matters: the controls are children of m_area, and the menu bar and status bar must
// exist before the layout takes them. The event filter is set early, but it does nothing until
// Load() sets m_loaded.
frmDialogFinalize::frmDialogFinalize(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDialogFinalize"));
    setHelpTopic(this, HelpDailyCalendar);
    setWindowTitle(tr("Daily Calendar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("DailyCalendarArea"));
    m_area->setAutoFillBackground(true);
    QPalette canvas = m_area->palette();
    canvas.setColor(QPalette::Window, WindowColour);
    m_area->setPalette(canvas);
    m_area->installEventFilter(this);
    buildControls();
    buildMenus();
    layout->setMenuBar(MenuBar);
    layout->addWidget(m_area, 1);
    layout->addWidget(StatusBar1);
    // The design layout until the window is loaded.
    applyLayout(finalize::designElasticControls());
    resize(twipsToPixels(finalize::designWindowSize(), dpi()));
}

frmDialogFinalize::~frmDialogFinalize() = default;

// The vertical resolution serves both directions. At 96 dots per inch a pixel is 15 twips, so the
// design width of 10530 twips comes to 702 pixels.
int frmDialogFinalize::dpi() const
{
    return logicalDpiY();
}

void frmDialogFinalize::buildControls()
{
    PictureTop = new QWidget(m_area);
    PictureTop->setObjectName(QStringLiteral("PictureTop"));
    keepClearOfHelp(PictureTop);
    TextSelEventDesc = new QPlainTextEdit(PictureTop);
    TextSelEventDesc->setObjectName(QStringLiteral("TextSelEventDesc"));
    TextSelEventDesc->setReadOnly(true);
    TextSelEventDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No keyboard focus: the Edit menu's shortcuts stay the window's.
    TextSelEventDesc->setFocusPolicy(Qt::NoFocus);
    auto tool = [this](const char *name, const QString &caption) {
        auto *b = new QToolButton(PictureTop);
        b->setObjectName(QLatin1String(name));
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    CommandAdd = tool("CommandAdd", tr("Add New Activity"));
    CommandDelete = tool("CommandDelete", tr("Delete Selected Activity"));

    Label2 = viewLabel("Label2", tr("Final Schedule"), m_area);
    Label3 = viewLabel("Label3", tr("Any Day Activities"), m_area);
    Label1 = viewLabel("Label1", tr("Tentative Schedule"), m_area);
    // Each view is connected as it is made, so clicks in all three go through the same handlers.
    auto view = [this](const char *name) {
        auto *v = new DailyView(m_area);
        v->setObjectName(QLatin1String(name));
        connectView(v);
        return v;
    };
    DailyViewFinal = view("DailyViewFinal");
    DailyViewAnyDay = view("DailyViewAnyDay");
    DailyViewToday = view("DailyViewToday");
    // m_current is set from the start because the move and edit commands dereference it without a
    // check for null.
    m_current = DailyViewFinal;

    TextInstFinal = new QPlainTextEdit(m_area);
    TextInstFinal->setObjectName(QStringLiteral("TextInstFinal"));
    TextInstFinal->setReadOnly(true);
    TextInstFinal->setFocusPolicy(Qt::NoFocus);
    TextInstFinal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont bold = TextInstFinal->font();
    bold.setBold(true);
    TextInstFinal->setFont(bold);
    QPalette inst = TextInstFinal->palette();
    inst.setColor(QPalette::Text, inst.color(QPalette::Base)); // &H80000005&
    inst.setColor(QPalette::Base, DesktopColour);
    TextInstFinal->setPalette(inst);

    auto arrow = [this](const char *name, const QString &tip) {
        auto *b = new QToolButton(m_area);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setFont(QFont(QStringLiteral("Arial Black"), 12));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    CommandCopyFromAnyDay = arrow(
        "CommandCopyFromAnyDay",
        tr("Click this button to move the activity from Any Day Activities to Final Schedule"));
    CommandCopyFromToday = arrow(
        "CommandCopyFromToday",
        tr("Click this button to move the activity from Tentative Schedule to Final Schedule"));

    auto button = [this](const char *name, const QString &caption) {
        auto *b = new finalize::WrappingButton(caption, m_area);
        b->setObjectName(QLatin1String(name));
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        // Push buttons in a QDialog are auto-default unless told otherwise, and the Enter key
        // could then press one that closes the day.
        b->setAutoDefault(false);
        return b;
    };
    CommandAccept =
        button("CommandAccept", tr("  I've completed the entire Final Schedule (all the way till "
                                   "12:00AM)"));
    ButtonClose = button("ButtonClose", tr("  I've entered what happened so far           (but "
                                           "it is not 12:00AM yet)"));
    cmdShowTrips = button("cmdShowTrips", tr("Show GPS Data"));

    ProgressBar1 = new QProgressBar(m_area);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The hidden bar is still in the design table, so it is scaled with the rest.
    ProgressBar1->hide();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    auto *ready = new QLabel(tr("Ready"), StatusBar1);
    ready->setObjectName(QStringLiteral("Panel1"));
    auto *connection = new QLabel(tr("Connection Status"), StatusBar1);
    connection->setObjectName(QStringLiteral("Panel2"));
    StatusBar1->addWidget(ready, 1);
    StatusBar1->addPermanentWidget(connection);

    // The controls in the order of the design layout, which the resizing
    // keeps; each found by its name.
    for (const finalize::DesignControl &c : finalize::designControls()) {
        // The search goes down through child widgets, so it also finds the controls inside
        // PictureTop. The list built here must have the same indexes as designControls(), which
        // applyLayout() relies on.
        QWidget *w = m_area->findChild<QWidget *>(c.name);
        Q_ASSERT(w);
        m_scaled.append(w);
    }

    // This button adds to the final schedule whichever view is current, while the menu's
    // AddEvent() looks at m_current first.
    connect(CommandAdd, &QToolButton::clicked, this,
            [this] { showEventDialog(*DailyViewFinal, QStringLiteral("A")); });
    // The button goes straight to the deletion, without the question that CancelEvent() asks for a
    // planned event.
    connect(CommandDelete, &QToolButton::clicked, this, &frmDialogFinalize::DeleteSelectedEvent);
    connect(CommandCopyFromAnyDay, &QToolButton::clicked, this, &frmDialogFinalize::MoveFromAnyDay);
    connect(CommandCopyFromToday, &QToolButton::clicked, this,
            &frmDialogFinalize::MoveFromTentative);
    connect(CommandAccept, &QPushButton::clicked, this, &frmDialogFinalize::AcceptDay);
    connect(ButtonClose, &QPushButton::clicked, this, &frmDialogFinalize::CloseDay);
    connect(cmdShowTrips, &QPushButton::clicked, this, &frmDialogFinalize::ShowGpsData);
}

void frmDialogFinalize::buildMenus()
{
    MenuBar = new QMenuBar(this);
    keepClearOfHelp(MenuBar);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    // Null keys leave the entry without a shortcut.
    auto item = [](QMenu *menu, const char *name, const QString &caption, const char *keys) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (keys)
            a->setShortcut(QKeySequence(QLatin1String(keys)));
        return a;
    };
    MenuEdit = MenuBar->addMenu(tr("&Edit"));
    MenuEdit->setObjectName(QStringLiteral("MenuEdit"));
    MenuEditActivity = item(MenuEdit, "MenuEditActivity", tr("&Edit Event"), "Ctrl+E");
    MenuEdit->addSeparator();
    MenuAddActivity = item(MenuEdit, "MenuAddActivity", tr("&Add Activity"), "Ctrl+A");
    MenuAddTravel = item(MenuEdit, "MenuAddTravel", tr("Add &Travel"), "Ctrl+T");
    MenuEdit->addSeparator();
    MenuDeleteActivity = item(MenuEdit, "MenuDeleteActivity", tr("&Cancel Event"), "Ctrl+D");
    MenuCopyActivity = item(MenuEdit, "MenuCopyActivity", tr("&Repeat Event"), nullptr);
    MenuSplitActivity = item(MenuEdit, "MenuSplitActivity", tr("&Split Event"), nullptr);
    for (QAction *a : {MenuCopyActivity, MenuSplitActivity}) {
        a->setVisible(false);
        a->setEnabled(false);
    }

    MenuGps = MenuBar->addMenu(tr("&GPS"));
    MenuGps->setObjectName(QStringLiteral("MenuGps"));
    mnuShowGPSData = item(MenuGps, "mnuShowGPSData", tr("&Show GPS Data"), "Ctrl+S");
    MenuGps->addSeparator();
    mnuChangeEDCUInfo = item(MenuGps, "mnuChangeEDCUInfo", tr("&Change EDCU Info"), "Ctrl+C");

    MenuHelp = MenuBar->addMenu(tr("&Help"));
    MenuHelp->setObjectName(QStringLiteral("MenuHelp"));
    MenuHelpTopicFinal = item(MenuHelp, "MenuHelpTopicFinal", tr("Help Topics"), nullptr);

    connect(MenuEditActivity, &QAction::triggered, this, &frmDialogFinalize::EditEvent);
    connect(MenuAddActivity, &QAction::triggered, this, [this] { AddEvent(QStringLiteral("A")); });
    connect(MenuAddTravel, &QAction::triggered, this, [this] { AddEvent(QStringLiteral("T")); });
    connect(MenuDeleteActivity, &QAction::triggered, this, &frmDialogFinalize::CancelEvent);
    connect(mnuShowGPSData, &QAction::triggered, this, &frmDialogFinalize::ShowGpsData);
    connect(mnuChangeEDCUInfo, &QAction::triggered, this, &frmDialogFinalize::ChangeEdcuInfo);
    connect(MenuHelpTopicFinal, &QAction::triggered, this,
            [] { ShowHelpTopic(HelpDailyCalendar); });
}

// The view is captured in each handler, so a handler knows which of the three was used without
// asking the sender.
void frmDialogFinalize::connectView(DailyView *view)
{
    connect(view, &DailyView::Click, this, [this, view] { viewClicked(view); });
    // The double click may add, change or move an event, so all the views are read again
    // afterwards.
    connect(view, &DailyView::DblClick, this, [this, view] {
        EditOrAddEvent(*view);
        RefreshAllViews();
    });
    // The clicked view becomes current before the menu opens. The entries chosen from the menu act
    // on m_current, and without this step they would work on the view used before.
    connect(view, &DailyView::MouseUp, this, [this, view](int button, int, float, float) {
        viewClicked(view);
        if (button == 2) {
            DescribeSelectedEvent(*m_current, *TextSelEventDesc);
            MenuEdit->popup(QCursor::pos());
        }
    });
}

// CurDay and the household's week must be set before this is called. Running it after construction
// and before the window is shown lets the first real resize find the elastic ready.
void frmDialogFinalize::Load()
{
    lAddGPSTrip = false;
    m_current = DailyViewFinal;
    // Day 1 is the first day of the week itself, so CurDay 3 gives the date two days after
    // WeekBeginDate.
    const QDate date = household().WeekBeginDate.addDays(CurDay - 1);

    DailyViewToday->setToggleViewButton(false);
    DailyViewToday->setActivityDate(date);
    DailyViewToday->setDayNumber(CurDay);
    LoadDailyView(*DailyViewToday, true);
    DailyViewToday->setIsTimeScaleFormat(false);

    DailyViewFinal->setActivityType(QStringLiteral("F"));
    DailyViewFinal->setToggleViewButton(false);
    // SetFinalizeStatus() later reads this date back from the view to find the day's status row,
    // so it must be the date of the day being closed.
    DailyViewFinal->setActivityDate(date);
    DailyViewFinal->setDayNumber(CurDay);
    LoadDailyView(*DailyViewFinal, true);
    DailyViewFinal->setIsTimeScaleFormat(true);

    // This view is loaded by the day number AnyDay and is given no date, since its events belong
    // to no single day.
    DailyViewAnyDay->setToggleViewButton(false);
    DailyViewAnyDay->setDayNumber(AnyDay);
    LoadDailyView(*DailyViewAnyDay, true);
    DailyViewAnyDay->setIsTimeScaleFormat(false);

    TextInstFinal->setPlainText(instructionLines().join(QLatin1Char('\n')));

    // The proportional resizing keeps the controls where they were laid out,
    // relative to the window's size.
    const QSize screenTwips =
        pixelsToTwips(screen() ? screen()->availableGeometry().size() : QSize(1024, 768), dpi());
    const QSize initial = m_elastic.Init(finalize::designWindowSize(),
                                         finalize::designElasticControls(), true, screenTwips);
    // The size set here is the one the window goes back to when it is no longer maximized.
    resize(twipsToPixels(initial, dpi()));
    setWindowState(windowState() | Qt::WindowMaximized);
    // The resize Init causes arrives only when the window is shown; this
    // stands for it, so that every later resize rescales.
    m_elastic.FormResize(finalize::outerSizeOfArea(pixelsToTwips(m_area->size(), dpi())));
    m_loaded = true;
    setWindowTitle(tr("Daily Calendar for ") + household().CurrentPersonName);
}

// Turns the area's present size into the outer size the elastic expects, then applies the
// rectangles it returns. It runs at each resize of m_area once the window is loaded.
void frmDialogFinalize::rescale()
{
    const int d = dpi();
    const QSize area = pixelsToTwips(m_area->size(), d);
    const class_Elastic::Resize r = m_elastic.FormResize(finalize::outerSizeOfArea(area));
    // The 400 added by outerSizeOfArea() comes off again, so that wanted compares with the area.
    // If the elastic answers 5265 x 6400 for an area of 5000 x 6000, wanted is 5265 x 6000. The
    // window then grows by the missing 265 twips of width, and its menu bar and status bar keep
    // their height.
    const QSize wanted(r.window.width(), r.window.height() - 400);
    if (isVisible() && (wanted.width() > area.width() || wanted.height() > area.height())) {
        // Never smaller than half the design: grow the window back to it.
        resize(size() + twipsToPixels(wanted, d) - m_area->size());
    }
    // When the ratios cannot be applied, the controls stay where the last layout put them.
    if (r.apply)
        applyLayout(r.controls);
    // The view draws its hour lines for the width it had when its minute
    // height was last set; setting it again draws them across the new width.
    DailyViewFinal->setFinalMinHeight(DailyViewFinal->FinalMinHeight());
    DailyViewFinal->Refresh();
}

// Entry i of controls belongs to widget i of m_scaled. Both lists come from designControls(), and
// the loop stops at the shorter one. The constructor passes the design layout and rescale() the
// scaled one.
void frmDialogFinalize::applyLayout(const QVector<ElasticControl> &controls)
{
    const int d = dpi();
    const bool redraw = updatesEnabled();
    setUpdatesEnabled(true);
    for (int i = 0; i < controls.size() && i < m_scaled.size(); ++i) {
        const ElasticControl &c = controls[i];
        QWidget *w = m_scaled[i];
        // A day view takes its size in twips and is only moved in pixels. The other widgets get
        // their whole rectangle in pixels, relative to their own parent.
        if (auto *view = qobject_cast<DailyView *>(w)) {
            view->setTwipsSize(QSize(c.width, c.height));
            view->move(twipsToPixels(c.left, d), twipsToPixels(c.top, d));
        } else {
            w->setGeometry(twipsToPixels(QRect(c.left, c.top, c.width, c.height), d));
        }
        if (c.fontSize && *c.fontSize > 0) {
            QFont f = w->font();
            f.setPointSize(*c.fontSize);
            w->setFont(f);
        }
    }
    // The arrows are drawn after the loop because their size follows from the buttons' new
    // geometry. A design button of 375 x 495 twips is 25 x 33 pixels at 96 dots per inch, which
    // gives an icon of 21 x 29. The any-day arrow points right and the tentative one left, both
    // towards the final schedule between them.
    for (auto [button, right] :
         {std::pair{CommandCopyFromAnyDay, true}, std::pair{CommandCopyFromToday, false}}) {
        const QSize size = button->size() - QSize(4, 4);
        button->setIconSize(size);
        button->setIcon(finalize::arrowPicture(right, size, QColor(0x20, 0x60, 0xC0)));
    }
    // The flag goes back to what it was on entry, so a caller that had switched updates off finds
    // them off.
    setUpdatesEnabled(redraw);
}

// The area is watched rather than the dialog, because its size is what the menu bar and status bar
// leave for the controls. The event is passed on, so the area still handles its own resize.
bool frmDialogFinalize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::Resize && m_loaded)
        rescale();
    return QDialog::eventFilter(watched, event);
}

// QDialog calls this for the Escape key. Doing nothing keeps Escape from closing the window past
// the day's checks, and closeWith() leaves through done() instead.
void frmDialogFinalize::reject() {}

void frmDialogFinalize::closeEvent(QCloseEvent *event)
{
    // The close box is the Close button: the day's checks decide whether
    // the window goes.
    event->ignore();
    // The event stays ignored even when the day may close, since closeWith() then ends the dialog
    // itself.
    CloseDay();
}

// Makes view the current one and clears the selection in the other two, so that the selected event
// and the highlighted view belong together. Selecting an event in the tentative view thus drops
// one selected in the final view.
void frmDialogFinalize::MarkCurrentView(DailyView *view)
{
    m_current = view;
    for (DailyView *v : {DailyViewAnyDay, DailyViewFinal, DailyViewToday}) {
        if (v == view) {
            v->setBackColor(InfoBackground);
        } else {
            v->Unselect();
            v->setBackColor(ButtonFace);
        }
    }
}

void frmDialogFinalize::viewClicked(DailyView *view)
{
    MarkCurrentView(view);
    DescribeSelectedEvent(*view, *TextSelEventDesc);
}

// The description is cleared because it may tell of an event that has since changed or moved.
// m_current stays as it was, so the next command still acts on the same view.
void frmDialogFinalize::RefreshAllViews()
{
    LoadDailyView(*DailyViewAnyDay, true);
    LoadDailyView(*DailyViewFinal, true);
    LoadDailyView(*DailyViewToday, true);
    TextSelEventDesc->clear();
}

// An empty eventType edits the view's selected event, while "A" and "T" add an activity or travel.
// The views are read again however the dialog ended, since no result is looked at.
void frmDialogFinalize::showEventDialog(DailyView &view, const QString &eventType)
{
    eventDialog().ShowEventDialog(DEVanto::instance().command(QStringLiteral("Schedule")), view,
                                  eventType);
    // A change of day moves the event between the views; all three are read
    // again so that none shows it in the wrong place.
    RefreshAllViews();
}

// Keeps one row for the member and day: a missing row is added with its keys, and a row already
// there only gets the new status. A day stored as "I" and completed later has the same row changed
// to "F". Load() must have run, as the date comes from the final view.
void frmDialogFinalize::SetFinalizeStatus(const QString &status)
{
    const HouseholdContext &h = household();
    Recordset &rows = DEVanto::instance().opened(QStringLiteral("Finalize_Status"));
    const QDate date = DailyViewFinal->ActivityDate();
    if (!FindFinalizeStatus(rows, date)) {
        rows.addNew();
        rows.setValue(QStringLiteral("Group_ID"), int(h.CurrentGroupId));
        rows.setValue(QStringLiteral("Person_ID"), int(h.CurrentPersonId));
        rows.setValue(QStringLiteral("Day_Finalize_Date"), date);
    }
    rows.setValue(QStringLiteral("Day_Finalize_Status"), status);
    rows.update();
    // The callback comes after update(), so it finds the status already stored. It is not called
    // for "I", and an empty function is skipped because calling one would throw.
    if (status == QLatin1String("F") && finalize::finalizeSeams().dayFinalized)
        finalize::finalizeSeams().dayFinalized();
}

// The views are passed by position in the order any-day, final, tentative, current. They all have
// the same type, so the compiler would not notice two of them swapped.
void frmDialogFinalize::MoveFromTentative()
{
    finalize::MoveFromTentative({*DailyViewAnyDay, *DailyViewFinal, *DailyViewToday, *m_current});
}

void frmDialogFinalize::MoveFromAnyDay()
{
    finalize::MoveFromAnyDay({*DailyViewAnyDay, *DailyViewFinal, *DailyViewToday, *m_current});
}

namespace {

// Takes a snapshot by position in the order of ViewsState's fields. The three counts are plain
// integers, so a field added or moved there must be matched here. DailyViewToday supplies the
// tentative count.
finalize::ViewsState stateOf(const frmDialogFinalize &w)
{
    return {w.CurDay,
            w.DailyViewFinal->Count(),
            w.DailyViewToday->Count(),
            w.DailyViewAnyDay->Count(),
            w.DailyViewFinal->HasConflict(),
            w.DailyViewFinal->HasGap(finalize::GapThreshold)};
}

// Stores what the button decides and closes; the day stays open otherwise.
void closeWith(frmDialogFinalize &w, finalize::ClosingButton button)
{
    // An empty status means the member was refused or chose to go on editing, and nothing is
    // stored then.
    const QString status = finalize::closingStatus(button, stateOf(w), showNotice);
    if (status.isEmpty())
        return;
    // The status is written before the dialog ends. Both buttons end with Accepted, so the
    // dialog's result does not tell a complete day from a begun one.
    w.SetFinalizeStatus(status);
    w.done(QDialog::Accepted);
}

} // namespace

void frmDialogFinalize::AcceptDay()
{
    closeWith(*this, finalize::ClosingButton::Accept);
}

// Reached from the Close button and from the window's close box, so both go through the same
// question and refusal.
void frmDialogFinalize::CloseDay()
{
    closeWith(*this, finalize::ClosingButton::Close);
}

// A negative SelEventID() means that nothing is selected in the current view. CancelEvent() also
// comes here when the member answers No, and relies on this check.
void frmDialogFinalize::EditEvent()
{
    if (m_current->SelEventID() < 0) {
        msgBox(tr("Please select an activity first."), MsgButtons::Ok, MsgIcon::Warning,
               tr("Cannot Edit Event"));
        return;
    }
    showEventDialog(*m_current, QString());
}

// New events go into the final schedule only. m_current is one of three views, so once the
// tentative and any-day views are turned away the final one is left. The type picks the wording
// here and is passed on to the dialog.
void frmDialogFinalize::AddEvent(const QString &eventType)
{
    const bool travel = eventType == QLatin1String("T");
    if (m_current == DailyViewToday) {
        msgBox(travel ? tr("You are not supposed to add travel here. Please use Add Travel "
                           "in the Final Schedule.")
                      : tr("You are not supposed to add activity here. Please use Add Activity "
                           "in the Final Schedule."));
        return;
    }
    if (m_current == DailyViewAnyDay) {
        msgBox(travel ? tr("Any Day event should be added in Weekly Calendar (you will see it "
                           "after you finish updating your Daily Calendar).")
                      : tr("Any Day activities should be added in Weekly Calendar (you will see "
                           "it after you finish updating your Daily Calendar)."));
        return;
    }
    showEventDialog(*DailyViewFinal, eventType);
}

// An event in the final view is deleted without a question. For a planned one, No leads to editing
// it, so that an activity that did take place is kept. Whether an event is selected is not tested
// here but in EditEvent() and DeleteSelectedEvent().
void frmDialogFinalize::CancelEvent()
{
    if (m_current != DailyViewFinal) {
        const MsgAnswer a = msgBox(
            tr("Was this activity plan actually cancelled? ") + QStringLiteral("\r\n") +
                tr("If the activity did occur, please do not cancel it. Instead, please edit it "
                   "and move it to your Final Schedule.") +
                QStringLiteral("\r\n") +
                tr("Click Yes to confirm cancellation, No to edit the event."),
            MsgButtons::YesNo, MsgIcon::Question, tr("Really cancelled?"));
        if (a != MsgAnswer::Yes) {
            EditEvent();
            return;
        }
    }
    DeleteSelectedEvent();
}

void frmDialogFinalize::DeleteSelectedEvent()
{
    // The Schedule rows are placed on the selected event first: cancelling
    // wherever they happen to stand would retire another event.
    Recordset &rows = DEVanto::instance().command(QStringLiteral("Schedule"));
    // The selection is tested first, so no search is made without one. Any search result other
    // than 1 also ends here with nothing cancelled.
    if (m_current->SelEventID() < 0 || FindSelectedEvent(rows, *m_current) != 1) {
        msgBox(tr("Please select an activity..."));
        return;
    }
    CancelSelectedEvent(*m_current);
    TextSelEventDesc->clear();
}

// The menu entry and the button both come here. The function is tested before each use because it
// stays empty until a GPS part installs it, and the window itself is handed over so that the list
// can read its day.
void frmDialogFinalize::ShowGpsData()
{
    if (finalize::finalizeSeams().showGpsData)
        finalize::finalizeSeams().showGpsData(*this);
    else
        finalize::sayGpsDataNotAvailable();
}

void frmDialogFinalize::ChangeEdcuInfo()
{
    // The question comes first whether or not a dialog is installed, so a member who does not
    // answer Yes sees nothing more.
    if (msgBox(tr("Are you sure you want to view or change EDCU information?"), MsgButtons::YesNo,
               MsgIcon::Question, tr("VANTO! Prompt")) != MsgAnswer::Yes)
        return;
    if (finalize::finalizeSeams().showEdcuInfo)
        finalize::finalizeSeams().showEdcuInfo(this);
    else
        finalize::sayGpsDataNotAvailable();
}

namespace finalize {

// CurDay must be set before Load(), which takes the date and the day numbers from it, and Load()
// must run before the window is shown. The window is a local object, so it and its views are gone
// once the modal run returns.
void ShowDailyCalendar(int curDay, QWidget *owner)
{
    frmDialogFinalize window(owner);
    window.CurDay = qint16(curDay);
    window.Load();
    ShowModal(window);
}

} // namespace finalize

} // namespace vanto
