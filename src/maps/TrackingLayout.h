#pragma once

#include "util/class_Elastic.h"

#include <QSize>
#include <QVector>

// The GPS tracking map's design layout in twips, which the proportional
// resizing scales with the window.
namespace vanto::tracking {

// The controls in this order.
enum Control
{
    Toolbar,
    MoveUp,
    MoveLeft,
    MainMap,
    MoveRight,
    MoveDown,
    NavigationFrame,
    StartTimeLabel,
    StartTimeBox,
    EndTimeLabel,
    EndTimeBox,
    InstructionsLabel,
    StepsLabel,
    ControlCount
};

// The window's outer design size (the client area and 400 twips of frame).
QSize designWindowSize();
QVector<ElasticControl> designControls();

} // namespace vanto::tracking
