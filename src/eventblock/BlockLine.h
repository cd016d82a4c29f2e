#pragma once

#include <QRect>
#include <QString>

class QColor;
class QPainter;

namespace qva {

// One text line of an event block, drawn into its rectangle (pixels) with
// the painter's font. A text too long for the line ends in an ellipsis
// instead of being cut off mid-letter.
void paintBlockLine(QPainter &p, const QRect &r, const QString &text, const QColor &colour);

} // namespace qva
