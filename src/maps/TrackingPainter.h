#pragma once

#include "TrackingLayer.h"

class QPainter;

namespace vanto {

class MapView;

// Draws the tracking layer's marks and words over a map with QPainter.
void drawTracking(QPainter &p, const MapView &view, const TrackingLayer &layer);

} // namespace vanto
