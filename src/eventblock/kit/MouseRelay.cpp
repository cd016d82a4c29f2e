/*
 * Turns the mouse events of one watched widget into signals with classic button codes and twip
 * positions. The filter sees each event before the widget does, works out position and shift
 * state, emits the matching signal and then consumes the event. A flag carried from a double click
 * to the next left release keeps that release from raising another Click.
 */
#include "MouseRelay.h"

#include "InputCodes.h"
#include "Twips.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace qva {

// The watched widget is also the parent, so the relay is deleted along with it and needs no other
// owner.
MouseRelay::MouseRelay(QWidget *watched) : QObject(watched), m_watched(watched)
{
    watched->installEventFilter(this);
}

bool MouseRelay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_watched)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPointF pos = mouse->position();
    // Each axis uses its own DPI; at 96 DPI, 10 pixels become 150 twips.
    const float x = pixelsToTwips(pos.x(), m_watched->logicalDpiX());
    const float y = pixelsToTwips(pos.y(), m_watched->logicalDpiY());
    const int shift = shiftCode(mouse->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_afterDoubleClick = false;
        emit MouseDown(buttonCode(mouse->button()), shift, x, y);
        break;
    case QEvent::MouseMove:
        emit MouseMove(buttonsCode(mouse->buttons()), shift, x, y);
        break;
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton) {
            // Set before the signal, because a handler may destroy the relay. Qt sends press,
            // release, double click, release; the first release has already raised its Click.
            m_afterDoubleClick = true;
            emit DblClick();
        }
        break;
    case QEvent::MouseButtonRelease: {
        // The host may destroy or rebuild things in its handlers; read what
        // decides the Click before raising MouseUp.
        const bool click = mouse->button() == Qt::LeftButton && !m_afterDoubleClick &&
                           m_watched->rect().contains(pos.toPoint());
        if (mouse->button() == Qt::LeftButton)
            m_afterDoubleClick = false;
        const QPointer<MouseRelay> alive(this);
        emit MouseUp(buttonCode(mouse->button()), shift, x, y);
        if (click && alive)
            emit Click();
        break;
    }
    default:
        break;
    }
    // Reached even when a handler has deleted the relay, so only the event may be touched from
    // here on, no member.
    event->accept();
    return true;
}

} // namespace qva
