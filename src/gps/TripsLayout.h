#pragma once

#include "util/class_Elastic.h"

#include <QSize>
#include <QVector>

// The recorded-trips window's design layout in twips, which the
// proportional resizing scales with the window as the daily calendar's.
namespace vanto::trips {

// The controls in this order.
enum Control
{
    Instructions,
    GridCaption,
    Grid,
    AddTrip,
    ShowTrip,
    Quit,
    ControlCount
};

// The window's outer design size (the client area and 400 twips of frame).
QSize designWindowSize();
QVector<ElasticControl> designControls();

} // namespace vanto::trips
