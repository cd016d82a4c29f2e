#pragma once

#include "maps/MapReader.h"

#include <QObject>

namespace vanto {

// The map plugin: reads the study area's GeoPackage through GDAL/OGR.
class GdalMapReader : public QObject, public MapReader
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VANTO_MAP_READER_IID)
    Q_INTERFACES(vanto::MapReader)
public:
    std::unique_ptr<MapLayers> open(const QString &folder, QString *error) const override;
};

} // namespace vanto
