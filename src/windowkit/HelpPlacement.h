#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace vanto {

// Where the help window opens: beside the window it explains, so both can
// be read at once. Beside it on the right when that side has room, else on
// the left; when the window fills the screen (the maximized calendars), at
// the screen's right edge below clearTop, so the menu bar and tool strip
// above stay in view. All rectangles in screen pixels.
constexpr int NarrowestHelpWidth = 360;
QRect placeHelpWindow(const QRect &screen, const QRect &explained, int clearTop,
                      const QSize &wanted);

// The lowest screen row of what must stay in view of a window: its menu
// bar and any widget marked with keepClearOfHelp.
int helpClearTop(const QWidget *window);
void keepClearOfHelp(QWidget *strip);

} // namespace vanto
