#pragma once

#include <QPoint>
#include <QRect>
#include <array>

// Where the weekly calendar's parts go, in twips, from the size of its
// calendar area: the "(Any Day)" column fixed at the left, the seven day
// columns on a canvas that scrolls inside a frame to its right.
namespace vanto::weekly {

constexpr int ColumnWidth = 3015; // the widest a column gets
// The narrowest column: below it a block's lines no longer hold their
// texts, so the canvas scrolls instead.
constexpr int NarrowestColumn = 1350;
constexpr int ColumnHeight = 7275; // before the area gives its height
constexpr int ColumnGap = 100;
constexpr int ColumnTop = 120;
constexpr int ColumnLeft = 120; // of the first column, on the area and the canvas
constexpr int CanvasRightEdge = 200;
constexpr int CanvasBottomEdge = 500;
// The tool strip: the summary of the selected event and the tool buttons.
constexpr int SummaryWidth = 3075;
constexpr int ToolWidth = 1500;
constexpr int ToolHeight = 1155;
// Below this size the area is being built or minimized; nothing is moved.
constexpr int SmallestAreaWidth = 4000;
constexpr int SmallestAreaHeight = 2400;

// Left edges of the day columns 1..7 on the canvas (index 0 unused); a day
// that takes no space (finalized) leaves the next at the same place.
struct ColumnPlacement
{
    std::array<int, 8> left{};
    int canvasWidth = 0;
};
ColumnPlacement placeDayColumns(const std::array<bool, 8> &takesSpace,
                                int columnWidth = ColumnWidth);

// The width of every column (the "(Any Day)" column and dayColumns day
// columns) so that all of them fit the area's width without scrolling:
// ColumnWidth where there is room, narrower down to NarrowestColumn.
int fittedColumnWidth(int areaWidth, int vScrollWidth, int dayColumns);

// The canvas height for columns of a height.
constexpr int canvasHeightFor(int columnHeight)
{
    return ColumnTop + columnHeight + CanvasBottomEdge;
}

struct AreaLayout
{
    bool applies = false; // false: the area is too small; leave everything
    int columnHeight = 0;
    int canvasHeight = 0;
    QPoint anyDay;
    QRect frame; // holds the canvas
    QRect hScroll;
    QRect vScroll;
    int hScrollMaximum = 0;
    int vScrollMaximum = 0;
    bool hScrollVisible = false;
    bool vScrollVisible = false;
};

// areaWidth/areaHeight: the calendar area; hScrollHeight/vScrollWidth: the
// scroll bars' thickness; canvasWidth from placeDayColumns.
AreaLayout layoutCalendarArea(int areaWidth, int areaHeight, int hScrollHeight, int vScrollWidth,
                              int canvasWidth, int columnWidth = ColumnWidth);

// The canvas scroll value (0..maximum) that shows the span left..right in a
// frame `shown` wide, moving as little as it can from value.
int scrollToShow(int left, int right, int shown, int value, int maximum);

} // namespace vanto::weekly
