/*
 * Passes the folder and the error pointer on to MapData, whose result becomes the plugin's
 * MapLayers.
 */
#include "GdalMapReader.h"

#include "MapData.h"

namespace vanto {

std::unique_ptr<MapLayers> GdalMapReader::open(const QString &folder, QString *error) const
{
    return MapData::open(folder, error);
}

} // namespace vanto
