/*
 * Draws the plain surfaces of a day view from state that its setters leave behind. Colours and
 * twip measures are stored raw and turned into palette colours and pixels only while painting, so
 * a repaint picks up a new palette or screen resolution without another call. Caption height and
 * hour lines come from the caller; nothing here works out the layout.
 */
#include "DayViewParts.h"

#include "kit/OleColor.h"
#include "kit/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace qva {

CalendarFrame::CalendarFrame(QWidget *parent)
    : QWidget(parent), m_backColor(OleColor::SysButtonFace)
{
}

void CalendarFrame::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void CalendarFrame::setNote(const QString &note, const QString &shortCaption, quint32 colour)
{
    m_note = note;
    m_shortCaption = shortCaption;
    m_noteColour = colour;
    update();
}

// Tries the full caption with the note, then the short one with it, and elides the short form only
// when neither fits. The 8 pixels taken off match the 4-pixel margins that paintEvent leaves on
// both sides of the text.
QString CalendarFrame::shownCaption() const
{
    const int room = width() - 8;
    if (m_note.isEmpty())
        return fontMetrics().elidedText(m_caption, Qt::ElideRight, room);
    for (const QString &head : {m_caption, m_shortCaption}) {
        const QString text = head + QStringLiteral(" \u00b7 ") + m_note;
        if (fontMetrics().horizontalAdvance(text) <= room)
            return text;
    }
    return fontMetrics().elidedText(m_shortCaption + QStringLiteral(" \u00b7 ") + m_note,
                                    Qt::ElideRight, room);
}

void CalendarFrame::setBackColor(quint32 colour)
{
    m_backColor = colour;
    update();
}

void CalendarFrame::setCaptionHeight(int twips)
{
    m_captionHeight = twips;
    update();
}

void CalendarFrame::setFocusShown(bool shown)
{
    m_focusShown = shown;
    update();
}

void CalendarFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor back = resolveColor(m_backColor, palette());
    p.fillRect(rect(), back);
    // The half-pixel inset puts the 1-pixel pen on pixel centres, so the antialiased outline stays
    // sharp.
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(back.darker(135));
    p.drawRoundedRect(outline, 3, 3);
    if (m_focusShown) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 3));
        // Half of the 3-pixel pen falls outside its path, so an inset of 1.5 keeps the whole mark
        // inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    }
    const int band = twipsToPixels(m_captionHeight, logicalDpiY());
    if (!m_note.isEmpty()) {
        const QColor mark = resolveColor(m_noteColour, palette());
        p.setPen(mark.darker(140));
        p.setBrush(mark);
        p.drawRoundedRect(QRectF(1.5, 1.5, width() - 3, band - 1), 3, 3);
        p.setBrush(Qt::NoBrush);
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(QRect(4, 0, width() - 8, band), Qt::AlignCenter | Qt::TextSingleLine,
               shownCaption());
}

EventsArea::EventsArea(QWidget *parent) : QWidget(parent) {}

void EventsArea::setHourLines(const std::vector<QLine> &twips, bool visible)
{
    // Unchanged lines cost no repaint, so a caller may pass them after each layout.
    if (twips == m_lines && visible == m_linesVisible)
        return;
    m_lines = twips;
    m_linesVisible = visible;
    update();
}

void EventsArea::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), resolveColor(OleColor::SysButtonFace, palette()));
    if (!m_linesVisible)
        return;
    const int dpi = logicalDpiY();
    p.setPen(QPen(resolveColor(OleColor::SysWindowBackground, palette()), 1));
    for (const QLine &line : m_lines) {
        // The lines are level, so y1 stands for both ends.
        const int y = twipsToPixels(line.y1(), dpi);
        p.drawLine(twipsToPixels(line.x1(), dpi), y, twipsToPixels(line.x2(), dpi), y);
    }
}

TimeScaleStrip::TimeScaleStrip(QWidget *parent) : QWidget(parent) {}

void TimeScaleStrip::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), resolveColor(OleColor::SysAppWorkspace, palette()));
}

// Accepting the mouse events stops Qt from passing them on to the parent widget; other events, the
// wheel among them, take the usual way.
bool TimeScaleStrip::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

} // namespace qva
