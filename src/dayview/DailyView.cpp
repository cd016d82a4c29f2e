#include "DailyView.h"

#include "DailyViewPrivate.h"
#include "kit/MouseRelay.h"
#include "kit/Twips.h"
#include "layout/DayCaption.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>

using namespace qva;

namespace {
QFont designFont(const char *family, qreal points, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
} // namespace

DailyView::DailyView(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    // Reached by Tab as well as by a click: the keys choose its events.
    setFocusPolicy(Qt::StrongFocus);
    d->font = font();
    setFont(designFont("Arial", 6.75));

    d->button = new QPushButton(QStringLiteral("Toggle View"), this);
    d->button->setObjectName(QStringLiteral("CommandToggleView"));
    d->button->setFont(designFont("MS Sans Serif", 8.25));
    d->button->setFocusPolicy(Qt::NoFocus);
    connect(d->button, &QPushButton::clicked, this,
            [this] { setIsTimeScaleFormat(!IsTimeScaleFormat()); });

    d->frame = new CalendarFrame(this);
    d->frame->setObjectName(QStringLiteral("FrameCalendar"));
    d->frame->setFont(designFont("MS Sans Serif", 8.25, true));
    d->frame->setCaption(QStringLiteral("Day of Week"));

    d->viewport = new QWidget(d->frame);
    d->viewport->setObjectName(QStringLiteral("Picture1"));
    d->viewport->setAutoFillBackground(true);
    QPalette viewportPalette = d->viewport->palette();
    viewportPalette.setColor(QPalette::Window,
                             resolveColor(OleColor::SysButtonFace, viewportPalette));
    d->viewport->setPalette(viewportPalette);
    d->area = new EventsArea(d->viewport);
    d->area->setObjectName(QStringLiteral("PictureEvents"));
    d->area->setFont(font());

    d->scroll = new QScrollBar(Qt::Vertical, d->frame);
    d->scroll->setObjectName(QStringLiteral("VScroll"));
    d->scroll->setSingleStep(100);
    d->scroll->setPageStep(1000);
    connect(d->scroll, &QScrollBar::valueChanged, this, [this](int value) {
        if (d->syncing)
            return;
        d->layout.setScrollValue(value);
        sync();
    });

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
    updateAccessibleNames();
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

// Puts every part where the layout says, converting twips to pixels.
void DailyView::sync()
{
    const int dpi = logicalDpiY();
    const DayLayout &l = d->layout;
    const bool timeScale = l.isTimeScaleFormat();
    d->syncing = true;
    resize(twipsToPixels(QRect(QPoint(), l.controlSize()), dpi).size());
    d->button->setGeometry(twipsToPixels(l.button(), dpi));
    d->button->setVisible(l.toggleViewButton());
    d->button->setText(timeScale ? QStringLiteral("View List") : QStringLiteral("View Calendar"));
    d->button->setToolTip(timeScale ? QStringLiteral("View activities in list format")
                                    : QStringLiteral("View activities in calendar format"));
    d->frame->setGeometry(twipsToPixels(l.frame(), dpi));
    d->frame->setCaptionHeight(l.viewport().y());
    d->viewport->setGeometry(twipsToPixels(l.viewport(), dpi));
    d->area->setGeometry(twipsToPixels(l.eventsArea(), dpi));
    d->scroll->setGeometry(twipsToPixels(l.scrollBar(), dpi));
    d->scroll->setVisible(l.scrollBarVisible());
    d->scroll->setRange(0, l.scrollBarVisible() ? l.scrollMax() : 0);
    d->scroll->setValue(l.scrollValue());
    d->scroll->raise();

    d->strip->setGeometry(twipsToPixels(l.timeScale(), dpi));
    d->strip->setVisible(timeScale);
    std::vector<QLine> lines;
    for (int h = 0; h < TimeScale::Hours; ++h) {
        d->labels[std::size_t(h)]->setGeometry(twipsToPixels(l.hourLabel(h), dpi));
        lines.push_back(l.hourLine(h));
    }
    d->area->setHourLines(lines, timeScale);
    for (std::size_t i = 0; i < d->blocks.size(); ++i)
        d->blocks[i]->setTwipsGeometry(l.block(int(i)).rect);
    d->syncing = false;
}

void DailyView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (d->syncing)
        return;
    const int dpi = logicalDpiY();
    if (twipsToPixels(QRect(QPoint(), d->layout.controlSize()), dpi).size() == event->size())
        return;
    d->layout.resize(QSize(qRound(pixelsToTwips(event->size().width(), dpi)),
                           qRound(pixelsToTwips(event->size().height(), dpi))));
    sync();
}

void DailyView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (d->backStyle == 1)
        p.fillRect(rect(), resolveColor(OleColor::SysButtonFace, palette()));
    if (d->borderStyle == 1) {
        p.setPen(resolveColor(d->foreColor, palette()));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void DailyView::Refresh()
{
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
    updateAccessibleNames();
    changed("ActivityDate");
}

bool DailyView::IsTimeScaleFormat() const
{
    return d->layout.isTimeScaleFormat();
}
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
    d->layout.resize(twips);
    sync();
}

QRect DailyView::toggleButtonGeometry() const
{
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
    return d->layout.scrollMax();
}
int DailyView::scrollBarValue() const
{
    return d->layout.scrollValue();
}
void DailyView::setScrollBarValue(int twips)
{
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
