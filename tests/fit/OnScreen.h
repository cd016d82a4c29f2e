#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace vanto::fit {

// Room a window manager's title bar takes above a window, at 96 DPI.
constexpr int TitleBarHeight = 30;
// Its border on the other sides.
constexpr int FrameWidth = 4;

// What a window covers with its frame: its geometry with the platform's own
// frame, at least a title bar and border around it (a maximized window keeps
// its frame inside the screen's room).
QRect framedGeometry(const QWidget &window);

// Empty when the shown window, frame and title bar included, lies wholly on
// the available room of its screen; else what leaves it ("at 72,100 968x600
// with its frame 64,70 to 1044,704: right edge 20 px off the screen").
QString offScreen(const QWidget &window);

} // namespace vanto::fit
