#pragma once

#include <QRect>

class QPainter;
class QPalette;

namespace qva {

// The picture left of a travel block's text: a thin vertical line ending in
// a downward arrowhead, drawn to fit the rectangle (pixels). Designed as
// 10 x 100 pixels at 96 DPI.
void paintTravelArrow(QPainter &p, const QRect &r, int dpi);

// The borderless grey band behind a travel block's text.
void paintTravelBackground(QPainter &p, const QRect &r, const QPalette &palette);

} // namespace qva
