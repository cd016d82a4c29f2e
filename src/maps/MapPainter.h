#pragma once

#include "MapExtent.h"
#include "TrackingLayer.h"

class QPainter;

namespace vanto {

class MapData;
class MapView;

// Draws the map's layers for a view with QPainter. Each layer reads only
// the features inside the view (OGR spatial filter on the GeoPackage index).
namespace MapPainter {

// Counts of what one drawing read, for tests and benchmarks.
struct Stats
{
    int features = 0;
    int labels = 0;
};

// The main map: background by class, major roads by class, streets and
// plazas in their colours when the view is narrow enough, and the labels of
// the view's band. Labels use Liberation Sans, metric-compatible with Arial.
Stats drawLayers(QPainter &p, const MapView &view, const MapData &data);

// The navigation map: the background in light yellow and `shown` as a red
// outline.
void drawNavigation(QPainter &p, const MapView &view, const MapData &data, const MapExtent &shown);

void drawTracking(QPainter &p, const MapView &view, const TrackingLayer &layer);

// The font the map's labels are drawn in.
QString labelFontFamily();

} // namespace MapPainter

} // namespace vanto
