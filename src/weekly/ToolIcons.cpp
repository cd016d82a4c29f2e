/*
 * Paints the tool button pictures with QPainter on transparent pixmaps. toolIcon calls draw once
 * for each pixel size, and draw lays a coloured mark over the page from drawPage, except for
 * Split, which has its own two blocks.
 */
#include "ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vanto::weekly {

namespace {

// A small calendar page: the shape every tool picture starts from.
void drawPage(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(QColor(70, 90, 120), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 120, 190));
    // For the page at top 4 with height 24, the band ends at about y 10 and the three lines fall
    // at 13.84, 18.4 and 22.96.
    p.drawRect(QRectF(r.left() + 0.75, r.top() + 0.75, r.width() - 1.5, r.height() * 0.22));
    p.setPen(QPen(QColor(180, 190, 205), 1));
    for (int i = 1; i <= 3; ++i) {
        const qreal y = r.top() + r.height() * (0.22 + 0.19 * i);
        p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
    }
}

QPixmap draw(ToolIcon which, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // All shapes below use a grid of 32 by 32 units; a 48 pixel icon scales them by 1.5, pen
    // widths included.
    p.scale(size / 32.0, size / 32.0);
    switch (which) {
    case ToolIcon::Add:
        drawPage(p, QRectF(3, 4, 22, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 150, 60));
        p.drawEllipse(QPointF(23, 22), 8, 8);
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(23, 17.5), QPointF(23, 26.5));
        p.drawLine(QPointF(18.5, 22), QPointF(27.5, 22));
        break;
    case ToolIcon::Delete:
        drawPage(p, QRectF(3, 4, 22, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 50, 40));
        p.drawEllipse(QPointF(23, 22), 8, 8);
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19.8, 18.8), QPointF(26.2, 25.2));
        p.drawLine(QPointF(26.2, 18.8), QPointF(19.8, 25.2));
        break;
    case ToolIcon::Repeat:
        drawPage(p, QRectF(9, 2, 20, 22));
        // Painted second so that it covers part of the page behind it.
        drawPage(p, QRectF(3, 8, 20, 22));
        p.setPen(QPen(QColor(40, 110, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree: from 30 degrees, 300 degrees
        // counterclockwise, which leaves a gap of 60 degrees at the right.
        p.drawArc(QRectF(8, 15, 10, 10), 30 * 16, 300 * 16);
        break;
    case ToolIcon::Split: {
        p.setPen(QPen(QColor(70, 90, 120), 1.5));
        p.setBrush(QColor(255, 236, 170));
        p.drawRoundedRect(QRectF(4, 3, 24, 11), 2, 2);
        p.drawRoundedRect(QRectF(4, 18, 24, 11), 2, 2);
        p.setPen(QPen(QColor(200, 50, 40), 1.6, Qt::DashLine));
        p.drawLine(QPointF(1, 16), QPointF(31, 16));
        break;
    }
    case ToolIcon::Finalize:
        drawPage(p, QRectF(3, 4, 22, 24));
        p.setPen(QPen(QColor(40, 150, 60), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(12, 19);
        tick.lineTo(18, 26);
        tick.lineTo(30, 10);
        p.drawPath(tick);
        break;
    }
    return pm;
}

} // namespace

QIcon toolIcon(ToolIcon which)
{
    QIcon icon;
    // With several sizes in the icon, Qt can pick one near the size it needs instead of stretching
    // a single picture.
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(draw(which, size));
    return icon;
}

} // namespace vanto::weekly
