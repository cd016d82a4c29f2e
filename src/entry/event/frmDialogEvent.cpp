/*
 * Builds the event dialog's controls and keeps their layout, tab order and spoken names in step
 * with the kind of event. The constructor makes both an activity frame and a travel frame, before
 * the event type is known, then fills the fixed lists. The description box and the day list exist
 * once and are placed into the frame in use after EventType has been set. Each hour list is tied
 * to its minute list by signals, and showing the dialog activates it and grows it to fit its
 * texts.
 */
#include "frmDialogEvent.h"

#include "database/Recordset.h"
#include "schedule/DayNames.h"
#include "schedule/views/TimeCombos.h"
#include "util/SpokenControls.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/WidgetNames.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vanto::entry {

namespace {

// Line breaking may cut "-->" after a dash or before the arrow; word
// joiners keep the arrow whole and with the word before it.
QString keepArrowWhole(QString s)
{
    const QChar joiner(0x2060);
    // The arrow is rebuilt as no-break space, dash, joiner, dash, joiner, ">". The order of the
    // two replacements matters: arrows already glued have joiners between their characters, so the
    // second search no longer finds them and handles only arrows without a space before, as in
    // "box.-->".
    const QString glued = QString(QChar(0x00A0)) + QLatin1Char('-') + joiner + QLatin1Char('-') +
                          joiner + QLatin1Char('>');
    s.replace(QStringLiteral(" -->"), glued);
    // mid(1) drops the no-break space, and a joiner takes its place to hold the arrow to the
    // preceding word without adding a gap.
    s.replace(QStringLiteral("-->"), QString(joiner) + glued.mid(1));
    return s;
}

// With wrap the label may break over lines and its arrows are glued; short captions pass false and
// stay on one line.
QLabel *text(const QString &s, bool wrap = true)
{
    auto *l = new QLabel(wrap ? keepArrowWhole(s) : s);
    l->setWordWrap(wrap);
    // The accessible name takes the plain text, without the joiners and no-break spaces put in for
    // display.
    l->setAccessibleName(s);
    return l;
}

QComboBox *combo(const char *name)
{
    auto *c = named(new QComboBox, name);
    // Thirteen rows show "(?)" with the hours 1 to 12, or "(?)" with the twelve five-minute steps,
    // without scrolling. The duration hour lists are longer and scroll.
    c->setMaxVisibleItems(13);
    return c;
}

QRadioButton *option(const QString &caption, const char *name)
{
    return named(new QRadioButton(caption), name);
}

// An AM/PM pair, exclusive within itself only.
QWidget *amPm(QRadioButton *am, QRadioButton *pm, QObject *owner)
{
    // The group belongs to the owner passed in, while the buttons belong to the returned widget
    // through its layout. Each pair has its own group, so choosing PM for the end leaves the start
    // alone.
    auto *group = new QButtonGroup(owner);
    group->addButton(am);
    group->addButton(pm);
    auto *w = new QWidget;
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(am);
    l->addWidget(pm);
    // AM is the starting choice, so a pair is never without a checked button when its time is
    // read.
    am->setChecked(true);
    tabToCheckedButton(group);
    return w;
}

// Each entry carries its number as item data, so the shown text can differ from the value it
// stands for.
void addItems(QComboBox *c, const QList<std::pair<QString, int>> &items)
{
    for (const auto &[t, d] : items)
        c->addItem(t, d);
}

// Item 0 is "(?)" and carries unknownData. With dash, a "-" carrying 0 follows it, so hours(0, 1,
// 24, true) gives 26 entries of which the first two both carry 0; only the index tells those
// apart.
QList<std::pair<QString, int>> hours(int unknownData, int first, int last, bool dash)
{
    QList<std::pair<QString, int>> items{{QStringLiteral("(?)"), unknownData}};
    if (dash)
        items.append({QStringLiteral("-"), 0});
    for (int h = first; h <= last; ++h)
        items.append({QString::number(h), h});
    return items;
}

// Gives "(?)" and then 00, 05 up to 55, thirteen entries in all. With unknownData 0, "(?)" and
// "00" carry the same data and only the index separates them; with -1 the data alone is enough.
QList<std::pair<QString, int>> minutes(int unknownData)
{
    QList<std::pair<QString, int>> items{{QStringLiteral("(?)"), unknownData}};
    for (int m = 0; m < 60; m += 5)
        items.append({QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')), m});
    return items;
}

} // namespace

// The order of the steps matters: the frames create the combo boxes that fillLists fills and
// connects, and nameControls needs the same controls to exist.
frmDialogEvent::frmDialogEvent(Recordset &rows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_rows(rows)
{
    setObjectName(QStringLiteral("frmDialogEvent"));
    setWindowTitle(tr("Activity Information"));

    // These two controls serve both layouts, so they are made here and put into a frame only by
    // placeSharedControls.
    TextDescription = named(new QLineEdit, "TextDescription");
    ComboDay = combo("ComboDay");
    buildActivityFrame();
    buildTravelFrame();
    buildInvolvedFrame();

    OKButton = named(new QPushButton(tr("OK")), "OKButton");
    OKButton->setDefault(true);
    CancelButton = named(new QPushButton(tr("Cancel")), "CancelButton");
    // Without autoDefault, a focused Cancel does not take over the Enter key, which stays with the
    // default button OK. The same goes for Help and the two selection buttons.
    CancelButton->setAutoDefault(false);
    Help_Button = named(new QPushButton(tr("Help")), "Help_Button");
    Help_Button->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &frmDialogEvent::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &frmDialogEvent::CancelButton_Click);
    // EventType is read at the click and not at connection time, because it is set after the
    // constructor has run.
    connect(Help_Button, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(EventType == QLatin1String("A") ? 1550 : 1910); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(Help_Button);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FrameActivityInfo);
    layout->addWidget(FrameTravelInfo);
    layout->addWidget(FrameInvolved);
    layout->addLayout(buttons);

    fillLists();
    nameControls();
    // The dialog starts in its activity form. placeSharedControls moves controls and sets titles
    // but does not switch the frames' visibility.
    FrameTravelInfo->hide();
    setMinimumWidth(640);
}

frmDialogEvent::~frmDialogEvent() = default;

void frmDialogEvent::buildActivityFrame()
{
    FrameActivityInfo = named(new QGroupBox, "FrameActivityInfo");
    auto *g = new QGridLayout(FrameActivityInfo);

    CommandSelectActivity = named(new QPushButton(tr("Enter Activity")), "CommandSelectActivity");
    CommandSelectActivity->setAutoDefault(false);
    LabelSelectedActivity = named(new QLabel, "LabelSelectedActivity");
    LabelSelectedActivity->setFrameShape(QFrame::Panel);
    LabelSelectedActivity->setFrameShadow(QFrame::Sunken);
    CommandSelectLocations = named(new QPushButton(tr("Enter Location")), "CommandSelectLocations");
    CommandSelectLocations->setAutoDefault(false);
    LabelLocationSelected = named(new QLabel, "LabelLocationSelected");
    LabelLocationSelected->setFrameShape(QFrame::Panel);
    LabelLocationSelected->setFrameShadow(QFrame::Sunken);
    connect(CommandSelectActivity, &QPushButton::clicked, this,
            &frmDialogEvent::CommandSelectActivity_Click);
    connect(CommandSelectLocations, &QPushButton::clicked, this,
            &frmDialogEvent::CommandSelectLocations_Click);

    QLabel *ask1 = text(tr("1. Click here to enter the name of the activity -->"));
    linkQuestion(ask1, CommandSelectActivity);
    g->addWidget(ask1, 0, 0);
    g->addWidget(CommandSelectActivity, 0, 1);
    g->addWidget(LabelSelectedActivity, 1, 0, 1, 2);
    // Index 0 of the m_ask arrays belongs to the activity layout and index 1 to the travel layout.
    // These labels are not linked to a control here, because the control they ask about is shared
    // and has no frame yet.
    m_askDescription[0] =
        text(tr("2. If you did other activities during the above activity that you feel "
                "are important, please describe them in the box -->"));
    g->addWidget(m_askDescription[0], 2, 0);
    // Row 2, column 1 takes TextDescription in the activity layout.
    QLabel *ask3 = text(tr("3. Click here to enter the location for the activity -->"));
    linkQuestion(ask3, CommandSelectLocations);
    g->addWidget(ask3, 3, 0);
    g->addWidget(CommandSelectLocations, 3, 1);
    g->addWidget(LabelLocationSelected, 4, 0, 1, 2);
    m_askDay[0] = text(tr("4. Select the day of the week for this activity -->"));
    g->addWidget(m_askDay[0], 5, 0);
    // Row 5, column 1 takes ComboDay.
    QLabel *ask5 = text(tr("5. Do you know the  approximate time of this activity?"));
    g->addWidget(ask5, 6, 0);

    OptionTimeKnown = option(tr("Yes"), "OptionTimeKnown");
    OptionTimeUnknown = option(tr("No"), "OptionTimeUnknown");
    auto *known = new QButtonGroup(this);
    known->addButton(OptionTimeKnown);
    known->addButton(OptionTimeUnknown);
    // Yes and No form a group of their own, separate from the AM/PM pairs in the same dialog.
    tabToCheckedButton(known);
    auto *yesNo = new QHBoxLayout;
    yesNo->addWidget(OptionTimeKnown);
    yesNo->addWidget(OptionTimeUnknown);
    yesNo->addStretch();
    g->addLayout(yesNo, 6, 1);
    linkQuestion(ask5, OptionTimeKnown);
    // Copies the description Yes has at this point, so it has to stay after the linkQuestion call;
    // No then carries the same description as Yes.
    OptionTimeUnknown->setAccessibleDescription(OptionTimeKnown->accessibleDescription());
    // Listening to Yes alone is enough: the group is exclusive, so choosing No unchecks Yes and
    // fires its toggled signal as well.
    connect(OptionTimeKnown, &QRadioButton::toggled, this,
            [this] { showTimeKnown(OptionTimeKnown->isChecked()); });

    FrameActivityTime =
        named(new QGroupBox(tr("Enter the time of this activity")), "FrameActivityTime");
    // The activity has a start and an end with their own AM/PM pairs, used when the time is known;
    // otherwise only the duration lists below are shown.
    ComboBegHr = combo("ComboBegHr");
    ComboBegMin = combo("ComboBegMin");
    ComboEndHr = combo("ComboEndHr");
    ComboEndMin = combo("ComboEndMin");
    OptionBegAM = option(tr("AM"), "OptionBegAM");
    OptionBegPM = option(tr("PM"), "OptionBegPM");
    OptionEndAM = option(tr("AM"), "OptionEndAM");
    OptionEndPM = option(tr("PM"), "OptionEndPM");
    auto *t = new QGridLayout(FrameActivityTime);
    t->addWidget(text(tr("Hour"), false), 0, 1);
    t->addWidget(text(tr("Min"), false), 0, 2);
    t->addWidget(text(tr("Start"), false), 1, 0);
    t->addWidget(ComboBegHr, 1, 1);
    t->addWidget(ComboBegMin, 1, 2);
    t->addWidget(amPm(OptionBegAM, OptionBegPM, this), 1, 3);
    t->addWidget(text(tr("End"), false), 2, 0);
    t->addWidget(ComboEndHr, 2, 1);
    t->addWidget(ComboEndMin, 2, 2);
    t->addWidget(amPm(OptionEndAM, OptionEndPM, this), 2, 3);

    FrameActivityDuration =
        named(new QGroupBox(tr("Enter the duration of this activity")), "FrameActivityDuration");
    ComboDurationHr = combo("ComboDurationHr");
    ComboDurationMin = combo("ComboDurationMin");
    auto *d = new QGridLayout(FrameActivityDuration);
    d->addWidget(ComboDurationHr, 0, 0);
    d->addWidget(text(tr("Hours, and"), false), 0, 1);
    d->addWidget(ComboDurationMin, 0, 2);
    d->addWidget(text(tr("Mins"), false), 0, 3);
    d->addWidget(text(tr("If you don't know how long this activity will take, you can leave the "
                         "question marks in the boxes.")),
                 1, 0, 1, 4);

    // The two frames take the same place; one shows at a time.
    g->addWidget(FrameActivityTime, 7, 0, 1, 2);
    g->addWidget(FrameActivityDuration, 7, 0, 1, 2);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
}

void frmDialogEvent::buildTravelFrame()
{
    FrameTravelInfo = named(new QGroupBox, "FrameTravelInfo");
    auto *g = new QGridLayout(FrameTravelInfo);

    DataComboTravelMode = combo("DataComboTravelMode");
    // One widget holds both the question and the vehicle list, so the two can be shown or hidden
    // together.
    PictureVehicle = named(new QWidget, "PictureVehicle");
    ComboVehicle = combo("ComboVehicle");
    auto *v = new QHBoxLayout(PictureVehicle);
    v->setContentsMargins(0, 0, 0, 0);
    QLabel *askVehicle = text(tr("Which vehicle?"), false);
    linkQuestion(askVehicle, ComboVehicle);
    v->addWidget(askVehicle);
    v->addWidget(ComboVehicle, 1);
    // Each change of the mode's index runs the vehicle selector's update, including changes made
    // by code, such as filling the list.
    connect(DataComboTravelMode, &QComboBox::currentIndexChanged, this,
            &frmDialogEvent::updateVehicleSelector);

    txtOrigin = named(new QLineEdit, "txtOrigin");
    txtDestination = named(new QLineEdit, "txtDestination");

    QLabel *askMode = text(tr("1. Select transportation"));
    linkQuestion(askMode, DataComboTravelMode);
    g->addWidget(askMode, 0, 0);
    g->addWidget(DataComboTravelMode, 0, 1);
    g->addWidget(PictureVehicle, 1, 1);
    // The text spans rows 2 and 3, beside the small grid of origin and destination that spans the
    // same two rows in column 1.
    g->addWidget(text(tr("2. Type in here the origin and destination of this travel (For example, "
                         "Origin=home, Destination=Office) -->")),
                 2, 0, 2, 1);
    auto *od = new QGridLayout;
    QLabel *origin = text(tr("Origin"), false);
    linkQuestion(origin, txtOrigin);
    od->addWidget(origin, 0, 0);
    od->addWidget(txtOrigin, 0, 1);
    QLabel *destination = text(tr("Destination"), false);
    linkQuestion(destination, txtDestination);
    od->addWidget(destination, 1, 0);
    od->addWidget(txtDestination, 1, 1);
    g->addLayout(od, 2, 1, 2, 1);
    // The travel counterpart of m_askDescription[0]; placeSharedControls links whichever of the
    // two is in use.
    m_askDescription[1] =
        text(tr("3. If you did other activities while you were traveling that you feel "
                "are important, describe them in the box.-->"));
    g->addWidget(m_askDescription[1], 4, 0);
    // Row 4, column 1 takes TextDescription in the travel layout.
    g->addWidget(text(tr("(Optional)"), false), 5, 1);
    m_askDay[1] = text(tr("4. Select the day of the week for this travel"));
    g->addWidget(m_askDay[1], 6, 0);
    // Row 6, column 1 takes ComboDay.

    Frame1 = named(new QGroupBox(tr("5. Enter the departure time of travel")), "Frame1");
    // Travel has a departure and a duration, both always in view, instead of the activity's choice
    // between a time span and a duration.
    ComboTravelHr = combo("ComboTravelHr");
    ComboTravelMin = combo("ComboTravelMin");
    OptionTravelAM = option(tr("AM"), "OptionTravelAM");
    OptionTravelPM = option(tr("PM"), "OptionTravelPM");
    auto *f1 = new QGridLayout(Frame1);
    f1->addWidget(text(tr("Hour"), false), 0, 0);
    f1->addWidget(text(tr("Min"), false), 0, 1);
    f1->addWidget(ComboTravelHr, 1, 0);
    f1->addWidget(ComboTravelMin, 1, 1);
    f1->addWidget(amPm(OptionTravelAM, OptionTravelPM, this), 1, 2);

    Frame5 = named(new QGroupBox(tr("6. Enter duration of travel")), "Frame5");
    ComboTravelDurationHr = combo("ComboTravelDurationHr");
    ComboTravelDurationMin = combo("ComboTravelDurationMin");
    auto *f5 = new QGridLayout(Frame5);
    f5->addWidget(ComboTravelDurationHr, 0, 0);
    f5->addWidget(text(tr("Hours, and"), false), 0, 1);
    f5->addWidget(ComboTravelDurationMin, 0, 2);
    f5->addWidget(text(tr("Mins"), false), 0, 3);

    auto *times = new QHBoxLayout;
    times->addWidget(Frame1);
    times->addWidget(Frame5);
    g->addLayout(times, 7, 0, 1, 2);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
}

void frmDialogEvent::buildInvolvedFrame()
{
    FrameInvolved = named(new QGroupBox, "FrameInvolved");
    ListInvolved = named(new QListWidget, "ListInvolved");
    // Two columns of names, as a check list: the ticks are the answer, the
    // highlighted row only shows where Space will tick.
    ListInvolved->setFlow(QListView::TopToBottom);
    // Names run down and wrap into a new column when the height is used up; with the height capped
    // at 64 pixels the list grows sideways. Adjust lays the columns out again whenever the list is
    // resized.
    ListInvolved->setWrapping(true);
    ListInvolved->setResizeMode(QListView::Adjust);
    ListInvolved->setMaximumHeight(64);
    auto *l = new QVBoxLayout(FrameInvolved);
    l->addWidget(ListInvolved);
    l->addWidget(
        text(tr("(Leave it blank if you don't know yet or you are the only person involved)")));
}

// Needs EventType to be set already. Puts the shared description box and day list into the frame
// for that type, then brings help topic, titles, label links and tab order in line with it.
void frmDialogEvent::placeSharedControls()
{
    // Anything other than "A" counts as travel, an empty type included; orderTabs uses the same
    // test, and the two must agree.
    const bool trip = EventType != QLatin1String("A");
    setHelpTopic(this, trip ? 1910 : 1550);
    QGroupBox *frame = trip ? FrameTravelInfo : FrameActivityInfo;
    // The cast relies on both build methods having given their frame a QGridLayout; a frame with
    // another layout type would break this line.
    auto *g = static_cast<QGridLayout *>(frame->layout());
    // The rows are the gaps the build methods left: description in row 4 for travel or row 2 for
    // an activity, day in row 6 or 5. Adding a widget to the layout also makes it a child of that
    // frame.
    g->addWidget(TextDescription, trip ? 4 : 2, 1);
    g->addWidget(ComboDay, trip ? 6 : 5, 1);
    linkQuestion(m_askDescription[trip ? 1 : 0], TextDescription);
    linkQuestion(m_askDay[trip ? 1 : 0], ComboDay);
    // The label of the layout not in use must not keep pointing at a control that now sits in the
    // other frame.
    m_askDescription[trip ? 0 : 1]->setBuddy(nullptr);
    m_askDay[trip ? 0 : 1]->setBuddy(nullptr);
    if (trip) {
        setWindowTitle(tr("Travel Information"));
        FrameInvolved->setTitle(tr("7. Check the persons who will be/were with you in the travel"));
    } else {
        FrameInvolved->setTitle(
            tr("6. Check the persons who will be/were with you at the activity"));
    }
    // The list is named after the frame's title, which depends on the event type, so this cannot
    // be done in nameControls during construction.
    ListInvolved->setAccessibleName(FrameInvolved->title());
    // Comes after the placement because Qt can chain only widgets of the same window, and the
    // shared controls have no parent until then.
    orderTabs();
}

// The time boxes show bare numbers and the AM/PM buttons bare captions: a
// listener is told which time and which part each one sets.
void frmDialogEvent::nameControls()
{
    const QList<std::pair<QWidget *, QString>> names{
        {ComboBegHr, tr("Start hour")},
        {ComboBegMin, tr("Start minute")},
        {OptionBegAM, tr("Start AM")},
        {OptionBegPM, tr("Start PM")},
        {ComboEndHr, tr("End hour")},
        {ComboEndMin, tr("End minute")},
        {OptionEndAM, tr("End AM")},
        {OptionEndPM, tr("End PM")},
        {ComboDurationHr, tr("Duration hours")},
        {ComboDurationMin, tr("Duration minutes")},
        {ComboTravelHr, tr("Departure hour")},
        {ComboTravelMin, tr("Departure minute")},
        {OptionTravelAM, tr("Departure AM")},
        {OptionTravelPM, tr("Departure PM")},
        {ComboTravelDurationHr, tr("Travel duration hours")},
        {ComboTravelDurationMin, tr("Travel duration minutes")},
    };
    // The spoken names do not depend on the event type, so setting them once during construction
    // is enough.
    for (const auto &[control, name] : names)
        nameControl(control, name);
    announceCheckChanges(ListInvolved);
}

// Tab follows the numbered questions of the shown layout, then OK, Cancel
// and Help.
void frmDialogEvent::orderTabs()
{
    const bool trip = EventType != QLatin1String("A");
    QList<QWidget *> chain;
    if (trip) {
        chain = {DataComboTravelMode, ComboVehicle,          txtOrigin,
                 txtDestination,      TextDescription,       ComboDay,
                 ComboTravelHr,       ComboTravelMin,        OptionTravelAM,
                 OptionTravelPM,      ComboTravelDurationHr, ComboTravelDurationMin};
    } else {
        // Both the time controls and the duration controls are in the chain. Tab passes over
        // hidden widgets, so only the group showTimeKnown has made visible is reached.
        chain = {CommandSelectActivity,
                 TextDescription,
                 CommandSelectLocations,
                 ComboDay,
                 OptionTimeKnown,
                 OptionTimeUnknown,
                 ComboBegHr,
                 ComboBegMin,
                 OptionBegAM,
                 OptionBegPM,
                 ComboEndHr,
                 ComboEndMin,
                 OptionEndAM,
                 OptionEndPM,
                 ComboDurationHr,
                 ComboDurationMin};
    }
    // The list of people and the buttons end both chains, which gives 16 widgets for travel and 20
    // for an activity.
    chain << ListInvolved << OKButton << CancelButton << Help_Button;
    // Each step links a widget to the one before it, so the 16 widgets of the travel chain need 15
    // links. Starting at 1 keeps chain[i - 1] inside the list.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // The dialog opens on its first question.
    chain.first()->setFocus(Qt::OtherFocusReason);
}

void frmDialogEvent::fillLists()
{
    // "(Any Day)" carries 8, just past the weekdays 1 to 7, and stands first, so it is the
    // selected entry until something else is chosen.
    addItems(ComboDay, {{tr("(Any Day)"), 8},
                        {weekdayName(1), 1},
                        {weekdayName(2), 2},
                        {weekdayName(3), 3},
                        {weekdayName(4), 4},
                        {weekdayName(5), 5},
                        {weekdayName(6), 6},
                        {weekdayName(7), 7}});
    // Start and end use -1 for "(?)", because minute 0 is a real value: 8:00 and an unknown minute
    // must carry different data.
    addItems(ComboBegHr, hours(-1, 1, 12, false));
    addItems(ComboEndHr, hours(-1, 1, 12, false));
    addItems(ComboBegMin, minutes(-1));
    addItems(ComboEndMin, minutes(-1));
    // Here "(?)" carries 0, the same as minute "00". An unknown departure therefore shows in the
    // hour, whose real values begin at 1, or in the index.
    addItems(ComboTravelHr, hours(0, 1, 12, false));
    addItems(ComboTravelMin, minutes(0));
    addItems(ComboDurationMin, minutes(0));
    addItems(ComboTravelDurationMin, minutes(0));
    // An activity may last up to 24 hours, a full day.
    addItems(ComboDurationHr, hours(0, 1, 24, true));
    // Travel stops at 23 hours, so its longest choice is 23 hours 55 minutes, or 1435 minutes. The
    // "-" entry allows a duration of minutes alone.
    addItems(ComboTravelDurationHr, hours(0, 1, 23, true));
    OptionTimeUnknown->setChecked(true);
    // Checking No does not toggle Yes, which was never checked, so the toggled connection stays
    // silent and the frames have to be set here directly.
    showTimeKnown(false);

    // Each pair keeps itself both unknown or both set.
    const QList<std::pair<QComboBox *, QComboBox *>> pairs{
        {ComboBegHr, ComboBegMin},
        {ComboEndHr, ComboEndMin},
        {ComboTravelHr, ComboTravelMin},
        {ComboDurationHr, ComboDurationMin},
        {ComboTravelDurationHr, ComboTravelDurationMin}};
    // The connections are made after the lists are filled; otherwise the first item added to each
    // list would already change its index and run the pairing on half-filled lists.
    for (const auto &[hour, minute] : pairs) {
        // The last argument tells which box of the pair changed: true for the hour, false for the
        // minute. The captures copy the pointers by name because C++17 does not let a lambda
        // capture structured bindings directly, and they must outlive the loop.
        connect(hour, &QComboBox::currentIndexChanged, this,
                [h = hour, m = minute] { PairTimeCombos(*h, *m, true); });
        connect(minute, &QComboBox::currentIndexChanged, this,
                [h = hour, m = minute] { PairTimeCombos(*h, *m, false); });
    }
    const QList<std::tuple<QRadioButton *, QComboBox *, QComboBox *>> options{
        {OptionBegAM, ComboBegHr, ComboBegMin},
        {OptionBegPM, ComboBegHr, ComboBegMin},
        {OptionEndAM, ComboEndHr, ComboEndMin},
        {OptionEndPM, ComboEndHr, ComboEndMin}};
    // Reacts to clicked and not to toggled, so AM or PM set from code does not start the pairing.
    // A click is handled like a change of the minute box.
    for (const auto &[o, hour, minute] : options)
        connect(o, &QRadioButton::clicked, this,
                [h = hour, m = minute] { PairTimeCombos(*h, *m, false); });
}

// Exactly one of the two frames sharing the grid cell is shown: start and end when the time is
// known, otherwise the duration.
void frmDialogEvent::showTimeKnown(bool known)
{
    FrameActivityTime->setVisible(known);
    FrameActivityDuration->setVisible(!known);
}

// ShowEventDialog calls Activate before showing the dialog and it runs again here, as it does on
// any later show event, so Activate has to cope with repeated calls.
void frmDialogEvent::showEvent(QShowEvent *event)
{
    Activate();
    // The dialog took its size before Activate filled it in: longer texts
    // wrap onto more lines and must not squeeze the controls below them.
    if (QLayout *l = layout()) {
        // Wrapped labels need more height the narrower they are, so the height is asked for at the
        // present width. Layouts without that dependence give their plain minimum.
        const int needed = l->hasHeightForWidth() ? l->totalHeightForWidth(width())
                                                  : l->totalMinimumSize().height();
        // The dialog only grows: at a height of 500 with 560 needed it becomes 560, while at 600
        // it keeps its size.
        if (height() < needed)
            resize(width(), needed);
    }
    QDialog::showEvent(event);
}

void frmDialogEvent::keyPressEvent(QKeyEvent *event)
{
    // Help is the form's cancel button: Esc opens help, it does not cancel.
    if (event->key() == Qt::Key_Escape) {
        // Goes through the button's own click, so Esc and the mouse open the same topic. The
        // return keeps the key from QDialog, which would otherwise close the dialog as rejected.
        Help_Button->click();
        return;
    }
    // Other keys keep QDialog's handling, including Enter pressing the default button.
    QDialog::keyPressEvent(event);
}

} // namespace vanto::entry
