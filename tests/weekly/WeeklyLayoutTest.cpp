/*
 * Checks the arithmetic that places the weekly calendar's columns, frame and scroll bars, without
 * opening a window. Sizes are in twips, 15 to a pixel at 96 dpi, and the expected values are
 * written out as tables of cases. The functions build on each other: fittedColumnWidth gives a
 * column width, placeDayColumns turns it into positions and a canvas width, and layoutCalendarArea
 * uses both to size the frame and decide on scrolling. One test covers this whole chain, the
 * others single steps and the conversion between twips and pixels.
 */
#include "QtPrinters.h"

#include "util/Twips.h"
#include "weekly/WeeklyLayout.h"

#include <gtest/gtest.h>

using namespace vanto;
using namespace vanto::weekly;

namespace {

// Each day that takes space moves the next one on by 3115 twips, a column of 3015 and a gap of
// 100. A day that takes none leaves the position unchanged, so with Monday and Tuesday finalized
// days 1 to 3 all stand at 120. The canvas ends 200 past the next free position: 120 + 5 * 3115 +
// 200 = 15895 for five days, and 320 for none.
TEST(WeeklyLayout, DayColumnsCloseUpBehindFinalizedDays)
{
    const struct
    {
        const char *name;
        std::array<bool, 8> takesSpace; // index 0 unused
        std::array<int, 8> left;
        int canvasWidth;
    } cases[] = {
        {"whole week",
         {false, true, true, true, true, true, true, true},
         {0, 120, 3235, 6350, 9465, 12580, 15695, 18810},
         22125},
        {"Monday and Tuesday finalized",
         {false, false, false, true, true, true, true, true},
         {0, 120, 120, 120, 3235, 6350, 9465, 12580},
         15895},
        {"all finalized", {}, {0, 120, 120, 120, 120, 120, 120, 120}, 320},
    };
    for (const auto &c : cases) {
        const ColumnPlacement p = placeDayColumns(c.takesSpace);
        EXPECT_EQ(p.left, c.left) << c.name;
        EXPECT_EQ(p.canvasWidth, c.canvasWidth) << c.name;
    }
}

// For an area of 15000 by 9000 the frame starts at 3335, right of the any-day column, and is 15000
// - 3335 - 240 = 11425 wide beside the vertical bar. The canvas of 22125 then scrolls by up to
// 22125 - 11425 = 10700. In the smallest area the canvas is 3637 + 620 = 4257 high in a frame of
// 2160, which leaves 2097 to scroll.
TEST(WeeklyLayout, CalendarAreaFromItsSize)
{
    const struct
    {
        const char *name;
        int areaWidth, areaHeight, canvasWidth;
        // False when the area is under 4000 wide or 2400 high; the other results are then not
        // checked.
        bool applies;
        int columnHeight;
        QRect frame, hScroll, vScroll;
        int hMax, vMax;
        bool hVisible, vVisible;
    } cases[] = {
        {"a window of 1000 by 600 pixels", 15000, 9000, 22125, true, 8140,
         QRect(3335, 0, 11425, 8760), QRect(3335, 8760, 11425, 240), QRect(14760, 0, 240, 8760),
         10700, 0, true, false},
        {"wide enough for the whole week", 30000, 9000, 22125, true, 8140,
         QRect(3335, 0, 26425, 8760), QRect(3335, 8760, 26425, 240), QRect(29760, 0, 240, 8760), 0,
         0, false, false},
        // The smallest area laid out keeps columns at half their first height.
        {"smallest area", 4000, 2400, 22125, true, 3637, QRect(3335, 0, 425, 2160),
         QRect(3335, 2160, 425, 240), QRect(3760, 0, 240, 2160), 21700, 2097, true, true},
        {"one twip too narrow", 3999, 9000, 22125, false, 0, {}, {}, {}, 0, 0, false, false},
        {"one twip too low", 15000, 2399, 22125, false, 0, {}, {}, {}, 0, 0, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const AreaLayout l = layoutCalendarArea(c.areaWidth, c.areaHeight, 240, 240, c.canvasWidth);
        EXPECT_EQ(l.applies, c.applies);
        if (!c.applies)
            continue;
        EXPECT_EQ(l.columnHeight, c.columnHeight);
        EXPECT_EQ(l.canvasHeight, ColumnTop + c.columnHeight + CanvasBottomEdge);
        EXPECT_EQ(l.anyDay, QPoint(120, 120));
        EXPECT_EQ(l.frame, c.frame);
        EXPECT_EQ(l.hScroll, c.hScroll);
        EXPECT_EQ(l.vScroll, c.vScroll);
        EXPECT_EQ(l.hScrollMaximum, c.hMax);
        EXPECT_EQ(l.vScrollMaximum, c.vMax);
        EXPECT_EQ(l.hScrollVisible, c.hVisible);
        EXPECT_EQ(l.vScrollVisible, c.vVisible);
    }
}

TEST(Twips, PixelsRoundAsTheControlsDo)
{
    const struct
    {
        int twips, dpi, pixels;
    } cases[] = {
        {1440, 96, 96}, {15, 96, 1},     {22, 96, 1}, // 1.47 px rounds down
        {23, 96, 2},    {3015, 96, 201}, {3015, 120, 251}, {-8, 96, -1},
    };
    // 23 twips are 1.53 pixels and become 2, -8 are -0.53 and become -1, and 3015 at 120 dpi are
    // 251.25 and become 251.
    for (const auto &c : cases)
        EXPECT_EQ(twipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
    EXPECT_EQ(pixelsToTwips(201, 96), 3015);
    // Touching rectangles still touch in pixels.
    const QRect a = twipsToPixels(QRect(0, 0, 3015, 100), 96);
    const QRect b = twipsToPixels(QRect(3015, 0, 3015, 100), 96);
    // QRect::right() is the last pixel inside the rectangle, one less than left plus width, hence
    // the + 1.
    EXPECT_EQ(a.right() + 1, b.left());
}

TEST(WeeklyLayout, ColumnsNarrowSoTheWeekFitsTheWindow)
{
    // Area widths of maximized windows (15 twips a pixel), a 240-twip
    // vertical scroll bar kept free.
    const struct
    {
        const char *name;
        int areaWidth;
        int dayColumns;
        int columnWidth;
    } cases[] = {
        {"1024 wide", 1024 * 15, 7, 1722},
        {"1280 wide", 1280 * 15, 7, 2202},
        {"1680 wide", 1680 * 15, 7, 2952},
        {"1920 wide: the widest column", 1920 * 15, 7, ColumnWidth},
        {"1024 wide, three days finalized", 1024 * 15, 4, 2816},
        {"800 wide: the narrowest, then scrolling", 800 * 15, 7, NarrowestColumn},
    };
    for (const auto &c : cases) {
        // The any-day column needs the width plus 320, and n days need n * (width + 100) + 320.
        // For 1024 pixels that is 8 * width + 1340 <= 15360 - 240, so 1722. With four days it is 5
        // * width + 1040 <= 15120, so 2816. At 1920 pixels the sum would allow 3402, which is cut
        // to ColumnWidth; at 800 it allows only 1302, which is raised to NarrowestColumn.
        const int width = fittedColumnWidth(c.areaWidth, 240, c.dayColumns);
        EXPECT_EQ(width, c.columnWidth) << c.name;
        std::array<bool, 8> shown{};
        // Days count from 1; index 0 stays false, as in the placement test.
        for (int d = 1; d <= c.dayColumns; ++d)
            shown[std::size_t(d)] = true;
        const AreaLayout l = layoutCalendarArea(c.areaWidth, 9000, 240, 240,
                                                placeDayColumns(shown, width).canvasWidth, width);
        // Only the width raised to the minimum may overflow; every other width in the table was
        // chosen to fit, so a visible bar there means the two functions disagree.
        EXPECT_EQ(l.hScrollVisible, width == NarrowestColumn) << c.name;
        EXPECT_EQ(l.frame.left(), ColumnLeft + width + CanvasRightEdge) << c.name;
    }
}

TEST(WeeklyLayout, ScrollingBringsAColumnIntoView)
{
    // A frame 6000 twips wide over a canvas that scrolls up to 15000.
    const struct
    {
        const char *name;
        int left, right, value, expected;
    } cases[] = {
        {"already in view", 120, 3135, 0, 0},
        {"right of the frame: its right edge at the frame's", 9465, 12480, 0, 6480},
        {"left of the frame: its left edge at the frame's", 3235, 6250, 8000, 3235},
        {"never past the end", 18810, 21825, 0, 15000},
    };
    // A column to the right scrolls just far enough: 12480 - 6000 = 6480. The last one would need
    // 21825 - 6000 = 15825 and is held at the maximum of 15000.
    for (const auto &c : cases)
        EXPECT_EQ(scrollToShow(c.left, c.right, 6000, c.value, 15000), c.expected) << c.name;
}

} // namespace
