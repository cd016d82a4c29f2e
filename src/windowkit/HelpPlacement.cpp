/*
 * Works out where a help window goes beside the window it explains. helpClearTop measures the menu
 * bar and the widgets marked by keepClearOfHelp, and placeHelpWindow uses such a row only when
 * neither side is wide enough. QRect's right() and bottom() name the last pixel inside, hence the
 * + 1 terms.
 */
#include "HelpPlacement.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QVariant>

namespace vanto {

namespace {

constexpr char KeepClearProperty[] = "KeepClearOfHelp";

} // namespace

QRect placeHelpWindow(const QRect &screen, const QRect &explained, int clearTop,
                      const QSize &wanted)
{
    const int height = qMin(wanted.height(), screen.height());
    const int top = qBound(screen.top(), explained.top(), screen.bottom() + 1 - height);
    const int rightRoom = screen.right() - explained.right();
    const int leftRoom = explained.left() - screen.left();
    if (rightRoom >= NarrowestHelpWidth) {
        // On a screen ending at column 1919 with the window ending at 1299, 620 columns are free,
        // so help lies within 1300 to 1919.
        const int width = qMin(wanted.width(), rightRoom);
        return QRect(explained.right() + 1, top, width, height);
    }
    if (leftRoom >= NarrowestHelpWidth) {
        const int width = qMin(wanted.width(), leftRoom);
        return QRect(explained.left() - width, top, width, height);
    }
    const int width = qMin(wanted.width(), qMax(NarrowestHelpWidth, screen.width() / 2));
    // Stops 360 rows above the last one, so a low strip still leaves help 361 rows.
    const int below = qBound(screen.top(), clearTop + 1, screen.bottom() - NarrowestHelpWidth);
    return QRect(screen.right() + 1 - width, below, width,
                 qMin(height, screen.bottom() + 1 - below));
}

void keepClearOfHelp(QWidget *strip)
{
    if (strip)
        strip->setProperty(KeepClearProperty, true);
}

int helpClearTop(const QWidget *window)
{
    // The row just above the window: with no strip to clear, help starts at the window's top.
    int bottom = window->geometry().top() - 1;
    auto lowest = [&bottom](const QWidget *w) {
        if (w && w->isVisible())
            bottom = qMax(bottom, w->mapToGlobal(QPoint(0, w->height() - 1)).y());
    };
    if (auto *main = qobject_cast<const QMainWindow *>(window))
        lowest(main->menuWidget());
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->property(KeepClearProperty).toBool())
            lowest(w);
    }
    return bottom;
}

} // namespace vanto
