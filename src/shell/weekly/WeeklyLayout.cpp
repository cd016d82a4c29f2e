/*
 * Computes the geometry of the weekly calendar from plain numbers, without touching a widget.
 * placeDayColumns gives the canvas width that layoutCalendarArea needs for its horizontal scroll
 * range.
 */
#include "WeeklyLayout.h"

#include <QtGlobal>

namespace vanto::weekly {

// Days use indexes 1 to 7. A day without space shares its position with the next one: if day 2 is
// hidden, left[2] equals left[3].
ColumnPlacement placeDayColumns(const std::array<bool, 8> &takesSpace)
{
    ColumnPlacement p;
    int x = ColumnLeft;
    for (int d = 1; d <= 7; ++d) {
        p.left[std::size_t(d)] = x;
        if (takesSpace[std::size_t(d)])
            x += ColumnWidth + ColumnGap;
    }
    p.canvasWidth = x + CanvasRightEdge;
    return p;
}

AreaLayout layoutCalendarArea(int areaWidth, int areaHeight, int hScrollHeight, int vScrollWidth,
                              int canvasWidth)
{
    AreaLayout l;
    // Too small an area returns before applies is set, so callers must check it first.
    if (areaHeight < SmallestAreaHeight || areaWidth < SmallestAreaWidth)
        return l;
    l.applies = true;
    // Every column as tall as the area allows, so a day's plans are seen
    // without scrolling the whole week; never less than half the first height.
    l.columnHeight =
        qMax(ColumnHeight / 2, areaHeight - hScrollHeight - ColumnTop - CanvasBottomEdge);
    l.canvasHeight = canvasHeightFor(l.columnHeight);

    const int left = ColumnLeft + ColumnWidth + CanvasRightEdge;
    const int width = areaWidth - vScrollWidth - left;
    const int height = areaHeight - hScrollHeight;
    l.anyDay = QPoint(ColumnLeft, ColumnTop);
    l.frame = QRect(left, 0, width, height);
    l.hScroll = QRect(left, height, width, hScrollHeight);
    l.vScroll = QRect(areaWidth - vScrollWidth, 0, vScrollWidth, height);
    // A canvas of 1000 in a frame of 700 scrolls by up to 300; an exact fit gives 0 and no bar.
    l.hScrollMaximum = qMax(0, canvasWidth - width);
    l.vScrollMaximum = qMax(0, l.canvasHeight - height);
    l.hScrollVisible = canvasWidth > width;
    l.vScrollVisible = l.canvasHeight > height;
    return l;
}

} // namespace vanto::weekly
