#include "BlockLine.h"

#include <QPainter>

namespace qva {

BlockLine::BlockLine(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void BlockLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, width());
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

} // namespace qva
