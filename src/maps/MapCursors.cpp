/*
 * Draws the cursors on transparent 32 by 32 pixmaps, each with its hot spot on the part that
 * points: the centre of the circle or the tip of the pencil.
 */
#include "MapCursors.h"

#include <QPainter>
#include <QPixmap>

namespace vanto {

QCursor zoomCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The wider white pass lies under the black one: 5 against 2.5 leaves 1.25 pixels of white on
    // each side, which keeps the shape visible on dark areas.
    p.setPen(QPen(Qt::white, 5));
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 2.5));
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(8, 12), QPointF(16, 12));
    p.drawLine(QPointF(12, 8), QPointF(12, 16));
    p.end();
    return QCursor(pm, 12, 12);
}

QCursor pencilCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Puts the origin on the hot spot, so the tip drawn at (0, 0) lands on pixel (2, 30).
    p.translate(2, 30);
    p.rotate(-45);
    // Point at the hot spot, body up and to the right.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(245, 210, 150));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(8, -4), QPointF(8, 4)}));
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(8, -4, 22, 8));
    p.setBrush(QColor(230, 120, 140));
    p.drawRect(QRectF(30, -4, 5, 8));
    p.end();
    return QCursor(pm, 2, 30);
}

} // namespace vanto
