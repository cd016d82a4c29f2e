#pragma once

#include "AnalysisStore.h"

#include <QStringList>

namespace vanto::admin {

// Writes DIR/<Table>.csv for every store table (UTF-8, RFC 4180, CR LF, ISO
// dates and times), DIR/Locations.geojson with the places that have
// coordinates and DIR/GPS_Tracks.geojson with one line per recorded trip.
// Returns the files written. Throws AdminError when a file cannot be written.
QStringList exportStore(AnalysisStore &store, const QString &dir);

// A store value as it goes into an export: date-times with a "T".
QVariant exportValue(const QVariant &value, StoreKind kind);

} // namespace vanto::admin
