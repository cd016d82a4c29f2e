/*
 * Opens the study area's GeoPackage through GDAL and hands out its layers. Objects come from open,
 * which checks the file, the four layers and the background's extent first, so layer can use m_ds
 * without a null check. The object owns the dataset, so layer pointers must not be used after it
 * is destroyed.
 */
#include "MapData.h"

#include "util/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace vanto {

MapData::~MapData()
{
    if (m_ds)
        GDALClose(m_ds);
}

QString MapData::defaultFolder()
{
    return QDir(DataPaths::dataFolder()).filePath(QStringLiteral("map"));
}

std::unique_ptr<MapData> MapData::open(const QString &folder, QString *error)
{
    auto setError = [error](const QString &e) {
        if (error)
            *error = e;
    };
    const QString file = QDir(folder).filePath(QLatin1String(FileName));
    if (!QFileInfo(file).isFile()) {
        setError(QStringLiteral("%1 is missing").arg(file));
        return nullptr;
    }
    GDALAllRegister();
    const char *const drivers[] = {"GPKG", nullptr};
    auto *ds = static_cast<GDALDataset *>(GDALOpenEx(
        file.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr));
    if (!ds) {
        setError(QStringLiteral("%1 cannot be read").arg(file));
        return nullptr;
    }
    // The object takes over the dataset before the checks below, so each early return closes it
    // through the destructor.
    std::unique_ptr<MapData> map(new MapData);
    map->m_ds = ds;
    map->m_folder = folder;
    for (const char *name : {Background, Major, Streets, Plazas}) {
        if (!ds->GetLayerByName(name)) {
            setError(QStringLiteral("%1 has no layer %2").arg(file, QLatin1String(name)));
            return nullptr;
        }
    }
    OGREnvelope env;
    // Passing true lets OGR scan the features if no extent is stored. An area without width or
    // height is refused as well.
    if (ds->GetLayerByName(Background)->GetExtent(&env, true) != OGRERR_NONE ||
        env.MaxX <= env.MinX || env.MaxY <= env.MinY) {
        setError(QStringLiteral("%1 has no study area").arg(file));
        return nullptr;
    }
    map->m_extent = {env.MinX, env.MinY, env.MaxX, env.MaxY};
    return map;
}

OGRLayer *MapData::layer(const char *name) const
{
    return m_ds->GetLayerByName(name);
}

} // namespace vanto
