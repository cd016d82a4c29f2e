/*
 * Draws the marks and then the words, so text lies over the symbols. Positions go through the view
 * and move with it, while the marks keep their size at any zoom.
 */
#include "TrackingPainter.h"

#include "MapFont.h"
#include "MapView.h"

#include <QPainter>
#include <cmath>

namespace vanto {

void drawTracking(QPainter &p, const MapView &view, const TrackingLayer &layer)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Mark sizes are in points: at 96 DPI size 12 becomes 16 pixels. Without a device 96 DPI is
    // assumed.
    const double pxPerPoint = p.device() ? p.device()->logicalDpiY() / 72.0 : 96.0 / 72.0;
    for (const TrackingLayer::Mark &m : layer.marks) {
        const QPointF c = view.toScreen(m.pos);
        const double s = m.size * pxPerPoint;
        p.setPen(QPen(m.color.darker(150), 1));
        p.setBrush(m.color);
        if (m.triangle) {
            const QPolygonF tri(
                {c + QPointF(0, -s / 2), c + QPointF(s / 2, s / 2), c + QPointF(-s / 2, s / 2)});
            p.drawPolygon(tri);
        } else {
            p.drawEllipse(c, s / 2, s / 2);
        }
    }
    // Words one twentieth of the view's height tall, beside their point.
    const double textHeight = view.viewport().height() / 20.0;
    for (const TrackingLayer::Word &w : layer.words) {
        QFont f(mapLabelFontFamily());
        // A viewport 400 pixels high gives 20 pixel text; one of 100 would give 5 and is raised to
        // 6.
        f.setPixelSize(std::max(6, int(std::lround(textHeight))));
        p.setFont(f);
        p.setPen(w.color);
        p.drawText(view.toScreen(w.pos) + QPointF(8, -4), w.text);
    }
    p.restore();
}

} // namespace vanto
