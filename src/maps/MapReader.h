#pragma once

#include "MapExtent.h"

#include <QString>
#include <QtPlugin>
#include <memory>

class QPainter;

namespace vanto {

class MapView;

// Counts of what one drawing read, for tests and benchmarks.
struct MapDrawStats
{
    int features = 0;
    int labels = 0;
};

// The study area's map, opened: what the map windows draw from.
class MapLayers
{
public:
    virtual ~MapLayers() = default;

    // The whole study area.
    virtual MapExtent extent() const = 0;

    // The main map: background by class, major roads by class, streets and
    // plazas when the view is narrow enough, and the labels of the view's band.
    virtual MapDrawStats drawLayers(QPainter &p, const MapView &view) const = 0;

    // The navigation map: the background in light yellow and `shown` as a red
    // outline.
    virtual void drawNavigation(QPainter &p, const MapView &view, const MapExtent &shown) const = 0;
};

// Opens map data. Implemented by the map plugin, so the program loads the
// map libraries only when a map window first opens.
class MapReader
{
public:
    virtual ~MapReader() = default;

    // The map in `folder`; nullptr with a reason in `error` when it is
    // missing, unreadable or incomplete.
    virtual std::unique_ptr<MapLayers> open(const QString &folder, QString *error) const = 0;
};

} // namespace vanto

#define VANTO_MAP_READER_IID "org.vanto.MapReader/1"
Q_DECLARE_INTERFACE(vanto::MapReader, VANTO_MAP_READER_IID)
