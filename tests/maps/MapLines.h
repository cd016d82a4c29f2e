#pragma once

#include "maps/gdal/MapData.h"

#include <QList>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <ogrsf_frmts.h>

// The map's lines as the tests measure them: read straight from the
// GeoPackage with OGR, distances in metres on the study area's scale.
namespace vanto::maplines {

inline double metres(const QPointF &a, const QPointF &b)
{
    return std::hypot((a.x() - b.x()) * 0.782, a.y() - b.y()) * 111320.0;
}

inline double distanceToLine(const QPointF &p, const QPolygonF &line)
{
    double best = 1e12;
    for (int i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i], b = line[i + 1];
        const QPointF ab = b - a;
        const double len2 = QPointF::dotProduct(ab, ab);
        const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0;
        best = std::min(best, metres(p, a + ab * t));
    }
    return best;
}

struct NamedLine
{
    QString name;
    QPolygonF line;
};

inline QList<NamedLine> readLines(const MapData &map, const char *layerName)
{
    OGRLayer *layer = map.layer(layerName);
    layer->SetSpatialFilter(nullptr);
    layer->ResetReading();
    QList<NamedLine> out;
    while (OGRFeature *f = layer->GetNextFeature()) {
        NamedLine l{QString::fromUtf8(f->GetFieldAsString("Name")), {}};
        const OGRLineString *g = f->GetGeometryRef()->toLineString();
        for (int i = 0; i < g->getNumPoints(); ++i)
            l.line << QPointF(g->getX(i), g->getY(i));
        out.append(l);
        OGRFeature::DestroyFeature(f);
    }
    return out;
}

// Metres from p to the nearest of the lines.
inline double distanceToLines(const QPointF &p, const QList<NamedLine> &lines)
{
    double best = 1e12;
    for (const NamedLine &l : lines)
        best = std::min(best, distanceToLine(p, l.line));
    return best;
}

} // namespace vanto::maplines
