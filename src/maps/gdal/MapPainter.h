#pragma once

#include "maps/MapReader.h"

class QPainter;

namespace vanto {

class MapData;
class MapView;

// Draws the map's layers for a view with QPainter. Each layer reads only
// the features inside the view (OGR spatial filter on the GeoPackage index).
namespace MapPainter {

using Stats = MapDrawStats;

// The main map: background by class, major roads by class, streets and
// plazas in their colours when the view is narrow enough, and the labels of
// the view's band.
Stats drawLayers(QPainter &p, const MapView &view, const MapData &data);

// The navigation map: the background in light yellow and `shown` as a red
// outline.
void drawNavigation(QPainter &p, const MapView &view, const MapData &data, const MapExtent &shown);

} // namespace MapPainter

} // namespace vanto
