#pragma once

#include "StudyArea.h"

#include <QString>

namespace vanto::mapdata {

// The file name of the study area's map inside the map folder.
inline QString studyAreaFileName()
{
    return QStringLiteral("study_area.gpkg");
}

// Writes the four layers ("Hal_back", "Major", "Strt_hal", "plazas") into a
// new GeoPackage with a spatial index on each. Replaces an existing file.
// Throws std::runtime_error.
void writeStudyArea(const StudyArea &area, const QString &file);

// Writes one street layer named "Strt_hal" (the dense benchmark grid) and
// the area's other layers, so a map can open it like the real one.
void writeWithStreets(const StudyArea &area, const QList<StreetFeature> &streets,
                      const QString &file);

// The demo trips in the GPS data server's data-file form ("traces").
void writeTripsJson(const QList<DemoTrip> &trips, const QString &file);

} // namespace vanto::mapdata
