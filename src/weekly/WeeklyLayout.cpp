#include "WeeklyLayout.h"

#include <QtGlobal>

namespace vanto::weekly {

ColumnPlacement placeDayColumns(const std::array<bool, 8> &takesSpace, int columnWidth)
{
    ColumnPlacement p;
    int x = ColumnLeft;
    for (int d = 1; d <= 7; ++d) {
        p.left[std::size_t(d)] = x;
        if (takesSpace[std::size_t(d)])
            x += columnWidth + ColumnGap;
    }
    p.canvasWidth = x + CanvasRightEdge;
    return p;
}

int fittedColumnWidth(int areaWidth, int vScrollWidth, int dayColumns)
{
    // The any-day column and the frame's left edge, then the canvas: its
    // left edge, one column and gap per day, its right edge.
    const int fixed = ColumnLeft + CanvasRightEdge + ColumnLeft + CanvasRightEdge +
                      dayColumns * ColumnGap + vScrollWidth;
    const int width = (areaWidth - fixed) / (dayColumns + 1);
    return qBound(NarrowestColumn, width, ColumnWidth);
}

AreaLayout layoutCalendarArea(int areaWidth, int areaHeight, int hScrollHeight, int vScrollWidth,
                              int canvasWidth, int columnWidth)
{
    AreaLayout l;
    if (areaHeight < SmallestAreaHeight || areaWidth < SmallestAreaWidth)
        return l;
    l.applies = true;
    // Every column as tall as the area allows, so a day's plans are seen
    // without scrolling the whole week; never less than half the first height.
    l.columnHeight =
        qMax(ColumnHeight / 2, areaHeight - hScrollHeight - ColumnTop - CanvasBottomEdge);
    l.canvasHeight = canvasHeightFor(l.columnHeight);

    const int left = ColumnLeft + columnWidth + CanvasRightEdge;
    const int width = areaWidth - vScrollWidth - left;
    const int height = areaHeight - hScrollHeight;
    l.anyDay = QPoint(ColumnLeft, ColumnTop);
    l.frame = QRect(left, 0, width, height);
    l.hScroll = QRect(left, height, width, hScrollHeight);
    l.vScroll = QRect(areaWidth - vScrollWidth, 0, vScrollWidth, height);
    l.hScrollMaximum = qMax(0, canvasWidth - width);
    l.vScrollMaximum = qMax(0, l.canvasHeight - height);
    l.hScrollVisible = canvasWidth > width;
    l.vScrollVisible = l.canvasHeight > height;
    return l;
}

int scrollToShow(int left, int right, int shown, int value, int maximum)
{
    if (left < value)
        value = left;
    else if (right > value + shown)
        value = right - shown;
    return qBound(0, value, maximum);
}

} // namespace vanto::weekly
