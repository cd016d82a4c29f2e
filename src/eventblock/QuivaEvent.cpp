/*
 * Draws one event of a day as a block of up to six text lines, with an arrow and a grey band for
 * travel, and turns Qt input into signals measured in twips. Setters store a value in the shared
 * private state, refresh the texts and colours that depend on it and then report through
 * changed(). Painting and hit testing both work from the same stored pixel rectangles, so what is
 * seen is also what is clicked. A mouse press fixes the part that later moves and the release
 * belong to.
 */
#include "QuivaEvent.h"

#include "BlockLine.h"
#include "BlockText.h"
#include "QuivaEventPrivate.h"
#include "TravelMarks.h"
#include "kit/InputCodes.h"
#include "kit/Twips.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QToolTip>
#include <qdrawutil.h>

using namespace qva;

QuivaEvent::QuivaEvent(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    // Key events reach the block only once it has the focus, which it takes by a click and not by
    // Tab.
    setFocusPolicy(Qt::ClickFocus);
    // Until EventType says travel, a block is drawn bordered and 3-D.
    d->borderStyle = 1;
    d->appearance = 1;
    showColours();
    arrange();
    applyGeometry();
}

QuivaEvent::~QuivaEvent() = default;

// Callers store the new value first, so a listener that reads the property back gets it. The
// setters do not compare old and new, so setting the same value again is reported too.
void QuivaEvent::changed(const char *name)
{
    // Filling a day sets a dozen properties per block; nobody listens then.
    static const QMetaMethod signal = QMetaMethod::fromSignal(&QuivaEvent::PropertyChanged);
    if (isSignalConnected(signal))
        emit PropertyChanged(QString::fromLatin1(name));
}

// Lines count from 1 while the array counts from 0. The number is not checked here, unlike in
// lineText, so callers must pass 1 to 6.
void QuivaEvent::setLine(int line, const QString &text)
{
    d->lineTexts[std::size_t(line - 1)] = text;
    update();
}

// Works from the stored type, times and duration, so a setter must store its value before calling
// this. For type "A", 480 to 540 is in order and 540 to 480 is an error. Other types ignore the
// end but need a duration of at least 1. ErrorTime is not announced through changed().
void QuivaEvent::checkTimes()
{
    d->errorTime = timesInError(d->eventType, d->begTime, d->endTime, d->duration);
    showColours();
}

// Derives the background from Selected and so replaces a colour given to setBackColor. As
// checkTimes ends here, setting a time or a duration does the same.
void QuivaEvent::showColours()
{
    d->backColor = d->selected ? OleColor::SysInfoBackground : OleColor::White;
    d->lineColours[2] = OleColor::Blue;
    update();
}

void QuivaEvent::showTimeLine()
{
    setLine(4, timeLine(d->travel(), d->begText, d->endText, d->duration));
}

void QuivaEvent::assignEvent(int eventId, int eventSeq, const QString &eventType,
                             const QString &description, const QString &activity, int begTime,
                             int endTime, const QString &location, const QString &accompany,
                             const QString &travelMode, int duration)
{
    d->eventId = eventId;
    d->eventSeq = eventSeq;
    // Stored ahead of the texts because travel() depends on it and decides which lines they go to.
    d->eventType = eventType;
    const bool travel = d->travel();
    d->description = description;
    d->lineTexts[0] = description;
    d->activity = activity;
    d->begTime = begTime;
    d->initialTime = begTime;
    d->begText = begText(begTime);
    d->endTime = endTime;
    if (!travel)
        d->endText = endText(endTime);
    d->location = location;
    if (!travel)
        d->lineTexts[2] = location;
    d->accompany = accompany;
    d->lineTexts[travel ? 1 : 4] = accompany;
    d->travelMode = travelMode;
    if (travel)
        d->lineTexts[0] = travelMode;
    d->duration = duration;
    checkTimes();
    showTimeLine();
    // Announced only now, so a listener to the first name already finds the whole event in place.
    for (const char *name :
         {"EventID", "EventSeq", "EventType", "Description", "Activity", "BegTime", "EndTime",
          "Location", "Accompany", "TravelMode", "Duration"})
        changed(name);
}

bool QuivaEvent::Enabled() const
{
    return d->enabled;
}
// Stores the property without touching QWidget's own enabled state, so Qt goes on delivering input
// to the block.
void QuivaEvent::setEnabledValue(bool value)
{
    d->enabled = value;
    changed("Enabled");
}

int QuivaEvent::BegTime() const
{
    return d->begTime;
}
// A negative start means unknown and is shown as "Start ?". Duration is not worked out from the
// times: moving the start from 480 to 495 leaves it as it was until setDuration is called.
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
    // The time line of a travel shows no end, so its end text is left alone.
    if (!d->travel())
        d->endText = endText(minutes);
    showTimeLine();
    changed("EndTime");
}

int QuivaEvent::Duration() const
{
    return d->duration;
}
// A negative duration is unknown: an activity's time line then leaves it out and a travel's shows
// "Dur: ?". Zero is printed as a figure, yet counts as a time error for travel.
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
    // A travel keeps its location as a property but gives it no line.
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
// In paintEvent this colours the flat border; the text lines have colours of their own.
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
// setFont makes Qt send a FontChange event when the font differs, and event() then lays the lines
// out again.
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
// Needs no repaint, as toolTipAt reads the text when a tip is asked for.
void QuivaEvent::setToolTipText(const QString &value)
{
    d->toolTipText = value;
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
// Set the type before the texts, since their setters pick the line by the type in force at that
// moment.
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
    return d->lineTexts[std::size_t(line - 1)];
}

quint32 QuivaEvent::lineColor(int line) const
{
    if (line < 1 || line > LineCount)
        return 0;
    return d->lineColours[std::size_t(line - 1)];
}

void QuivaEvent::keyPressEvent(QKeyEvent *event)
{
    // A key held down repeats KeyDown, while KeyUp comes once, at the real release. KeyPress
    // follows KeyDown for keys that give a character code.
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
    const QPalette pal = palette();
    if (d->backStyle == 1)
        p.fillRect(r, resolveColor(d->backColor, pal));
    // A border needs at least two pixels each way to have separate opposite edges.
    if (d->borderStyle != 0 && r.width() >= 2 && r.height() >= 2) {
        if (d->appearance == 1) {
            // A soft raised card: light top-left edge, shaded bottom-right edge.
            QPalette card = pal;
            card.setColor(QPalette::Light, QColor(255, 255, 255));
            card.setColor(QPalette::Dark, QColor(150, 150, 150));
            qDrawShadeRect(&p, r, card, false, 1, 0, nullptr);
        } else {
            p.setPen(resolveColor(d->foreColor, pal));
            // drawRect with a one-pixel pen reaches one pixel past the rectangle's size, so it is
            // shrunk to keep the right and bottom edges inside the block.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
    // Stacked as they always were: the grey band, the arrow, then the lines.
    if (d->bandShown)
        paintTravelBackground(p, d->bandPixels, pal);
    // Asks how the block was last arranged, not its present type, so the arrow agrees with the
    // stored rectangles after setEventType.
    if (d->arrangedAsTravel)
        paintTravelArrow(p, d->arrowPixels, logicalDpiX());
    for (int i = 0; i < LineCount; ++i) {
        if (d->lineShown[std::size_t(i)])
            paintBlockLine(p, d->linePixels[std::size_t(i)], d->lineTexts[std::size_t(i)],
                           resolveColor(d->lineColours[std::size_t(i)], pal));
    }
}

// The topmost shown line under a point of the block, or -1 for the surface.
// The travel marks let clicks through to the block beneath them.
int QuivaEvent::partAt(const QPoint &pixel) const
{
    // Runs against the painting order: later lines are drawn on top, so where two overlap the
    // later one gets the click. The result is an index from 0, not a line number.
    for (int i = LineCount - 1; i >= 0; --i) {
        if (d->lineShown[std::size_t(i)] && d->linePixels[std::size_t(i)].contains(pixel))
            return i;
    }
    return -1;
}

// Takes a result of partAt; -1 stands for the surface and gives the whole block.
QRect QuivaEvent::partRect(int part) const
{
    return part < 0 ? rect() : d->linePixels[std::size_t(part)];
}

// ToolTipText applies over a text line; elsewhere, or when it is empty, the widget's ordinary tool
// tip is used.
QString QuivaEvent::toolTipAt(const QPoint &pixel) const
{
    if (partAt(pixel) >= 0 && !d->toolTipText.isEmpty())
        return d->toolTipText;
    return toolTip();
}

bool QuivaEvent::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // The stored height belongs to the old font and must be reset before the geometry is
        // applied again. A block not yet placed has nothing to redo.
        d->capHeight = -1;
        if (d->placed)
            applyGeometry();
    }
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = toolTipAt(help->pos());
        // With no text, a tip still on screen is taken away and the event is ignored, so that Qt
        // can offer it to the parent.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

// Mouse input in twips of the part it belongs to: a line reports only
// clicks and button releases, the surface everything.
void QuivaEvent::mousePressEvent(QMouseEvent *event)
{
    // Remembered until the next press. Moves and the release go by this part even when the pointer
    // has since left it.
    d->pressedPart = partAt(event->position().toPoint());
    d->afterDoubleClick = false;
    if (d->pressedPart < 0) {
        const QPointF at = event->position();
        emit MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()),
                       pixelsToTwips(at.x(), logicalDpiX()), pixelsToTwips(at.y(), logicalDpiY()));
    }
    event->accept();
}

void QuivaEvent::mouseMoveEvent(QMouseEvent *event)
{
    // A drag begun on the surface goes on being reported while it passes over lines; one begun on
    // a line reports no moves.
    if (d->pressedPart < 0) {
        const QPointF at = event->position();
        emit MouseMove(buttonsCode(event->buttons()), shiftCode(event->modifiers()),
                       pixelsToTwips(at.x(), logicalDpiX()), pixelsToTwips(at.y(), logicalDpiY()));
    }
    event->accept();
}

void QuivaEvent::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Qt sends a second release after the double click. The flag keeps that release from
        // raising another Click, so the host sees MouseUp, Click, DblClick, MouseUp.
        d->afterDoubleClick = true;
        emit DblClick();
    }
    event->accept();
}

void QuivaEvent::mouseReleaseEvent(QMouseEvent *event)
{
    // Positions count from the corner of the pressed part: a release at x 10 on a line starting at
    // x 4 is 6 pixels in, or 90 twips at 96 dpi. Click also requires the release to fall inside
    // that same part.
    const QRect part = partRect(d->pressedPart);
    const QPointF at = event->position() - QPointF(part.topLeft());
    // The host may destroy or rebuild things in its handlers; read what
    // decides the Click before raising MouseUp.
    const bool click = event->button() == Qt::LeftButton && !d->afterDoubleClick &&
                       part.contains(event->position().toPoint());
    // Cleared before MouseUp is raised, because the block's state may be gone afterwards.
    if (event->button() == Qt::LeftButton)
        d->afterDoubleClick = false;
    // Turns null if a MouseUp handler deletes the block, and Click is then not raised.
    const QPointer<QuivaEvent> alive(this);
    emit MouseUp(buttonCode(event->button()), shiftCode(event->modifiers()),
                 pixelsToTwips(at.x(), logicalDpiX()), pixelsToTwips(at.y(), logicalDpiY()));
    if (click && alive)
        emit Click();
    event->accept();
}
