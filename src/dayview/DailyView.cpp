/*
 * Shows the events of one day, either as a list or against an hour scale. A layout object keeps
 * the measures in twips; setters that affect it change it and then call sync(), which converts to
 * pixels and moves the parts that differ from what was applied last. Resizing and scrolling by the
 * user take the same way through the layout, and d->syncing is set while sync() runs so that its
 * own changes do not start another round. Setters that end in changed() announce their property by
 * name.
 */
#include "DailyView.h"

#include "DailyViewPrivate.h"
#include "DayViewAccessible.h"
#include "kit/MouseRelay.h"
#include "kit/Twips.h"
#include "layout/DayCaption.h"
#include "layout/SpokenNames.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

using namespace qva;

namespace {
QFont designFont(const char *family, qreal points, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    // Fractional sizes give whole pixels here: 6.75 points are 9 pixels at 96 dpi, and 8.25 are
    // 11.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
} // namespace

DailyView::DailyView(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    qva::DayViewAccessible::install();
    // Reached by Tab as well as by a click: the keys choose its events.
    setFocusPolicy(Qt::StrongFocus);
    // Taken before setFont(), so Font() starts with the inherited font and not with the Arial set
    // below.
    d->font = font();
    setFont(designFont("Arial", 6.75));

    d->button = new QPushButton(tr("Toggle View"), this);
    d->button->setObjectName(QStringLiteral("CommandToggleView"));
    d->button->setFont(designFont("MS Sans Serif", 8.25));
    // Clicking the button leaves the keyboard focus where it was.
    d->button->setFocusPolicy(Qt::NoFocus);
    connect(d->button, &QPushButton::clicked, this,
            [this] { setIsTimeScaleFormat(!IsTimeScaleFormat()); });

    d->frame = new CalendarFrame(this);
    d->frame->setObjectName(QStringLiteral("FrameCalendar"));
    d->frame->setFont(designFont("MS Sans Serif", 8.25, true));
    d->frame->setCaption(tr("Day of Week"));

    // The events area is a child of this widget and so is clipped to it: an area taller than the
    // viewport shows only in part.
    d->viewport = new QWidget(d->frame);
    d->viewport->setObjectName(QStringLiteral("Picture1"));
    d->viewport->setAutoFillBackground(true);
    QPalette viewportPalette = d->viewport->palette();
    viewportPalette.setColor(QPalette::Window,
                             resolveColor(OleColor::SysButtonFace, viewportPalette));
    d->viewport->setPalette(viewportPalette);
    d->area = new EventsArea(d->viewport);
    d->area->setObjectName(QStringLiteral("PictureEvents"));
    // Set explicitly, because the area would otherwise inherit the frame's bold font.
    d->area->setFont(font());

    d->scroll = new QScrollBar(Qt::Vertical, d->frame);
    d->scroll->setObjectName(QStringLiteral("VScroll"));
    // In twips, like the scroll value: 100 is about 7 pixels at 96 dpi.
    d->scroll->setSingleStep(100);
    d->scroll->setPageStep(1000);
    connect(d->scroll, &QScrollBar::valueChanged, this, [this](int value) {
        // sync() sets the bar's range and value itself; without this test those changes would come
        // back as a scroll by the user.
        if (d->syncing)
            return;
        d->layout.setScrollValue(value);
        sync();
    });

    // A child of the area, so it moves along whenever the area is moved.
    d->strip = new TimeScaleStrip(d->area);
    d->strip->setObjectName(QStringLiteral("PictureTimeScale"));
    for (int h = 0; h < TimeScale::Hours; ++h) {
        auto *label = new QLabel(TimeScale::caption(h), d->strip);
        label->setObjectName(QStringLiteral("TimeScale(%1)").arg(h));
        label->setProperty("Tag", QString::number(h));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, resolveColor(TimeScale::shade(h), pal));
        pal.setColor(QPalette::WindowText, resolveColor(OleColor::SysWindowText, pal));
        label->setPalette(pal);
        d->labels[std::size_t(h)] = label;
    }

    // This hidden template takes index 0 of d->blocks. sync() pairs that list with the layout's
    // blocks index by index, so the template must stay first.
    auto *templateBlock = new QuivaEvent(d->area);
    templateBlock->setObjectName(QStringLiteral("Events(0)"));
    templateBlock->setFontValue(designFont("Arial", 6.75));
    templateBlock->setBackColor(OleColor::SysButtonFace);
    templateBlock->setAppearance(1);
    templateBlock->hide();
    d->blocks.push_back(templateBlock);

    connectBackground();

    // A new view without saved state.
    d->frame->setCaption(dayCaption(d->activityDate));
    d->spokenDay = spokenDayName(d->activityDate);
    updateAccessibleNames();
    // Set before the first sync(), so the parts are placed once, with these measures. At 96 dpi a
    // pixel is 15 twips, which makes the size below 160 by 768 pixels.
    d->layout.setFinalMinHeight(10);
    d->layout.setMinuteHeight(8);
    d->layout.resize(QSize(2400, 11520));
    sync();
}

DailyView::~DailyView() = default;

void DailyView::changed(const char *name)
{
    emit PropertyChanged(QString::fromLatin1(name));
}

// Puts every part where the layout says, converting twips to pixels. Parts
// already where they belong are not touched again.
void DailyView::sync()
{
    const int dpi = logicalDpiY();
    const DayLayout &l = d->layout;
    const bool timeScale = l.isTimeScaleFormat();
    auto &a = d->applied;
    // On the first run nothing has been applied yet, so the remembered values mean nothing and all
    // parts are placed.
    const bool all = !a.valid;
    // The resize and the scroll bar changes below can call back into this object at once;
    // resizeEvent() and the valueChanged handler return while this is set.
    d->syncing = true;
    if (all || a.control != l.controlSize())
        resize(twipsToPixels(QRect(QPoint(), l.controlSize()), dpi).size());
    if (all || a.button != l.button())
        d->button->setGeometry(twipsToPixels(l.button(), dpi));
    if (all || a.buttonVisible != l.toggleViewButton())
        d->button->setVisible(l.toggleViewButton());
    if (all || a.timeScale != timeScale) {
        d->button->setText(timeScale ? tr("View List") : tr("View Calendar"));
        d->button->setToolTip(timeScale ? tr("View activities in list format")
                                        : tr("View activities in calendar format"));
    }
    if (all || a.frame != l.frame())
        d->frame->setGeometry(twipsToPixels(l.frame(), dpi));
    // The viewport's top edge is also the height of the caption, which fills the frame above it.
    if (all || a.captionHeight != l.viewport().y())
        d->frame->setCaptionHeight(l.viewport().y());
    if (all || a.viewport != l.viewport())
        d->viewport->setGeometry(twipsToPixels(l.viewport(), dpi));
    if (all || a.area != l.eventsArea())
        d->area->setGeometry(twipsToPixels(l.eventsArea(), dpi));
    if (all || a.scroll != l.scrollBar())
        d->scroll->setGeometry(twipsToPixels(l.scrollBar(), dpi));
    if (all || a.scrollVisible != l.scrollBarVisible())
        d->scroll->setVisible(l.scrollBarVisible());
    const int scrollMax = l.scrollBarVisible() ? l.scrollMax() : 0;
    if (all || a.scrollMax != scrollMax || a.scrollValue != l.scrollValue()) {
        // The range must come first, as the bar limits its value to it: with an old maximum of
        // 2000, a value of 3000 would stick at 2000.
        d->scroll->setRange(0, scrollMax);
        d->scroll->setValue(l.scrollValue());
        d->scroll->raise();
    }

    if (all || a.strip != l.timeScale())
        d->strip->setGeometry(twipsToPixels(l.timeScale(), dpi));
    if (all || a.timeScale != timeScale)
        d->strip->setVisible(timeScale);
    a.labels.resize(TimeScale::Hours);
    a.lines.resize(TimeScale::Hours);
    // The area receives the hour lines as one set, so a single changed line, or a switch of
    // format, sends them all.
    bool linesMoved = all || a.timeScale != timeScale;
    for (int h = 0; h < TimeScale::Hours; ++h) {
        const QRect label = l.hourLabel(h);
        if (all || a.labels[std::size_t(h)] != label) {
            d->labels[std::size_t(h)]->setGeometry(twipsToPixels(label, dpi));
            a.labels[std::size_t(h)] = label;
        }
        const QLine line = l.hourLine(h);
        if (a.lines[std::size_t(h)] != line) {
            a.lines[std::size_t(h)] = line;
            linesMoved = true;
        }
    }
    if (linesMoved)
        d->area->setHourLines(a.lines, timeScale);
    // Compared here rather than in the block: a fill syncs after every
    // added event, and most blocks stay where they were.
    const std::size_t placed = all ? 0 : std::min(a.blocks.size(), d->blocks.size());
    a.blocks.resize(d->blocks.size());
    for (std::size_t i = 0; i < d->blocks.size(); ++i) {
        const QRect &rect = l.block(int(i)).rect;
        if (i < placed && a.blocks[i] == rect)
            continue;
        d->blocks[i]->setTwipsGeometry(rect);
        a.blocks[i] = rect;
    }

    // Recorded only after the comparisons: a.timeScale is tested three times above, and an earlier
    // update would hide the change from the later tests.
    a.valid = true;
    a.control = l.controlSize();
    a.button = l.button();
    a.buttonVisible = l.toggleViewButton();
    a.timeScale = timeScale;
    a.frame = l.frame();
    a.captionHeight = l.viewport().y();
    a.viewport = l.viewport();
    a.area = l.eventsArea();
    a.scroll = l.scrollBar();
    a.scrollVisible = l.scrollBarVisible();
    a.scrollMax = scrollMax;
    a.scrollValue = l.scrollValue();
    a.strip = l.timeScale();
    d->syncing = false;
}

void DailyView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (d->syncing)
        return;
    const int dpi = logicalDpiY();
    // Qt delivers the resize event of a hidden widget only when it is shown, after sync() has
    // ended. A size that already matches is ignored, so the layout keeps its exact twips: a width
    // of 2407 would otherwise come back from 160 pixels as 2400.
    if (twipsToPixels(QRect(QPoint(), d->layout.controlSize()), dpi).size() == event->size())
        return;
    d->layout.resize(QSize(qRound(pixelsToTwips(event->size().width(), dpi)),
                           qRound(pixelsToTwips(event->size().height(), dpi))));
    sync();
}

void DailyView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The background takes the system's button colour; d->backColor goes to the frame in
    // setBackColor().
    if (d->backStyle == 1)
        p.fillRect(rect(), resolveColor(OleColor::SysButtonFace, palette()));
    if (d->borderStyle == 1) {
        p.setPen(resolveColor(d->foreColor, palette()));
        // A one-pixel pen reaches one pixel beyond the rectangle's width and height, so it is
        // shrunk by one to keep the right and bottom edges visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void DailyView::Refresh()
{
    // Only schedules a repaint; several calls before the event loop runs are merged into one.
    update();
}

QDate DailyView::ActivityDate() const
{
    return d->activityDate;
}
void DailyView::setActivityDate(const QDate &date)
{
    d->activityDate = date;
    d->frame->setCaption(dayCaption(date));
    d->spokenDay = spokenDayName(date);
    // The note is handed over together with the short day name, so it must be set again when the
    // date changes; without a note there is nothing to renew.
    if (!d->captionNote.isEmpty())
        d->frame->setNote(d->captionNote, dayShortName(date), d->noteColour);
    updateAccessibleNames();
    changed("ActivityDate");
}

bool DailyView::IsTimeScaleFormat() const
{
    return d->layout.isTimeScaleFormat();
}
// The toggle button comes through here too, so listeners hear of a click and of a call in code
// alike. The signal goes out after sync(), when the new geometry can be read.
void DailyView::setIsTimeScaleFormat(bool timeScale)
{
    d->layout.setTimeScaleFormat(timeScale);
    sync();
    changed("IsTimeScaleFormat");
}

int DailyView::MinuteHeight() const
{
    return d->layout.minuteHeight();
}
void DailyView::setMinuteHeight(int twipsPerMinute)
{
    d->layout.setMinuteHeight(twipsPerMinute);
    sync();
    changed("MinuteHeight");
}

int DailyView::FinalMinHeight() const
{
    return d->layout.finalMinHeight();
}
void DailyView::setFinalMinHeight(int twipsPerMinute)
{
    d->layout.setFinalMinHeight(twipsPerMinute);
    sync();
    changed("FinalMinHeight");
}

quint32 DailyView::ForeColor() const
{
    return d->foreColor;
}
void DailyView::setForeColor(quint32 colour)
{
    // paintEvent() draws the border in this colour, so a change shows there when the border style
    // is 1.
    d->foreColor = colour;
    update();
    changed("ForeColor");
}

bool DailyView::Enabled() const
{
    return isEnabled();
}
void DailyView::setEnabledValue(bool enabled)
{
    // Qt passes the state on to child widgets, so the button and the scroll bar follow.
    setEnabled(enabled);
    changed("Enabled");
}

int DailyView::BorderStyle() const
{
    return d->borderStyle;
}
void DailyView::setBorderStyle(int style)
{
    d->borderStyle = style;
    update();
    changed("BorderStyle");
}

int DailyView::BackStyle() const
{
    return d->backStyle;
}
void DailyView::setBackStyle(int style)
{
    d->backStyle = style;
    update();
    changed("BackStyle");
}

quint32 DailyView::BackColor() const
{
    return d->backColor;
}
void DailyView::setBackColor(quint32 colour)
{
    d->backColor = colour;
    d->frame->setBackColor(colour);
    changed("BackColor");
}

QFont DailyView::Font() const
{
    return d->font;
}
void DailyView::setFontValue(const QFont &font)
{
    // Reaches the frame, not this view itself: the toggle button keeps the font from the
    // constructor.
    d->font = font;
    d->frame->setFont(font);
    changed("Font");
}

int DailyView::DayNumber() const
{
    return d->dayNumber;
}
void DailyView::setDayNumber(int day)
{
    // Kept and announced, without a sync() or a repaint.
    d->dayNumber = day;
    changed("DayNumber");
}

QString DailyView::ActivityType() const
{
    return d->activityType;
}
void DailyView::setActivityType(const QString &type)
{
    d->activityType = type;
    changed("ActivityType");
}

bool DailyView::ToggleViewButton() const
{
    return d->layout.toggleViewButton();
}
void DailyView::setToggleViewButton(bool shown)
{
    d->layout.setToggleViewButton(shown);
    sync();
    changed("ToggleViewButton");
}

QSize DailyView::twipsSize() const
{
    return d->layout.controlSize();
}
void DailyView::setTwipsSize(const QSize &twips)
{
    // The layout takes the twips directly and sync() resizes the widget under d->syncing, so the
    // size is not rounded through pixels. No PropertyChanged is sent.
    d->layout.resize(twips);
    sync();
}

QRect DailyView::toggleButtonGeometry() const
{
    // Like the other geometry readers, this answers in twips from the layout, not in widget
    // pixels.
    return d->layout.button();
}
QRect DailyView::calendarFrameGeometry() const
{
    return d->layout.frame();
}
QRect DailyView::viewportGeometry() const
{
    return d->layout.viewport();
}
QRect DailyView::eventsAreaGeometry() const
{
    return d->layout.eventsArea();
}
QRect DailyView::scrollBarGeometry() const
{
    return d->layout.scrollBar();
}
bool DailyView::scrollBarVisible() const
{
    return d->layout.scrollBarVisible();
}
int DailyView::scrollBarMaximum() const
{
    // The layout's figure even while the bar is hidden; sync() gives a hidden bar a range of 0.
    return d->layout.scrollMax();
}
int DailyView::scrollBarValue() const
{
    return d->layout.scrollValue();
}
void DailyView::setScrollBarValue(int twips)
{
    // The layout is set first and sync() then copies its value to the bar, so both agree on
    // whatever the layout accepts.
    d->layout.setScrollValue(twips);
    sync();
}
QRect DailyView::timeScaleGeometry() const
{
    return d->layout.timeScale();
}
QRect DailyView::hourLabelGeometry(int hour) const
{
    return d->layout.hourLabel(hour);
}
QLine DailyView::hourLineGeometry(int hour) const
{
    return d->layout.hourLine(hour);
}
int DailyView::loadedCount() const
{
    return d->layout.loadedCount();
}
// Index 0 is the hidden template, and loadedCount() itself is the last index accepted. Others give
// an empty rectangle.
QRect DailyView::eventGeometry(int index) const
{
    // Readers answer for any index: a throw escaping an event handler would
    // end the program.
    if (index < 0 || index > d->layout.loadedCount())
        return QRect();
    return d->layout.block(index).rect;
}
QString DailyView::frameCaption() const
{
    return d->frame->caption();
}
QString DailyView::shownCaption() const
{
    return d->frame->shownCaption();
}

void DailyView::setCaptionNote(const QString &note, quint32 colour)
{
    // An unchanged note needs no new work. An empty one is passed on like any other, so it
    // replaces the former note.
    if (note == d->captionNote && colour == d->noteColour)
        return;
    d->captionNote = note;
    d->noteColour = colour;
    d->frame->setNote(note, dayShortName(d->activityDate), colour);
    updateAccessibleNames();
}
QString DailyView::captionNote() const
{
    return d->captionNote;
}
