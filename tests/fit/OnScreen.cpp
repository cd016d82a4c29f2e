/*
 * Tells how far a window, with its frame, sticks out of its screen's available area. offScreen()
 * takes the outer rectangle from framedGeometry() and describes each edge that lies outside, or
 * returns an empty text when the window fits.
 */
#include "OnScreen.h"

#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace vanto::fit {

QRect framedGeometry(const QWidget &window)
{
    // Such a window fills the screen, so an assumed frame around it would always be reported as
    // off.
    if (window.isMaximized() || window.isFullScreen())
        return window.geometry();
    // The platform's own frame, but at least a window manager's title bar.
    const QRect g = window.geometry();
    const QRect f = window.frameGeometry();
    // For each edge the outer of the two values wins, so a platform that reports no frame still
    // gets room for a title bar.
    return QRect(
        QPoint(qMin(f.left(), g.left() - FrameWidth), qMin(f.top(), g.top() - TitleBarHeight)),
        QPoint(qMax(f.right(), g.right() + FrameWidth), qMax(f.bottom(), g.bottom() + FrameWidth)));
}

QString offScreen(const QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return QStringLiteral("on no screen");
    const QRect room = screen->availableGeometry();
    const QRect frame = framedGeometry(window);
    if (room.contains(frame))
        return {};
    QStringList off;
    if (frame.left() < room.left())
        off << QStringLiteral("left edge %1 px off").arg(room.left() - frame.left());
    if (frame.top() < room.top())
        off << QStringLiteral("title bar %1 px off").arg(room.top() - frame.top());
    if (frame.right() > room.right())
        off << QStringLiteral("right edge %1 px off").arg(frame.right() - room.right());
    if (frame.bottom() > room.bottom())
        off << QStringLiteral("bottom edge %1 px off").arg(frame.bottom() - room.bottom());
    const QRect g = window.geometry();
    return QStringLiteral("at %1,%2 %3x%4: %5")
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .arg(off.join(QLatin1String(", ")));
}

} // namespace vanto::fit
