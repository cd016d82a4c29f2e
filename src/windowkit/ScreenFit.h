#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace vanto {

// The frame a window manager draws around a window before the window is
// shown and the real one is known: a title bar and a thin border, at 96 DPI.
constexpr QMargins AssumedFrame{4, 30, 4, 4};

// Where a window goes so that all of it, frame and title bar included, lies
// on the screen's free room: as it is when it fits, else moved the least
// way in, and made smaller only where the room is smaller than the window
// with its frame. All in screen pixels; window is the inside of the frame.
QRect placedOnScreen(const QRect &window, const QMargins &frame, const QRect &room);

// Keeps a window wholly on its screen now, when it is shown, and when its
// layout grows it (a page that needs more room widens it). A size the
// program itself gives the window later is left as it is.
void keepOnScreen(QWidget *window);

} // namespace vanto
