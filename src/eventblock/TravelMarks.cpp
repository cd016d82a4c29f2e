/*
 * Paints the two marks of a travel block, the arrow and the grey band, into pixel rectangles given
 * by the caller.
 */
#include "TravelMarks.h"

#include "kit/OleColor.h"

#include <QPainter>
#include <QPainterPath>

namespace qva {

void paintTravelArrow(QPainter &p, const QRect &r, int dpi)
{
    // A 2-pixel shaft and an arrowhead the full width of the picture.
    const qreal scale = dpi / 96.0;
    const qreal w = r.width();
    const qreal h = r.height();
    // Head and shaft grow with the DPI, not with the rectangle: at 96 DPI a 10 x 100 picture has
    // its shaft at x 4 to 6 down to y 92 and its tip at (5, 100).
    const qreal headHeight = 8 * scale;
    const qreal shaft = 2 * scale;
    p.save();
    p.translate(r.topLeft());
    // In a rectangle shorter than the head, the head starts above the top edge; the clip cuts that
    // part off.
    p.setClipRect(QRect(QPoint(0, 0), r.size()));
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(w / 2 - shaft / 2, 0, shaft, h - headHeight), Qt::black);
    QPainterPath head;
    head.moveTo(0, h - headHeight);
    head.lineTo(w, h - headHeight);
    head.lineTo(w / 2, h);
    head.closeSubpath();
    p.fillPath(head, Qt::black);
    p.restore();
}

void paintTravelBackground(QPainter &p, const QRect &r, const QPalette &palette)
{
    p.fillRect(r, resolveColor(OleColor::LightGrey, palette));
}

} // namespace qva
