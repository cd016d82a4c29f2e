/*
 * Finds and loads the plugin that supplies the MapReader, keeping its loader in one static record.
 * mapReader makes a new loader only when the wanted file differs from the recorded one, so
 * repeated calls share a plugin. setMapPluginFile changes the path and empties the record.
 */
#include "MapPlugin.h"

#include "MapReader.h"
#include "util/DataPaths.h"
#include "util/Seam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace vanto {

namespace {

// Empty: the usual place.
Seam<QString> &pluginFileOverride()
{
    static Seam<QString> seam;
    return seam;
}

// Kept for the whole run: a plugin is never unloaded while maps it opened
// may still be drawn.
struct Loaded
{
    QString file;
    QPluginLoader *loader = nullptr;
};

Loaded &loaded()
{
    static Loaded l;
    return l;
}

} // namespace

QString mapPluginFile()
{
    if (!pluginFileOverride().get().isEmpty())
        return pluginFileOverride().get();
    return QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VANTO_MAP_PLUGIN)));
}

void setMapPluginFile(const QString &file)
{
    pluginFileOverride().install(file);
    // Only the record is emptied; the old loader belongs to qApp and its plugin stays loaded.
    loaded() = {};
}

const MapReader *mapReader(QString *why)
{
    const QString file = mapPluginFile();
    Loaded &l = loaded();
    if (!l.loader || l.file != file)
        l = {file, new QPluginLoader(file, qApp)};
    // The result is null when loading fails and also when the plugin has another interface; both
    // count as "cannot be loaded" if the file exists.
    auto *reader = qobject_cast<MapReader *>(l.loader->instance());
    if (!reader && why)
        *why = QFileInfo::exists(file)
                   ? QCoreApplication::translate("MapPlugin", "the map reader %1 cannot be loaded")
                         .arg(QDir::toNativeSeparators(file))
                   : QCoreApplication::translate("MapPlugin", "the map reader %1 is not installed")
                         .arg(QDir::toNativeSeparators(file));
    return reader;
}

QString defaultMapFolder()
{
    return QDir(DataPaths::dataFolder()).filePath(QStringLiteral("map"));
}

} // namespace vanto
