#include "QuivaEvent.h"

#include "BlockLine.h"
#include "BlockText.h"
#include "QuivaEventPrivate.h"
#include "kit/InputCodes.h"
#include "kit/MouseRelay.h"
#include "kit/Twips.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

using namespace qva;

QuivaEvent::QuivaEvent(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    setFocusPolicy(Qt::ClickFocus);
    // Children are stacked in creation order: the grey band at the bottom,
    // then the arrow, then the transparent text lines.
    d->travelBackground = new TravelBackground(this);
    d->travelBackground->setObjectName(QStringLiteral("ShapeTravelBackground"));
    d->arrow = new TravelArrow(this);
    d->arrow->setObjectName(QStringLiteral("ImageArrow"));
    for (int i = 0; i < LineCount; ++i) {
        auto *label = new BlockLine(this);
        label->setObjectName(QStringLiteral("LabelLine(%1)").arg(i + 1));
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, resolveColor(d->lineColours[i], pal));
        label->setPalette(pal);
        auto *relay = new MouseRelay(label);
        connect(relay, &MouseRelay::Click, this, &QuivaEvent::Click);
        connect(relay, &MouseRelay::DblClick, this, &QuivaEvent::DblClick);
        connect(relay, &MouseRelay::MouseUp, this, &QuivaEvent::MouseUp);
        d->lines[i] = label;
    }
    auto *surface = new MouseRelay(this);
    connect(surface, &MouseRelay::Click, this, &QuivaEvent::Click);
    connect(surface, &MouseRelay::DblClick, this, &QuivaEvent::DblClick);
    connect(surface, &MouseRelay::MouseDown, this, &QuivaEvent::MouseDown);
    connect(surface, &MouseRelay::MouseMove, this, &QuivaEvent::MouseMove);
    connect(surface, &MouseRelay::MouseUp, this, &QuivaEvent::MouseUp);

    // Until EventType says travel, a block is drawn bordered and 3-D.
    d->borderStyle = 1;
    d->appearance = 1;
    showColours();
    arrange();
    applyGeometry();
}

QuivaEvent::~QuivaEvent() = default;

void QuivaEvent::changed(const char *name)
{
    emit PropertyChanged(QString::fromLatin1(name));
}

void QuivaEvent::setLine(int line, const QString &text)
{
    d->lines[line - 1]->setText(text);
}

void QuivaEvent::checkTimes()
{
    d->errorTime = timesInError(d->eventType, d->begTime, d->endTime, d->duration);
    showColours();
}

void QuivaEvent::showColours()
{
    d->backColor = d->selected ? OleColor::SysInfoBackground : OleColor::White;
    d->lineColours[2] = OleColor::Blue;
    QPalette pal = d->lines[2]->palette();
    pal.setColor(QPalette::WindowText, resolveColor(OleColor::Blue, pal));
    d->lines[2]->setPalette(pal);
    update();
}

void QuivaEvent::showTimeLine()
{
    setLine(4, timeLine(d->travel(), d->begText, d->endText, d->duration));
}

bool QuivaEvent::Enabled() const
{
    return d->enabled;
}
void QuivaEvent::setEnabledValue(bool value)
{
    d->enabled = value;
    changed("Enabled");
}

int QuivaEvent::BegTime() const
{
    return d->begTime;
}
void QuivaEvent::setBegTime(int minutes)
{
    d->begTime = minutes;
    checkTimes();
    d->initialTime = minutes;
    d->begText = begText(minutes);
    showTimeLine();
    changed("BegTime");
}

int QuivaEvent::EndTime() const
{
    return d->endTime;
}
void QuivaEvent::setEndTime(int minutes)
{
    d->endTime = minutes;
    checkTimes();
    if (!d->travel())
        d->endText = endText(minutes);
    showTimeLine();
    changed("EndTime");
}

int QuivaEvent::Duration() const
{
    return d->duration;
}
void QuivaEvent::setDuration(int minutes)
{
    d->duration = minutes;
    checkTimes();
    showTimeLine();
    changed("Duration");
}

QString QuivaEvent::Activity() const
{
    return d->activity;
}
void QuivaEvent::setActivity(const QString &value)
{
    d->activity = value;
    changed("Activity");
}

int QuivaEvent::GroupID() const
{
    return d->groupId;
}
void QuivaEvent::setGroupID(int value)
{
    d->groupId = value;
    changed("GroupID");
}

int QuivaEvent::PersonID() const
{
    return d->personId;
}
void QuivaEvent::setPersonID(int value)
{
    d->personId = value;
    changed("PersonID");
}

QString QuivaEvent::Location() const
{
    return d->location;
}
void QuivaEvent::setLocation(const QString &value)
{
    d->location = value;
    if (!d->travel())
        setLine(3, value);
    changed("Location");
}

QString QuivaEvent::Accompany() const
{
    return d->accompany;
}
void QuivaEvent::setAccompany(const QString &value)
{
    d->accompany = value;
    setLine(d->travel() ? 2 : 5, value);
    changed("Accompany");
}

QString QuivaEvent::TravelMode() const
{
    return d->travelMode;
}
void QuivaEvent::setTravelMode(const QString &value)
{
    d->travelMode = value;
    if (d->travel())
        setLine(1, value);
    changed("TravelMode");
}

QString QuivaEvent::Description() const
{
    return d->description;
}
void QuivaEvent::setDescription(const QString &value)
{
    d->description = value;
    setLine(1, value);
    changed("Description");
}

quint32 QuivaEvent::BackColor() const
{
    return d->backColor;
}
void QuivaEvent::setBackColor(quint32 colour)
{
    d->backColor = colour;
    update();
    changed("BackColor");
}

quint32 QuivaEvent::ForeColor() const
{
    return d->foreColor;
}
void QuivaEvent::setForeColor(quint32 colour)
{
    d->foreColor = colour;
    update();
    changed("ForeColor");
}

QFont QuivaEvent::Font() const
{
    return font();
}
void QuivaEvent::setFontValue(const QFont &value)
{
    setFont(value);
    changed("Font");
}

int QuivaEvent::BackStyle() const
{
    return d->backStyle;
}
void QuivaEvent::setBackStyle(int value)
{
    d->backStyle = value;
    update();
    changed("BackStyle");
}

int QuivaEvent::EventID() const
{
    return d->eventId;
}
void QuivaEvent::setEventID(int value)
{
    d->eventId = value;
    changed("EventID");
}

int QuivaEvent::EventSeq() const
{
    return d->eventSeq;
}
void QuivaEvent::setEventSeq(int value)
{
    d->eventSeq = value;
    changed("EventSeq");
}

QString QuivaEvent::ToolTipText() const
{
    return d->toolTipText;
}
void QuivaEvent::setToolTipText(const QString &value)
{
    d->toolTipText = value;
    for (QLabel *line : d->lines)
        line->setToolTip(value);
    d->arrow->setToolTip(value);
    changed("ToolTipText");
}

bool QuivaEvent::Selected() const
{
    return d->selected;
}
void QuivaEvent::setSelected(bool value)
{
    d->selected = value;
    showColours();
    changed("Selected");
}

bool QuivaEvent::ErrorTime() const
{
    return d->errorTime;
}
int QuivaEvent::InitialTime() const
{
    return d->initialTime;
}

QString QuivaEvent::EventType() const
{
    return d->eventType;
}
void QuivaEvent::setEventType(const QString &value)
{
    // The marks and lines follow at the next resize.
    d->eventType = value;
    changed("EventType");
}

int QuivaEvent::BorderStyle() const
{
    return d->borderStyle;
}
void QuivaEvent::setBorderStyle(int value)
{
    d->borderStyle = value;
    update();
    changed("BorderStyle");
}

int QuivaEvent::Appearance() const
{
    return d->appearance;
}
void QuivaEvent::setAppearance(int value)
{
    d->appearance = value;
    update();
    changed("Appearance");
}

void QuivaEvent::Refresh() {}

// Line readers answer for any number (empty text, colour 0 outside 1..6): a
// throw escaping an event handler would end the program.
QString QuivaEvent::lineText(int line) const
{
    if (line < 1 || line > LineCount)
        return QString();
    return d->lines[std::size_t(line - 1)]->text();
}

quint32 QuivaEvent::lineColor(int line) const
{
    if (line < 1 || line > LineCount)
        return 0;
    return d->lineColours[std::size_t(line - 1)];
}

void QuivaEvent::keyPressEvent(QKeyEvent *event)
{
    emit KeyDown(keyCode(*event), shiftCode(event->modifiers()));
    if (const int ascii = keyAscii(*event))
        emit KeyPress(ascii);
}

void QuivaEvent::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        emit KeyUp(keyCode(*event), shiftCode(event->modifiers()));
}

void QuivaEvent::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    if (d->backStyle == 1)
        p.fillRect(r, resolveColor(d->backColor, palette()));
    if (d->borderStyle == 0 || r.width() < 2 || r.height() < 2)
        return;
    if (d->appearance == 1) {
        // A soft raised card: light top-left edge, shaded bottom-right edge.
        QPalette pal = palette();
        pal.setColor(QPalette::Light, QColor(255, 255, 255));
        pal.setColor(QPalette::Dark, QColor(150, 150, 150));
        qDrawShadeRect(&p, r, pal, false, 1, 0, nullptr);
    } else {
        p.setPen(resolveColor(d->foreColor, palette()));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}
