/*
 * Paints the main map and the small navigation map from OGR layers. drawLayers makes one pass per
 * layer in a fixed order, so later layers lie on top of earlier ones, and only collects labels on
 * the way. The labels are drawn last through one shared LabelSpace, which refuses a label that
 * overlaps one already placed. Geometry is converted to screen coordinates by the MapView first,
 * so clipping, label places and overlaps are all worked out in pixels.
 */
#include "MapPainter.h"

#include "MapData.h"
#include "maps/MapFont.h"
#include "maps/MapView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <ogrsf_frmts.h>

namespace vanto::MapPainter {

namespace {

QColor areaColor(int colorClass)
{
    switch (colorClass) {
    case 1:
        return QColor(0, 255, 0);
    case 2:
        return QColor(167, 151, 107);
    case 3:
        return QColor(0, 255, 255);
    case 4:
        return QColor(255, 255, 208);
    default:
        return QColor(0, 255, 0); // the layer's own colour
    }
}

QColor roadColor(int breakClass)
{
    return breakClass == 2 ? QColor(255, 128, 0) : QColor(255, 0, 0);
}

// Labels already placed, so later ones do not write over them.
class LabelSpace
{
public:
    bool take(const QRectF &r)
    {
        // QRectF::intersects is false for rectangles that merely share an edge, so two labels may
        // sit flush against each other.
        for (const QRectF &o : m_taken)
            if (o.intersects(r))
                return false;
        m_taken.append(r);
        return true;
    }

private:
    QList<QRectF> m_taken;
};

QFont labelFont(int size, bool bold = false)
{
    QFont f(mapLabelFontFamily());
    f.setPointSize(size);
    f.setBold(bold);
    return f;
}

// Runs `each` for every feature of `layer` inside the view.
template <typename F> int forEachInView(OGRLayer *layer, const MapExtent &e, F each)
{
    // The filter takes minimum x and y, then maximum x and y, in map units. It stays on the layer
    // after the loop, so each pass sets its own, and ResetReading makes the pass start at the
    // first feature.
    layer->SetSpatialFilterRect(e.left, e.bottom, e.right, e.top);
    layer->ResetReading();
    int n = 0;
    while (OGRFeature *f = layer->GetNextFeature()) {
        ++n;
        each(*f);
        // GetNextFeature hands over ownership, so the feature is freed here. The callback must
        // copy what it needs and keep no pointer to the feature or its geometry.
        OGRFeature::DestroyFeature(f);
    }
    return n;
}

void addRing(QPolygonF &out, const OGRLineString *ring, const MapView &view)
{
    const int n = ring->getNumPoints();
    out.reserve(out.size() + n);
    for (int i = 0; i < n; ++i)
        out << view.toScreen(QPointF(ring->getX(i), ring->getY(i)));
}

// Polygons and multipolygons as one painter path, holes included.
QPainterPath areaPath(const OGRGeometry *g, const MapView &view)
{
    QPainterPath path;
    // With odd-even filling, a hole inside the outer ring stays unpainted whichever way the two
    // rings wind.
    path.setFillRule(Qt::OddEvenFill);
    auto addPolygon = [&](const OGRPolygon *poly) {
        // Index -1 stands for the exterior ring: a polygon with two holes runs through -1, 0 and
        // 1.
        for (int r = -1; r < poly->getNumInteriorRings(); ++r) {
            QPolygonF ring;
            addRing(ring, r < 0 ? poly->getExteriorRing() : poly->getInteriorRing(r), view);
            path.addPolygon(ring);
            path.closeSubpath();
        }
    };
    // wkbFlatten drops the Z and M variants, so a polygon with heights takes the same branch as a
    // flat one. Other geometry types give an empty path.
    const auto type = wkbFlatten(g->getGeometryType());
    if (type == wkbPolygon) {
        addPolygon(g->toPolygon());
    } else if (type == wkbMultiPolygon) {
        for (const OGRPolygon *poly : *g->toMultiPolygon())
            addPolygon(poly);
    }
    return path;
}

QList<QPolygonF> lines(const OGRGeometry *g, const MapView &view)
{
    // Each line string keeps its own polyline; joined into one, the parts of a multi-line would be
    // connected by strokes that are not in the data.
    QList<QPolygonF> out;
    const auto type = wkbFlatten(g->getGeometryType());
    if (type == wkbLineString) {
        out.append(QPolygonF());
        addRing(out.last(), g->toLineString(), view);
    } else if (type == wkbMultiLineString) {
        for (const OGRLineString *l : *g->toMultiLineString()) {
            out.append(QPolygonF());
            addRing(out.last(), l, view);
        }
    }
    return out;
}

// A label waiting for its turn, in screen coordinates: the text is centred on `at` and turned
// about that point, clockwise for a positive angle.
struct PendingLabel
{
    QString text;
    QPointF at;
    double angle = 0; // degrees
    QFont font;
    QColor color;
};

// The part of `line` inside `r` (Liang-Barsky); false when none is.
bool clipped(const QLineF &line, const QRectF &r, QLineF &out)
{
    // t0 and t1 bound the visible piece as fractions of the line. A level line from x -50 to x 150
    // over a rectangle from 0 to 100 gives 50/200 = 0.25 at the left edge and 150/200 = 0.75 at
    // the right, so the piece runs from x 0 to x 100.
    double t0 = 0, t1 = 1;
    const double dx = line.dx(), dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - r.left(), r.right() - line.x1(), line.y1() - r.top(),
                        r.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        // Zero means the line is parallel to this edge: it lies wholly outside, or the edge does
        // not limit it. Dividing would be meaningless either way.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the line enters across this edge, which can only raise the start; a
        // positive one means it leaves, which can only lower the end.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 >= t1)
        return false;
    out = QLineF(line.pointAt(t0), line.pointAt(t1));
    return true;
}

// Along the longest visible piece of the line, kept upright.
bool lineLabelPlace(const QList<QPolygonF> &parts, const QRectF &screen, QPointF &at, double &angle)
{
    // Starting at 0 also rejects segments without length, so repeated points in a line never
    // supply a place or an angle.
    double best = 0;
    for (const QPolygonF &l : parts)
        for (int i = 0; i + 1 < l.size(); ++i) {
            QLineF seg;
            if (!clipped(QLineF(l[i], l[i + 1]), screen, seg) || seg.length() <= best)
                continue;
            const QPointF mid = seg.center();
            best = seg.length();
            at = mid;
            // QLineF counts counter-clockwise; keep the text upright.
            angle = std::fmod(360.0 - seg.angle(), 180.0);
            // The angle ends above -90 and at most 90. A segment rising to the right at 30 degrees
            // gives 360 - 30 = 330, then 150 after the remainder, then -30, which rotates the text
            // counter-clockwise along the line.
            if (angle > 90)
                angle -= 180;
        }
    return best > 0;
}

void drawLabels(QPainter &p, const QList<PendingLabel> &labels, LabelSpace &space, Stats &stats)
{
    for (const PendingLabel &l : labels) {
        const QFontMetricsF fm(l.font);
        // The box is centred on the origin, so the translation and rotation below turn the text
        // about its middle.
        const QRectF box(-fm.horizontalAdvance(l.text) / 2, -fm.height() / 2,
                         fm.horizontalAdvance(l.text), fm.height());
        QTransform t;
        t.translate(l.at.x(), l.at.y());
        t.rotate(l.angle);
        // Room is reserved for the upright rectangle around the turned text, so slanted labels
        // claim more than they cover: 100 by 20 pixels at 45 degrees takes about 85 by 85. A
        // refused label is dropped, not moved.
        if (!space.take(t.mapRect(box)))
            continue;
        p.save();
        // Combining, rather than replacing, keeps a transform the caller has already set on the
        // painter.
        p.setTransform(t, true);
        p.setFont(l.font);
        p.setPen(l.color);
        p.drawText(box, Qt::AlignCenter, l.text);
        p.restore();
        ++stats.labels;
    }
}

QString nameOf(OGRFeature &f, int field)
{
    // GetFieldIndex gives -1 for a field the layer lacks; the name is then empty instead of being
    // read from a bad index.
    return field >= 0 ? QString::fromUtf8(f.GetFieldAsString(field)) : QString();
}

} // namespace

Stats drawLayers(QPainter &p, const MapView &view, const MapData &data)
{
    Stats stats;
    const MapExtent e = view.extent();
    const LabelRules rules = view.labelRules();
    const QRectF screen(QPointF(0, 0), QSizeF(view.viewport()));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // This is also the colour areaColor gives class 1 and unlisted classes, so gaps in the
    // background layer look like those areas.
    p.fillRect(screen, QColor(0, 255, 0));

    // Labels are held back until all layers are painted; drawn at once, they would be covered by
    // later shapes.
    QList<PendingLabel> areaLabels, roadLabels, streetLabels, plazaLabels;

    OGRLayer *back = data.layer(MapData::Background);
    const int colorField = back->GetLayerDefn()->GetFieldIndex("Color");
    const int labelField = back->GetLayerDefn()->GetFieldIndex("Label");
    const int backName = back->GetLayerDefn()->GetFieldIndex("Name");
    p.setPen(QPen(QColor(90, 90, 90), 0));
    stats.features += forEachInView(back, e, [&](OGRFeature &f) {
        const QPainterPath path = areaPath(f.GetGeometryRef(), view);
        p.setBrush(areaColor(f.GetFieldAsInteger(colorField)));
        p.drawPath(path);
        // An unset field reads as 0, which is below the first level, so the area is painted but
        // not named. With areaMaxLevel 2, levels 1 and 2 get names and level 3 does not.
        const int level = f.GetFieldAsInteger(labelField);
        if (level >= 1 && level <= rules.areaMaxLevel) {
            // Named at the middle of the whole area, so a label never reads as
            // belonging to the part of the area that happens to be in view.
            const QPointF c = path.boundingRect().center();
            if (screen.contains(c))
                areaLabels.append({nameOf(f, backName), c, 0,
                                   labelFont(rules.areaSize, rules.areaBold), Qt::black});
        }
    });

    OGRLayer *major = data.layer(MapData::Major);
    // This one test decides both which level field is read and whether the class 2 roads are drawn
    // thinner.
    const bool wide = rules.majorLevelField == QLatin1String("ZOOM");
    const int levelField =
        major->GetLayerDefn()->GetFieldIndex(wide ? MapData::WideZoomField : "Zoom");
    const int breakField = major->GetLayerDefn()->GetFieldIndex("Break");
    const int majorName = major->GetLayerDefn()->GetFieldIndex("Name");
    p.setBrush(Qt::NoBrush);
    stats.features += forEachInView(major, e, [&](OGRFeature &f) {
        const int cls = f.GetFieldAsInteger(breakField);
        // In the widest band the highways step back to one pixel.
        p.setPen(QPen(roadColor(cls), wide && cls == 2 ? 1 : 2));
        const QList<QPolygonF> parts = lines(f.GetGeometryRef(), view);
        for (const QPolygonF &l : parts)
            p.drawPolyline(l);
        const int level = f.GetFieldAsInteger(levelField);
        QPointF at;
        double angle = 0;
        if (level >= 1 && level <= rules.majorMaxLevel && lineLabelPlace(parts, screen, at, angle))
            roadLabels.append(
                {nameOf(f, majorName), at, angle, labelFont(rules.majorSize), rules.majorColor});
    });

    if (rules.streetsShown) {
        OGRLayer *streets = data.layer(MapData::Streets);
        const int streetName = streets->GetLayerDefn()->GetFieldIndex("Name");
        p.setPen(QPen(QColor(128, 128, 128), 1));
        stats.features += forEachInView(streets, e, [&](OGRFeature &f) {
            const QList<QPolygonF> parts = lines(f.GetGeometryRef(), view);
            for (const QPolygonF &l : parts)
                p.drawPolyline(l);
            QPointF at;
            double angle = 0;
            // Streets can be shown without names: a size of 0 skips the search for a place
            // altogether.
            if (rules.streetSize > 0 && lineLabelPlace(parts, screen, at, angle))
                streetLabels.append(
                    {nameOf(f, streetName), at, angle, labelFont(rules.streetSize), Qt::black});
        });
    }
    if (rules.plazasShown) {
        OGRLayer *plazas = data.layer(MapData::Plazas);
        const int plazaName = plazas->GetLayerDefn()->GetFieldIndex("Name");
        p.setPen(QPen(QColor(0, 0, 255), 1));
        p.setBrush(QColor(0, 0, 255));
        stats.features += forEachInView(plazas, e, [&](OGRFeature &f) {
            const QPainterPath path = areaPath(f.GetGeometryRef(), view);
            p.drawPath(path);
            if (rules.plazaSize > 0) {
                // The label's middle goes 8 pixels below the plaza, so a shape ending at y 100 is
                // named at y 108. Unlike area names, it is queued even when that point is off the
                // screen.
                const QRectF b = path.boundingRect();
                plazaLabels.append({nameOf(f, plazaName), QPointF(b.center().x(), b.bottom() + 8),
                                    0, labelFont(rules.plazaSize), QColor(0, 0, 255)});
            }
        });
    }

    // Area and road names first: they matter most when labels compete.
    LabelSpace space;
    drawLabels(p, areaLabels, space, stats);
    drawLabels(p, roadLabels, space, stats);
    drawLabels(p, plazaLabels, space, stats);
    drawLabels(p, streetLabels, space, stats);
    p.restore();
    return stats;
}

void drawNavigation(QPainter &p, const MapView &view, const MapData &data, const MapExtent &shown)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(view.viewport())), Qt::white);
    p.setPen(QPen(QColor(120, 120, 100), 0));
    p.setBrush(QColor(255, 255, 208));
    forEachInView(data.layer(MapData::Background), view.extent(),
                  [&](OGRFeature &f) { p.drawPath(areaPath(f.GetGeometryRef(), view)); });
    // Both corners go through the navigation map's own view, so the outline lies where the main
    // view falls on this map. An outline 3 pixels wide, whatever its height, is replaced by a 4 by
    // 4 box on the same centre.
    const QRectF r(view.toScreen(QPointF(shown.left, shown.top)),
                   view.toScreen(QPointF(shown.right, shown.bottom)));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    // A view far smaller than the navigation map still shows as a box.
    p.drawRect(r.width() < 4 ? QRectF(r.center() - QPointF(2, 2), QSizeF(4, 4)) : r);
    p.restore();
}

} // namespace vanto::MapPainter
