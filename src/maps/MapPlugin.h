#pragma once

#include <QString>

namespace vanto {

class MapReader;

// The map reader of the map plugin, loaded when it is first asked for, so
// the map libraries stay out of the program until a map window opens.
// nullptr with the reason in `why` when the plugin is missing or unusable;
// a later call tries again.
const MapReader *mapReader(QString *why = nullptr);

// Where the plugin is looked for: beside the program, at the same place
// relative to it in the build tree and when installed.
QString mapPluginFile();

// Looks for the plugin in `file` instead, from the next call of mapReader();
// an empty name restores the usual place. A plugin loaded before stays
// loaded, so maps opened through it stay valid.
void setMapPluginFile(const QString &file);

// The folder the program reads its map from: $VANTO_DATA_DIR/map when that
// is set, else "map" beside the program.
QString defaultMapFolder();

} // namespace vanto
