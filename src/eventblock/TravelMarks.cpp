#include "TravelMarks.h"

#include "kit/OleColor.h"

#include <QPainter>
#include <QPainterPath>

namespace qva {

TravelArrow::TravelArrow(QWidget *parent) : QWidget(parent)
{
    // Clicks on the marks belong to the block beneath them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TravelArrow::paintEvent(QPaintEvent *)
{
    // Designed as 10 x 100 pixels at 96 DPI: a 2-pixel shaft and an
    // arrowhead the full width of the picture.
    const qreal scale = logicalDpiX() / 96.0;
    const qreal w = width();
    const qreal h = height();
    const qreal headHeight = 8 * scale;
    const qreal shaft = 2 * scale;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(w / 2 - shaft / 2, 0, shaft, h - headHeight), Qt::black);
    QPainterPath head;
    head.moveTo(0, h - headHeight);
    head.lineTo(w, h - headHeight);
    head.lineTo(w / 2, h);
    head.closeSubpath();
    p.fillPath(head, Qt::black);
}

TravelBackground::TravelBackground(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TravelBackground::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), resolveColor(OleColor::LightGrey, palette()));
}

} // namespace qva
