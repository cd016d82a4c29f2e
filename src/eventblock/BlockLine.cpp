#include "BlockLine.h"

#include <QPainter>

namespace qva {

void paintBlockLine(QPainter &p, const QRect &r, const QString &text, const QColor &colour)
{
    if (text.isEmpty() || r.isEmpty())
        return;
    // drawText clips to the rectangle by itself.
    p.setPen(colour);
    const QString shown = p.fontMetrics().elidedText(text, Qt::ElideRight, r.width());
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

} // namespace qva
