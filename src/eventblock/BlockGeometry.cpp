#include "BlockGeometry.h"

#include <algorithm>

namespace qva {

BlockGeometry BlockGeometry::design()
{
    BlockGeometry g;
    g.lines = {QRect(60, 0, 2175, 195),   QRect(0, 200, 2175, 195),  QRect(60, 405, 2175, 195),
               QRect(60, 600, 2175, 195), QRect(60, 800, 2175, 195), QRect(60, 1000, 2175, 195)};
    g.arrow = QRect(0, -600, 150, 1500);
    g.travelBackground = QRect(360, 50, 1815, 1395);
    return g;
}

void arrangeBlock(BlockGeometry &g, bool travel, int width, int height)
{
    if (travel) {
        // The arrowhead ends just above the bottom edge; a short block shows
        // only the lower part of the shaft.
        g.arrow.moveTop(height - g.arrow.height() - 20);
        g.travelBackground.setHeight(std::max(0, height - 100));
    }
    const int lineLeft = travel ? g.arrow.x() + g.arrow.width() + 50 : 60;
    for (QRect &line : g.lines) {
        line.moveLeft(lineLeft);
        const int lineWidth = width - lineLeft - 110;
        if (lineWidth > 10)
            line.setWidth(lineWidth);
    }
    const int backgroundLeft = g.arrow.x() + g.arrow.width() + 20;
    g.travelBackground.moveLeft(backgroundLeft);
    // Too narrow a block leaves no room for the grey band; it is then not drawn.
    g.travelBackground.setWidth(std::max(0, width - backgroundLeft - 50));
}

} // namespace qva
