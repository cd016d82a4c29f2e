/*
 * Runs the weekly calendar window: seven day columns in slots 1 to 7 of m_columns and the any-day
 * column in slot 8. The constructor builds the widgets; Load then sets the week, fills the columns
 * and starts the finalizing check. Clicks, keys, menus and tool buttons meet in SelectedDay, the
 * column a command works on, with -1 for none. A modal dialog may close the window and delete
 * columns while a method is still running, so code that touches columns afterwards tests
 * columnsReady or a QPointer first. Positions are worked out in twips and become pixels when
 * widgets are moved.
 */
#include "frmMain.h"

#include "CalendarRecords.h"
#include "CalendarSeams.h"
#include "ColumnKeys.h"
#include "ToolIcons.h"
#include "WeeklyCalendarRules.h"
#include "WeeklyLayout.h"
#include "WeeklyNotices.h"

#include "database/DEVanto.h"
#include "schedule/DayNames.h"
#include "schedule/FinalizeDays.h"
#include "schedule/HouseholdContext.h"
#include "schedule/views/DayViewLoading.h"
#include "schedule/views/EventDialog.h"
#include "shell/Startup.h"
#include "shell/frmDialogBlockLogin.h"
#include "util/Clock.h"
#include "util/Prompter.h"
#include "util/Twips.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/HelpPlacement.h"
#include "windowkit/ModalRunner.h"
#include "windowkit/ProgramEnd.h"
#include "windowkit/RemoveCloseCommand.h"

#include <DailyView.h>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace vanto {

namespace {

constexpr quint32 ButtonFace = 0x8000000F;
constexpr quint32 InfoBackground = 0x80000018;
constexpr int HelpWeeklyCalendar = 1810;

// Only marked for the translation tools here and kept as a plain literal; each use passes it
// through tr(), which does the lookup at that moment.
const char *const selectAnActivity =
    QT_TRANSLATE_NOOP("vanto::frmMain", "Please select an activity...");

} // namespace

// The order matters: LoadDayColumns needs m_area and Picture2 as parents and ComboZoom as the
// start of the tab order, so it comes after all three. Resizes that reach the event filter before
// then do nothing, because arrangeCalendarArea returns until the columns exist.
frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setHelpTopic(this, HelpWeeklyCalendar);
    setWindowTitle(tr("Weekly Calendar"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolStrip();
    layout->addWidget(PictureTop);
    keepClearOfHelp(PictureTop);
    m_area = new QWidget(central);
    m_area->setObjectName(QStringLiteral("CalendarArea"));
    // The area gets its size from the window's layout after the window's own
    // resize, so the columns follow the area's resizes.
    m_area->installEventFilter(this);
    layout->addWidget(m_area, 1);
    setCentralWidget(central);
    // Shown only once there is a line to tell, so the calendar keeps its
    // height for households that do not send without asking.
    LabelSendStatus = new QLabel(statusBar());
    LabelSendStatus->setObjectName(QStringLiteral("LabelSendStatus"));
    statusBar()->addWidget(LabelSendStatus, 1);
    statusBar()->hide();

    Picture1 = new QFrame(m_area);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setLineWidth(1);
    Picture2 = new QWidget(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    QPalette canvas = Picture2->palette();
    canvas.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80)); // &H00808000&
    Picture2->setPalette(canvas);
    HScroll1 = new QScrollBar(Qt::Horizontal, m_area);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = new QScrollBar(Qt::Vertical, m_area);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar *bar : {HScroll1, VScroll1}) {
        bar->setSingleStep(100);
        bar->setPageStep(1000);
    }
    // The bars count in twips, not pixels. Scrolling moves the whole canvas the opposite way
    // inside its frame, so the columns keep their own positions on the canvas.
    connect(HScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { Picture2->move(-px(v), Picture2->y()); });
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { Picture2->move(Picture2->x(), -px(v)); });
    buildMenus();
    RemoveCloseCommand(this);
    m_columnWidth = weekly::ColumnWidth;
    LoadDayColumns();
    // The size it returns to when the member un-maximizes it.
    resize(1280, 800);
}

// Does its work once; a second call returns at the first test. The week must be in the household
// context before RefreshSchedule, which takes the date of every day column from it.
void frmMain::Load()
{
    if (m_loaded || !columnsReady())
        return;
    m_loaded = true;
    InitHelp(this);
    HouseholdContext &h = household();
    h.EndOnCalendarClose = true;
    AnyDayIndex = 8;
    LoadMemberList();
    h.WeekBeginDate = CalendarWeekBegin(weekly::scheduleBegin(h.CurrentGroupId), Clock::today());
    SelectedDay = -1;
    MinuteHeight = 8;
    FinalizeMinuteHeight = 22;
    setWindowState(windowState() | Qt::WindowMaximized);
    arrangeCalendarArea();
    // May show notices and run daily calendars before it returns, and one of those may close the
    // window. The offer queued below is therefore made only if the columns still stand and the
    // window was not unloaded.
    RefreshSchedule();
    // Once whoever opened the calendar has shown it, so the offer stands
    // over the week it fills.
    QTimer::singleShot(0, this, [this] {
        const auto &offer = weekly::calendarSeams().offerUsualWeek;
        if (columnsReady() && !m_unloaded && offer && offer(this, true))
            ResetDailyViews(household().WeekBeginDate, true);
    });
}

// Asks again whether the offer is available, on top of the menu's own enabling. With no
// usualWeekAvailable installed, the offer is made here as long as offerUsualWeek is. The columns
// are reloaded only when plans were stored, because a reload also drops the selection.
void frmMain::OfferUsualWeek()
{
    const weekly::CalendarSeams &hooks = weekly::calendarSeams();
    if (!hooks.offerUsualWeek || (hooks.usualWeekAvailable && !hooks.usualWeekAvailable()))
        return;
    if (hooks.offerUsualWeek(this, false))
        ResetDailyViews(household().WeekBeginDate, true);
}

frmMain::~frmMain()
{
    // After a close this finds the pointers of the deleted columns already null, and deleting null
    // does nothing.
    DestroyControls();
}

// Both directions use the vertical DPI for widths as well as heights, so px and twips stay inverse
// to each other apart from rounding.
int frmMain::px(int twips) const
{
    return twipsToPixels(twips, logicalDpiY());
}

int frmMain::twips(int pixels) const
{
    return pixelsToTwips(pixels, logicalDpiY());
}

// The guard for nearly everything that touches columns. It is false before LoadDayColumns and
// again once DestroyControls has deleted columns, so it also tells a method that the window was
// closed under it.
bool frmMain::columnsReady() const
{
    if (m_columns.size() != 9)
        return false;
    for (int i = 1; i <= 8; ++i) {
        if (!m_columns[i])
            return false;
    }
    return true;
}

void frmMain::buildToolStrip()
{
    PictureTop = new QWidget(this);
    PictureTop->setObjectName(QStringLiteral("PictureTop"));
    PictureTop->setAutoFillBackground(true);
    auto *strip = new QHBoxLayout(PictureTop);
    strip->setContentsMargins(6, 4, 6, 4);
    strip->setSpacing(4);

    TextSelEventDesc = new QPlainTextEdit(PictureTop);
    TextSelEventDesc->setObjectName(QStringLiteral("TextSelEventDesc"));
    TextSelEventDesc->setReadOnly(true);
    TextSelEventDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Room for the scroll bar beside the summary's text.
    TextSelEventDesc->setFixedSize(px(weekly::SummaryWidth) + 40, px(weekly::ToolHeight));
    TextSelEventDesc->setPlaceholderText(tr("Click an activity to see it here."));
    TextSelEventDesc->setAccessibleName(tr("Selected activity"));
    strip->addWidget(TextSelEventDesc);

    // Captions carry a line break to fit under the icon; simplified() turns it into a single space
    // for the tooltip.
    auto tool = [&](const char *name, const QString &caption, weekly::ToolIcon icon) {
        auto *b = new QToolButton(PictureTop);
        b->setObjectName(QLatin1String(name));
        b->setText(caption);
        b->setToolTip(caption.simplified());
        b->setIcon(weekly::toolIcon(icon));
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFixedSize(px(weekly::ToolWidth), px(weekly::ToolHeight));
        strip->addWidget(b);
        return b;
    };
    CommandAdd = tool("CommandAdd", tr("Add New\nActivity"), weekly::ToolIcon::Add);
    CommandDelete =
        tool("CommandDelete", tr("Delete Selected\nActivity"), weekly::ToolIcon::Delete);
    CommandCopy = tool("CommandCopy", tr("Repeat Selected\nActivity"), weekly::ToolIcon::Repeat);
    Command2 = tool("Command2", tr("Split  Selected\nActivity"), weekly::ToolIcon::Split);
    Command1 = tool("Command1", tr("Finalize\nSchedule"), weekly::ToolIcon::Finalize);
    strip->addStretch(1);

    Label1 = new QLabel(tr("Zoom"), PictureTop);
    Label1->setObjectName(QStringLiteral("Label1"));
    strip->addWidget(Label1);
    ComboZoom = new QComboBox(PictureTop);
    ComboZoom->setObjectName(QStringLiteral("ComboZoom"));
    for (int z = 1; z <= 12; ++z)
        ComboZoom->addItem(QString::number(z), z);
    ComboZoom->setCurrentIndex(5);
    Label1->setBuddy(ComboZoom);
    ComboZoom->setAccessibleName(tr("Zoom"));
    strip->addWidget(ComboZoom);

    connect(CommandAdd, &QToolButton::clicked, this, &frmMain::AddNewActivity);
    connect(CommandDelete, &QToolButton::clicked, this, &frmMain::DeleteSelectedActivity);
    connect(CommandCopy, &QToolButton::clicked, this, &frmMain::RepeatSelectedEvent);
    connect(Command2, &QToolButton::clicked, this, &frmMain::SplitSelectedEvent);
    connect(Command1, &QToolButton::clicked, this, &frmMain::FinalizeSelectedDay);
    // activated comes only from a choice by the user, so setting the index in code does not reload
    // the week.
    connect(ComboZoom, &QComboBox::activated, this,
            [this](int index) { SetZoom(ComboZoom->itemData(index).toInt()); });
}

void frmMain::buildMenus()
{
    auto item = [this](QMenu *menu, const char *name, const QString &caption,
                       const QKeySequence &keys) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (!keys.isEmpty())
            a->setShortcut(keys);
        return a;
    };
    MenuFile = menuBar()->addMenu(tr("&File"));
    MenuFile->setObjectName(QStringLiteral("MenuFile"));
    MenuSelectPerson = item(MenuFile, "MenuSelectPerson", tr("Select Household &Member"),
                            QKeySequence(QStringLiteral("Ctrl+M")));
    MenuFinalizeSchedule = item(MenuFile, "MenuFinalizeSchedule", tr("&Finalize"),
                                QKeySequence(QStringLiteral("Ctrl+F")));
    MenuFile->addSeparator();
    MenuUpload =
        item(MenuFile, "MenuUpload", tr("&Send data"), QKeySequence(QStringLiteral("Ctrl+S")));
    MenuFile->addSeparator();
    MenuExit = item(MenuFile, "MenuExit", tr("E&xit"), QKeySequence(tr("Ctrl+X")));

    MenuEdit = menuBar()->addMenu(tr("&Edit"));
    MenuEdit->setObjectName(QStringLiteral("MenuEdit"));
    MenuEditActivity = item(MenuEdit, "MenuEditActivity", tr("&Edit Event"),
                            QKeySequence(QStringLiteral("Ctrl+E")));
    MenuEdit->addSeparator();
    MenuAddActivity = item(MenuEdit, "MenuAddActivity", tr("&Add Activity"),
                           QKeySequence(QStringLiteral("Ctrl+A")));
    MenuAddTravel =
        item(MenuEdit, "MenuAddTravel", tr("Add &Travel"), QKeySequence(QStringLiteral("Ctrl+T")));
    MenuEdit->addSeparator();
    MenuDeleteActivity = item(MenuEdit, "MenuDeleteActivity", tr("&Cancel Event"),
                              QKeySequence(QStringLiteral("Ctrl+C")));
    MenuCopyActivity = item(MenuEdit, "MenuCopyActivity", tr("&Repeat Event"),
                            QKeySequence(QStringLiteral("Ctrl+R")));

    MenuEdit->addSeparator();
    MenuUsualWeek = item(MenuEdit, "MenuUsualWeek", tr("Your &Usual Week..."), {});
    connect(MenuUsualWeek, &QAction::triggered, this, &frmMain::OfferUsualWeek);
    // Asked afresh each time the menu opens, also when it pops up over a column, since
    // availability can change while the window stands. With no hook installed the item stays
    // disabled.
    connect(MenuEdit, &QMenu::aboutToShow, this, [this] {
        const auto &available = weekly::calendarSeams().usualWeekAvailable;
        MenuUsualWeek->setEnabled(available && available());
    });

    MenuHelp = menuBar()->addMenu(tr("&Help"));
    MenuHelp->setObjectName(QStringLiteral("MenuHelp"));
    MenuHelpTopics = item(MenuHelp, "MenuHelpTopics", tr("Help Topics"), {});

    connect(MenuSelectPerson, &QAction::triggered, this,
            [] { OpenWeeklyCalendar(household().CurrentGroupId); });
    connect(MenuFinalizeSchedule, &QAction::triggered, this, &frmMain::FinalizeSelectedDay);
    connect(MenuUpload, &QAction::triggered, this, [this] {
        if (weekly::calendarSeams().showSendData)
            weekly::calendarSeams().showSendData(this);
    });
    connect(MenuExit, &QAction::triggered, this, &frmMain::Exit);
    connect(MenuEditActivity, &QAction::triggered, this, &frmMain::EditEvent);
    connect(MenuAddActivity, &QAction::triggered, this, &frmMain::AddActivity);
    connect(MenuAddTravel, &QAction::triggered, this, &frmMain::AddTravel);
    connect(MenuDeleteActivity, &QAction::triggered, this, &frmMain::DeleteSelectedActivity);
    connect(MenuCopyActivity, &QAction::triggered, this, &frmMain::RepeatSelectedEvent);
    connect(MenuHelpTopics, &QAction::triggered, this, [] { ShowHelpTopic(HelpWeeklyCalendar); });
}

DailyView *frmMain::DailyViews(int i) const
{
    // Index 0 and values outside the columns give null, so SelectedDay can be passed in even when
    // it is -1.
    return i >= 1 && i < m_columns.size() ? m_columns[i] : nullptr;
}

void frmMain::LoadDayColumns()
{
    // Nine slots, so that the index is the column number and slot 0 stays empty. A QPointer turns
    // null by itself when its column is deleted elsewhere.
    m_columns = QVector<QPointer<DailyView>>(9);
    for (int i = 1; i <= 8; ++i) {
        // The any-day column sits on the area itself and stays put, while the day columns are
        // children of the canvas and scroll with it.
        auto *view = new DailyView(i == AnyDayIndex ? m_area : Picture2);
        view->setObjectName(QStringLiteral("DailyViews%1").arg(i));
        view->setTwipsSize(QSize(weekly::ColumnWidth, weekly::ColumnHeight));
        m_columns[i] = view;
        connectColumn(i);
    }
    DailyView *anyDay = m_columns[AnyDayIndex];
    anyDay->setToggleViewButton(false);
    anyDay->setDayNumber(8);
    anyDay->move(twipsToPixels(QPoint(weekly::ColumnLeft, weekly::ColumnTop), logicalDpiY()));
    // Tab goes through the columns in the order they are drawn.
    QWidget *previous = ComboZoom;
    for (int i : {8, 1, 2, 3, 4, 5, 6, 7}) {
        setTabOrder(previous, m_columns[i]);
        previous = m_columns[i];
    }
}

void frmMain::connectColumn(int i)
{
    DailyView *view = m_columns[i];
    // The lambdas name the column by number: they run only while it lives.
    view->setAcceptDrops(true);
    // Keys, focus changes and drops on the column reach eventFilter through this; without it the
    // keyboard commands of the column would not run.
    view->installEventFilter(this);
    connect(view, &DailyView::Click, this, [this, i] { SelectDay(i); });
    connect(view, &DailyView::DblClick, this, [this, view] {
        // The dialog opened by EditOrAddEvent may outlive the column or the window, so both are
        // watched before the summary is touched.
        const QPointer<frmMain> self(this);
        const QPointer<DailyView> column(view);
        EditOrAddEvent(*view);
        // A saved edit reloads the column, which drops its selection: the
        // summary must not go on describing the version just replaced.
        if (self && column && column->SelEventID() < 0)
            TextSelEventDesc->clear();
    });
    connect(view, &DailyView::MouseUp, this, [this, i](int button, int, float, float) {
        if (button == 2) {
            // The day is chosen before the menu opens, because the menu's actions work on
            // SelectedDay and not on the column under the pointer.
            SelectDay(i);
            MenuEdit->popup(QCursor::pos());
        }
    });
}

// Deletes day columns 2 to 7 and leaves column 1 and the any-day column to their parents. The null
// slots make columnsReady false, which stops the methods that may still be running further up the
// call stack.
void frmMain::DestroyControls()
{
    for (int i = 1; i < m_columns.size(); ++i) {
        if (i != AnyDayIndex && i != 1) {
            delete m_columns[i];
            m_columns[i] = nullptr;
        }
    }
}

// Each step uses the one before: placing the columns gives the canvas width that the sizing needs,
// and loading needs the dates, types and formats set on the columns. The finalizing check comes
// last because it may open dialogs or end the program, and the week should be filled by then.
void frmMain::RefreshSchedule()
{
    if (!columnsReady())
        return;
    PositionDailyViews();
    SizeCalendarArea();
    ResetDailyViews(household().WeekBeginDate, true);
    CheckDaysToFinalize();
}

void frmMain::PositionDailyViews()
{
    if (!columnsReady())
        return;
    const QDate week = household().WeekBeginDate;
    std::array<weekly::ColumnPlan, 8> plans;
    std::array<bool, 8> takesSpace{};
    std::array<bool, 8> waiting{};
    const QDateTime now = Clock::now();
    for (int d = 1; d <= 7; ++d) {
        const QString status = DayFinalizeStatus(week.addDays(d - 1));
        plans[std::size_t(d)] = weekly::columnPlan(status);
        takesSpace[std::size_t(d)] = plans[std::size_t(d)].takesSpace;
        waiting[std::size_t(d)] = dayIsWaiting(week.addDays(d - 1), status, now);
    }
    // Kept as a member because later resizes place the columns again without reading the statuses.
    m_takesSpace = takesSpace;
    for (int d = 1; d <= 7; ++d) {
        DailyView *column = m_columns[d];
        const weekly::ColumnPlan &plan = plans[std::size_t(d)];
        column->setActivityDate(week.addDays(d - 1));
        column->setDayNumber(d);
        // Starts from the plain format and switches to the time scale further down, so a column
        // whose status has changed since the last pass does not keep its former format.
        column->setIsTimeScaleFormat(false);
        column->setActivityType(plan.activityType);
        if (plan.clearToggle)
            column->setToggleViewButton(false);
        if (plan.timeScale)
            column->setIsTimeScaleFormat(true);
        column->setVisible(plan.visible);
        //: Beside the day in a column's heading; read after the day too.
        column->setCaptionNote(waiting[std::size_t(d)] ? tr("to finalize") : QString(),
                               weekly::WaitingMarkColour);
    }
    placeColumns();
}

// Sets up the columns without reading any finalize status and without loading events. Since every
// day is shown, every day takes space, whatever an earlier PositionDailyViews had left in
// m_takesSpace.
void frmMain::ShowExampleWeek(const QDate &weekBegin)
{
    if (!columnsReady())
        return;
    for (int d = 1; d <= 7; ++d) {
        DailyView *column = m_columns[d];
        column->setActivityDate(weekBegin.addDays(d - 1));
        column->setDayNumber(d);
        column->setActivityType(QStringLiteral("T"));
        column->setToggleViewButton(false);
        column->setIsTimeScaleFormat(false);
        column->setCaptionNote(QString(), 0);
        column->setVisible(true);
        m_takesSpace[std::size_t(d)] = true;
    }
    placeColumns();
    SizeCalendarArea();
}

// With columns 3015 wide and all days shown, the left edges are 120, 3235, 6350 and so on, and the
// canvas is 22125 wide. If day 3 takes no space, day 4 also gets 6350, which is free because day 3
// is hidden.
void frmMain::placeColumns()
{
    const weekly::ColumnPlacement placed = weekly::placeDayColumns(m_takesSpace, m_columnWidth);
    for (int d = 1; d <= 7; ++d) {
        m_columns[d]->move(
            twipsToPixels(QPoint(placed.left[std::size_t(d)], weekly::ColumnTop), logicalDpiY()));
    }
    m_canvasWidth = placed.canvasWidth;
}

void frmMain::SizeCalendarArea()
{
    if (!columnsReady())
        return;
    // Column 1 speaks for all of them, since the columns are always given the same height. This
    // canvas size stands when the area is too small to be arranged; otherwise arrangeCalendarArea
    // replaces it.
    m_canvasHeight = weekly::canvasHeightFor(m_columns[1]->twipsSize().height());
    Picture2->resize(twipsToPixels(QSize(m_canvasWidth, m_canvasHeight), logicalDpiY()));
    arrangeCalendarArea();
}

// The date argument is not used: each column loads by the activity date it already carries.
// Loading drops the selected events, so the summary and the selected day are cleared with them.
void frmMain::ResetDailyViews(const QDate &, bool ignoreConflicts)
{
    if (!columnsReady())
        return;
    for (int i = 1; i <= 8; ++i)
        LoadDailyView(*m_columns[i], ignoreConflicts);
    TextSelEventDesc->clear();
    SelectedDay = -1;
    showSelectedDay();
}

void frmMain::CheckDaysToFinalize()
{
    if (!columnsReady())
        return;
    const QDate week = household().WeekBeginDate;
    const weekly::OpeningCheck check =
        weekly::checkDaysToFinalize(week, weekly::weekStatuses(week), Clock::now());
    switch (check.action) {
    case weekly::OpeningCheck::Action::Nothing:
        return;
    case weekly::OpeningCheck::Action::TooEarly:
        showNotice(weekly::tooEarlyNotice());
        EndProgram(0);
        return;
    // FinalizeSelectedDay works on SelectedDay, so the day is set first. From there the daily
    // calendars run from this day up to today.
    case weekly::OpeningCheck::Action::Finalize:
        showNotice(weekly::updateDayNotice(check.date));
        SelectedDay = qint16(check.day);
        FinalizeSelectedDay();
        return;
    }
}

// Clears the event selection in the other columns, so at most one column holds a selected event.
// The column's day number equals its slot, 8 for the any-day column, which lets SelectedDay serve
// as an index afterwards.
void frmMain::SelectDay(int i)
{
    if (!columnsReady() || i < 1 || i > 8)
        return;
    DailyView *chosen = m_columns[i];
    SelectedDay = qint16(chosen->DayNumber());
    for (int k = 1; k <= 8; ++k) {
        if (k != i)
            m_columns[k]->Unselect();
    }
    showSelectedDay();
    DescribeSelectedEvent(*chosen, *TextSelEventDesc);
}

void frmMain::showSelectedDay()
{
    if (!columnsReady())
        return;
    for (int k = 1; k <= 8; ++k) {
        const quint32 colour = k == SelectedDay ? InfoBackground : ButtonFace;
        // Only a column whose colour really changes is set, which at most touches the old and the
        // new selected day when the selection moves.
        if (m_columns[k]->BackColor() != colour)
            m_columns[k]->setBackColor(colour);
    }
}

bool frmMain::hasSelectedEvent() const
{
    const DailyView *column = DailyViews(SelectedDay);
    // A negative event id means that nothing is selected in the column. Callers may dereference
    // DailyViews(SelectedDay) after a true result, because the column was found here.
    return column && column->SelEventID() >= 0;
}

void frmMain::AddNewActivity()
{
    if (SelectedDay <= 0) {
        // With no day selected, AddActivity does no more than show the notice that asks for one.
        AddActivity();
        return;
    }
    if (DailyView *column = DailyViews(SelectedDay))
        EditOrAddEvent(*column);
}

void frmMain::AddActivity()
{
    addEventOfType(QStringLiteral("A"), tr("activity"));
}

void frmMain::AddTravel()
{
    addEventOfType(QStringLiteral("T"), tr("travel event"));
}

// The any-day column counts as a selected day here, because only values of 0 and below are
// refused. The type goes to the event dialog, while what is only the word put into the notice.
void frmMain::addEventOfType(const QString &eventType, const QString &what)
{
    if (SelectedDay <= 0) {
        showNotice(weekly::noDaySelectedNotice(what));
        return;
    }
    DailyView *column = DailyViews(SelectedDay);
    if (!column)
        return;
    eventDialog().ShowEventDialog(DEVanto::instance().command(QStringLiteral("Schedule")), *column,
                                  eventType);
}

void frmMain::EditEvent()
{
    if (!hasSelectedEvent()) {
        msgBox(tr("Please select an activity first."), MsgButtons::Ok, MsgIcon::Warning,
               tr("Cannot Edit Event"));
        return;
    }
    // An empty type marks this as editing the selected event; the two add commands pass \"A\" or
    // \"T\" instead.
    eventDialog().ShowEventDialog(DEVanto::instance().command(QStringLiteral("Schedule")),
                                  *DailyViews(SelectedDay), QString());
}

void frmMain::DeleteSelectedActivity()
{
    if (!hasSelectedEvent()) {
        msgBox(tr(selectAnActivity));
        return;
    }
    CancelSelectedEvent(*DailyViews(SelectedDay));
    // The summary and the day are cleared whatever the outcome of the cancelling, so the next
    // command needs a new click.
    TextSelEventDesc->clear();
    SelectedDay = -1;
    showSelectedDay();
}

void frmMain::RepeatSelectedEvent()
{
    if (!hasSelectedEvent()) {
        msgBox(tr(selectAnActivity));
        return;
    }
    if (weekly::calendarSeams().showRepeatDialog)
        weekly::calendarSeams().showRepeatDialog(*DailyViews(SelectedDay), this);
    // Reloads the whole week, not just the selected column, and so also drops the selected day.
    // Splitting, by contrast, reloads only its own column and keeps the day.
    ResetDailyViews(household().WeekBeginDate, true);
}

void frmMain::SplitSelectedEvent()
{
    if (!hasSelectedEvent()) {
        msgBox(tr(selectAnActivity));
        return;
    }
    // Watched by a QPointer because the dialog may end with this window closed and the column
    // deleted.
    QPointer<DailyView> column = DailyViews(SelectedDay);
    if (weekly::calendarSeams().showSplitDialog)
        weekly::calendarSeams().showSplitDialog(*column, this);
    if (column)
        LoadDailyView(*column, true);
    // The reload drops the selection; the old summary named the uncut event.
    TextSelEventDesc->clear();
    showSelectedDay();
}

// Takes effect through the reload, which also clears the selected day and the summary.
void frmMain::SetZoom(int zoom)
{
    ZoomValue = qint16(zoom);
    MinuteHeight = qint16(zoom);
    ResetDailyViews(household().WeekBeginDate, true);
}

// Runs the daily calendar for one day after another. Started on Wednesday, day 3, with today
// Friday at 14:00, it goes through 3, 4 and 5, and a notice naming the day comes before 4 and 5.
// The list is fixed at the start, so passing noon while the member is typing adds no day.
void frmMain::runDailyCalendarFrom(int day)
{
    if (!columnsReady())
        return;
    const QVector<int> days =
        weekly::daysToFinalize(day, m_columns[day]->ActivityDate(), Clock::now());
    for (int k = 0; k < days.size(); ++k) {
        const int d = days[k];
        if (k > 0) {
            frmDialogBlockLogin notice(this);
            notice.LabelUpdateDays->setText(
                tr("Please enter what happened on %1.").arg(weekdayName(d)));
            ShowModal(notice);
        }
        if (weekly::calendarSeams().showDailyCalendar)
            weekly::calendarSeams().showDailyCalendar(d, this);
        // The daily calendar may have closed this window (member changed).
        if (!columnsReady())
            return;
        DailyView *column = m_columns[d];
        const QDate date = column->ActivityDate();
        // The status is read again here because the daily calendar may have changed it; a day
        // still at \"I\" keeps the planning type.
        column->setActivityType(DayFinalizeStatus(date) == QLatin1String("I")
                                    ? QStringLiteral("T")
                                    : QStringLiteral("F"));
        column->setToggleViewButton(false);
        RefreshDailyView(*column);
        RefreshDailyView(*m_columns[AnyDayIndex]);
        SelectedDay = qint16(d + 1);
        showSelectedDay();
    }
    hideFinalizedDays(days);
}

void frmMain::hideFinalizedDays(const QVector<int> &days)
{
    // A day finalized just now leaves the planning columns as it would at
    // the next opening; the other columns close up.
    for (int d : days) {
        if (DayFinalizeStatus(m_columns[d]->ActivityDate()) == QLatin1String("F")) {
            PositionDailyViews();
            SizeCalendarArea();
            ResetDailyViews(household().WeekBeginDate, true);
            // One finalized day is enough: the refresh goes through the statuses of the whole
            // week, so other days finalized in the same run are hidden by it too.
            return;
        }
    }
}

// Accepts days 1 to 7 only, so the any-day column is refused like no selection at all. Today is
// turned away up to and including 12:00, the same limit that daysToFinalize uses.
void frmMain::FinalizeSelectedDay()
{
    if (SelectedDay < 1 || SelectedDay > 7) {
        msgBox(tr("Please first select a day by clicking on it."));
        return;
    }
    if (!columnsReady())
        return;
    const QDate date = m_columns[SelectedDay]->ActivityDate();
    const QDateTime now = Clock::now();
    if (date > now.date()) {
        msgBox(tr("You may only finalize today and prior days."), MsgButtons::Ok,
               MsgIcon::Information, tr("Cannot Finalize Yet"));
    } else if (date == now.date() && weekly::isMorning(now.time())) {
        // Nothing would open: the member is told why.
        showNotice(weekly::tooEarlyNotice());
        return;
    } else {
        runDailyCalendarFrom(SelectedDay);
        // Today before noon is not finalized, and then the reminder waits.
        if (date.daysTo(now.date()) >= 0 && weekly::isMorning(now.time()))
            return;
    }
    weekly::rememberReminderShown(household().CurrentGroupId, household().CurrentPersonId);
}

// An empty line hides the status bar again and gives its height back to the calendar.
void frmMain::ShowSendStatus(const QString &line)
{
    LabelSendStatus->setText(line);
    statusBar()->setVisible(!line.isEmpty());
}

bool frmMain::Exit()
{
    // Any answer but Yes leaves the program as it was, with its windows still shown.
    if (showNotice(weekly::exitQuestion()) != MsgAnswer::Yes)
        return false;
    // The member sees the program end at once: what is left (the logout of
    // the GPS data server, whose errors are ignored and which may wait for a
    // server that does not answer) runs with no window on the screen.
    for (QWindow *w : QGuiApplication::topLevelWindows())
        w->hide();
    // The sending comes before the logout, and both before EndProgram; either is skipped when it
    // has not been installed.
    if (weekly::calendarSeams().sendAtExit)
        weekly::calendarSeams().sendAtExit();
    if (weekly::calendarSeams().gpsLogout)
        weekly::calendarSeams().gpsLogout();
    EndProgram(0);
    return true;
}

// An area 19200 twips wide with a vertical bar of 255 and seven days gives columns of 2200. The
// canvas is then 16420 wide and the frame 16425, so no horizontal bar is needed. In an area that
// is too narrow the former column width is kept.
void frmMain::arrangeCalendarArea()
{
    if (!columnsReady())
        return;
    const int dpi = logicalDpiY();
    const int areaWidth = twips(m_area->width());
    // The size hint is used because a bar that is hidden or not yet laid out has no reliable width
    // of its own.
    const int vScrollWidth = twips(VScroll1->sizeHint().width());
    if (areaWidth >= weekly::SmallestAreaWidth) {
        // Counting starts after index 0, which belongs to no day. Finalized days are left out, so
        // the remaining columns share their room.
        const int shownDays = int(std::count(m_takesSpace.begin() + 1, m_takesSpace.end(), true));
        m_columnWidth = weekly::fittedColumnWidth(areaWidth, vScrollWidth, shownDays);
        placeColumns();
    }
    const weekly::AreaLayout l = weekly::layoutCalendarArea(
        areaWidth, twips(m_area->height()), twips(HScroll1->sizeHint().height()), vScrollWidth,
        m_canvasWidth, m_columnWidth);
    if (!l.applies)
        return;
    for (int i = 1; i <= 8; ++i)
        m_columns[i]->setTwipsSize(QSize(m_columnWidth, l.columnHeight));
    m_canvasHeight = l.canvasHeight;
    Picture2->resize(twipsToPixels(QSize(m_canvasWidth, m_canvasHeight), dpi));
    m_columns[AnyDayIndex]->move(twipsToPixels(l.anyDay, dpi));
    Picture1->setGeometry(twipsToPixels(l.frame, dpi));
    // Each arrangement goes back to the top left corner. The canvas is moved here as well as by
    // the bars, because a bar already at 0 sends no valueChanged.
    Picture2->move(0, 0);
    HScroll1->setGeometry(twipsToPixels(l.hScroll, dpi));
    VScroll1->setGeometry(twipsToPixels(l.vScroll, dpi));
    HScroll1->setMaximum(l.hScrollMaximum);
    VScroll1->setMaximum(l.vScrollMaximum);
    HScroll1->setValue(0);
    VScroll1->setValue(0);
    HScroll1->setVisible(l.hScrollVisible);
    VScroll1->setVisible(l.vScrollVisible);
}

// Sees the resizes of the area and the events of the columns before they do. Returning true keeps
// an event from its widget, which happens for used keys and for dropped day columns; the rest goes
// on as usual.
bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::Resize)
        arrangeCalendarArea();
    if (auto *column = qobject_cast<DailyView *>(watched); column && columnsReady()) {
        const int i = int(m_columns.indexOf(column));
        if (i >= 1 && event->type() == QEvent::KeyPress &&
            columnKey(i, static_cast<QKeyEvent *>(event)))
            return true;
        // Reaching a column by the keyboard chooses its day, as a click does.
        if (i >= 1 && event->type() == QEvent::FocusIn) {
            const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
            // Only Tab and Shift+Tab select here. A mouse click selects through the column's Click
            // signal, and columnKey selects before it moves the focus with another reason, so
            // neither is handled twice.
            if ((why == Qt::TabFocusReason || why == Qt::BacktabFocusReason) && SelectedDay != i)
                SelectDay(i);
            ensureColumnVisible(i);
        }
    }
    // A day column dropped on a column only says so; nothing is moved.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop) {
        // Qt derives the drag enter event from the drop event, so one cast serves both types. The
        // entering drag must be accepted too, or no drop would follow.
        auto *drop = static_cast<QDropEvent *>(event);
        if (qobject_cast<DailyView *>(watched) && drop->mimeData() &&
            drop->mimeData()->hasFormat(weekly::DayColumnMimeType)) {
            drop->acceptProposedAction();
            if (event->type() == QEvent::Drop)
                msgBox(tr("Daily View"));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Gathers the state, lets columnKeyAction decide and then carries out the answer. With day 3
// hidden, Right on day 2 selects and focuses day 4. The result tells eventFilter whether to keep
// the key from the column.
bool frmMain::columnKey(int i, QKeyEvent *key)
{
    weekly::ColumnKeyState state{i, SelectedDay, {}};
    // isHidden asks only about the column itself; isVisible would also be false for a shown column
    // whose window is not on the screen.
    for (int k = 1; k <= 8; ++k)
        state.shown[std::size_t(k)] = !m_columns[k]->isHidden();
    const weekly::ColumnKeyAction a = weekly::columnKeyAction(key->key(), key->modifiers(), state);
    // Selecting comes first, since deleting and the Edit menu work on SelectedDay and would
    // otherwise act on the day chosen before.
    if (a.select > 0)
        SelectDay(a.select);
    if (a.focus > 0) {
        m_columns[a.focus]->setFocus(Qt::OtherFocusReason);
        ensureColumnVisible(a.focus);
    }
    switch (a.command) {
    case weekly::ColumnKeyAction::Command::None:
        break;
    case weekly::ColumnKeyAction::Command::EditOrAdd:
        EditOrAddEvent(*m_columns[i]);
        break;
    case weekly::ColumnKeyAction::Command::Delete:
        DeleteSelectedActivity();
        break;
    case weekly::ColumnKeyAction::Command::EditMenu:
        popupEditMenuAt(i);
        break;
    }
    return a.used;
}

// The any-day column never scrolls, and without a horizontal bar the canvas fits its frame. A
// column from 12580 to 15595 in a frame 9000 wide, scrolled to 0, moves the bar to 6595, just
// enough to show its right edge.
void frmMain::ensureColumnVisible(int i)
{
    if (i == AnyDayIndex || !HScroll1->isVisible())
        return;
    const DailyView *column = m_columns[i];
    HScroll1->setValue(
        weekly::scrollToShow(twips(column->x()), twips(column->x() + column->width()),
                             twips(Picture1->width()), HScroll1->value(), HScroll1->maximum()));
}

void frmMain::popupEditMenuAt(int i)
{
    DailyView *column = m_columns[i];
    // The place used when no event is selected: the middle of the column, a quarter of the way
    // down.
    QPoint at(column->width() / 2, column->height() / 4);
    // At the selected event's block, where a right click would have been.
    for (QWidget *block : column->findChildren<QWidget *>()) {
        // The blocks carry their selection as a Qt property named Selected; the first visible one
        // that has it set decides the place.
        if (block->isVisible() && block->property("Selected").toBool()) {
            at = block->mapTo(column, block->rect().center());
            break;
        }
    }
    MenuEdit->popup(column->mapToGlobal(at));
}

void frmMain::changeEvent(QEvent *event)
{
    // Runs LoadMemberList each time the window becomes the active one, but only between Load and
    // the close.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_loaded && !m_unloaded)
        LoadMemberList();
    QMainWindow::changeEvent(event);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Only a close requested by the program itself unloads the calendar; one that comes from the
    // window system skips this part. m_unloaded makes it happen once, and since the window is not
    // deleted on close, the columns are removed here. EndOnCalendarClose, set in Load, decides
    // whether the program ends with it.
    if (!event->spontaneous() && !m_unloaded) {
        m_unloaded = true;
        CloseHelp();
        DestroyControls();
        if (household().EndOnCalendarClose)
            EndProgram(0);
    }
    QMainWindow::closeEvent(event);
}

} // namespace vanto
