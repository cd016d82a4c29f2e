#pragma once

#include "MapExtent.h"

#include <QString>
#include <memory>

class GDALDataset;
class OGRLayer;

namespace vanto {

// The study area's map data, opened read-only. Layers are read through
// OGR with a spatial filter, so only what a view shows is read.
class MapData
{
public:
    ~MapData();
    MapData(const MapData &) = delete;
    MapData &operator=(const MapData &) = delete;

    static constexpr const char *FileName = "study_area.gpkg";
    static constexpr const char *Background = "Hal_back";
    static constexpr const char *Major = "Major";
    static constexpr const char *Streets = "Strt_hal";
    static constexpr const char *Plazas = "plazas";
    // GeoPackage column names ignore case, so the widest band's level field
    // "ZOOM" is stored beside "Zoom" under this name.
    static constexpr const char *WideZoomField = "ZOOM_WIDE";

    // The folder the program reads its map from: "map" in the shipped data
    // folder (DataPaths::dataFolder()).
    static QString defaultFolder();

    // Opens the map in `folder`; nullptr with a reason in `error` when the
    // file is missing, unreadable or lacks one of the four layers.
    static std::unique_ptr<MapData> open(const QString &folder, QString *error = nullptr);

    OGRLayer *layer(const char *name) const;
    // The extent of the background layer: the whole study area.
    MapExtent extent() const { return m_extent; }
    QString folder() const { return m_folder; }

private:
    MapData() = default;
    GDALDataset *m_ds = nullptr;
    MapExtent m_extent;
    QString m_folder;
};

} // namespace vanto
